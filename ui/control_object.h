#pragma once
// One control of the controller as QML sees it. Made once per entry of the
// control table and kept for the life of the bridge, so a binding to
// Game.control("x") never has to be rebuilt. Values are read from the
// controller; refresh() compares them with what QML last saw and emits only
// the signals of what changed.

#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/bidi.h"
#include "ui/bindings.h"
#include "ui/rows_model.h"

namespace ravi {

class control_object : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameControl)
    QML_UNCREATABLE("controls come from Game.control(name)")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    // A panel that takes every touch while shown (the table's word, not the view's).
    Q_PROPERTY(bool blocks READ blocks CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool on READ on NOTIFY onChanged)
    Q_PROPERTY(double fill READ fill NOTIFY fillChanged)
    Q_PROPERTY(QString pic READ pic NOTIFY picChanged)
    Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged)
    // A person can touch it now (the table's `reachable`).
    Q_PROPERTY(bool reachable READ reachable NOTIFY reachableChanged)
    // A panel that takes all touches lies over it (the table's `covered`): hide it.
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)
    Q_PROPERTY(ravi::rows_model* rows READ rows CONSTANT)
public:
    // With an isolator, names holding bidi controls are isolated in label and row texts.
    control_object(const bindings& table, int index, QObject* parent, const name_isolator* names = nullptr);

    QString name() const { return name_; }
    QString kind() const;
    bool blocks() const { return entry_.blocks; }
    bool shown() const { return seen_.shown; }
    QString text() const { return QString::fromStdString(seen_.text); }
    bool on() const { return seen_.on; }
    double fill() const { return seen_.fill; }
    QString pic() const { return QString::fromStdString(seen_.pic); }
    bool interactable() const { return seen_.interactable; }
    bool reachable() const { return seen_.reachable; }
    bool covered() const { return seen_.covered; }
    rows_model* rows() const { return rows_; }

    // Emits the change signal of every value that differs from the last refresh.
    void refresh();

signals:
    void shownChanged();
    void textChanged();
    void onChanged();
    void fillChanged();
    void picChanged();
    void interactableChanged();
    void reachableChanged();
    void coveredChanged();

private:
    struct values {
        bool shown = true;
        std::string text;
        bool on = false;
        double fill = 0;
        std::string pic;
        bool interactable = true;
        bool reachable = false;
        bool covered = false;
    };
    values read() const;
    const bindings& table_;
    const int index_;
    const control_entry& entry_;
    const name_isolator* names_;
    QString name_;
    values seen_;
    rows_model* rows_ = nullptr;
};

}  // namespace ravi
