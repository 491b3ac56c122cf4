/*
 * Runs the QML views in a window and turns them into images. start() loads the root view, shows
 * the window and starts the controller and the services; advance() moves them on and refreshes the
 * bridge, and grab() or shot() waits for the scene before rendering it. That wait spends real time
 * and leaves the virtual clock alone. Until start() has succeeded window_ is null, and grabbing,
 * resizing and looking up items do nothing or answer empty.
 */
#include "ui/headless_view.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include "ui/look.h"

namespace ravi {

namespace {
// Image.Loading and Loader.Loading share the value 2.
constexpr int loading_status = 2;

bool anything_loading(QQuickItem* item) {
    const QVariant st = item->property("status");
    // The test for progress leaves out items whose status means something else and happens to be
    // 2.
    if (st.isValid() && st.toInt() == loading_status && item->metaObject()->indexOfProperty("progress") >= 0)
        return true;
    const auto kids = item->childItems();
    return std::any_of(kids.begin(), kids.end(), anything_loading);
}

void collect(QQuickItem* item, const QString& ctl, QList<QQuickItem*>& out) {
    if (item->property("ctl").toString() == ctl) out.append(item);
    for (auto* k : item->childItems()) collect(k, ctl, out);
}
}  // namespace

headless_view::headless_view(services::deploy_settings s) : settings(std::move(s)) {
    services::ads_work::forget_responses();
    hp.http.timeout_ms = settings.http_timeout_ms();
}
headless_view::~headless_view() = default;

bool headless_view::start(int width, int height) {
    if (window_) return true;
    // RAVI_VIEW_SIZE=1280x800 opens at another size what would open at the
    // phone's (docs/screenshots/make.sh takes every screen at both).
    if (width == 450 && height == 900) {
        const QStringList size = qEnvironmentVariable("RAVI_VIEW_SIZE").split(QLatin1Char('x'));
        // Text that is not a number becomes 0, so "1280" or "0x800" leaves 450 by 900 in place.
        if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
            width = size[0].toInt();
            height = size[1].toInt();
        }
    }
    // Connected before load(), which returns nothing: the reasons for a failure arrive as warnings
    // while it runs.
    QObject::connect(&engine_, &QQmlApplicationEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const auto& w : warnings) error_ += w.toString() + QLatin1Char('\n');
    });
    prepare_engine(engine_);
    engine_.load(root_.isEmpty() ? main_view_url() : root_);
    if (engine_.rootObjects().isEmpty()) {
        if (error_.isEmpty()) error_ = QStringLiteral("the root view did not load");
        return false;
    }
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().constFirst());
    if (!window_) {
        error_ = QStringLiteral("the root of Main.qml is not a window");
        return false;
    }
    // Warnings from a load that worked are dropped; the connection stays, so later ones still
    // gather in error_.
    error_.clear();
    window_->resize(width, height);
    window_->show();
    g.start_up();
    sv.start();
    bridge.refresh();
    return true;
}

void headless_view::advance(int64_t ms) {
    headless::advance(g.sched, hp, &svc, ms);
    bridge.refresh();
}

void headless_view::resize(int width, int height) {
    if (window_) window_->resize(width, height);
}

void headless_view::settle(int settle_ms) {
    // This first pass lets changes just made create items and begin loads, which the loop below
    // could otherwise miss.
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    // Pictures may load off the main thread; wait for them, but never for ever.
    while (window_ && window_->contentItem() && anything_loading(window_->contentItem()) && t.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    if (settle_ms > 0) {
        QDeadlineTimer until(settle_ms);
        while (!until.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    QCoreApplication::processEvents();
}

QImage headless_view::grab(int settle_ms) {
    if (!window_) return {};
    settle(settle_ms);
    return window_->grabWindow();
}

bool headless_view::shot(const QString& file, int settle_ms) {
    const QImage img = grab(settle_ms);
    // A view that has not started gives a null image, so no file is written.
    return !img.isNull() && img.save(file);
}

QQuickItem* headless_view::item_for(const QString& ctl) const {
    if (!window_) return nullptr;
    // collect() lists parents before children and siblings in order, hence the search from the
    // back. With A and B shown and C hidden, B is the answer; with all three hidden it is C.
    QList<QQuickItem*> found;
    collect(window_->contentItem(), ctl, found);
    // Later in the tree is drawn later, so on top.
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        if ((*it)->isVisible()) return *it;
    return found.isEmpty() ? nullptr : found.constLast();
}

}  // namespace ravi
