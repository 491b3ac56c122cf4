/*
 * Plays the app through its real window while a second game without a window, the twin, follows
 * the same commands. start() brings both up from one seed. step() picks a command the game offers,
 * finds its item, sends real pointer or key events, waits until the window has received them and
 * then applies the command to the twin. check() compares the two games, then the screen with the
 * game. reader_step() does the same through the accessibility bus. Functions that return a string
 * give an empty one for success and the reason otherwise, and callers stop at the first reason.
 */
#include "window_walk.h"

#include "ui/item_hit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>
#include <QDeadlineTimer>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace ravi::test {

using json = nlohmann::json;

// Counts the input events the window has received, so a step waits for its
// own events to arrive instead of sleeping.
class window_walk::event_counter : public QObject {
public:
    // These totals only grow. A caller notes the value before sending input and waits for a higher
    // one, so nothing has to be reset between steps.
    int releases = 0, key_releases = 0;
    // Returning false lets the event go on to the window; true would swallow the input being
    // tested.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) ++releases;
        if (e->type() == QEvent::KeyRelease) ++key_releases;
        return false;
    }
};

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// "" when done, else why the table refused.
std::string why_of(const outcome& o) { return o ? std::string() : (o.why().empty() ? "refused" : o.why()); }

// pick_text() uses a draw from 0 to 9 directly as the index here, so a change in the number of
// names needs a change there.
const char* const walk_names[] = {"ali", "sara", "reza", "nima", "mina", "omid", "leila", "hadi", "sam", "zari"};
// The draw takes its range from the array's size, so entries can be added freely.
const char* const walk_numbers[] = {"65", "45", "0", "5", "3", "1", "12", "9999", "2", "a"};

}  // namespace

window_walk::window_walk(QSize size, uint32_t seed) : size_(size), rng_(seed) {
    // Both games need the same seed, or their first random draw would set them apart. The walk's
    // own choices come from rng_, so choosing a step uses up none of the games' draws.
    real.hp.random.seed(seed);
    twin_hp.random.seed(seed);
}

window_walk::~window_walk() {
    // Closing the client's input lets it see the end of its commands and leave by itself; after 3
    // seconds it is killed. This comes before the delete, so the process is not destroyed while
    // running.
    if (reader_) {
        reader_->closeWriteChannel();
        if (!reader_->waitForFinished(3000)) reader_->kill();
        delete reader_;
    }
    // The filter comes off while both objects still exist. A walk whose start() failed early may
    // have neither a counter nor a window.
    if (counter_ && real.window()) real.window()->removeEventFilter(counter_);
    delete counter_;
}

void window_walk::preload(const std::function<void(headless::memory_store&)>& fill) {
    // The callback runs twice, once for each store, so it must write the same data both times;
    // otherwise compare() reports the stores as different.
    fill(real.hp.store);
    fill(twin_hp.store);
}

std::string window_walk::start() {
    if (!x_.open()) return x_.why();
    if (!real.start(size_.width(), size_.height())) return "the views did not load: " + str(real.error());
    // The twin has no window to start it, so its timeout, game and services are set going here,
    // after the real side has loaded.
    twin_hp.http.timeout_ms = twin_settings.http_timeout_ms();
    twin.start_up();
    twin_sv.start();
    QQuickWindow* w = real.window();
    // Installed before any input is sent, since click() and wait_for() read the counter without
    // testing it for null.
    counter_ = new event_counter;
    w->installEventFilter(counter_);
    w->requestActivate();
    if (!QTest::qWaitForWindowExposed(w)) return "the window was never shown";
    // Key events go to the active window, so without this the typed text could land in another
    // one.
    if (!QTest::qWaitForWindowActive(w)) return "the window never became active";
    settle();
    // A window manager may give another size than the one asked for, and the walk would then test
    // a different layout from the one named.
    if (w->width() != size_.width() || w->height() != size_.height())
        return "the window is " + std::to_string(w->width()) + "x" + std::to_string(w->height());
    return compare();
}

// Runs a command through the tables of both games with no pointer or key. The real side comes
// first, so a refusal there leaves the twin untouched; the refresh is asked for by hand before the
// screen settles.
std::string window_walk::both(const json& cmd) {
    const auto real_advance = [this](int64_t ms) { real.advance(ms); };
    const auto twin_advance = [this](int64_t ms) { headless::advance(twin.sched, twin_hp, &twin_svc, ms); };
    if (auto err = apply(real.ui, real_advance, cmd); !err.empty()) return cmd.dump() + ": " + err;
    if (auto err = apply(twin_ui, twin_advance, cmd); !err.empty()) return cmd.dump() + " (twin): " + err;
    real.bridge.refresh();
    settle();
    return compare();
}

void window_walk::settle() {
    QCoreApplication::processEvents();
    // Rows of a list that was rebuilt go at the next turn of the event loop;
    // until then they still lie where the new rows are.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Waits up to 2 seconds for pending layout, because positions measured before it would be out
    // of date. The result is ignored: a window with nothing to lay out is fine.
    if (real.window()) QQuickTest::qWaitForPolish(real.window(), 2000);
    QCoreApplication::processEvents();
}

// Both arguments are totals to reach, not numbers of new events. With 7 releases counted, click()
// asks for 8; a key total of 0 is met at once. Gives up after 5 seconds.
std::string window_walk::wait_for(int releases, int key_releases) {
    QDeadlineTimer until(5000);
    while (counter_->releases < releases || counter_->key_releases < key_releases) {
        if (until.hasExpired()) return "the window never received the input";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // What the input set off (the deferred refresh among it) runs now.
    settle();
    return {};
}

std::string window_walk::history_text(size_t last) const {
    std::ostringstream out;
    // Entries keep their own numbers: of 50 entries with last at 10, those numbered 40 to 49 are
    // printed. A shorter history is printed whole, and the test avoids an unsigned subtraction
    // below zero.
    const size_t from = history_.size() > last ? history_.size() - last : 0;
    for (size_t i = from; i < history_.size(); ++i) out << "  " << i << ": " << history_[i] << "\n";
    return out.str();
}

// ---- choosing a step ----

// Some item of the scene shows the control (visible or not). A screen that is
// shown has been made, so a control of it that no item names has no view yet.
bool window_walk::has_view(const std::string& control) const {
    bool found = false;
    const QString name = QString::fromStdString(control);
    collect(real.window()->contentItem(), [&](QQuickItem* it) { found = found || ctl_of(it) == name; });
    return found;
}

// Draws one option at random by weight. The list must not be empty; step() and reader_step()
// return before calling this when it is.
json window_walk::pick(const json& options) {
    std::vector<double> weights;
    const auto& g = real.g;
    // Typing the right code now and then, or the gate would rarely open.
    std::string wanted;
    if (g.panel_pass.shown) {
        if (g.btn_save_pass.shown) {
            // While a code is being set, random digits are wanted until three are typed, then the
            // save button.
            wanted = g.txt_pass.text.size() < 3 ? std::string(1, static_cast<char>('0' + rng_() % 10)) : "save";
        } else {
            // Finds whose code the panel expects: the current player, but in day_talk the one in
            // tmp_pl_have_gun if he is found. When no one matches, index stays 0.
            size_t index = 0;
            for (size_t i = 0; i < g.players.size(); ++i)
                if (same_player(g.players[i], g.current_player())) { index = i; break; }
            if (g.nm_night == ravi::phase::day_talk)
                for (size_t i = 0; i < g.players.size(); ++i)
                    if (same_player(g.players[i], g.all_act_night_ctrl.tmp_pl_have_gun)) { index = i; break; }
            // A seat without a stored code gives an empty one, and the branches below then want
            // the delete key.
            const std::string code = index < g.players_pass.size() ? g.players_pass[index] : "";
            const std::string& typed = g.txt_pass.text;
            // For the code 1234: typed 12 wants the key 3, typed 1234 wants enter, and typed 13
            // wants del, because it is no longer the start of the code.
            if (typed.size() < code.size() && code.compare(0, typed.size(), typed) == 0) wanted = code.substr(typed.size(), 1);
            else if (typed == code && !code.empty()) wanted = "enter";
            else wanted = "del";
        }
    }
    for (const auto& cmd : options) {
        // JSON keys are sorted, so this is the value of the alphabetically first key: the name for
        // a click, press or set, but the op for a row that has one. A first value that is a
        // number, such as a row or an alert, gives an empty string.
        const std::string what = cmd.begin().value().is_string() ? cmd.begin().value().get<std::string>() : "";
        double w = 8;
        // Leaving is possible but rarer than playing on, so walks get deep.
        if (what == "btn_home_game" || what == "btn_startnew_game" || what == "btn_reset_pl" || what == "btn_reset_rol" ||
            what == "btn_end_home" || what == "btn_close_option" || what == "btn_home_users" || what == "btn_home_rols")
            w = 1;
        if (!wanted.empty()) {
            // The digit keys are named btn_pass_ and the digit, so a wanted 3 favours btn_pass_3.
            const bool right = (wanted == "save" && what == "btn_save_pass") || (wanted == "enter" && what == "btn_enter_pass") ||
                               (wanted == "del" && what == "btn_del_pass") || what == "btn_pass_" + wanted;
            if (right) w = 300;
        }
        // The order of these rules counts, since later ones replace earlier weights; the test for
        // more than 1 keeps the rare ways of leaving rare.
        if (cmd.contains("close_alert")) w = 3;
        if (cmd.contains("press") && w > 1) w = 16;
        // Back to a game under way rather than round the other screens again.
        if (what == "btn_open_game") w = 40;
        // For a tap the list's name is what favour is matched against, as what holds the op or
        // nothing there.
        const std::string on = cmd.contains("tap") ? cmd["tap"].get<std::string>() : what;
        // Multiplies whatever was decided above, so an ordinary control goes from 8 to 32.
        if (std::find(favour.begin(), favour.end(), on) != favour.end()) w *= 4;
        weights.push_back(w);
    }
    // The chance is the weight over the sum: one right key at 300 beside nine others at 8 is drawn
    // 300 times in 372, about 81 percent, so wrong keys are still tried.
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
    return options[choose(rng_)];
}

std::string window_walk::pick_text(const std::string& control, int max_length) {
    std::string t;
    if (control == "inp_pl_name") {
        const auto r = rng_() % 12;
        // Of twelve equal draws, ten give a name from the list, one an empty name and one the
        // first player's name, which tries the duplicate case.
        if (r < 10) t = walk_names[r];
        else if (r == 10) t = "";
        else t = real.g.players.empty() ? "ali" : real.g.players.front();  // a name already taken
    } else {
        t = walk_numbers[rng_() % std::size(walk_numbers)];
    }
    // A limit of 0 or less means none. With a limit of 2, 9999 becomes 99.
    if (max_length > 0 && static_cast<int>(t.size()) > max_length) t.resize(static_cast<size_t>(max_length));
    return t;
}

// ---- finding a control on the screen ----

QQuickItem* window_walk::row_item(QQuickItem* view, size_t row, const std::string& op, std::string& why) {
    // From here on the search stays inside this one row, so an equal op in a neighbouring row
    // cannot be hit.
    QQuickItem* delegate = row_delegate(view, row, [this] { settle(); });
    if (!delegate) {
        why = "no row " + std::to_string(row) + " is shown in " + str(ctl_of(view));
        return nullptr;
    }
    QQuickItem* hit = nullptr;
    collect(delegate, [&](QQuickItem* it) {
        // The first visible match is kept, and hidden ones are passed over, since a row may hold
        // controls it does not show now.
        if (hit || !it->isVisible()) return;
        const QVariant o = it->property("rowOp");
        if (o.isValid() && o.toString().toStdString() == op) hit = it;
    });
    // Without an op the row itself is the target. A named op that is missing stays an error and
    // does not fall back to the row, where the tap could do something else.
    if (!hit && op.empty()) hit = delegate;
    if (!hit) why = "row " + std::to_string(row) + " of " + str(ctl_of(view)) + " shows no control for '" + op +
                    "' (give it `rowOp: \"" + op + "\"`)";
    return hit;
}

namespace {
// Scrolls flickable `f` so that `item` shows within it: at its top when
// `to_top`, else just enough. Clamped to what the flickable can scroll.
void scroll_to(QQuickItem* f, QQuickItem* item, bool to_top) {
    // The rectangle is relative to the flickable's visible box, so a negative top is how far the
    // item sticks out above, and a bottom beyond h how far below.
    const QRectF r = item->mapRectToItem(f, QRectF(0, 0, item->width(), item->height()));
    double y = f->property("contentY").toDouble();
    const double h = f->height();
    // In a box 400 high, an item from 350 to 450 scrolls by 50, just enough. One from 30 to 530 is
    // too tall to fit and scrolls by 30, the smaller of 30 and 130, which keeps its top in sight.
    if (to_top) y += r.top();
    else if (r.top() < 0) y += r.top();
    else if (r.bottom() > h) y += std::min(r.top(), r.bottom() - h);
    const double origin = f->property("originY").toDouble();
    // The margins widen the range: with origin 0, margins of 10 and 20, content of 1000 and a
    // height of 400, contentY may run from -10 to 620.
    const double top = origin - f->property("topMargin").toDouble();
    const double bottom = origin + f->property("contentHeight").toDouble() + f->property("bottomMargin").toDouble() - h;
    // Content shorter than the box puts bottom above top, and std::clamp needs its bounds in
    // order, hence the max.
    y = std::clamp(y, top, std::max(top, bottom));
    if (y != f->property("contentY").toDouble()) f->setProperty("contentY", y);
}
}  // namespace

std::string window_walk::place(QQuickItem* item, target& t) {
    // Scroll every list or page that holds it until it is in sight.
    QQuickItem* nearest = nullptr;
    // Goes from the innermost flickable outwards: the inner one first brings the item into its own
    // box, then the outer ones bring that place into theirs. The innermost is kept for the third
    // attempt below.
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        if (!nearest) nearest = p;
        scroll_to(p, item, false);
    }
    settle();
    const QRectF screen(0, 0, real.window()->width(), real.window()->height());
    QRectF at;
    QPointF centre;
    QQuickItem* top = nullptr;
    // Tries up to three times, doing more each time: as it lies, after a whole frame, and with the
    // item scrolled to the top of its list.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 1) {
            // A list being rebuilt may still hold its old rows for a moment:
            // look again after a whole frame (polish, layout, drawing).
            real.window()->grabWindow();
            settle();
        } else if (attempt == 2) {
            // Something over the lower part of a list (a sheet): scroll the row up, as a person would.
            if (!nearest) break;
            scroll_to(nearest, item, true);
            settle();
        }
        // What is left after clipping to the window is what a finger could reach. Less than 2
        // pixels either way counts as not shown and goes on to the next attempt.
        at = drawn_rect(item) & screen;
        if (at.width() < 2 || at.height() < 2) continue;
        centre = at.center();
        // Being visible is not enough: the item on top at the point to be clicked must be the
        // target or lie within it, or the click would go to something else.
        top = topmost_at(real.window()->contentItem(), centre);
        if (top && inside(top, item)) break;
    }
    if (at.width() < 2 || at.height() < 2) return str(ctl_of(item)) + " cannot be brought on screen";
    if (!top) return str(ctl_of(item)) + " takes no touch at its middle";
    if (!inside(top, item)) {
        QString over = ctl_of(top);
        // The covering item may be a nameless part, such as a background, so its parents are
        // climbed to the first one that names a control.
        for (QQuickItem* p = top; over.isEmpty() && p; p = p->parentItem()) over = ctl_of(p);
        auto where = [](const QQuickItem* it) {
            const QRectF r = scene_rect(it);
            const QVariant row = it->property("rowIndex");
            return "[" + std::to_string(int(r.x())) + "," + std::to_string(int(r.y())) + " " + std::to_string(int(r.width())) +
                   "x" + std::to_string(int(r.height())) + (row.isValid() ? " row " + std::to_string(row.toInt()) : "") + "]";
        };
        return "the control " + where(item) + " lies under " + str(QString::fromLatin1(top->metaObject()->className())) +
               " (" + str(over) + ") " + where(top) + " at " + std::to_string(int(centre.x())) + "," +
               std::to_string(int(centre.y()));
    }
    t.item = item;
    // The pointer is moved in coordinates of the whole screen, not of the window. The target is
    // filled in only here, so a failed search leaves it empty.
    t.global = real.window()->mapToGlobal(centre.toPoint());
    return {};
}

// Turns a command into an item and the point to click. On failure item is null and why says what
// was missing; callers test item.
window_walk::target window_walk::resolve(const json& cmd) {
    target t;
    QQuickItem* item = nullptr;
    if (cmd.contains("tap") || cmd.contains("close_alert")) {
        // An alert is treated as a row of the list alerts whose control has the op close_alert.
        const bool alert = cmd.contains("close_alert");
        const std::string container = alert ? "alerts" : cmd["tap"].get<std::string>();
        const size_t row = alert ? cmd["close_alert"].get<size_t>() : cmd["row"].get<size_t>();
        const std::string op = alert ? "close_alert" : cmd.value("op", std::string());
        QQuickItem* view = real.item_for(QString::fromStdString(container));
        if (!view || !view->isVisible()) {
            t.why = "no view shows " + container;
            return t;
        }
        item = row_item(view, row, op, t.why);
    } else {
        // Takes the alphabetically first key as the control's. Keys such as accept, hold_ms and on
        // sort before press and set, so callers add them only after this call.
        const std::string name = cmd.begin().value().get<std::string>();
        item = real.item_for(QString::fromStdString(name));
        if (!item || !item->isVisible()) t.why = "no item shows " + name;
    }
    if (!item) {
        if (t.why.empty()) t.why = "nothing on screen for " + cmd.dump();
        return t;
    }
    t.why = place(item, t);
    // place() can fail for an item that exists, and callers judge by item alone, so it is cleared
    // along with the reason.
    if (!t.why.empty()) t.item = nullptr;
    return t;
}

// ---- real input ----

std::string window_walk::click(const target& t) {
    // Worked out before the button goes down: the release could be counted while the input is
    // being sent, and a total taken later would wait for one more.
    const int releases = counter_->releases + 1;
    x_.move(t.global.x(), t.global.y());
    x_.button(true);
    x_.button(false);
    x_.sync();
    ++taps;
    return wait_for(releases, 0);
}

std::string window_walk::press_hold(const target& t, int hold_ms, const std::string&) {
    const int releases = counter_->releases + 1;
    x_.move(t.global.x(), t.global.y());
    x_.button(true);
    x_.sync();
    // The press must have reached the button before the clock moves.
    QDeadlineTimer until(5000);
    // A refresh that is pending or has already run is the sign that the press arrived. Without
    // this wait the clock could move before the button is down, and the hold would count as too
    // short.
    const uint64_t before = real.bridge.refreshes();
    while (!real.bridge.refresh_pending() && real.bridge.refreshes() == before && !until.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    settle();
    // The hold passes on the game's own clock, not in real time. Only the real game moves here;
    // the twin spends the same time when apply() runs its press.
    real.advance(hold_ms);
    settle();
    x_.button(false);
    x_.sync();
    ++holds;
    return wait_for(releases, 0);
}

std::string window_walk::type_into(const target& t, const std::string& text, bool accept) {
    // The click gives the field the focus, so the keys that follow go to it.
    if (auto err = click(t); !err.empty()) return err;
    const int keys = counter_->key_releases;
    int sent = 0;
    // Select what is there and type over it.
    x_.key("Control_L", true);
    x_.key("a", true);
    x_.key("a", false);
    x_.key("Control_L", false);
    x_.key("BackSpace", true);
    x_.key("BackSpace", false);
    // Three key releases so far: the letter a, Control and BackSpace. The count has to match what
    // was sent, or wait_for() returns early or runs out of time.
    sent += 3;
    for (char c : text) {
        if (!x_.type(c)) return std::string("no key types '") + c + "'";
        ++sent;
    }
    // Return also runs the field's acceptCtl; Tab leaves the field without it.
    const char* end = accept ? "Return" : "Tab";
    x_.key(end, true);
    x_.key(end, false);
    ++sent;
    x_.sync();
    keys_typed += sent;
    // The click has already been waited for, so only the keys are awaited: ali makes 3 for
    // clearing, 3 letters and the end key, 7 releases in all.
    return wait_for(counter_->releases, keys + sent);
}

// ---- the twin ----

std::string window_walk::apply(bindings& ui, const std::function<void(int64_t)>& advance, const json& cmd) {
    // Carries out one command on a table of controls, for either game; advance moves the clock of
    // the game that ui belongs to. An empty string means the table accepted it.
    if (cmd.contains("click")) return why_of(ui.click(cmd["click"].get<std::string>()));
    if (cmd.contains("close_alert")) return why_of(ui.close_alert(cmd["close_alert"].get<size_t>()));
    if (cmd.contains("tap"))
        return why_of(ui.tap(cmd["tap"].get<std::string>(), cmd["row"].get<size_t>(), cmd.value("op", std::string())));
    if (cmd.contains("press")) {
        const auto name = cmd["press"].get<std::string>();
        // A refused press returns before the clock moves. Otherwise the time must pass between
        // press and release, since that is what makes it a hold.
        if (auto err = why_of(ui.press(name)); !err.empty()) return err;
        advance(cmd.value("hold_ms", int64_t{1100}));
        return why_of(ui.release(name));
    }
    // Tested ahead of the plain set below, because both kinds carry the key set and only on tells
    // a toggle from a text.
    if (cmd.contains("set") && cmd.contains("on"))
        return why_of(ui.set_on(cmd["set"].get<std::string>(), cmd["on"].get<bool>()));
    if (cmd.contains("set")) {
        const auto name = cmd["set"].get<std::string>();
        if (auto err = why_of(ui.set_text(name, cmd["text"].get<std::string>())); !err.empty()) return err;
        // Enter runs what the field's view says it runs, where a person could.
        const std::string then = cmd.value("accept", std::string());
        // Asked after the text is set, as the new text may change what can be reached. An
        // unreachable control is passed over and the text still counts as entered.
        if (!then.empty() && ui.reachable(ui.index_of(then))) return why_of(ui.click(then));
        return {};
    }
    return "unknown command " + cmd.dump();
}

std::string window_walk::apply_twin(const json& cmd) {
    // Moves only the twin's clock during a hold, because the real game has already spent that time
    // in press_hold().
    return apply(twin_ui, [this](int64_t ms) { headless::advance(twin.sched, twin_hp, &twin_svc, ms); }, cmd);
}

void window_walk::advance_both(int64_t ms) {
    real.advance(ms);
    headless::advance(twin.sched, twin_hp, &twin_svc, ms);
    settle();
}

// ---- one step ----

std::string window_walk::step() {
    // Only what the game offers at this moment is considered, so the choice follows the state left
    // by the step before.
    json options = real.ui.touchable();
    // RAVI_WALK_SKIP=btn_a,btn_b leaves controls out while looking into something else.
    if (const char* skip = std::getenv("RAVI_WALK_SKIP")) {
        // The commas at both ends make whole names match: btn_a in the list does not leave out
        // btn_ab.
        const std::string list = std::string(",") + skip + ",";
        json kept = json::array();
        for (const auto& c : options)
            if (!c.begin().value().is_string() ||
                list.find("," + c.begin().value().get<std::string>() + ",") == std::string::npos)
                kept.push_back(c);
        options = kept;
    }
    if (options.empty()) return "nothing can be touched";
    json cmd = pick(options);
    const std::string control = cmd.contains("close_alert") ? "alerts"
                                : cmd.contains("tap")       ? cmd["tap"].get<std::string>()
                                                            : cmd.begin().value().get<std::string>();
    if (!has_view(control)) {
        // A screen still to be written: a person cannot touch it, so the walk
        // acts through the table on both games, as the driver would, and goes on.
        without_view.insert(control);
        if (cmd.contains("set")) {
            // A toggle is given the opposite of its present value, any other field a text of at
            // most 4 characters, as there is no view to ask for its limit.
            const auto* e = real.ui.find(control);
            if (e && e->kind == control_kind::toggle) cmd["on"] = !std::get<toggle*>(e->ref)->on;
            else cmd["text"] = pick_text(control, 4);
        }
        history_.push_back(cmd.dump() + "  [no view: through the table]");
        // both() has already compared the two games; check() then looks at the screen as well.
        if (auto err = both(cmd); !err.empty()) return err;
        ++steps_done;
        return check();
    }
    target t = resolve(cmd);
    if (!t.item) {
        // Recorded before returning, so the history shows which command could not be found.
        history_.push_back(cmd.dump() + "  [not found]");
        return t.why;
    }
    std::string err;
    // Printed before it runs: should the app crash, the last line names the step.
    std::printf("step %d: %s\n", steps_done, cmd.dump().c_str());
    std::fflush(stdout);
    if (cmd.contains("press")) {
        // One hold in four is let go early, after 300 to 799 ms, to try the path where the press
        // is too short; the others last 1100 ms.
        const int hold_ms = rng_() % 4 == 0 ? 300 + static_cast<int>(rng_() % 500) : 1100;
        cmd["hold_ms"] = hold_ms;
        history_.push_back(cmd.dump());
        err = press_hold(t, hold_ms, cmd["press"].get<std::string>());
    } else if (cmd.contains("set")) {
        const auto name = cmd["set"].get<std::string>();
        const auto* e = real.ui.find(name);
        if (e && e->kind == control_kind::toggle) {
            // Read before the click flips the real toggle, so the twin is told the new value.
            cmd["on"] = !std::get<toggle*>(e->ref)->on;
            history_.push_back(cmd.dump());
            err = click(t);
        } else {
            // The field's own limit is used so that the whole text fits. Otherwise the field would
            // cut what is typed while the twin took all of it, and compare() would see a
            // difference.
            const QVariant max = t.item->property("maximumLength");
            cmd["text"] = pick_text(name, max.isValid() ? max.toInt() : 0);
            const QString accept = t.item->property("acceptCtl").toString();
            // Where the field names a control for Enter, half the tries end with Enter and half
            // with Tab.
            const bool enter = !accept.isEmpty() && rng_() % 2 == 0;
            if (enter) cmd["accept"] = str(accept);
            history_.push_back(cmd.dump());
            err = type_into(t, cmd["text"].get<std::string>(), enter);
        }
    } else {
        history_.push_back(cmd.dump());
        if (cmd.contains("close_alert")) ++alerts_closed;
        if (cmd.value("op", std::string()) == "change_up" || cmd.value("op", std::string()) == "change_down" ||
            cmd.value("op", std::string()) == "delete")
            ++rows_moved;
        err = click(t);
    }
    if (!err.empty()) return err;
    // The twin follows only after the real input has arrived; a refusal here means the screen
    // allowed something the table does not.
    if (auto terr = apply_twin(cmd); !terr.empty()) return "the table refused it on the twin: " + terr;
    ++steps_done;
    // Taken after the command, so the phase this step led to is the one recorded.
    if (twin.chk_game_run()) phases_seen.insert(twin.nm_night);

    return let_time_pass_and_check();
}

std::string window_walk::check() {
    // The state comes first: when the games have already parted, the difference itself is a better
    // report than the screen errors that follow from it.
    if (auto err = compare(); !err.empty()) return err;
    if (auto err = views_match(); !err.empty()) return err;
    return code_private();
}

// ---- the checks ----

json window_walk::snapshot(const bindings& ui, const game_ctrl& g, const headless::headless_platform& hp) const {
    // Whatever is put in here must come out equal in both games at every check, so new game state
    // goes in if it is to be compared, and anything that differs by nature stays out.
    json j;
    json controls = json::object();
    // Filed by name, so the difference printed by compare() says which control it concerns.
    for (size_t i = 0; i < ui.controls().size(); ++i) controls[ui.controls()[i].name] = ui.dump_control(static_cast<int>(i));
    j["controls"] = controls;
    j["players"] = g.players;
    j["players_pass"] = g.players_pass;
    j["phase"] = {g.nm_night, g.real_nm_night, g.index_role, g.index_pl_talk, g.nm_pl_talk, g.mx_pl_talk};
    j["players_talk"] = g.players_talk;
    j["all_action_game"] = g.all_action_game;
    j["tmp_pl_vote"] = g.tmp_pl_vote;
    json seats = json::array();
    // Both lists go into one array in a fixed order, so a role moved from one list to the other
    // shows up as a difference.
    for (const auto* list : {&g.selected_rols_game, &g.all_rols_game})
        for (const auto& s : *list) {
            json roles = json::array();
            for (const auto& r : s.all_rols) roles.push_back({r.nameRol, r.NmHealth});
            seats.push_back({s.name_player, s.name_baserol, roles});
        }
    j["seats"] = seats;
    j["started"] = {g.all_act_night_ctrl.game_started, g.all_act_night_ctrl.game_end};
    j["store"] = hp.store.dump();
    j["sounds"] = hp.sound.events;
    // The number of draws catches a game that asked for chance once more than the other, even
    // where the result looks the same so far.
    j["draws"] = hp.random.draws.size();
    j["now"] = hp.clock.now;
    // Compares what is still waiting in the schedulers, so a timer left over in one game is found
    // before it fires.
    j["pending"] = g.sched.pending();
    return j;
}

std::string window_walk::compare() {
    const json a = snapshot(real.ui, real.g, real.hp), b = snapshot(twin_ui, twin, twin_hp);
    if (a == b) return {};
    // The patch leads from the twin to the real game, so the values it holds are those of the game
    // behind the views.
    const json diff = json::diff(b, a);
    std::string d = diff.dump();
    if (d.size() > 1500) d = d.substr(0, 1500) + "...";
    return "the game behind the views differs from its twin (twin -> views): " + d;
}

std::string window_walk::views_match() {
    QQuickWindow* w = real.window();
    const auto& entries = real.ui.controls();
    // Every item that shows a control, by control.
    std::vector<std::vector<QQuickItem*>> shown_by(entries.size());
    // One pass over the scene collects the items for all controls, hidden ones included, since the
    // checks below need both. Names the table does not know belong to the view alone and are left
    // out.
    collect(w->contentItem(), [&](QQuickItem* it) {
        const QString c = ctl_of(it);
        if (c.isEmpty()) return;
        const int i = real.ui.index_of(c.toStdString());
        if (i >= 0) shown_by[static_cast<size_t>(i)].push_back(it);
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const int ii = static_cast<int>(i);
        const auto& items = shown_by[i];
        const bool any_visible = std::any_of(items.begin(), items.end(), [](QQuickItem* it) { return it->isVisible(); });
        // This holds for controls of every kind, so it comes before the reachable test that skips
        // the rest.
        if (!real.ui.visible(ii) && any_visible) return e.name + " is hidden in the game but shown on screen";
        if (!real.ui.reachable(ii)) continue;
        // Only controls that do something must be on screen: a button without an action or a list
        // without rows may be missing.
        const bool touchable = e.kind == control_kind::hold_button || e.kind == control_kind::toggle ||
                               e.kind == control_kind::text_input ||
                               (e.kind == control_kind::button && e.action) ||
                               (e.kind == control_kind::container && std::get<container_base*>(e.ref)->size() > 0);
        // has_view() excuses a control that no item names at all; one that has an item but keeps
        // it hidden is reported.
        if (touchable && !any_visible && has_view(e.name))
            return e.name + " can be touched in the game but no item shows it";
        if (e.kind == control_kind::label) {
            const auto& text = std::get<label*>(e.ref)->text;
            if (text.empty()) continue;
            bool ok = false;
            for (auto* it : items) {
                const QVariant plain = it->property("plain");
                // An item without the property plain offers nothing to compare and is accepted.
                // Otherwise one visible item with the game's text is enough, as a label may be
                // shown in several places.
                if (!plain.isValid() || (it->isVisible() && plain.toString().toStdString() == text)) ok = true;
            }
            if (!items.empty() && !ok) return e.name + " shows another text than the game's \"" + text + "\"";
        }
    }
    // Alerts cover nothing: no drawn control meets the drawn alerts.
    QQuickItem* alerts = real.item_for(QStringLiteral("alerts"));
    if (alerts && alerts->isVisible() && !real.g.alerts.rows.empty()) {
        const QRectF band = drawn_rect(alerts);
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            // Panels and the background fill whole areas, so meeting the alerts is normal for
            // them.
            if (e.name == "alerts" || e.name == "bg_img" || e.kind == control_kind::panel) continue;
            for (auto* it : shown_by[i]) {
                // The alerts' own parts lie in the band by design and are not counted.
                if (!it->isVisible() || inside(it, alerts)) continue;
                const QRectF overlap = drawn_rect(it) & band;
                // Both sides must overlap by more than half a pixel, so edges that only touch
                // after rounding are let through.
                if (overlap.width() > 0.5 && overlap.height() > 0.5) return "an alert lies over " + e.name;
            }
        }
    }
    return {};
}

std::string window_walk::code_private() {
    const auto& g = real.g;
    if (!g.panel_pass.shown) return {};
    // Whoever holds the phone at the code panel sees nothing of the screens under it.
    QQuickItem* panel = real.item_for(QStringLiteral("panel_pass"));
    QQuickItem* root = real.window()->contentItem();
    // Relies on the table's order: the controls listed before panel_pass are taken as those of the
    // screens under it, and only they are tested.
    const int pass = real.ui.index_of("panel_pass");
    for (int i = 0; i < pass; ++i) {
        const auto& e = real.ui.controls()[static_cast<size_t>(i)];
        // Panels and the background may stay visible around the code panel; it is the controls
        // with content that must not show.
        if (e.kind == control_kind::panel || e.name == "bg_img") continue;
        QQuickItem* it = real.item_for(QString::fromStdString(e.name));
        if (!it || !it->isVisible()) continue;
        const QRectF r = drawn_rect(it);
        if (r.width() < 1 || r.height() < 1) continue;
        // A control counts as covered when the topmost item at its centre belongs to the panel. If
        // nothing takes that point, the control is reported.
        if (QQuickItem* top = topmost_at(root, r.center()); panel && top && inside(top, panel)) continue;
        return e.name + " shows beside the code panel";
    }
    return {};
}

// ---- the accessibility bus ----

namespace {
bool persian(const std::string& s) {
    // Looks for one character from the Arabic blocks, including the presentation forms, so a name
    // that mixes in digits or Latin letters still passes. Static, so the pattern is built once.
    static const QRegularExpression letters(QStringLiteral("[\\x{0600}-\\x{06FF}\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}]"));
    return QString::fromStdString(s).contains(letters);
}

QQuickItem* item_of_path(const std::string& path) {
    // The last part of an object's path is its accessible id, which can be looked up directly
    // because the app runs in this process. A last part that is not a number gives null.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    bool ok = false;
    const auto id = QString::fromStdString(path.substr(slash + 1)).toUInt(&ok);
    if (!ok) return nullptr;
    QAccessibleInterface* a = QAccessible::accessibleInterface(id);
    // Accessible objects that are not Quick items, such as the window, give null here and are
    // skipped by the caller.
    return a ? qobject_cast<QQuickItem*>(a->object()) : nullptr;
}

int action_index(const json& actions, const char* name) {
    // Compares without regard to case and gives the position the client needs to run the action,
    // or -1 when the object does not have it.
    for (size_t i = 0; i < actions.size(); ++i)
        if (QString::fromStdString(actions[i].get<std::string>()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// These are bit positions in the first word of states, not masks; the code shifts 1 by them, so
// showing is bit 25.
constexpr int state_checked = 4, state_showing = 25;
}  // namespace

std::string window_walk::start_reader() {
    reader_ = new QProcess;
    // The client's error output goes straight to the test's own, so it never mixes with the
    // answers read from standard output.
    reader_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader_->start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(RAVI_A11Y_CLIENT), QString::number(QCoreApplication::applicationPid())});
    if (!reader_->waitForStarted(5000)) return "the screen reader's client did not start";
    // The app joins the bus on its own time: ask until its tree is there.
    QDeadlineTimer until(20000);
    for (;;) {
        // Cleared on each round, so an error from an early try does not outlive a later good
        // answer.
        std::string why;
        const json answer = reader_call({{"list", true}}, why);
        // More than three objects are awaited, because a tree that is still being joined may list
        // only its first few.
        if (why.empty() && answer.contains("objects") && answer["objects"].size() > 3) return {};
        if (until.hasExpired() || reader_->state() != QProcess::Running) return why.empty() ? "the app's tree never showed on the accessibility bus" : why;
        QDeadlineTimer pause(100);
        while (!pause.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

json window_walk::reader_call(const json& cmd, std::string& why) {
    // One command is one line, and one line comes back; the newline is what ends the command for
    // the client.
    reader_->write((cmd.dump() + "\n").c_str());
    // The app answers the client's questions from an event loop: run one
    // until the answer's line is in (or the client is gone, or 20 s passed).
    if (!reader_->canReadLine()) {
        QEventLoop loop;
        // A signal may bring only part of a line, so the loop ends only once a whole one can be
        // read. Blocking here instead would leave the client's questions to the app unanswered.
        QObject::connect(reader_, &QProcess::readyRead, &loop, [&] { if (reader_->canReadLine()) loop.quit(); });
        QObject::connect(reader_, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!reader_->canReadLine()) {
        why = "the screen reader's client gave no answer";
        return {};
    }
    // Parsed without exceptions: a broken line comes back as a discarded value and is turned into
    // a reason below.
    const json answer = json::parse(reader_->readLine().toStdString(), nullptr, false);
    if (answer.is_discarded()) why = "the client answered what is not JSON";
    else if (answer.contains("error")) why = "accessibility bus: " + answer["error"].get<std::string>();
    return answer;
}

// Works out which game command a press on this item stands for by climbing its parents until one
// names a control of the table. Null means that the press concerns the view alone.
json window_walk::command_for(QQuickItem* item) const {
    std::string op;
    bool have_op = false;
    int row = -1;
    for (QQuickItem* p = item; p; p = p->parentItem()) {
        // The innermost op wins. A separate flag is needed because an op may be an empty string.
        if (!have_op && p->property("rowOp").isValid()) {
            op = str(p->property("rowOp").toString());
            have_op = true;
        }
        if (row < 0 && p->property("rowIndex").isValid()) row = p->property("rowIndex").toInt();
        const QString c = ctl_of(p);
        const int i = c.isEmpty() ? -1 : real.ui.index_of(c.toStdString());
        // Names unknown to the table do not end the climb, so a button with a name of its own
        // inside a row is still taken to its list.
        if (i < 0) continue;
        const auto& e = real.ui.controls()[static_cast<size_t>(i)];
        // Once a row index was met on the way up, the first known control above is the list that
        // holds the row.
        if (row >= 0) {
            if (e.name == "alerts") return {{"close_alert", row}};
            json cmd = {{"tap", e.name}, {"row", row}};
            if (!op.empty()) cmd["op"] = op;
            return cmd;
        }
        // Outside a row the item itself must be the control; a part inside a larger control is not
        // a press on that control.
        if (p != item) return nullptr;  // a control of the view alone (the code panel's eye)
        switch (e.kind) {
            case control_kind::button: return {{"click", e.name}};
            case control_kind::hold_button: return {{"press", e.name}};
            case control_kind::toggle: return {{"set", e.name}, {"on", !std::get<toggle*>(e.ref)->on}};
            default: return nullptr;
        }
    }
    return nullptr;
}

// One step as a screen reader's user would take it: list what the bus shows, check every object on
// it, press one that is offered, then hold the twin to the same command.
std::string window_walk::reader_step() {
    std::string why;
    const json answer = reader_call({{"list", true}}, why);
    if (!why.empty()) return why;
    const auto& objects = answer["objects"];
    // Set only while the code panel is up. Then an object read out must lie in the panel or the
    // alerts, be a parent of the panel, or be the background.
    QQuickItem* pass = real.g.panel_pass.shown ? real.item_for(QStringLiteral("panel_pass")) : nullptr;
    QQuickItem* alerts = real.item_for(QStringLiteral("alerts"));
    const json touchable = real.ui.touchable();
    struct offered {
        std::string path, name;
        int action;
        json cmd;
        QQuickItem* item;
    };
    std::vector<offered> offers;
    for (const auto& o : objects) {
        const std::string path = o["path"], name = o["name"], role = o["role"];
        QQuickItem* item = item_of_path(path);
        if (!item) continue;
        const bool showing = o["states"][0].get<int64_t>() & (int64_t{1} << state_showing);
        if (!showing) continue;
        // Whoever holds the phone at the code panel hears nothing of the screens under it.
        if (pass && !inside(item, pass) && !(alerts && inside(item, alerts)) && !inside(pass, item) &&
            ctl_of(item) != QStringLiteral("bg_img"))
            return "\"" + name + "\" (" + role + ") is read out beside the code panel";
        // Either action makes the object pressable; where both exist, Press is used.
        const int press = action_index(o["actions"], "Press"), flip = action_index(o["actions"], "Toggle");
        if (press < 0 && flip < 0) continue;
        // A row named after a player reads out his name, in whatever letters it was typed.
        const bool a_players_name = std::find(real.g.players.begin(), real.g.players.end(), name) != real.g.players.end();
        if (!persian(name) && !a_players_name)
            return "a control is offered without a Persian name: \"" + name + "\" (" + role + ")";
        json cmd = command_for(item);
        if (!cmd.is_null()) {
            // The offers carry no on value, so it is removed before looking the command up among
            // them.
            json plain = cmd;
            plain.erase("on");
            if (std::find(touchable.begin(), touchable.end(), plain) == touchable.end())
                return "\"" + name + "\" is offered, but a person could not touch " + plain.dump() + " now";
            if (cmd.contains("set")) {
                const bool checked = o["states"][0].get<int64_t>() & (int64_t{1} << state_checked);
                // The command holds the value the toggle would get, so the state read out now must
                // be its opposite: an on of true belongs to an unchecked toggle.
                if (checked != !cmd["on"].get<bool>()) return "the toggle \"" + name + "\" reports the wrong state";
            }
        }
        offers.push_back({path, name, press >= 0 ? press : flip, cmd, item});
    }
    if (offers.empty()) return "the accessibility bus offers nothing to press";

    json choices = json::array();
    // A control of the view alone has no command, so its name stands in under the key view and it
    // can be drawn like the others.
    for (const auto& o : offers) choices.push_back(o.cmd.is_null() ? json{{"view", o.name}} : o.cmd);
    const json chosen = pick(choices);
    // Gets back from the chosen command to its offer. When two objects stand for the same command,
    // the first one listed is pressed.
    const size_t k = static_cast<size_t>(std::find(choices.begin(), choices.end(), chosen) - choices.begin());
    const offered& o = offers[k];
    json cmd = o.cmd;
    if (cmd.contains("press")) cmd["hold_ms"] = 1100;
    history_.push_back("press \"" + o.name + "\" " + (cmd.is_null() ? std::string("(the view's own)") : cmd.dump()));
    std::printf("press %d: %s\n", presses, history_.back().c_str());
    std::fflush(stdout);

    const json done = reader_call({{"do", o.path}, {"action", o.action}}, why);
    if (!why.empty()) return why;
    settle();
    ++presses;
    // Without a command nothing happened that the twin should follow, so it is left alone; the
    // checks at the end still run and show whether the game stayed as it was.
    if (!cmd.is_null()) {
        if (cmd.contains("press")) {
            // The whole hold runs from the one press; the clock moves on through it.
            real.advance(cmd["hold_ms"].get<int64_t>());
            settle();
            ++hold_presses;
        }
        if (cmd.contains("set")) ++toggle_presses;
        if (cmd.contains("tap") && (cmd["tap"] == "base_scroll_rol" || cmd["tap"] == "contnt_rol")) ++tile_presses;
        // For a hold, the twin waits out hold_ms inside its own press, matching the advance made
        // above.
        if (auto terr = apply_twin(cmd); !terr.empty()) return "the table refused it on the twin: " + terr;
        ++steps_done;
        if (twin.chk_game_run()) phases_seen.insert(twin.nm_night);
    }
    return let_time_pass_and_check();
}

// Lets the clock run now and then (countdowns, the reveal's waits), then checks both games.
std::string window_walk::let_time_pass_and_check() {
    // Of 20 equal draws, 12 let no time pass, 5 let 100 to 1499 ms pass and 3 let 1500 to 4499 ms
    // pass.
    const auto r = rng_() % 20;
    const int64_t dt = r < 12 ? 0 : r < 17 ? 100 + static_cast<int64_t>(rng_() % 1400) : 1500 + static_cast<int64_t>(rng_() % 3000);
    if (dt > 0) {
        advance_both(dt);
        // Added to the entry of the step just made, so the callers must have put one into the
        // history first.
        history_.back() += "  +" + std::to_string(dt) + "ms";
    }
    return check();
}

}  // namespace ravi::test
