#include "screens_probe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <cctype>
#include <filesystem>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "platform/qt/proc_stats.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/sched_host.h"
#include "ui/bindings.h"
#include "ui/game_bridge.h"
#include "ui/item_hit.h"

namespace ravi::app {

namespace {

// Runs a loop until it quits or ms have passed. The limit goes with the
// loop: a single shot left behind would still wake the process when it
// expires, seconds later, in the middle of a measure of wakeups.
void run_for(QEventLoop& loop, int ms) {
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(ms < 2000 ? Qt::PreciseTimer : Qt::CoarseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(ms);
    loop.exec();
}

using json = nlohmann::json;
using steady = std::chrono::steady_clock;

double ms_between(steady::time_point a, steady::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A screen or picture still loading where the window shows it (a picture
// further down a list, out of sight, may come later).
// Image.Loading and Loader.Loading share the value 2.
bool anything_loading(QQuickItem* item, const QRectF& window) {
    if (!item->isVisible()) return false;
    const QVariant st = item->property("status");
    if (st.isValid() && st.toInt() == 2 && item->metaObject()->indexOfProperty("progress") >= 0 &&
        drawn_rect(item).intersects(window))
        return true;
    const auto kids = item->childItems();
    return std::any_of(kids.begin(), kids.end(), [&](QQuickItem* k) { return anything_loading(k, window); });
}

// Scrolls flickable `f` until `item` lies within it.
void scroll_to(QQuickItem* f, QQuickItem* item) {
    const QRectF r = item->mapRectToItem(f, QRectF(0, 0, item->width(), item->height()));
    double y = f->property("contentY").toDouble();
    const double h = f->height();
    if (r.top() < 0) y += r.top();
    else if (r.bottom() > h) y += std::min(r.top(), r.bottom() - h);
    const double origin = f->property("originY").toDouble();
    const double top = origin - f->property("topMargin").toDouble();
    const double bottom = origin + f->property("contentHeight").toDouble() + f->property("bottomMargin").toDouble() - h;
    y = std::clamp(y, top, std::max(top, bottom));
    if (y != f->property("contentY").toDouble()) f->setProperty("contentY", y);
}

// The seats of the probe's table: both guns, the detective, the sniper, and mafia enough for a few nights.
const role_key* const seats[] = {&role::godfather, &role::dr_lektor, &role::simplemafia1, &role::doctor,
                                 &role::kargah,    &role::taktirandaz, &role::gunner,     &role::citizen1};
const char* const codes[] = {"123", "456", "789", "321", "654", "987", "147", "258"};
constexpr size_t players = std::size(seats);

// Controls a player of a whole game leaves alone: leaving, undoing the setup, the services.
bool left_alone(const std::string& name) {
    static const std::set<std::string> never = {
        "btn_startnew_game", "btn_reset_pl",  "btn_reset_rol",   "btn_close_option", "btn_end_home",
        "btn_end_new_game",  "btn_open_users", "btn_open_rol",   "btn_new_game",     "btn_open_help",
        "btn_open_shop",     "btn_save_players", "btn_load_players", "btn_save_rols", "btn_load_rol",
        "btn_copy_log",      "btn_resume_game"};
    return never.count(name) > 0 || name.find('.') != std::string::npos;
}

// Voluntary context switches by thread name: who wakes the process.
std::map<std::string, long long> wakeups_by_thread() {
    std::map<std::string, long long> out;
    std::error_code ec;
    for (const auto& t : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream comm(t.path() / "comm");
        std::string name;
        std::getline(comm, name);
        std::ifstream st(t.path() / "status");
        std::string line;
        while (std::getline(st, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) out[name] += std::stoll(line.substr(24));
    }
    return out;
}

std::string busiest(const std::map<std::string, long long>& before, const std::map<std::string, long long>& after) {
    std::vector<std::pair<long long, std::string>> d;
    for (const auto& [name, n] : after) {
        const auto it = before.find(name);
        const long long delta = n - (it == before.end() ? 0 : it->second);
        if (delta > 0) d.emplace_back(delta, name);
    }
    std::sort(d.rbegin(), d.rend());
    std::string out;
    for (size_t i = 0; i < d.size() && i < 4; ++i) out += (i ? ", " : "") + d[i].second + " " + std::to_string(d[i].first);
    return out;
}

// Bytes the heap holds for the program now (resident memory also counts
// what the heap keeps after a free, and code and pictures).
long long heap_kb() {
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>((m.uordblks + m.hblkhd) / 1024);
#else
    return -1;
#endif
}

constexpr double nothing_to_show = -2;

// Resident memory by what it maps: each library by name, the rest as "anonymous" (heap, JS, pictures).
std::string resident_by_mapping() {
    std::ifstream maps("/proc/self/smaps");
    std::map<std::string, long long> kb;
    std::string line, current;
    while (std::getline(maps, line)) {
        if (line.empty()) continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            const auto slash = line.find('/');
            current = slash == std::string::npos ? "anonymous" : line.substr(line.rfind('/') + 1);
            if (current.rfind("libQt6", 0) == 0) current = "Qt " + current.substr(6, current.find('.') - 6);
            else if (current.rfind("libgst", 0) == 0 || current.rfind("libav", 0) == 0 || current.rfind("libpulse", 0) == 0)
                current = "sound libraries";
        } else if (line.rfind("Rss:", 0) == 0) {
            kb[current] += std::stoll(line.substr(4));
        }
    }
    std::vector<std::pair<long long, std::string>> by;
    for (const auto& [name, n] : kb) by.emplace_back(n, name);
    std::sort(by.rbegin(), by.rend());
    std::string out;
    for (size_t i = 0; i < by.size() && i < 10; ++i)
        out += (i ? ", " : "") + by[i].second + " " + std::to_string(by[i].first / 1024) + " MB";
    return out;
}

class probe {
public:
    probe(const app_parts& a, int games) : a_(a), g_(a.table.game()), games_(games) {}

    bool run();

private:
    // ---- what the screen shows ----
    bool visible(const char* name) const { return a_.table.visible(a_.table.index_of(name)); }
    std::string screen_now() const;
    std::string incomplete() const;

    // ---- the event loop ----
    void quiet();
    double frame_when(steady::time_point t0, const std::function<bool()>& done, int timeout_ms);

    // ---- taps ----
    QQuickItem* item_for(const std::string& ctl) const;
    QQuickItem* row_item(const std::string& container, size_t row, const std::string& op);
    bool on_screen(QQuickItem* item, QPointF& at);
    void mouse(QEvent::Type type, QPointF at);
    bool act(const json& cmd);
    bool click(const std::string& name) { return act({{"click", name}}); }
    void record(const std::string& before, size_t alerts_before, double ms, const json& cmd);
    void advance(int64_t ms);

    // ---- the walk ----
    bool set_up_roster_and_roles();
    bool tour_home_screens();
    bool start_game(bool deal_by_hand, bool music);
    void set_music(bool on);
    bool play_game(int game);
    void step();
    int asked_player() const;
    void measure_idle(const char* when);
    void measure_countdown(const char* when);
    void measure_wakeups(const char* what, const char* when);
    bool fail(const std::string& why);

    void report() const;

    const app_parts& a_;
    game_ctrl& g_;
    const int games_;
    std::mt19937 rng_{20261224};
    std::string failure_;
    std::set<std::string> seen_{"home"};
    std::map<std::string, std::vector<double>> first_, later_, updates_;
    std::map<std::string, long long> first_kb_;
    std::vector<std::string> incomplete_, slow_;
    std::map<std::string, long long> memory_, heap_;
    std::map<std::string, std::string> mapping_;
    std::vector<std::string> memory_order_;
    std::vector<std::string> wake_lines_;
    int taps_ = 0, through_bridge_ = 0, games_ended_ = 0, unchanged_ = 0;
    double slowest_ms_ = 0;
    std::string slowest_;
    bool countdown_wanted_ = false;
};

// ---- what the screen shows ----

std::string probe::screen_now() const {
    static const std::pair<const char*, const char*> over[] = {
        {"google_singin.panel_must_signin", "sign-in gate"},
        {"ads_work.panel_msg", "ad message"},
        {"shop_mngr.panel_alert", "shop message"},
        {"shop_mngr.panel_donate", "shop"},
        {"panel_pass", "code panel"},
        {"panel_help", "help"},
        {"panel_alert_game", "game-running alert"},
        {"panel_option", "options"},
    };
    for (const auto& [name, screen] : over)
        if (visible(name)) return screen;
    if (visible("panel_users")) return "roster";
    if (visible("panel_rols")) return "roles";
    if (visible("panel_deal")) return "deal";
    if (!visible("panel_game")) return "home";
    static const std::pair<const char*, const char*> game[] = {
        {"panel_game_end", "end"},       {"panel_lastcard", "cards"},         {"panel_alert_gun", "gun prompt"},
        {"panel_gun", "guns"},           {"panel_prompt_vote", "vote prompt"}, {"btn_next_result_night", "night result"},
        {"panel_pl_act_night", "night action sheet"}, {"panel_act_night", "night turn"},
        {"panel_show_rol", "reveal"},    {"panel_talk", "talk"},
    };
    for (const auto& [name, screen] : game)
        if (visible(name)) return screen;
    switch (g_.nm_night) {
        case phase::intro_day: return "game: day's opening";
        case phase::first_night: return "game: first night";
        case phase::exit_vote: return "game: vote";
        case phase::night_review: return "game: night review";
        case phase::night_actions: return "game: night";
        case phase::day_talk: return "game: day";
        default: return "game: phase " + std::to_string(g_.nm_night);
    }
}

// "" when the window shows what the game says, whole: every control a
// person may touch has a visible item, no screen or picture is loading,
// and the bridge has passed on every change.
std::string probe::incomplete() const {
    if (a_.bridge.refresh_pending()) return "the views have not heard of the change yet";
    QQuickItem* root = a_.window.contentItem();
    if (anything_loading(root, QRectF(0, 0, a_.window.width(), a_.window.height()))) return "something is still loading";
    const auto& entries = a_.table.controls();
    std::vector<char> shown(entries.size(), 0);
    collect(root, [&](QQuickItem* it) {
        const QString c = ctl_of(it);
        if (c.isEmpty() || !it->isVisible() || it->width() < 1 || it->height() < 1) return;
        const int i = a_.table.index_of(c.toStdString());
        if (i >= 0) shown[static_cast<size_t>(i)] = 1;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (shown[i] || !a_.table.reachable(static_cast<int>(i))) continue;
        const bool touchable = e.kind == control_kind::hold_button || e.kind == control_kind::toggle ||
                               e.kind == control_kind::text_input || (e.kind == control_kind::button && e.action) ||
                               (e.kind == control_kind::container && std::get<container_base*>(e.ref)->size() > 0);
        if (touchable) return e.name + " is not drawn";
    }
    return {};
}

// ---- the event loop ----

// Lets everything the last step set off run and be drawn: no frame for a while.
void probe::quiet() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 40; ++i) {
        bool framed = false;
        QEventLoop loop;
        auto c = QObject::connect(&a_.window, &QQuickWindow::frameSwapped, &loop, [&] { framed = true; });
        run_for(loop, 12);
        QObject::disconnect(c);
        if (!framed && !a_.bridge.refresh_pending()) return;
    }
}

// Runs the event loop until a frame has been swapped after which `done`
// holds; the time from t0 to that swap, -1 when none came in time, or
// nothing_to_show when the step changed nothing on screen.
double probe::frame_when(steady::time_point t0, const std::function<bool()>& done, int timeout_ms) {
    QEventLoop loop;
    double at = -1;
    int frames = 0;
    double nudged_at = -1;
    // The software renderer draws on this thread: what `done` reads is what the frame showed.
    auto c = QObject::connect(
        &a_.window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            const auto t = steady::now();
            ++frames;
            if (at >= 0 || !done()) return;
            // Only asked for, soon after the tap: nothing had changed on screen.
            at = frames == 1 && nudged_at >= 0 && nudged_at < 150 ? nothing_to_show : ms_between(t0, t);
            loop.quit();
        },
        Qt::DirectConnection);
    // A step that changes nothing on screen draws no frame: ask for one.
    QTimer nudge;
    QObject::connect(&nudge, &QTimer::timeout, &a_.window, [&] {
        if (nudged_at < 0) nudged_at = ms_between(t0, steady::now());
        a_.window.update();
    });
    nudge.start(100);
    run_for(loop, timeout_ms);
    QObject::disconnect(c);
    return at;
}

// ---- taps ----

QQuickItem* probe::item_for(const std::string& ctl) const {
    const QString name = QString::fromStdString(ctl);
    QQuickItem* found = nullptr;
    // Later in the tree is drawn later, so on top.
    collect(a_.window.contentItem(), [&](QQuickItem* it) {
        if (it->isVisible() && ctl_of(it) == name) found = it;
    });
    return found;
}

QQuickItem* probe::row_item(const std::string& container, size_t row, const std::string& op) {
    QQuickItem* view = item_for(container);
    if (!view) return nullptr;
    QQuickItem* delegate = row_delegate(view, row, [this] { quiet(); });
    if (!delegate) return nullptr;
    QQuickItem* hit = nullptr;
    collect(delegate, [&](QQuickItem* it) {
        if (hit || !it->isVisible()) return;
        const QVariant o = it->property("rowOp");
        if (o.isValid() && o.toString().toStdString() == op) hit = it;
    });
    return hit ? hit : op.empty() ? delegate : nullptr;
}

// Scrolls the item into sight; false when a touch at its middle would go elsewhere.
bool probe::on_screen(QQuickItem* item, QPointF& at) {
    bool scrolled = false;
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable")) {
            const double before = p->property("contentY").toDouble();
            scroll_to(p, item);
            scrolled = scrolled || p->property("contentY").toDouble() != before;
        }
    if (scrolled) quiet();
    const QRectF r = drawn_rect(item) & QRectF(0, 0, a_.window.width(), a_.window.height());
    if (r.width() < 2 || r.height() < 2) return false;
    at = r.center();
    QQuickItem* top = topmost_at(a_.window.contentItem(), at);
    return top && inside(top, item);
}

void probe::mouse(QEvent::Type type, QPointF at) {
    const bool down = type == QEvent::MouseButtonPress;
    QMouseEvent e(type, at, at, a_.window.mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    e.setTimestamp(static_cast<quint64>(ms_between(steady::time_point{}, steady::now())));
    QCoreApplication::sendEvent(&a_.window, &e);
}

// One command of the control table, done as a person does it: a tap (or a
// hold) at its control's place, timed to the frame that shows its result.
// Rows and fields with no place to tap go through the bridge, as the views' own handlers would.
bool probe::act(const json& cmd) {
    if (!failure_.empty()) return false;
    quiet();
    const std::string before = screen_now();
    const size_t alerts_before = g_.alerts.size();
    QQuickItem* item = nullptr;
    std::string name;
    if (cmd.contains("click") || cmd.contains("press")) {
        name = cmd.value("click", cmd.value("press", std::string()));
        item = item_for(name);
    } else if (cmd.contains("close_alert")) {
        item = row_item("alerts", cmd["close_alert"].get<size_t>(), "close_alert");
    } else if (cmd.contains("tap")) {
        item = row_item(cmd["tap"].get<std::string>(), cmd["row"].get<size_t>(), cmd.value("op", std::string()));
    } else if (cmd.contains("set") && cmd.contains("on")) {
        name = cmd["set"].get<std::string>();
        if (a_.table.dump_control(a_.table.index_of(name)).value("on", false) == cmd["on"].get<bool>()) return true;
        item = item_for(name);
    }
    QPointF at;
    const bool tap = item && on_screen(item, at);
    steady::time_point t0;
    QString refused;
    if (tap) {
        ++taps_;
        mouse(QEvent::MouseButtonPress, at);
        if (cmd.contains("press")) {
            // Held for a while, then lifted: the lift is what is timed.
            quiet();
            advance(cmd.value("hold_ms", 1600));
            quiet();
        } else {
            QCoreApplication::processEvents();
        }
        t0 = steady::now();
        mouse(QEvent::MouseButtonRelease, at);
    } else {
        ++through_bridge_;
        t0 = steady::now();
        auto& b = a_.bridge;
        if (cmd.contains("click")) refused = b.click(QString::fromStdString(name));
        else if (cmd.contains("close_alert")) refused = b.closeAlert(cmd["close_alert"].get<int>());
        else if (cmd.contains("tap"))
            refused = b.tap(QString::fromStdString(cmd["tap"].get<std::string>()), cmd["row"].get<int>(),
                            QString::fromStdString(cmd.value("op", std::string())));
        else if (cmd.contains("set") && cmd.contains("on")) refused = b.setOn(QString::fromStdString(name), cmd["on"].get<bool>());
        else if (cmd.contains("set"))
            refused = b.setText(QString::fromStdString(cmd["set"].get<std::string>()),
                                QString::fromStdString(cmd["text"].get<std::string>()));
        else if (cmd.contains("press")) {
            refused = b.press(QString::fromStdString(name));
            advance(cmd.value("hold_ms", 1600));
            if (refused.isEmpty()) refused = b.release(QString::fromStdString(name));
        }
        if (!refused.isEmpty()) return fail("refused " + cmd.dump() + ": " + refused.toStdString());
    }
    std::string waiting;  // why the last frame before the whole one was not whole
    const double ms = frame_when(t0, [&] {
        const std::string why = incomplete();
        if (!why.empty()) waiting = why;
        return why.empty();
    }, 3000);
    if (ms == nothing_to_show) {
        ++unchanged_;
        return true;
    }
    if (ms > 50) slow_.push_back(std::to_string(static_cast<int>(ms)) + " ms " + cmd.dump() + " on " + before + ": " +
                                 (waiting.empty() ? "drawing" : waiting));
    if (ms < 0) {
        incomplete_.push_back(cmd.dump() + " -> " + screen_now() + ": " + incomplete());
        return true;
    }
    record(before, alerts_before, ms, cmd);
    return true;
}

void probe::record(const std::string& before, size_t alerts_before, double ms, const json& cmd) {
    const std::string after = screen_now();
    if (ms > slowest_ms_) {
        slowest_ms_ = ms;
        slowest_ = cmd.dump() + " from " + before + " to " + after;
    }
    auto showing = [&](const std::string& screen) {
        const bool first = seen_.insert(screen).second;
        (first ? first_ : later_)[screen].push_back(ms);
        if (first) first_kb_[screen] = qt::resident_kb();
    };
    if (after != before) {
        showing(after);
    } else if (alerts_before == 0 && g_.alerts.size() > 0) {
        showing("alerts");
    } else {
        updates_[after].push_back(ms);
    }
}

// Time passes at once: the clock moves on and what fell due runs, as its timer would run it.
void probe::advance(int64_t ms) {
    a_.clock.skip(ms);
    a_.host.fire();
}

bool probe::fail(const std::string& why) {
    if (failure_.empty()) failure_ = why + " (on " + screen_now() + ")";
    return false;
}

// ---- the walk ----

bool probe::set_up_roster_and_roles() {
    click("btn_open_users");
    for (size_t i = 0; i < players && failure_.empty(); ++i) {
        act({{"set", "inp_pl_name"}, {"text", "p" + std::to_string(i + 1)}});
        click("btn_add_player");
        for (const char* d = codes[i]; *d; ++d) click(std::string("btn_pass_") + *d);
        click("btn_save_pass");
    }
    click("btn_home_users");
    click("btn_open_rol");
    auto* tiles = std::get<container_base*>(a_.table.find("base_scroll_rol")->ref);
    for (const role_key* seat : seats) {
        size_t row = tiles->size();
        for (size_t r = 0; r < tiles->size(); ++r)
            if (tiles->row_caption(r) == seat->name || tiles->row_json(r).value("name", std::string()) == seat->name) row = r;
        if (row == tiles->size()) return fail(std::string("no tile reads ") + seat->name);
        act({{"tap", "base_scroll_rol"}, {"row", row}});
        click("btn_next_rol");
    }
    click("btn_show_selected_rol");
    while (failure_.empty() && g_.alerts.size() > 0) act({{"close_alert", 0}});
    click("btn_home_rols");
    return failure_.empty();
}

// Help and the shop with its messages, from home.
bool probe::tour_home_screens() {
    // Each twice: the second showing is of a screen already made.
    for (int i = 0; i < 2; ++i) {
        click("btn_open_help");
        click("btn_close_help");
        click("btn_open_rol");
        click("btn_home_rols");
        click("btn_open_users");
        click("btn_home_users");
        click("btn_new_game");
        click("btn_close_option");
    }
    click("btn_open_shop");
    // A product (bench/screens.sh names one) and the rewarded video, each with its message.
    json offered = json::array();
    for (const auto& cmd : a_.table.touchable())
        if (cmd.value("tap", std::string()) == "shop_mngr.myskus" || cmd.value("click", std::string()) == "ads_work.btn_reward_video")
            offered.push_back(cmd);
    for (const auto& cmd : offered) {
        act(cmd);
        advance(100);  // the store's or the SDK's answer
        for (const char* close : {"ads_work.btn_close_msg", "shop_mngr.btn_close_alert"})
            if (a_.table.reachable(a_.table.index_of(close))) click(close);
    }
    if (a_.table.reachable(a_.table.index_of("shop_mngr.btn_close_donate"))) click("shop_mngr.btn_close_donate");
    while (failure_.empty() && g_.alerts.size() > 0) act({{"close_alert", 0}});
    return failure_.empty();
}

bool probe::start_game(bool deal_by_hand, bool music) {
    click("btn_new_game");
    act({{"set", "toggle_bgsound"}, {"on", music}});
    act({{"set", "toggle_plpass"}, {"on", true}});
    act({{"set", "toggle_lastcard"}, {"on", true}});
    act({{"set", "toggle_automatic_rol"}, {"on", !deal_by_hand}});
    click("btn_start_new_game");
    if (failure_.empty() && !g_.chk_game_run()) return fail("the game did not start");
    return failure_.empty();
}

// The background music on or off, through the options, back on home.
void probe::set_music(bool on) {
    click("btn_new_game");
    act({{"set", "toggle_bgsound"}, {"on", on}});
    click("btn_close_option");
}

int probe::asked_player() const {
    const std::string& heading = g_.txt_namepl_pass.text;
    for (size_t i = 0; i < players; ++i) {
        const std::string n = "p" + std::to_string(i + 1);
        if (heading.compare(0, n.size(), n) == 0 && heading.size() > n.size() && heading[n.size()] == ' ')
            return static_cast<int>(i);
    }
    return -1;
}

// One step of a player: the named player types his code at the gate; else
// any control a person may touch, or the clock runs on.
void probe::step() {
    if (g_.panel_pass.shown && !g_.btn_save_pass.shown) {
        const int who = asked_player();
        const std::string typed = g_.txt_pass.text;
        if (who >= 0 && std::string(codes[who]).compare(0, typed.size(), typed) == 0) {
            if (typed.size() == 3) click("btn_enter_pass");
            else click(std::string("btn_pass_") + codes[who][typed.size()]);
        } else {
            click("btn_del_pass");
        }
        return;
    }
    const json options = a_.table.touchable();
    std::map<std::string, int> rows_of;
    for (const auto& cmd : options)
        if (cmd.contains("tap")) ++rows_of[cmd["tap"].get<std::string>()];
    std::vector<double> weights;
    for (const auto& cmd : options) {
        const std::string what = cmd.contains("tap") ? cmd["tap"].get<std::string>()
                                 : cmd.begin().value().is_string() ? cmd.begin().value().get<std::string>() : "";
        double w = 8;
        if (cmd.contains("close_alert")) w = 2;
        else if (cmd.contains("set") || left_alone(what)) w = 0;
        else if (what == "btn_home_game") w = 0.3;
        else if (what == "btn_show_status_city") w = 2;
        if (cmd.contains("tap")) w /= rows_of[what];
        weights.push_back(w);
    }
    weights.push_back(3);  // the clock runs on
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
    const size_t pick = choose(rng_);
    if (pick >= options.size()) {
        advance(static_cast<int64_t>(rng_() % 2500));
        return;
    }
    json cmd = options[pick];
    if (cmd.contains("press")) cmd["hold_ms"] = static_cast<int64_t>(rng_() % 1600);
    if (countdown_wanted_ && cmd.contains("click") && cmd["click"] == "btn_talk") {
        countdown_wanted_ = false;
        act(cmd);
        measure_countdown(g_.toggle_bgsound.on ? "game, the background music playing" : "game, the background music off");
        return;
    }
    act(cmd);
}

bool probe::play_game(int game) {
    countdown_wanted_ = game == 1 || game == games_;
    bool went_home = false;
    for (int steps = 0; failure_.empty() && !g_.all_act_night_ctrl.game_end; ++steps) {
        if (steps > 4000) return fail("the game did not end in 4000 steps");
        // Once a game: home and back in, through the alert that a game runs.
        if (!went_home && steps >= 40 && a_.table.reachable(a_.table.index_of("btn_home_game"))) {
            went_home = true;
            click("btn_home_game");
            click("btn_open_users");
            if (a_.table.reachable(a_.table.index_of("btn_close_alert_game"))) click("btn_close_alert_game");
            click("btn_open_game");
            continue;
        }
        step();
    }
    if (!failure_.empty()) return false;
    ++games_ended_;
    while (failure_.empty() && g_.alerts.size() > 0) act({{"close_alert", 0}});
    click("btn_end_home");
    return failure_.empty();
}

namespace {
// Runs the event loop for ms.
void wait_ms(int ms) {
    QEventLoop loop;
    run_for(loop, ms);
}
}  // namespace

void probe::measure_idle(const char* when) {
    quiet();
    wait_ms(3000);  // the last clip ends first: idle is when nothing plays any more
    measure_wakeups("idle 3 s on home after the", when);
}

void probe::measure_countdown(const char* when) {
    quiet();
    // A tap leaves its touch area a press-and-hold timer to run out (0.8 s):
    // the countdown is measured once the last taps are over.
    wait_ms(1000);
    measure_wakeups("a talk countdown, 3 s, in the", when);
}

// Timer fires, wakeups and CPU over the next 3 s, with the threads that woke most.
void probe::measure_wakeups(const char* what, const char* when) {
    const long long wake0 = qt::wakeups();
    const uint64_t fires0 = a_.host.fires();
    const double cpu0 = qt::cpu_ms();
    const auto threads0 = wakeups_by_thread();
    int frames = 0;
    const auto counting = QObject::connect(&a_.window, &QQuickWindow::frameSwapped, &a_.window, [&frames] { ++frames; },
                                           Qt::DirectConnection);
    wait_ms(3000);
    QObject::disconnect(counting);
    const std::string who = busiest(threads0, wakeups_by_thread());
    char line[400];
    std::snprintf(line, sizeof line, "%s %s: timer fires %llu, frames %d, process wakeups %lld, cpu %.1f ms (%s)", what,
                  when, static_cast<unsigned long long>(a_.host.fires() - fires0), frames, qt::wakeups() - wake0,
                  qt::cpu_ms() - cpu0, who.c_str());
    wake_lines_.push_back(line);
}

bool probe::run() {
    auto remember = [this](const std::string& when) {
        quiet();
        // Screens of a phase that ended are let go a moment after it, and
        // their heap handed back after that (Main.qml): measured once done.
        wait_ms(500);
        memory_order_.push_back(when);
        memory_[when] = qt::resident_kb();
        heap_[when] = heap_kb();
        mapping_[when] = resident_by_mapping();
    };
    remember("first frame");
    // The first game is dealt by hand, the others at random; the last one
    // without background music, so its countdown is measured without it.
    if (set_up_roster_and_roles() && tour_home_screens()) {
        for (int game = 1; game <= games_ && failure_.empty(); ++game) {
            if (!start_game(game == 1, game == 1 || game < games_)) break;
            if (!play_game(game)) break;
            if (game == 1 || game == games_) {
                const std::string when = game == 1 ? "first game" : "last game";
                remember(game == 1 ? "every screen shown, one game played" : std::to_string(game) + " games played");
                if (g_.toggle_bgsound.on) measure_idle((when + ", the background music playing").c_str());
                set_music(false);
                measure_idle((when + ", the background music off").c_str());
                if (game < games_) set_music(true);
            }
        }
    }
    report();
    return failure_.empty();
}

// ---- the report ----

void probe::report() const {
    auto worst = [](const std::vector<double>& v) { return v.empty() ? -1 : *std::max_element(v.begin(), v.end()); };
    auto median = [](std::vector<double> v) {
        if (v.empty()) return -1.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::set<std::string> screens;
    for (const auto* m : {&first_, &later_}) for (const auto& [s, v] : *m) screens.insert(s);
    std::printf("%-22s %9s %12s %12s %8s %14s\n", "showing of", "first ms", "later worst", "later median", "later n",
                "resident kB");
    double worst_first = 0, worst_later = 0;
    std::string worst_first_of, worst_later_of;
    for (const auto& s : screens) {
        const auto f = first_.count(s) ? first_.at(s) : std::vector<double>{};
        const auto l = later_.count(s) ? later_.at(s) : std::vector<double>{};
        std::printf("%-22s %9.1f %12.1f %12.1f %8zu %14lld\n", s.c_str(), f.empty() ? -1.0 : f.front(), worst(l), median(l),
                    l.size(), first_kb_.count(s) ? first_kb_.at(s) : -1LL);
        if (!f.empty() && f.front() > worst_first) worst_first = f.front(), worst_first_of = s;
        if (worst(l) > worst_later) worst_later = worst(l), worst_later_of = s;
    }
    double worst_update = 0;
    std::string worst_update_of;
    for (const auto& [s, v] : updates_)
        if (worst(v) > worst_update) worst_update = worst(v), worst_update_of = s;
    std::printf("worst first showing: %.1f ms (%s)\n", worst_first, worst_first_of.c_str());
    std::printf("worst later showing: %.1f ms (%s)\n", worst_later, worst_later_of.c_str());
    std::printf("worst tap within a screen: %.1f ms (%s)\n", worst_update, worst_update_of.c_str());
    std::printf("slowest tap of all: %.1f ms, %s\n", slowest_ms_, slowest_.c_str());
    static const char* const expected[] = {"home", "roster", "code panel", "roles", "deal", "options",
                                           "game-running alert", "help", "shop", "alerts", "reveal", "talk",
                                           "vote prompt", "night turn", "night action sheet", "night result",
                                           "end", "cards", "guns", "gun prompt"};
    std::string missing;
    for (const char* s : expected)
        if (!seen_.count(s)) missing += std::string(missing.empty() ? "" : ", ") + s;
    std::printf("screens never shown: %s\n", missing.empty() ? "none" : missing.c_str());
    for (const auto& when : memory_order_)
        std::printf("resident %s: %lld kB (heap in use %lld kB)\n  by mapping: %s\n", when.c_str(), memory_.at(when),
                    heap_.at(when), mapping_.at(when).c_str());
    for (const auto& l : wake_lines_) std::printf("%s\n", l.c_str());
    std::printf("games played: %d; taps %d, through the bridge %d, changing nothing on screen %d, never whole %zu\n",
                games_ended_, taps_, through_bridge_, unchanged_, incomplete_.size());
    for (size_t i = 0; i < slow_.size() && i < 10; ++i) std::printf("  slow: %s\n", slow_[i].c_str());
    for (size_t i = 0; i < incomplete_.size() && i < 10; ++i) std::printf("  never complete: %s\n", incomplete_[i].c_str());
    if (!failure_.empty()) std::printf("the walk stopped: %s\n", failure_.c_str());
    std::fflush(stdout);
}

}  // namespace

bool run_screens_probe(const app_parts& app, int games) {
    probe p(app, games);
    return p.run();
}

}  // namespace ravi::app
