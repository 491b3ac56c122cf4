// The night round: the phone goes round the living players, each proves he
// holds it with his code, sees the living players in a fresh random order
// with the markers he may see, picks one and acts on him (or fakes a shot),
// and hands the phone on. Phase 6 repeats the round in the same order.
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

namespace {
const char* const heading_first_head = "گوشی رو به ";
const char* const heading_first_tail = " بدهید";
const char* const heading_next_head = "شروع اقدامات شب برای ";
const char* const heading_act_head = "اقدام برای ";
const char* const msg_handcuffed = "اقدامات شب شما محدود شده است";
const char* const caption_fake_shot = "شلیک الکی";

bool night_round(int32_t p) { return p == phase::night_actions || p == phase::night_review; }

// The round is over (or has nobody in it): the night screen closes and the
// next phase takes the game.
void end_night_round(game_ctrl& g) {
    g.clear_turn_screen();
    g.panel_act_night.shown = false;
    g.finish_phase();
}

// A new turn's screen: only the show-my-action control, behind the code gate.
void open_turn(game_ctrl& g) {
    g.request_pass(g.current_player());
    g.base_scroll_act_night.shown = false;
    g.content_act_night.clear();
    g.btn_show_myact_night.shown = true;
    g.btn_next_act_night.shown = false;
}
}  // namespace

void game_ctrl::start_night_act() {
    auto& n = all_act_night_ctrl;
    panel_act_night.shown = true;
    if (nm_night == phase::night_actions) {
        build_turn_list();
        n.index_pl_talk_last = index_pl_talk;
        // The guns handed out last night are taken back.
        n.have_gun_war.clear();
        n.have_gun_fake.clear();
    } else {
        index_pl_talk = n.index_pl_talk_last;
    }
    nm_pl_talk = 0;
    // What the table saw before the night stays; only this round's turns are cleared.
    turn_first_alert = next_alert_id;
    clear_turn_screen();
    // Nobody to hand the phone to: the round is over before it began.
    if (current_player().empty()) {
        end_night_round(*this);
        return;
    }
    txt_name_pl_act_night.text = heading_first_head + current_player() + heading_first_tail;
    open_turn(*this);
    set_bg_img(bg_pic::night);
    play_bgsnd(bg_snd::night);
}

void game_ctrl::next_pl_act_night() {
    // The next control lies on the night screen; outside a round there is no turn to end.
    if (!night_round(nm_night) || !panel_act_night.shown) return;
    nm_pl_talk += 1;
    if (nm_pl_talk >= mx_pl_talk) {
        end_night_round(*this);
        return;
    }
    clear_turn_screen();
    move_turn_on();
    txt_name_pl_act_night.text = heading_next_head + current_player();
    open_turn(*this);
}

void game_ctrl::clear_turn_screen() {
    // An action panel left open by a refusal, its heading naming the target,
    // and the answers and notices of the turn would all meet the next player.
    panel_pl_act_night.shown = false;
    content_pl_act_night.clear();
    txt_hint_select_pl_for_act.text.clear();
    for (size_t i = alerts.rows.size(); i-- > 0;)
        if (alerts.rows[i].id >= turn_first_alert) alerts.erase(i);
    turn_first_alert = next_alert_id;
}

const base_rol* game_ctrl::acting_seat() const { return seat_of(current_player()); }

void game_ctrl::disable_all_pl_selectable_btn_night() {
    content_act_night.clear();
    content_pl_act_night.clear();
}

void game_ctrl::show_my_act(int32_t) {
    if (!night_round(nm_night)) return;
    const auto& n = all_act_night_ctrl;
    disable_all_pl_selectable_btn_night();
    base_scroll_act_night.shown = true;

    const std::string actor = current_player();
    const base_rol* seat = acting_seat();
    const bool actor_mafia = seat && seat->is_mafia();
    const std::string first_role = seat && !seat->all_rols.empty() ? seat->all_rols[0].Displayname : std::string();
    std::vector<std::string> left;
    for (const auto& s : all_rols_game)
        if (s.alive() && !s.name_player.empty()) left.push_back(s.name_player);

    if (nm_night == phase::night_review) review_turn_rules(actor);

    const bool sees_mafia = actor_mafia && (first_role != role::gerogangir.name || chk_only_gerogangir_alive());
    const bool hostage_taker = actor_mafia && first_role == role::gerogangir.name;
    bool suggested_role_known = false;
    for (const auto& r : all_base_rols)
        if (!n.suggested_rol_nato.empty() && r.Displayname == n.suggested_rol_nato) suggested_role_known = true;

    // One draw per row, each picking among the names still left, in their order.
    while (!left.empty()) {
        const auto k = static_cast<size_t>(plat.random.range(0, static_cast<int32_t>(left.size())));
        btn_select_pl_night row;
        row.my_ctrler = this;
        row.namepl = left[k];
        row.txt_name_rol.text = left[k];
        left.erase(left.begin() + static_cast<long>(k));
        const std::string& pl = row.namepl;
        if (sees_mafia) {
            row.shoot = same_player(pl, n.shot_mafia) || same_player(pl, n.save_by_dr_lector_mafia);
            row.suggestshoot = same_player(pl, n.suggest_shot);
            row.joker = same_player(pl, n.joker_mafia);
            row.sugestjoker = same_player(pl, n.suggest_joker);
            if (same_player(pl, n.nato_mafia)) {
                row.nato = true;
                row.txt_name_rol_nato.text = n.rol_for_nato_mafia;
            }
            if (same_player(pl, n.suggest_nato)) {
                row.nato_suggest = true;
                if (suggested_role_known) row.txt_name_rol_nato_suggest.text = n.suggested_rol_nato;
            }
            row.mozakere = same_player(pl, n.mozakere_mafia);
        }
        if (hostage_taker && same_player(pl, n.arest_mafia)) row.shoot = true;
        // Only the first role of a seat decides which of his own choices a player sees.
        if (first_role == role::kargah.name && same_player(pl, n.research_by_kargah)) row.shoot = true;
        if (first_role == role::doctor.name && same_player(pl, n.save_by_doctor)) row.shoot = true;
        if (first_role == role::takavar.name && same_player(pl, n.shot_by_takavar)) row.shoot = true;
        if (first_role == role::taktirandaz.name && same_player(pl, n.shot_by_taktirandaz)) row.shoot = true;
        if (first_role == role::negahban.name && same_player(pl, n.protected_by_negahban)) row.shoot = true;
        if (first_role == role::gunner.name && same_player(pl, n.have_gun_war)) row.shoot = true;
        if (first_role == role::gunner.name && same_player(pl, n.have_gun_fake)) row.suggestshoot = true;
        content_act_night.add(std::move(row));
    }
}

void game_ctrl::show_panel_night_act_pl(const std::string& selectedpl) {
    if (!night_round(nm_night)) return;
    // Only a living player's row can be tapped; any other name is nobody's target.
    const base_rol* target = seat_of(selectedpl);
    if (!target || !target->alive()) return;
    all_act_night_ctrl.selected_pl = selectedpl;
    txt_hint_select_pl_for_act.text = heading_act_head + selectedpl;
    content_pl_act_night.clear();
    panel_pl_act_night.shown = true;
    if (const base_rol* seat = acting_seat()) {
        const bool cuffed = same_player(seat->name_player, all_act_night_ctrl.player_dastband);
        std::vector<std::string> roles;
        for (const auto& r : seat->all_rols) roles.push_back(r.nameRol);
        for (const auto& r : roles) show_btn_for_rol_night(r, cuffed);
        if (cuffed) show_alert(msg_handcuffed);
    }
    // Every player ends his choice the same way, whatever his role has to offer.
    add_act_button(caption_fake_shot, false, &game_ctrl::fake_act);
}

void game_ctrl::fake_act() {
    panel_pl_act_night.shown = false;
    btn_next_act_night.shown = true;
    show_my_act(0);
}

void btn_select_pl_night::choose() const {
    if (my_ctrler) my_ctrler->show_panel_night_act_pl(namepl);
}

bool btn_select_pl_night::call(std::string_view op) {
    if (op != "") return false;
    choose();
    return true;
}

}  // namespace ravi
