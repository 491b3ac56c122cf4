// Scripted play on the window walk: the same real input and checks as a
// random step, for a command the test chose.
#include <map>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "window_walk.h"

namespace ravi::test {

using json = nlohmann::json;

namespace {

// The texts drawn inside an item (its own and its children's), bidi marks taken out.
void texts_in(const QQuickItem* it, std::vector<std::string>& out) {
    // isVisible() also reflects hidden parents, so a row the view has switched off gives no text,
    // and the walk stops there without looking at its children.
    if (!it->isVisible()) return;
    if (it->inherits("QQuickText") || it->inherits("QQuickTextInput")) {
        QString t = it->property("text").toString();
        // The marks are invisible on screen but count in a string comparison. Left in, a name
        // wrapped in them would not equal the plain name that act() looks for.
        t.remove(QChar(0x200F)).remove(QChar(0x200E)).remove(QChar(0x2068)).remove(QChar(0x2069));
        if (!t.trimmed().isEmpty()) out.push_back(t.trimmed().toStdString());
    }
    for (const auto* k : it->childItems()) texts_in(k, out);
}

// Goes through QString so that Unicode spaces are cut the same way as in texts_in(); both sides of
// the comparison in act() must be trimmed alike.
std::string trimmed(const std::string& s) { return QString::fromStdString(s).trimmed().toStdString(); }

}  // namespace

// Moves both games by the same amount and makes no check itself; a difference caused by the wait
// is reported by the next act() or step().
void window_walk::pass_time(int64_t ms) {
    advance_both(ms);
    history_.push_back("+" + std::to_string(ms) + "ms");
}

// Returns an empty string when the step passed, else the reason it stopped. The order matters: the
// table must offer the command before the item is looked up, the input goes to the real window,
// and the twin gets the command only once that input has arrived. check() then compares the two.
std::string window_walk::act(json cmd) {
    // resolve() reads the control from the command's first key: "enter" must not be one.
    const bool enter = cmd.value("enter", false);
    cmd.erase("enter");
    std::string wanted;
    if (cmd.contains("tap") && cmd.contains("text")) {
        // A person finds the row by what it reads: the row's index comes from
        // the table, and the row at that place must read so on the screen.
        wanted = cmd["text"].get<std::string>();
        cmd.erase("text");
        const std::string container = cmd["tap"].get<std::string>();
        const auto* e = real.ui.find(container);
        if (!e || e->kind != control_kind::container) return "no list " + container;
        const auto* c = std::get<container_base*>(e->ref);
        bool found = false;
        // The first match wins when two rows read the same. With rows ali and sara, a wanted text
        // of sara sets row to 1.
        for (size_t r = 0; r < c->size() && !found; ++r) {
            const json j = c->row_json(r);
            if (c->row_caption(r) == wanted || (j.contains("name") && j["name"] == wanted)) {
                cmd["row"] = r;
                found = true;
            }
        }
        if (!found) return "no row reads '" + wanted + "' in " + container;
    }
    // A close_alert command holds a row number and not a control's name, so alerts is the control
    // unless one of the four keys below names another.
    std::string control = "alerts";
    for (const char* k : {"tap", "click", "press", "set"})
        if (cmd.contains(k)) control = cmd[k].get<std::string>();
    if (!has_view(control)) return "no view names " + control;
    // Only what a person could touch now: the table must offer it.
    json offered = cmd;
    // The text to type and the toggle's new value are the caller's choice and no part of an offer,
    // so they must not spoil the comparison.
    offered.erase("text");
    offered.erase("on");
    bool offers = false;
    for (const auto& o : real.ui.touchable()) {
        json bare = o;
        // A command that names no op matches an offer for the same row whatever op the offer
        // carries.
        if (bare.contains("op") && !offered.contains("op")) bare.erase("op");
        if (bare == offered || o == offered) offers = true;
    }
    if (!offers) return "the table does not offer " + offered.dump();
    target t = resolve(cmd);
    if (!t.item) return t.why;
    if (!wanted.empty()) {
        // The tapped item may be a button inside the row, whose own text is not the row's. Climb
        // to the item that carries rowIndex and read everything in it; with no such parent, the
        // item itself is read.
        const QQuickItem* row = t.item;
        while (row && !row->property("rowIndex").isValid()) row = row->parentItem();
        std::vector<std::string> texts;
        texts_in(row ? row : t.item, texts);
        bool reads = false;
        // One whole text must equal the wanted one; a longer text that merely contains it does not
        // count.
        for (const auto& s : texts) reads = reads || s == trimmed(wanted);
        if (!reads) return "the row tapped for '" + wanted + "' does not read so on screen";
    }
    std::string err;
    if (cmd.contains("press")) {
        // The length goes into the command too, because apply() reads hold_ms to make the twin
        // wait as long as the real button was held.
        cmd["hold_ms"] = 1100;
        history_.push_back(cmd.dump());
        err = press_hold(t, 1100, cmd["press"].get<std::string>());
    } else if (cmd.contains("set")) {
        const auto* e = real.ui.find(cmd["set"].get<std::string>());
        if (e && e->kind == control_kind::toggle) {
            // Taken before the click: afterwards the real toggle has already flipped, and negating
            // it would send the twin the old value.
            cmd["on"] = !std::get<toggle*>(e->ref)->on;
            history_.push_back(cmd.dump());
            err = click(t);
        } else {
            if (enter) {
                // The field's view names in acceptCtl the control that Enter runs. It is passed on
                // as accept so that the twin clicks the same control after its text is set.
                const QString accept = t.item->property("acceptCtl").toString();
                if (accept.isEmpty()) return cmd["set"].get<std::string>() + " takes no Enter";
                cmd["accept"] = accept.toStdString();
            }
            history_.push_back(cmd.dump());
            err = type_into(t, cmd["text"].get<std::string>(), enter);
        }
    } else {
        history_.push_back(cmd.dump());
        if (cmd.contains("close_alert")) ++alerts_closed;
        err = click(t);
    }
    if (!err.empty()) return err;
    if (auto terr = apply_twin(cmd); !terr.empty()) return "the table refused it on the twin: " + terr;
    ++steps_done;
    if (twin.chk_game_run()) phases_seen.insert(twin.nm_night);
    return check();
}

// Reads the list from top to bottom as a finger would scroll it and returns one line for each row,
// in row order. A failure returns nothing and fills why; an empty list returns nothing too, so
// callers must look at why.
std::vector<std::string> window_walk::read_list(const std::string& control, std::string& why) {
    QQuickItem* view = real.item_for(QString::fromStdString(control));
    if (!view || !view->isVisible()) {
        why = "no view shows " + control;
        return {};
    }
    const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    std::map<int, std::string> rows;
    // Rows wholly inside the list's box are read; the others are cut.
    const auto harvest = [&] {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
            const QVariant ri = it->property("rowIndex");
            if (ri.isValid() && it != view && it->isVisible()) {
                const QRectF r = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
                // The row is shrunk by one pixel a side so that rounding does not reject it: in a
                // box from 0 to 100, a row from 60.5 to 100.5 is tested as 61.5 to 99.5 and
                // passes.
                if (box.contains(r.adjusted(1, 1, -1, -1))) {
                    std::vector<std::string> texts;
                    texts_in(it, texts);
                    std::string line;
                    for (const auto& t : texts) line += (line.empty() ? "" : " ") + t;
                    // Keyed by row index, so a row seen at several stops is kept once, with its
                    // latest reading.
                    rows[ri.toInt()] = line;
                }
                return;
            }
            for (auto* k : it->childItems()) walk(k);
        };
        walk(view);
    };
    // Reads while the list still moves, for up to 5 seconds, and once more at rest, so rows are
    // caught on their way past as well as where the list stops.
    const auto still = [&] {
        QDeadlineTimer until(5000);
        while (view->property("moving").toBool() && !until.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            harvest();
        }
        settle();
        harvest();
    };
    const int count = view->property("count").toInt();
    still();
    // The cap of 100 drags ends the loop for a list that never reports its end; rows not reached
    // by then are caught by the count below.
    for (int drags = 0; drags < 100 && !view->property("atYEnd").toBool(); ++drags) {
        // A slow drag up by half the box, held still before the finger lifts: no fling.
        const int x = static_cast<int>(box.center().x());
        // In a box 400 high with its top at 0, the finger starts at 320 and rises 200 in ten moves
        // of 20, ending at 120. Both ends lie inside the box, and moving only half of it lets
        // neighbouring stops overlap.
        const QPoint from = real.window()->mapToGlobal(QPoint(x, static_cast<int>(box.bottom() - box.height() * 0.2)));
        const int rise = static_cast<int>(box.height() * 0.5);
        x_.move(from.x(), from.y());
        x_.button(true);
        x_.sync();
        for (int step = 1; step <= 10; ++step) {
            x_.move(from.x(), from.y() - rise * step / 10);
            x_.sync();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // The position under the resting finger, kept to tell after the release whether the list
        // ever left its top.
        const double y = view->property("contentY").toDouble();
        QDeadlineTimer hold(300);
        while (!hold.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        x_.button(false);
        x_.sync();
        // The lifted finger ends the drag.
        QDeadlineTimer lifted(5000);
        while (view->property("dragging").toBool() && !lifted.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (lifted.hasExpired()) {
            why = "the drag over " + control + " never ended";
            return {};
        }
        still();
        if (view->property("contentY").toDouble() == y && y == 0) {
            why = control + " does not scroll under the finger";
            return {};
        }
    }
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        // A gap fails the whole reading; returning a shorter list would shift the rows after it to
        // wrong places.
        if (!rows.count(i)) {
            why = "row " + std::to_string(i) + " of " + control + " was never wholly on screen";
            return {};
        }
        out.push_back(rows[i]);
    }
    return out;
}

}  // namespace ravi::test
