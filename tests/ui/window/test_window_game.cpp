// A whole game of ten in the real window, played as a table plays it: the
// roster typed in, every code set on the keypad, the seats tapped together,
// the options set, the reveal, the days, the votes and the nights -- each
// player typing his code, looking at his action, choosing -- until the end
// screen, whose log must tell the game that was played. At every hand-on the
// screen must hold nothing of the player who just had the phone.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <map>
#include <set>

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "window_walk.h"
#include "ui/item_hit.h"

namespace {

using nlohmann::json;
using ravi::test::window_walk;

const char* const names[] = {"ali", "sara", "reza", "nima", "mina", "omid", "leila", "hadi", "sam", "zari"};
const char* const codes[] = {"314", "271", "161", "141", "173", "223", "236", "265", "299", "331"};
// The ten seats, as the role screen's tiles read.
const char* const seat_tiles[] = {
    ravi::role::godfather.name,   ravi::role::goodman.name, ravi::role::simplemafia1.name, ravi::role::doctor.name,
    ravi::role::kargah.name,      ravi::role::taktirandaz.name, ravi::role::takavar.name, ravi::role::zerehpoosh.name,
    ravi::role::citizen1.name,    ravi::role::citizen2.name};

const char* const seat_roles[] = {
    ravi::role::godfather.id,   ravi::role::goodman.id, ravi::role::simplemafia1.id, ravi::role::doctor.id,
    ravi::role::kargah.id,      ravi::role::taktirandaz.id, ravi::role::takavar.id, ravi::role::zerehpoosh.id,
    ravi::role::citizen1.id,    ravi::role::citizen2.id};

// What each role does in a night's first round: the action it taps and the
// role it aims at. Roles not named fake a shot at the first player offered.
struct move {
    const char* role;
    const char* action;
    const char* target;
};
const std::vector<std::vector<move>> night_plan = {
    // night 1: the mafia shoot a plain citizen, the sniper hits the simple mafia
    {{ravi::role::godfather.id, "شلیک", ravi::role::citizen1.id},
     {ravi::role::goodman.id, "پیشنهاد شلیک", ravi::role::citizen1.id},
     {ravi::role::simplemafia1.id, "پیشنهاد شلیک", ravi::role::citizen1.id},
     {ravi::role::doctor.id, "نجات", ravi::role::kargah.id},
     {ravi::role::kargah.id, "استعلام", ravi::role::godfather.id},
     {ravi::role::taktirandaz.id, "شلیک", ravi::role::simplemafia1.id}},
    // night 2 (the godfather voted out; the sniper's one shot is spent): the
    // negotiator shoots the armoured citizen, who keeps his life
    {{ravi::role::goodman.id, "شلیک", ravi::role::zerehpoosh.id},
     {ravi::role::doctor.id, "نجات", ravi::role::doctor.id},
     {ravi::role::kargah.id, "استعلام", ravi::role::goodman.id}},
};
// Who the table votes out each exit vote (nullptr: nobody); the last mafia
// voted out ends the game.
const std::vector<const char*> vote_plan = {nullptr, ravi::role::godfather.id, ravi::role::goodman.id};

using ravi::inside;
using ravi::scene_rect;

std::string clean(QString t) {
    t.remove(QChar(0x200F)).remove(QChar(0x200E)).remove(QChar(0x2068)).remove(QChar(0x2069));
    return t.trimmed().toStdString();
}

double opacity_of(const QQuickItem* it) {
    double o = 1;
    for (; it; it = it->parentItem()) o *= it->opacity();
    return o;
}

// Every text a person sees now: drawn, not cut away, not under the code panel.
std::vector<std::string> seen_texts(window_walk& w) {
    std::vector<std::string> out;
    QQuickWindow* win = w.real.window();
    const QRectF screen(0, 0, win->width(), win->height());
    QQuickItem* pass = w.real.g.panel_pass.shown ? w.real.item_for(QStringLiteral("panel_pass")) : nullptr;
    const QRectF pass_rect = pass ? scene_rect(pass) : QRectF();
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
        if (!it->isVisible()) return;
        if (it->inherits("QQuickText") || it->inherits("QQuickTextInput")) {
            QRectF r = scene_rect(it);
            for (const QQuickItem* p = it->parentItem(); p; p = p->parentItem())
                if (p->clip()) r &= scene_rect(p);
            r &= screen;
            const bool drawn = r.width() > 1 && r.height() > 1 && opacity_of(it) > 0.05;
            const bool under_pass = pass && !inside(it, pass) && pass_rect.contains(r.center());
            const std::string t = clean(it->property("text").toString());
            if (drawn && !under_pass && !t.empty()) out.push_back(t);
        }
        for (auto* k : it->childItems()) walk(k);
    };
    walk(win->contentItem());
    return out;
}

class whole_game {
public:
    explicit whole_game(QSize size) : w(size, 5) {}

    window_walk w;
    std::vector<std::string> failures;

    std::string act(const json& cmd) {
        const std::string err = w.act(cmd);
        if (!err.empty()) return cmd.dump() + ": " + err + "\n" + w.history_text();
        // RAVI_GAME_SHOTS=dir keeps a picture of the window after every step, to look through.
        if (const char* dir = std::getenv("RAVI_GAME_SHOTS")) {
            char name[64];
            std::snprintf(name, sizeof name, "/%dx%d-%04d.png", w.real.window()->width(), w.real.window()->height(),
                          w.steps_done);
            w.real.shot(QString::fromUtf8(dir) + QString::fromLatin1(name));
            shot_log << name << " " << cmd.dump() << "\n";
        }
        return {};
    }
    std::ostringstream shot_log;
    bool offered(const json& cmd) const {
        for (const auto& o : w.real.ui.touchable()) {
            json bare = o;
            if (bare.contains("op") && !cmd.contains("op")) bare.erase("op");
            if (bare == cmd) return true;
        }
        return false;
    }
    bool can_click(const char* name) const { return offered({{"click", name}}); }

    int index_of_player(const std::string& p) const {
        for (size_t i = 0; i < std::size(names); ++i)
            if (p == names[i]) return static_cast<int>(i);
        return -1;
    }
    const ravi::base_rol* seat_of(const std::string& p) const {
        for (const auto& s : w.real.g.all_rols_game)
            if (s.name_player == p) return &s;
        return nullptr;
    }
    std::string role_of(const std::string& p) const {
        const auto* s = seat_of(p);
        return s && !s->all_rols.empty() ? s->all_rols.front().nameRol : "";
    }
    std::string player_with(const std::string& role) const {
        for (const auto& s : w.real.g.all_rols_game)
            for (const auto& r : s.all_rols)
                if (r.nameRol == role) return s.name_player;
        return "";
    }

    std::map<std::string, std::string> dealt;  // role -> player, as the deal gave them

    // The end screen's list as the game played by the plan must read.
    std::vector<std::string> expected_log() const {
        const auto p = [&](const char* role) { return dealt.at(role); };
        std::vector<std::string> lines = {"نقش ها به ترتیب زیر"};
        for (size_t i = 0; i < std::size(seat_tiles); ++i) {
            const char* role = seat_roles[i];
            // The shield taken on night 2 left a plain citizen.
            const std::string shown = role == std::string(ravi::role::zerehpoosh.id) ? ravi::role::citizen4.name : seat_tiles[i];
            lines.push_back(shown + ":" + p(role));
        }
        const std::vector<std::string> game = {
            "اقدامات بازی به ترتیب زیر",
            "تیم مافیا به " + p(ravi::role::citizen1.id) + " با نقش: (" + ravi::role::citizen1.name + ") شلیک کرد",
            "دکتر " + p(ravi::role::kargah.id) + " را با نقش (" + ravi::role::kargah.name + ") نجات داد",
            "کارگاه استعلام " + p(ravi::role::godfather.id) + " را با نقش (" + ravi::role::godfather.name + ") گرفت و مافیا  نیست",
            "تک تیرانداز به " + p(ravi::role::simplemafia1.id) + " با نقش: (" + ravi::role::simplemafia1.name + ") شلیک کرد",
            p(ravi::role::simplemafia1.id) + " کشته شد",
            p(ravi::role::citizen1.id) + " کشته شد",
            "---- پایان شب 1----",
            "رای خروج برای " + p(ravi::role::godfather.id) + "(" + ravi::role::godfather.name + ")و انتخاب کارت آخر",
            p(ravi::role::godfather.id) + " از بازی خارج شد",
            "تیم مافیا به " + p(ravi::role::zerehpoosh.id) + " با نقش: (" + ravi::role::citizen4.name + ") شلیک کرد",
            "دکتر " + p(ravi::role::doctor.id) + " را با نقش (" + ravi::role::doctor.name + ") نجات داد",
            "کارگاه استعلام " + p(ravi::role::goodman.id) + " را با نقش (" + ravi::role::goodman.name + ") گرفت و مافیا  هست",
            "---- پایان شب 2----",
            "رای خروج برای " + p(ravi::role::goodman.id) + "(" + ravi::role::goodman.name + ")و انتخاب کارت آخر",
            p(ravi::role::goodman.id) + " از بازی خارج شد",
        };
        lines.insert(lines.end(), game.begin(), game.end());
        return lines;
    }

    // ---- the hand-on check ----
    std::string holder;                 // who proved last that he holds the phone
    std::set<std::string> at_hand_on;   // what the screen showed when he took it
    std::set<std::string> private_now;  // what he saw that the one before him did not
    int hand_ons = 0;

    // The phone goes to the next player: nothing of the last one may show.
    void hand_on(const std::string& why) {
        if (holder.empty()) return;
        ++hand_ons;
        for (const auto& t : seen_texts(w)) {
            bool hit = private_now.count(t) > 0;
            const auto it = std::find(std::begin(names), std::end(names), holder);
            const std::string code = codes[it - std::begin(names)];
            if (t.find(code) != std::string::npos) hit = true;
            if (hit) failures.push_back(why + ": \"" + t + "\" of " + holder + " still on screen");
        }
        holder.clear();
        private_now.clear();
    }
    void took_phone(const std::string& p) {
        holder = p;
        const auto seen = seen_texts(w);
        at_hand_on = {seen.begin(), seen.end()};
        private_now.clear();
    }
    // While he holds it: what is new on screen is his.
    void note_private() {
        if (holder.empty()) return;
        for (const auto& t : seen_texts(w)) {
            if (at_hand_on.count(t) || index_of_player(t) >= 0) continue;
            private_now.insert(t);
        }
        const auto* s = seat_of(holder);
        if (s)
            for (const auto& r : s->all_rols) private_now.insert(r.Displayname);
    }

    // ---- playing ----
    std::string type_code(const std::string& p, bool save) {
        const int i = index_of_player(p);
        if (i < 0) return "the code panel asks for \"" + p + "\", who is not at the table";
        for (const char* c = codes[i]; *c; ++c)
            if (auto e = act({{"click", std::string("btn_pass_") + *c}}); !e.empty()) return e;
        return act({{"click", save ? "btn_save_pass" : "btn_enter_pass"}});
    }

    std::string roster() {
        if (auto e = act({{"click", "btn_open_users"}}); !e.empty()) return e;
        for (size_t i = 0; i < std::size(names); ++i) {
            if (auto e = act({{"set", "inp_pl_name"}, {"text", names[i]}, {"enter", true}}); !e.empty()) return e;
            if (!w.real.g.panel_pass.shown) return std::string("no code panel for ") + names[i];
            if (auto e = type_code(names[i], true); !e.empty()) return e;
            while (!w.real.g.alerts.rows.empty())
                if (auto e = act({{"close_alert", 0}}); !e.empty()) return e;
        }
        if (w.real.g.players.size() != std::size(names)) return "the roster holds " + std::to_string(w.real.g.players.size());
        return act({{"click", "btn_home_users"}});
    }

    std::string roles() {
        if (auto e = act({{"click", "btn_open_rol"}}); !e.empty()) return e;
        for (const char* tile : seat_tiles) {
            if (auto e = act({{"tap", "base_scroll_rol"}, {"text", tile}}); !e.empty()) return e;
            if (auto e = act({{"click", "btn_next_rol"}}); !e.empty()) return e;
        }
        return act({{"click", "btn_home_rols"}});
    }

    std::string set_toggle(const char* name, bool on) {
        const auto* e = w.real.ui.find(name);
        if (!e) return std::string("no toggle ") + name;
        if (std::get<ravi::toggle*>(e->ref)->on == on) return {};
        return act({{"set", name}});
    }

    std::string options() {
        if (auto e = act({{"click", "btn_new_game"}}); !e.empty()) return e;
        for (auto [name, on] : {std::pair{"toggle_plpass", true}, {"toggle_lastcard", false},
                                {"toggle_taktirandaz", true}, {"toggle_automatic_rol", true}})
            if (auto e = set_toggle(name, on); !e.empty()) return e;
        if (auto e = act({{"set", "inp_ammo_taktirandaz"}, {"text", "2"}}); !e.empty()) return e;
        // The last field of the panel, below the fold on a landscape screen.
        if (auto e = act({{"set", "inp_secend_for_chalesh"}, {"text", "40"}}); !e.empty()) return e;
        return act({{"click", "btn_start_new_game"}});
    }

    // One night turn of the player at the phone, by the plan.
    int night = 0;
    std::string night_turn() {
        const std::string me = holder;
        note_private();
        const std::string role = role_of(me);
        const move* m = nullptr;
        if (w.real.g.nm_night == ravi::phase::night_actions && night < static_cast<int>(night_plan.size()))
            for (const auto& mv : night_plan[static_cast<size_t>(night)])
                if (role == mv.role) m = &mv;
        if (can_click("btn_show_myact_night")) {
            if (auto e = act({{"click", "btn_show_myact_night"}}); !e.empty()) return e;
            note_private();
            std::string target = m ? player_with(m->target) : "";
            const auto& rows = w.real.g.content_act_night;
            if (target.empty() && rows.size() > 0) target = rows.row_json(0).value("name", rows.row_caption(0));
            if (auto e = act({{"tap", "content_act_night"}, {"text", target}}); !e.empty()) return e;
            note_private();
            std::string action = "شلیک الکی";
            if (m) {
                bool has = false;
                const auto& acts = w.real.g.content_pl_act_night;
                for (size_t r = 0; r < acts.size(); ++r) has = has || acts.row_caption(r) == m->action;
                if (!has)
                    return me + " (" + role + ") is not offered \"" + m->action + "\"; the log so far: " +
                           json(w.real.g.all_action_game).dump() + "; sniper shots " +
                           std::to_string(w.real.g.all_act_night_ctrl.nm_taktirandaz_shot);
                action = m->action;
            }
            if (auto e = act({{"tap", "content_pl_act_night"}, {"text", action}}); !e.empty()) return e;
            note_private();
        }
        // He reads what the night tells him, then closes it.
        while (!w.real.g.alerts.rows.empty()) {
            note_private();
            if (auto e = act({{"close_alert", 0}}); !e.empty()) return e;
        }
        if (auto e = act({{"click", "btn_next_act_night"}}); !e.empty()) return e;
        hand_on("after " + me + "'s night turn");
        return {};
    }

    int votes = 0;
    std::string vote() {
        const char* out = votes < static_cast<int>(vote_plan.size()) ? vote_plan[static_cast<size_t>(votes)] : nullptr;
        ++votes;
        if (!out) return act({{"press", "btn_no_exit_vote"}});
        if (auto e = act({{"tap", "content_night"}, {"text", player_with(out)}}); !e.empty()) return e;
        return act({{"click", "btn_vote_yes"}});
    }

    std::string play() {
        if (auto e = w.start(); !e.empty()) return e;
        if (auto e = roster(); !e.empty()) return e;
        if (auto e = roles(); !e.empty()) return e;
        if (auto e = options(); !e.empty()) return e;
        auto& g = w.real.g;
        int last_phase = -1;
        bool talked = false;
        for (int guard = 0; guard < 2000; ++guard) {
            if (g.panel_game_end.shown) return {};
            if (dealt.empty() && g.chk_game_run())
                for (const auto& seat : g.all_rols_game) dealt[seat.all_rols.front().nameRol] = seat.name_player;
            if (g.nm_night != last_phase) {
                if (last_phase == ravi::phase::night_result) ++night;
                std::cout << "phase " << g.nm_night << " (night " << night << ")\n";
                last_phase = g.nm_night;
            }
            if (g.panel_pass.shown) {
                // The next player takes the phone.
                const std::string p = g.nm_night == ravi::phase::day_talk && !g.all_act_night_ctrl.tmp_pl_have_gun.empty()
                                          ? g.all_act_night_ctrl.tmp_pl_have_gun
                                          : g.current_player();
                hand_on("the code panel for " + p);
                if (auto e = type_code(p, false); !e.empty()) return e;
                took_phone(p);
                continue;
            }
            if (holder.size() && (g.nm_night == ravi::phase::night_actions || g.nm_night == ravi::phase::night_review)) {
                if (auto e = night_turn(); !e.empty()) return e;
                continue;
            }
            if (can_click("btn_show_nextrol")) {
                note_private();
                const std::string me = holder;
                if (auto e = act({{"click", "btn_show_nextrol"}}); !e.empty()) return e;
                hand_on("after " + me + "'s role");
                continue;
            }
            if (can_click("btn_show_rol")) {
                if (auto e = act({{"click", "btn_show_rol"}}); !e.empty()) return e;
                continue;
            }
            if (holder.size() && (g.nm_night == ravi::phase::reveal || g.nm_night == ravi::phase::first_night)) {
                // The role stays a moment before the next one may be asked for.
                note_private();
                w.pass_time(500);
                continue;
            }
            if (!g.alerts.rows.empty()) {
                if (auto e = act({{"close_alert", 0}}); !e.empty()) return e;
                continue;
            }
            if (can_click("btn_next_result_night")) {
                if (auto e = act({{"click", "btn_next_result_night"}}); !e.empty()) return e;
                continue;
            }
            // Each speaker talks a while, then the turn goes on.
            if (talked && can_click("btn_next_talk")) {
                if (auto e = act({{"click", "btn_next_talk"}}); !e.empty()) return e;
                talked = false;
                continue;
            }
            if (can_click("btn_talk")) {
                if (auto e = act({{"click", "btn_talk"}}); !e.empty()) return e;
                w.pass_time(3000);
                talked = true;
                continue;
            }
            if (offered({{"press", "btn_no_exit_vote"}}) || offered({{"tap", "content_night"}, {"row", 0}})) {
                if (auto e = vote(); !e.empty()) return e;
                continue;
            }
            return "nothing to do by the plan; the table offers " + w.real.ui.touchable().dump() + "\n" + w.history_text();
        }
        return "the game did not end\n" + w.history_text(30);
    }
};

struct window_game : ::testing::TestWithParam<QSize> {};

TEST_P(window_game, a_whole_game_of_ten_by_taps) {
    whole_game game(GetParam());
    const std::string err = game.play();
    ASSERT_EQ(err, "");
    for (const auto& f : game.failures) ADD_FAILURE() << f;
    // Ten reveals, ten on the first night, and two rounds of every night's living.
    EXPECT_GE(game.hand_ons, 10 + 10 + 2 * 8 + 2 * 7);
    std::cout << game.w.steps_done << " steps, " << game.w.taps << " taps, " << game.w.keys_typed << " keys, "
              << game.hand_ons << " hand-ons\n";

    // The end screen, read off the screen.
    const auto seen = seen_texts(game.w);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "تیم شهر پیروز شد"), seen.end()) << "the city's win is not on screen";
    if (const char* dir = std::getenv("RAVI_GAME_SHOTS")) std::cout << "pictures in " << dir << ":\n" << game.shot_log.str();
    std::string why;
    const std::vector<std::string> log = game.w.read_list("content_all_act", why);
    ASSERT_EQ(why, "");
    EXPECT_EQ(log, game.expected_log());
}

INSTANTIATE_TEST_SUITE_P(sizes, window_game, ::testing::Values(QSize(450, 900), QSize(1280, 800)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
