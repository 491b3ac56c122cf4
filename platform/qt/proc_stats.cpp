#include "platform/qt/proc_stats.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

namespace ravi::qt {

namespace {
// The fields of /proc/self/stat from field 3 on (the name in field 2 may hold blanks).
bool stat_fields(std::istringstream& rest) {
    std::ifstream st("/proc/self/stat");
    const std::string all((std::istreambuf_iterator<char>(st)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos || close + 2 > all.size()) return false;
    rest.str(all.substr(close + 2));
    return true;
}

void skip(std::istringstream& in, int n) {
    std::string field;
    for (int i = 0; i < n && in >> field; ++i) {}
}

double ticks_to_ms(unsigned long long ticks) {
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// RAVI_LAUNCH_TIME: seconds of the realtime clock with up to six decimals, as
// bash's $EPOCHREALTIME (whatever the decimal sign); 0 when absent or malformed.
double launch_time_ms() {
    const char* t = std::getenv("RAVI_LAUNCH_TIME");
    if (!t) return 0;
    double whole = 0, part = 0, scale = 1;
    const char* c = t;
    for (; *c >= '0' && *c <= '9'; ++c) whole = whole * 10 + (*c - '0');
    if (c == t) return 0;
    if (*c) {
        // The decimal sign (of any width in the locale's encoding), then the digits.
        while (*c && (*c < '0' || *c > '9')) ++c;
        for (; *c >= '0' && *c <= '9' && scale < 1e6; ++c) part = part * 10 + (*c - '0'), scale *= 10;
        if (*c) return 0;
    }
    return (whole + part / scale) * 1000.0;
}
}  // namespace

double ms_since_process_start() {
    // The kernel keeps the start in clock ticks (10 ms); a launcher that knows
    // the moment it started us says so instead.
    if (const double launch = launch_time_ms(); launch > 0) {
        timespec now{};
        if (clock_gettime(CLOCK_REALTIME, &now) == 0)
            return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - launch;
    }
    std::istringstream rest;
    timespec now{};
    if (!stat_fields(rest) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    skip(rest, 19);  // fields 3..21; 22 is the start time since boot
    unsigned long long start = 0;
    if (!(rest >> start)) return -1;
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - ticks_to_ms(start);
}

long long resident_kb() {
    std::ifstream st("/proc/self/status");
    std::string line;
    while (std::getline(st, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

double cpu_ms() {
    std::istringstream rest;
    if (!stat_fields(rest)) return -1;
    skip(rest, 11);  // fields 3..13; 14 and 15 are user and system time
    unsigned long long utime = 0, stime = 0;
    if (!(rest >> utime >> stime)) return -1;
    return ticks_to_ms(utime + stime);
}

long long wakeups() {
    std::error_code ec;
    std::filesystem::directory_iterator dir("/proc/self/task", ec);
    if (ec) return -1;
    long long n = 0;
    for (const auto& t : dir) {
        std::ifstream st(t.path() / "status");
        std::string line;
        while (std::getline(st, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) n += std::stoll(line.substr(24));
    }
    return n;
}

}  // namespace ravi::qt
