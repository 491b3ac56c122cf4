// The invariants of the game, one row each. To add one: a row in the section
// of its subsystem, named by the fault it catches, true when it holds. Each must
// hold after any sequence of operations, including those a script calls
// directly, so state a person can still change after a game (the roster,
// the seats) is only checked while a game runs.
#include "core/invariants.h"

#include <set>

#include "core/game_ctrl.h"

namespace ravi {

namespace {

// Each check is a lambda without captures, so it converts to a plain function pointer and sees
// nothing but the const game passed in. A row can therefore neither change the game nor remember
// anything between calls.
struct invariant {
    const char* what;
    bool (*holds)(const game_ctrl& g);
};

// Stops at the first empty or repeated name: for "A", "B", "A" the third insert reports that the
// name was already there, and the result is false. An empty list passes.
bool names_unique_and_non_empty(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (const auto& n : names)
        if (n.empty() || !seen.insert(n).second) return false;
    return true;
}

// Rows run in this order, and the broken texts are reported in the same order.
const invariant all[] = {
    // ---- shell ----
    {"more than one main panel shown",
     [](const game_ctrl& g) {
         // Zero is allowed because open_panel_set_rol_pl hides every main panel while the new-game
         // options are open.
         int shown = 0;
         for (const auto& p : g.list_panel) shown += p.shown ? 1 : 0;
         return shown <= 1;
     }},
    {"fill outside 0..1",
     [](const game_ctrl& g) {
         for (double f : {g.fill_startnew_game.fill, g.fill_no_vote.fill})
             if (f < 0 || f > 1) return false;
         return true;
     }},

    // ---- records and phases ----
    {"phase outside 0..7", [](const game_ctrl& g) { return g.nm_night >= 0 && g.nm_night < phase::count; }},
    {"turn position outside the turn list",
     [](const game_ctrl& g) {
         // With five turns the position may be 0 to 4. An empty list has no valid position, so
         // whatever index is left over then passes.
         return g.players_talk.empty() ||
                (g.index_pl_talk >= 0 && static_cast<size_t>(g.index_pl_talk) < g.players_talk.size());
     }},
    {"more turns taken than the round has", [](const game_ctrl& g) { return g.nm_pl_talk <= g.mx_pl_talk; }},
    {"a seat of the running game without a role",
     [](const game_ctrl& g) {
         // Seats outlive their game: dropping one clears the player names but keeps all_rols_game,
         // so the check applies only while a game runs.
         if (!g.chk_game_run()) return true;
         for (const auto& s : g.all_rols_game)
             if (s.all_rols.empty()) return false;
         return true;
     }},
    {"a running game without one seat per player",
     [](const game_ctrl& g) { return !g.chk_game_run() || g.all_rols_game.size() == g.players.size(); }},
    {"a seat holds a player not in the roster",
     [](const game_ctrl& g) {
         if (!g.chk_game_run()) return true;
         // Seats without a name are skipped, since start_new_game marks the game as running before
         // the players are dealt to their seats.
         const std::set<std::string> roster(g.players.begin(), g.players.end());
         for (const auto& s : g.all_rols_game)
             if (!s.name_player.empty() && !roster.count(s.name_player)) return false;
         return true;
     }},
    {"a player holds two seats",
     [](const game_ctrl& g) {
         if (!g.chk_game_run()) return true;
         // Unnamed seats are left out here too, otherwise two seats still waiting for a player
         // would count as one player sitting twice.
         std::set<std::string> dealt;
         for (const auto& s : g.all_rols_game)
             if (!s.name_player.empty() && !dealt.insert(s.name_player).second) return false;
         return true;
     }},

    // ---- roster and codes ----
    {"roster and codes differ in length", [](const game_ctrl& g) { return g.players.size() == g.players_pass.size(); }},
    {"roster names not unique and non-empty", [](const game_ctrl& g) { return names_unique_and_non_empty(g.players); }},

    // ---- role selection ----
    {"committed seat without a role",
     [](const game_ctrl& g) {
         // Checked with or without a running game, because start_new_game copies these seats into
         // the game as they are.
         for (const auto& s : g.selected_rols_game)
             if (s.all_rols.empty()) return false;
         return true;
     }},
    {"seat not named after its first role",
     [](const game_ctrl& g) {
         // The test for an empty seat protects the read of all_rols[0]; such a seat is reported by
         // the row before.
         for (const auto& s : g.selected_rols_game)
             if (!s.all_rols.empty() && s.name_baserol != s.all_rols[0].Displayname) return false;
         return true;
     }},
    {"seat mixes sides",
     [](const game_ctrl& g) {
         // Every role is compared with the first of its seat. For an empty seat the inner loop
         // does not run, so all_rols[0] is not read.
         for (const auto& s : g.selected_rols_game)
             for (const auto& r : s.all_rols)
                 if (r.is_mafia_rol != s.all_rols[0].is_mafia_rol) return false;
         return true;
     }},
    {"a role sits in two seats",
     [](const game_ctrl& g) {
         // One set spans all seats, so a role repeated within a single seat is caught as well.
         // Roles are told apart by nameRol, not by the displayed name.
         std::set<std::string> used;
         for (const auto& s : g.selected_rols_game)
             for (const auto& r : s.all_rols)
                 if (!used.insert(r.nameRol).second) return false;
         return true;
     }},

    // ---- day ----

    // ---- night and its resolution ----
    {"the result's count of inquiries left shown outside the result",
     [](const game_ctrl& g) { return g.txt_remain_estelam.text.empty() || g.btn_next_result_night.shown; }},
    {"the action panel open without the night screen",
     [](const game_ctrl& g) { return !g.panel_pl_act_night.shown || g.panel_act_night.shown; }},
    {"a night round without its turn list",
     [](const game_ctrl& g) {
         // The turn list matters only while the night screen is open in phase 5 or 6; in other
         // states the row passes.
         if (!g.chk_game_run() || !g.panel_act_night.shown) return true;
         if (g.nm_night != phase::night_actions && g.nm_night != phase::night_review) return true;
         return !g.players_talk.empty() && static_cast<size_t>(g.mx_pl_talk) == g.players_talk.size();
     }},
    {"a target row names nobody at the table, or somebody twice",
     [](const game_ctrl& g) {
         if (!g.chk_game_run()) return true;
         std::set<std::string> seen;
         for (const auto& r : g.content_act_night.rows) {
             // Rows can be of several kinds. get_if gives null for those that are not player
             // buttons, and these are skipped.
             const auto* t = std::get_if<btn_select_pl_night>(&r);
             if (!t) continue;
             if (!g.seat_of(t->namepl) || !seen.insert(t->namepl).second) return false;
         }
         return true;
     }},
    {"a night's choice names nobody at the table",
     [](const game_ctrl& g) {
         if (!g.chk_game_run()) return true;
         const auto& n = g.all_act_night_ctrl;
         // Pointers let one loop test all the fields without copying strings. An empty field means
         // that no choice was made. A new field that holds a player's name is checked only once it
         // is listed here.
         for (const std::string* f :
              {&n.selected_pl, &n.shot_mafia, &n.suggest_shot, &n.nato_mafia, &n.suggest_nato, &n.joker_mafia,
               &n.suggest_joker, &n.mozakere_mafia, &n.arest_mafia, &n.save_by_dr_lector_mafia,
               &n.research_by_kargah, &n.save_by_doctor, &n.protected_by_negahban, &n.shot_by_taktirandaz,
               &n.shot_by_takavar, &n.have_gun_war, &n.have_gun_fake})
             if (!f->empty() && !g.seat_of(*f)) return false;
         return true;
     }},

    // ---- guns and cards ----
    {"a card twice in the deck, or a drawn card still in it",
     [](const game_ctrl& g) {
         // A drawn card has to leave the deck, so a used flag on a card still in it fails just
         // like a repeated name.
         std::set<std::string> names;
         for (const auto& c : g.all_act_night_ctrl.lastcard_game)
             if (c.used || !names.insert(c.card_name_fa).second) return false;
         return true;
     }},
    {"the card screen shows the card and the target list at once",
     [](const game_ctrl& g) { return !(g.base_obj_last_card.shown && g.base_scrol_last_card.shown); }},
};

}  // namespace

// The loop goes on after a failure, so one bad state can yield several texts. No row may rely on
// an earlier one having held, which is why rows guard their own reads of possibly empty seats.
std::vector<std::string> broken_invariants(const game_ctrl& g) {
    std::vector<std::string> out;
    for (const auto& i : all)
        if (!i.holds(g)) out.emplace_back(i.what);
    return out;
}

}  // namespace ravi
