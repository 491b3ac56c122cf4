/*
 * Carries QML calls to the control table and brings the resulting state back. An action runs at
 * once and its outcome passes through done(), which queues a refresh on success or logs and
 * signals a refusal. The refresh then walks every control object, and each one emits its own
 * changes. Controls are created once, in the constructor, so the table must be complete by then.
 */
#include "ui/game_bridge.h"

#include <QQmlEngine>

#include "platform/qt/qt_log.h"

namespace ravi {

game_bridge::game_bridge(bindings& ui, QObject* parent) : QObject(parent), ui_(ui) {
    const auto& entries = ui_.controls();
    // Must come before the loop, because each control applies these names to its text while it is
    // being constructed.
    names_.set_names(names_in_texts(ui_.game()));
    controls_.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* c = new control_object(ui_, static_cast<int>(i), this, &names_);
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        controls_.push_back(c);
        by_name_.insert(c->name(), c);
    }
    instance_ = this;
}

game_bridge::~game_bridge() {
    // A newer bridge may have taken the slot, and it must stay registered.
    if (instance_ == this) instance_ = nullptr;
}

game_bridge* game_bridge::create(QQmlEngine*, QJSEngine*) {
    if (!instance_) qFatal("Game is used before the program made its bridge");
    // The program owns the bridge; the engine must never delete it.
    QQmlEngine::setObjectOwnership(instance_, QQmlEngine::CppOwnership);
    return instance_;
}

control_object* game_bridge::control(const QString& name) const {
    auto* c = by_name_.value(name, nullptr);
    if (!c) qCWarning(ravi_log) << "Game.control: no control named" << name;
    return c;
}

// Turns an outcome into the string QML receives, where empty means success. A refusal queues no
// refresh.
QString game_bridge::done(const char* action, const outcome& o) {
    if (o) {
        refresh_soon();
        return {};
    }
    const QString w = QString::fromStdString(o.why());
    qCInfo(ravi_log) << action << "refused:" << w;
    emit refused(QLatin1String(action), w);
    return w;
}

QString game_bridge::click(const QString& name) { return done("click", ui_.click(name.toStdString())); }
QString game_bridge::press(const QString& name) { return done("press", ui_.press(name.toStdString())); }
QString game_bridge::release(const QString& name) { return done("release", ui_.release(name.toStdString())); }

// The field or toggle itself learns its new value at once (the game may have
// mended it), so it never shows the old one in between; nothing is destroyed
// by that. Everything else hears of it with the next refresh.
QString game_bridge::setText(const QString& name, const QString& text) {
    const QString why = done("setText", ui_.set_text(name.toStdString(), text.toStdString()));
    if (why.isEmpty())
        if (auto* c = by_name_.value(name, nullptr)) c->refresh();
    return why;
}

QString game_bridge::setOn(const QString& name, bool on) {
    const QString why = done("setOn", ui_.set_on(name.toStdString(), on));
    if (why.isEmpty())
        if (auto* c = by_name_.value(name, nullptr)) c->refresh();
    return why;
}

QString game_bridge::tap(const QString& container, int row, const QString& op) {
    // Checked before the cast, since -1 as size_t would become a huge row number.
    if (row < 0) return done("tap", outcome::refused("no row " + std::to_string(row)));
    return done("tap", ui_.tap(container.toStdString(), static_cast<size_t>(row), op.toStdString()));
}

QString game_bridge::closeAlert(int position) {
    if (position < 0) return done("closeAlert", outcome::refused("no alert at " + std::to_string(position)));
    return done("closeAlert", ui_.close_alert(static_cast<size_t>(position)));
}

QUrl game_bridge::picUrl(const QString& id) const {
    if (id.isEmpty()) return {};
    return QUrl(QStringLiteral("image://ravi/") + id);
}

void game_bridge::refresh_soon() {
    // Several actions in one handler share a single queued refresh: three clicks in a row queue
    // one call.
    if (refresh_pending_) return;
    refresh_pending_ = true;
    // If refresh() is called directly in the meantime, it clears the flag and the queued call does
    // nothing.
    QMetaObject::invokeMethod(
        this, [this] { if (refresh_pending_) refresh(); }, Qt::QueuedConnection);
}

void game_bridge::refresh() {
    refresh_pending_ = false;
    ++refreshes_;
    // Names first, so that the controls compare texts isolated with the current names.
    names_.set_names(names_in_texts(ui_.game()));
    for (auto* c : controls_) c->refresh();
}

}  // namespace ravi
