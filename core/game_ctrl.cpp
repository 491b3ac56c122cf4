/*
 * Fills the controller from the catalogue, finds seats by player or role name, and runs the ring
 * of turns. build_turn_list starts a round by filling players_talk and drawing a position,
 * current_player reads that position and move_turn_on advances it. The position wraps, so it
 * cannot show that a round is over; nm_pl_talk is reset here but the code taking the turns must
 * count it.
 */
#include "core/game_ctrl.h"

#include <algorithm>

#include "core/catalogue.h"

namespace ravi {

game_ctrl::game_ctrl(platform& p)
    : plat(p), sched(p.clock), all_base_rols(catalogue_roles()), base_last_card(catalogue_cards()) {
    all_bg_pic.reserve(bg_pic::count);
    for (int i = 0; i < bg_pic::count; ++i) all_bg_pic.push_back("bg_" + std::to_string(i));
    bg_img.pic = all_bg_pic[bg_pic::setup];
    // Same order as base_last_card, because show_random_last_card uses one index for both.
    for (const auto& c : base_last_card) list_img_last_card.push_back(c.pic);
    // Without the qualifier the right side would name the member and assign it to itself.
    pic_last_card_dif = ravi::pic_last_card_dif;
    sched.after_run = [this] { after_step(); };
}

// ---- lookups: they never fail, an unmatched name gives "" or true ----

std::string game_ctrl::find_name_by_rol(const std::string& rol) const {
    // An empty rol would otherwise match a seat whose name_baserol is still empty.
    for (const auto& s : all_rols_game)
        if (!rol.empty() && s.name_baserol == rol) return s.name_player;
    return {};
}

std::string game_ctrl::find_rol_by_name(const std::string& name) const {
    const base_rol* s = seat_of(name);
    return s ? s->name_baserol : std::string();
}

// Health 0 is still alive; only a first role below 0, such as the -1 set by a right beautiful_mind
// guess, is out.
bool game_ctrl::chk_rol_alive(const std::string& namepl) const {
    const base_rol* s = seat_of(namepl);
    return !s || s->all_rols.empty() || s->all_rols[0].NmHealth >= 0;
}

// The pointer leads into all_rols_game, so it must not be kept across a change that rebuilds that
// vector.
base_rol* game_ctrl::seat_of(const std::string& name) {
    for (auto& s : all_rols_game)
        if (same_player(s.name_player, name)) return &s;
    return nullptr;
}

const base_rol* game_ctrl::seat_of(const std::string& name) const {
    return const_cast<game_ctrl*>(this)->seat_of(name);
}

int game_ctrl::alive_count() const {
    return static_cast<int>(std::count_if(all_rols_game.begin(), all_rols_game.end(),
                                          [](const base_rol& s) { return s.alive(); }));
}

// ---- the turn list: living seats, in roster order, from a random start ----

bool game_ctrl::build_turn_list(const std::string& left_out) {
    std::vector<std::string> collected;
    for (const auto& s : all_rols_game)
        if (s.alive() && !s.name_player.empty() && !same_player(s.name_player, left_out))
            collected.push_back(s.name_player);
    // The seats decide who takes part, the roster decides the order: with players A, B, C and
    // living seats C, A the list becomes A, C.
    players_talk.clear();
    for (const auto& p : players)
        if (std::find(collected.begin(), collected.end(), p) != collected.end()) players_talk.push_back(p);
    mx_pl_talk = static_cast<int32_t>(players_talk.size());
    nm_pl_talk = 0;
    // An empty round draws nothing: there is no position to start from.
    index_pl_talk = mx_pl_talk > 0 ? plat.random.range(0, mx_pl_talk) : 0;
    return mx_pl_talk > 0;
}

std::string game_ctrl::current_player() const {
    if (index_pl_talk < 0 || index_pl_talk >= static_cast<int32_t>(players_talk.size())) return {};
    return players_talk[static_cast<size_t>(index_pl_talk)];
}

void game_ctrl::move_turn_on() {
    const auto n = static_cast<int32_t>(players_talk.size());
    // With three players, position 2 goes on to 0; the test for n avoids a remainder by zero on an
    // empty list.
    index_pl_talk = n > 0 ? (index_pl_talk + 1) % n : 0;
}

std::vector<base_rol> game_ctrl::deep_copy(const std::vector<base_rol>& seats) {
    return seats;  // value records: the copy shares nothing but picture ids
}

}  // namespace ravi
