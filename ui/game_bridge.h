#pragma once
// The QML singleton `Game`: the controls of the controller as objects with
// change signals, and the actions a person can take, each run through the
// control table exactly as the driver runs it. The views hold no game logic:
// they show what the controls say and call these actions.

#include <cstdint>
#include <vector>

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "ui/bidi.h"
#include "ui/bindings.h"
#include "ui/control_object.h"

class QQmlEngine;
class QJSEngine;

namespace ravi {

class game_bridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON
public:
    // The one instance is made by the program around its controller; QML only finds it.
    explicit game_bridge(bindings& ui, QObject* parent = nullptr);
    ~game_bridge() override;
    static game_bridge* create(QQmlEngine* qml, QJSEngine* js);
    static game_bridge* instance() { return instance_; }

    // The same object for every call with the same name; null for an unknown name.
    Q_INVOKABLE ravi::control_object* control(const QString& name) const;

    // Each answers "" when the action ran, otherwise why the controller refused it.
    Q_INVOKABLE QString click(const QString& name);
    Q_INVOKABLE QString press(const QString& name);
    Q_INVOKABLE QString release(const QString& name);
    Q_INVOKABLE QString setText(const QString& name, const QString& text);
    Q_INVOKABLE QString setOn(const QString& name, bool on);
    // op "" is the row's own tap; roster rows also know "delete", "change_up", "change_down".
    Q_INVOKABLE QString tap(const QString& container, int row, const QString& op = QString());
    Q_INVOKABLE QString closeAlert(int position);

    Q_INVOKABLE QUrl picUrl(const QString& id) const;

    // Tells QML what changed since the last refresh. Called after every
    // scheduler step; cheap enough to run once per event.
    void refresh();
    // The actions above refresh this way: once control is back in the event
    // loop. A control's own handler may rebuild the very list that holds it
    // (closing an alert, moving or deleting a roster row); so no item is ever
    // destroyed while its handler still runs, whatever that handler does.
    void refresh_soon();
    bool refresh_pending() const { return refresh_pending_; }
    uint64_t refreshes() const { return refreshes_; }
    bindings& table() { return ui_; }

signals:
    // An action that the controller refused (a view offered a control a person cannot reach).
    void refused(const QString& action, const QString& why);

private:
    QString done(const char* action, const outcome& o);
    bindings& ui_;
    std::vector<control_object*> controls_;
    QHash<QString, control_object*> by_name_;
    uint64_t refreshes_ = 0;
    name_isolator names_;
    bool refresh_pending_ = false;
    static inline game_bridge* instance_ = nullptr;
};

}  // namespace ravi
