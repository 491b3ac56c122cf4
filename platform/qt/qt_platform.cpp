#include "platform/qt/qt_platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#if !defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
#include <QNetworkInformation>
#endif
#include <QSysInfo>
#include <QUrl>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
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

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
bool links_reach_a_network(const ifaddrs* links) {
    for (const ifaddrs* l = links; l; l = l->ifa_next) {
        const unsigned flags = l->ifa_flags;
        if (!l->ifa_addr || !(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        if (l->ifa_addr->sa_family == AF_INET) {
            const uint32_t a = ntohl(reinterpret_cast<const sockaddr_in*>(l->ifa_addr)->sin_addr.s_addr);
            if ((a >> 16) != 0xA9FE) return true;  // 169.254/16: no address was given
        } else if (l->ifa_addr->sa_family == AF_INET6) {
            const auto& a = reinterpret_cast<const sockaddr_in6*>(l->ifa_addr)->sin6_addr;
            if (!IN6_IS_ADDR_LINKLOCAL(&a) && !IN6_IS_ADDR_LOOPBACK(&a)) return true;
        }
    }
    return false;
}

bool qt_device::network_reachable() const {
    // Asked of the links themselves: Qt's network information backends here
    // load GIO or D-Bus (about 3 MB) for this one answer.
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return true;  // cannot tell: let the attempt itself find out
    const bool any = links_reach_a_network(links);
    freeifaddrs(links);
    return any;
}
#else
bool qt_device::network_reachable() const {
    // Loaded on first use so that start-up does not pay for it.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const auto r = QNetworkInformation::instance()->reachability();
    // Carrier data or a local network both count; only "none" is none.
    return r != QNetworkInformation::Reachability::Disconnected;
}
#endif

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
