#include "platform/qt/qt_platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QUrl>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace ravi::qt {

int32_t qt_random::range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;  // callers never ask for an empty range; answer something harmless
    return std::uniform_int_distribution<int32_t>(lo, hi - 1)(gen_);
}

void qt_screen::keep_screen_on() {
    // The desktop has no screen lock of ours to hold; a phone build does it natively.
    qCInfo(ravi_log) << "keep screen on (nothing to do on this platform)";
}

void qt_screen::set_resolution(int width, int height, bool full_screen) {
    qCInfo(ravi_log) << "display" << width << "x" << height << (full_screen ? "full screen" : "");
#if defined(Q_OS_ANDROID)
    if (window && full_screen) window->showFullScreen();
#endif
}

bool qt_device::is_android() const {
#if defined(Q_OS_ANDROID)
    return true;
#else
    return false;
#endif
}

bool qt_device::network_reachable() const {
    // Loaded on first use so that start-up does not pay for it.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const auto r = QNetworkInformation::instance()->reachability();
    return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}

std::string qt_device::device_id() const { return QString::fromLatin1(QSysInfo::machineUniqueId()).toStdString(); }

std::string qt_device::model() const { return QSysInfo::prettyProductName().toStdString(); }

int qt_device::memory_mb() const {
#if defined(Q_OS_UNIX)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0) return static_cast<int>(static_cast<long long>(pages) * page / (1024 * 1024));
#endif
    return 0;
}

std::string qt_device::package_id() const {
    return (QCoreApplication::organizationDomain() + QLatin1Char('.') + QCoreApplication::applicationName())
        .toStdString();
}

void qt_device::open_url(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void qt_clipboard::set_text(const std::string& text) {
    if (auto* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(text));
}

}  // namespace ravi::qt
