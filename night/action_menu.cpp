// The action menu: which buttons each role of the acting seat gets against
// the tapped player, in which round and in which state of the game; the
// detective's answer; the two role-guess panels.
#include <array>
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

namespace {

// Turns a table of rows into the buttons of the acting seat's menu. show_btn_for_rol_night() takes
// one role id and walks the table: a row is used when it names that role, fits the godfather's
// state and has its needs met, and add_act_button() then appends it to content_pl_act_night. That
// walk does not clear the panel, so the buttons of successive calls gather there and the is_new
// test looks through them. The two role-guess panels use the same container, but clear it first
// and fill it with role tiles.
const char* const heading_menu_head = "( ";
const char* const heading_menu_tail = " ) ابتدا یکی از بازیکنان را انتخاب کنید و سپس اقدام مربوطه را انجام دهید";
const char* const heading_act_head = "اقدام برای ";
const char* const msg_arrested_detective = "شما گروگان گرفته شده اید";
const char* const answer_mafia = " مافیا ";
const char* const answer_is = " هست ";
const char* const answer_is_not = " نیست ";
const char* const caption_back = "بازگشت";

// What a menu row needs besides its role.
enum need : unsigned {
    // Each need has a bit of its own, so a row joins several with | and all of them must hold; 0
    // asks for nothing. A new need also takes a test in the holds lambda of
    // show_btn_for_rol_night(), otherwise rows that name it are added as if it were met.
    is_new = 1u << 0,           // no button of the same identity in the panel yet
    is_free = 1u << 1,          // the player is not handcuffed
    actions_round = 1u << 2,        // the night actions, not the review
    nato_alive = 1u << 3,
    goodman_alive = 1u << 4,
    may_negotiate = 1u << 5,
    joker_acted = 1u << 6,
    godfather_dead = 1u << 7,
    last_is_hostage_taker = 1u << 8,
    sniper_may_shoot = 1u << 9,  // not the first night (or allowed then), shots left
    commando_has_shots = 1u << 10,
    war_gun_left = 1u << 11,
    training_gun_left = 1u << 12,
};

// Rows that hold for one state of the godfather only.
enum class while_godfather { any, alive, dead };

// The row's fields are filled by position, so their order must match the table below. Places in
// roles that a row leaves out are null. With identity set, the caption also becomes the button's
// identity, which later is_new tests can find; without it the button is added but never stands in
// the way of another.
struct menu_row {
    std::array<const char*, 3> roles;  // the nameRol values the row is for
    while_godfather godfather;
    const char* caption;
    unsigned needs;
    bool identity;
    void (game_ctrl::*press)();
};

using G = game_ctrl;
constexpr auto any = while_godfather::any;
constexpr auto alive = while_godfather::alive;
constexpr auto dead = while_godfather::dead;
// All three places are filled, so one row serves the three plain mafia ids alike.
constexpr std::array<const char*, 3> simple_mafia{role::simplemafia1.id, role::simplemafia2.id, role::simplemafia3.id};

// Every role's buttons, in the order they are added. A role not named here
// (the citizens, the armoured citizen) gets none.
const menu_row menu[] = {
    {{role::godfather.id}, any, "شلیک", is_new, true, &G::shot_mafia},
    {{role::godfather.id}, any, "ناتویی", nato_alive | is_free | is_new, true, &G::show_panel_nato_act_pl},
    {{role::godfather.id}, any, "مذاکره", goodman_alive | may_negotiate | is_free | is_new, true, &G::mozakere},
    {{role::godfather.id}, any, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},

    {{role::goodman.id}, alive, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::goodman.id}, alive, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},
    {{role::goodman.id}, alive, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},
    {{role::goodman.id}, dead, "مذاکره", may_negotiate | is_new | is_free, false, &G::mozakere},
    {{role::goodman.id}, dead, "شلیک", is_new, false, &G::shot_mafia},
    {{role::goodman.id}, dead, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::goodman.id}, dead, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},
    {{role::goodman.id}, dead, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},

    {{role::nato.id}, alive, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::nato.id}, alive, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},
    {{role::nato.id}, alive, "پیشنهاد ناتویی", is_new, true, &G::show_panel_suggestnato_act_pl},
    {{role::nato.id}, dead, "شلیک", is_new, true, &G::shot_mafia},
    {{role::nato.id}, dead, "ناتویی", is_new | is_free, true, &G::show_panel_nato_act_pl},
    {{role::nato.id}, dead, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},

    {{role::joker.id}, alive, "جوکری", is_new | actions_round | is_free, false, &G::joker},
    {{role::joker.id}, alive, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::joker.id}, alive, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},
    {{role::joker.id}, dead, "جوکری", is_new | actions_round | is_free, true, &G::joker},
    {{role::joker.id}, dead, "شلیک", is_new, true, &G::shot_mafia},
    {{role::joker.id}, dead, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::joker.id}, dead, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},

    {simple_mafia, any, "شلیک", godfather_dead | is_new, false, &G::shot_mafia},
    {simple_mafia, any, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {simple_mafia, any, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},
    {simple_mafia, any, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},

    {{role::dr_lektor.id}, alive, "نجات مافیا", is_free, false, &G::dr_lector},
    {{role::dr_lektor.id}, alive, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::dr_lektor.id}, alive, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},
    {{role::dr_lektor.id}, alive, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},
    {{role::dr_lektor.id}, dead, "نجات مافیا", is_free, false, &G::dr_lector},
    {{role::dr_lektor.id}, dead, "شلیک", 0, false, &G::shot_mafia},  // neither new nor free is asked
    {{role::dr_lektor.id}, dead, "پیشنهاد شلیک", is_new, true, &G::suggest_shot_mafia},
    {{role::dr_lektor.id}, dead, "پیشنهاد جوکری", joker_acted | is_new, true, &G::suggest_joker},
    {{role::dr_lektor.id}, dead, "پیشنهاد ناتویی", nato_alive | is_new, true, &G::show_panel_suggestnato_act_pl},

    {{role::gerogangir.id}, alive, "گروگانگیری", is_new | actions_round | is_free, false, &G::gerogangir},
    {{role::gerogangir.id}, dead, "گروگانگیری", is_new | is_free, false, &G::gerogangir},
    {{role::gerogangir.id}, dead, "شلیک", is_new | last_is_hostage_taker, false, &G::shot_mafia},

    {{role::kargah.id}, any, "استعلام", actions_round | is_free, false, &G::kargah},
    {{role::doctor.id}, any, "نجات", is_free, false, &G::doctor},
    {{role::negahban.id}, any, "نگهبانی", actions_round | is_free, false, &G::negahban},
    {{role::taktirandaz.id}, any, "شلیک", sniper_may_shoot | is_free, false, &G::taktirandaz},
    {{role::takavar.id}, any, "شلیک", commando_has_shots | is_free, false, &G::takavar},
    {{role::gunner.id}, any, "تفنگ جنگی", actions_round | is_free | war_gun_left, false, &G::guner_war},
    {{role::gunner.id}, any, "تفنگ مشقی", actions_round | is_free | training_gun_left, false, &G::guner_fake},
};

// Compares role ids, the nameRol values, and not the display names that name_baserol and
// Displayname are matched with elsewhere.
bool names_role(const std::array<const char*, 3>& roles, const std::string& name_rol) {
    // Most rows name a single role and leave the other places null; the null test must come first,
    // since comparing a std::string with a null pointer is undefined.
    for (const char* r : roles)
        if (r && name_rol == r) return true;
    return false;
}

// Seats that hold a mafia role `name_rol` at any position.
bool holds_mafia_role(const base_rol& s, const char* name_rol) {
    // A seat may hold several roles, so looking at the first one only would miss a role merged in
    // behind it.
    for (const auto& r : s.all_rols)
        if (r.is_mafia_rol && r.nameRol == name_rol) return true;
    return false;
}

}  // namespace

void game_ctrl::add_act_button(const std::string& caption, bool identity, void (game_ctrl::*press)()) {
    btn_act_night b;
    b.myctrl = this;
    b.txt_btn.text = caption;
    // Set only on request: a button left without it is passed over by chk_btn_avaible(), so a
    // later row with the same caption is added too.
    if (identity) b.str_btn = caption;
    // The button keeps a pointer to this controller and the method to call, so it must not outlive
    // the controller.
    b.action = [this, press] { (this->*press)(); };
    content_pl_act_night.add(std::move(b));
}

void game_ctrl::show_btn_for_rol_night(const std::string& name_rol, bool dastband) {
    const auto& n = all_act_night_ctrl;
    txt_name_pl_act_night.text = heading_menu_head + current_player() + heading_menu_tail;

    // Worked out once for the whole walk, since every row is judged against the same seats and
    // adding buttons does not change them.
    const bool godfather = chk_god_father_live();
    auto holds = [&](unsigned needs, const char* caption) {
        // Example: with the godfather gone, a seat of joker and plain mafia, asked in that order,
        // gets the joker's shot button with its identity; the plain mafia row of the same caption
        // then fails here, and the seat has one shot button, not two.
        if ((needs & is_new) && chk_btn_avaible(caption)) return false;
        if ((needs & is_free) && dastband) return false;
        // Rows without this need are not tied to a round: the doctor's only asks that the player
        // is free, while the detective's inquiry is dropped outside the night actions.
        if ((needs & actions_round) && nm_night != phase::night_actions) return false;
        if ((needs & nato_alive) && !chk_nato_live()) return false;
        if ((needs & goodman_alive) && !chk_goodman_live()) return false;
        if ((needs & may_negotiate) && !chk_can_mozakere()) return false;
        if ((needs & joker_acted) && n.joker_mafia.empty()) return false;
        if ((needs & godfather_dead) && godfather) return false;
        if ((needs & last_is_hostage_taker) && !chk_only_gerogangir_alive()) return false;
        // Two conditions together: at least one shot left, and either a later night or the option
        // that allows the first. With 2 shots left on the first night and the option off, the
        // button is withheld.
        if ((needs & sniper_may_shoot) &&
            !((!n.is_first_night || taktirandaz_first_night_shoot) && n.nm_taktirandaz_shot >= 1))
            return false;
        if ((needs & commando_has_shots) && n.nm_takavar_shot < 1) return false;
        if ((needs & war_gun_left) && n.nm_gun_war < 1) return false;
        if ((needs & training_gun_left) && n.nm_gun_fake < 1) return false;
        return true;
    };
    for (const auto& row : menu) {
        if (!names_role(row.roles, name_rol)) continue;
        if (row.godfather == alive && !godfather) continue;
        // Dead also covers a game in which no seat ever held the godfather, because
        // chk_god_father_live() is false for both.
        if (row.godfather == dead && godfather) continue;
        // Table order is button order, and a row added here already counts for the is_new test of
        // the rows after it.
        if (holds(row.needs, row.caption)) add_act_button(row.caption, row.identity, row.press);
    }

    // In the review the detective gets the answer to his inquiry instead of a button.
    if (name_rol == role::kargah.id && nm_night == phase::night_review) {
        // With no inquiry made there is nothing to announce, but the controls below are still
        // switched.
        if (!n.research_by_kargah.empty()) {
            // The arrest is tested first, so a detective held hostage learns nothing and
            // chk_player_mafia_estelam(), which can also set use_joker_godfather, is not called
            // for him.
            if (chk_arested(find_name_by_rol(role::kargah.name)))
                show_alert(msg_arrested_detective);
            else
                show_alert(n.research_by_kargah + answer_mafia + chk_player_mafia_estelam());
        }
        // The detective's only row needs the night actions, so in the review he has no button to
        // press; the way on is opened for him here.
        btn_show_myact_night.shown = false;
        btn_next_act_night.shown = true;
    }
}

bool game_ctrl::chk_btn_avaible(const std::string& name) const {
    // Buttons without identity are invisible to the test, so an empty name matches none.
    if (name.empty()) return false;
    // True means a button with this identity is already in the panel, so for is_new a true result
    // is a refusal.
    for (const auto& b : content_pl_act_night.rows)
        if (b.str_btn == name) return true;
    return false;
}

bool game_ctrl::chk_god_father_live() const {
    // A godfather merged second keeps his own health when his seat falls, so
    // the seat must be alive too, or the mafia would never shoot again.
    for (const auto& s : all_rols_game)
        for (const auto& r : s.all_rols)
            if (r.is_mafia_rol && r.nameRol == role::godfather.id && r.NmHealth >= 0 && s.alive()) return true;
    return false;
}

// The role may sit at any position in the seat, but it is the seat as a whole that must be alive.
bool game_ctrl::chk_nato_live() const {
    for (const auto& s : all_rols_game)
        if (holds_mafia_role(s, role::nato.id) && s.alive()) return true;
    return false;
}

bool game_ctrl::chk_goodman_live() const {
    for (const auto& s : all_rols_game)
        if (holds_mafia_role(s, role::goodman.id) && s.alive()) return true;
    return false;
}

// Negotiation needs a mafia seat already lost and a city lead of at least three living seats. With
// 3 mafia seats of which 2 live, 5 living city seats allow it and 4 do not; with all 3 alive it is
// refused whatever the city's number.
bool game_ctrl::chk_can_mozakere() const {
    int mafia = 0, mafia_alive = 0, city_alive = 0;
    for (const auto& s : all_rols_game) {
        if (s.all_rols.empty()) continue;
        if (s.is_mafia()) {
            ++mafia;
            if (s.alive()) ++mafia_alive;
        } else if (s.alive()) {
            ++city_alive;
        }
    }
    return mafia_alive < mafia && city_alive >= mafia_alive + 3;
}

// Needs exactly one living mafia seat and a hostage-taker role whose own health is not below 0.
// Mafia are counted by seat, so two roles merged in one seat count once; two living mafia seats
// give false.
bool game_ctrl::chk_only_gerogangir_alive() const {
    int mafia_alive = 0;
    bool hostage_taker = false;
    for (const auto& s : all_rols_game) {
        if (s.is_mafia() && s.alive()) ++mafia_alive;
        for (const auto& r : s.all_rols)
            if (r.Displayname == role::gerogangir.name && r.NmHealth >= 0) hostage_taker = true;
    }
    return mafia_alive == 1 && hostage_taker;
}

// Builds the last word of the detective's answer, "is" or "is not", for the player in
// research_by_kargah. It is not a pure query: the godfather branch also records
// use_joker_godfather, so call it only when the answer is really to be given.
std::string game_ctrl::chk_player_mafia_estelam() {
    auto& n = all_act_night_ctrl;
    const base_rol* s = seat_of(n.research_by_kargah);
    const std::string base = s ? s->name_baserol : std::string();
    // A name that has no seat counts as not mafia, and its base role stays empty, so the godfather
    // test below cannot match it.
    const bool mafia = s && s->is_mafia();
    // Once number_godfather_research has reached 1 the godfather reads as not mafia. This returns
    // before the joker is looked at, so being jokered cannot turn this answer back.
    if (base == role::godfather.name && n.number_godfather_research >= 1) {
        n.use_joker_godfather = true;
        return answer_is_not;
    }
    // The joker turns the answer round for the one he jokered; nobody asked is nobody jokered.
    const bool jokered = same_player(n.research_by_kargah, n.joker_mafia);
    // The two flags differ for a mafia seat left alone and for a jokered city seat, and both read
    // as mafia; a jokered mafia seat and an untouched city seat read as not mafia.
    return mafia != jokered ? answer_is : answer_is_not;
}

namespace {

// The roles that may be guessed: city seats, by their first role, that are
// not plain citizens and not a guard or armoured citizen at health 0.
void add_role_tiles(game_ctrl& g, bool own_guess) {
    for (const auto& s : g.all_rols_game) {
        if (s.all_rols.empty()) continue;
        // Only the first role decides whether the seat gets a tile, though the tile is captioned
        // with name_baserol.
        const rol& r = s.all_rols[0];
        if (r.is_mafia_rol) continue;
        if (r.Displayname == role::negahban.name && r.NmHealth == 0) continue;
        if (r.Displayname == role::zerehpoosh.name && r.NmHealth == 0) continue;
        // A search within the name, so every display name that contains the citizen part is left
        // out, not just an exact match.
        if (r.Displayname.find(role_part::citizen) != std::string::npos) continue;
        btn_act_night tile;
        tile.myctrl = &g;
        tile.pic.pic = r.pic;
        tile.pic.shown = own_guess;  // the suggestion's tile keeps the template's hidden picture
        tile.base_titr.shown = true;
        tile.txt_rol.text = s.name_baserol;
        // The closures hold their own copy of the name, since the tile is pressed after this loop
        // and its reference to the seat are gone.
        const std::string guessed = s.name_baserol;
        if (own_guess)
            tile.action = [&g, guessed] { g.nato(guessed); };
        else
            tile.action = [&g, guessed] { g.suggestnato(guessed); };
        g.content_pl_act_night.add(std::move(tile));
    }
}

}  // namespace

// The godfather's or nato's own guess: a tile leads to nato() with the role's name. The menu's
// buttons are cleared before the tiles go in, and a way back through fake_act() comes last,
// without identity.
void game_ctrl::show_panel_nato_act_pl() {
    content_pl_act_night.clear();
    txt_hint_select_pl_for_act.text = heading_act_head + all_act_night_ctrl.selected_pl;
    panel_pl_act_night.shown = true;
    add_role_tiles(*this, true);
    add_act_button(caption_back, false, &game_ctrl::fake_act);
}

// The suggestion differs from the guess in what a tile does: it calls suggestnato() with the
// role's name, and its picture stays hidden.
void game_ctrl::show_panel_suggestnato_act_pl() {
    content_pl_act_night.clear();
    txt_hint_select_pl_for_act.text = heading_act_head + all_act_night_ctrl.selected_pl;
    panel_pl_act_night.shown = true;
    add_role_tiles(*this, false);
}

}  // namespace ravi
