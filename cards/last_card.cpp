// Last-move cards: the card a voted-out player draws before he leaves, and
// the one last move it gives him.
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

namespace {

// The picture of the last catalogue role whose name contains `part`; empty when none does.
std::string last_catalogue_pic(const std::vector<rol>& catalogue, const std::string& part) {
    std::string pic;
    for (const auto& r : catalogue)
        if (r.Displayname.find(part) != std::string::npos) pic = r.pic;
    return pic;
}

// A catalogue without the borrowed picture leaves the old one rather than none.
void set_pic(rol& r, const std::string& pic) {
    if (!pic.empty()) r.pic = pic;
}
}  // namespace

void game_ctrl::start_choose_last_card() {
    auto& night = all_act_night_ctrl;
    if (!toggle_lastcard.on || night.lastcard_game.empty()) {
        after_choose_last_card();
        return;
    }
    txt_hint_game.text.clear();
    panel_lastcard.shown = true;
    txt_hint_last_card.text = tmp_pl_vote + " کارت حرکت آخر خود را انتخاب کند";
    night.choosed_last_card.clear();
    txt_name_last_card.text = "......";
    base_scrol_last_card.shown = false;
    base_obj_last_card.shown = true;
    btn_choose_rndm_lastcard.shown = true;
    img_last_card.pic = pic_last_card_dif;
    night.player_silented.clear();
    night.player_dastband.clear();
}

void game_ctrl::show_random_last_card() {
    auto& night = all_act_night_ctrl;
    if (!night.choosed_last_card.empty()) {
        start_use_last_card();
        return;
    }
    // An empty deck has nothing to draw from; the card screen never opens on one.
    if (night.lastcard_game.empty()) return;
    const auto p = static_cast<size_t>(plat.random.range(0, static_cast<int32_t>(night.lastcard_game.size())));
    last_card_str& drawn = night.lastcard_game[p];
    txt_name_last_card.text = drawn.card_name_fa;
    night.choosed_last_card = drawn.card_name_fa;
    drawn.used = true;
    // The picture goes with the card, not with its place in what is left of the deck.
    for (size_t i = 0; i < base_last_card.size() && i < list_img_last_card.size(); ++i)
        if (base_last_card[i].card_name_fa == drawn.card_name_fa) {
            img_last_card.pic = list_img_last_card[i];
            break;
        }
    std::vector<last_card_str> left;
    for (const auto& c : night.lastcard_game)
        if (!c.used) left.push_back(c);
    night.lastcard_game = std::move(left);
    txt_name_last_card.text = night.choosed_last_card;
}

void game_ctrl::start_use_last_card() {
    const std::string& card = all_act_night_ctrl.choosed_last_card;
    if (card == card_name::silence) {
        txt_hint_last_card.text = tmp_pl_vote + " باید یک بازیکن را برای سکوت در روز بعد مشخص کنید";
        set_pl_item_for_last_card();
    } else if (card == card_name::handcuffs) {
        txt_hint_last_card.text = tmp_pl_vote + " باید یک بازیکن را برای جلوگیری از اقدام در شب انتخاب کنید";
        set_pl_item_for_last_card();
    } else if (card == card_name::face_off) {
        txt_hint_last_card.text =
            tmp_pl_vote + " باید یک بازیکن را برای تغییر در ساید انتخاب کنید(مافیا به شهروند و شهر به مافیا تبدیل میشود)";
        set_pl_item_for_last_card();
    } else if (card == card_name::beautiful_mind) {
        txt_hint_last_card.text =
            tmp_pl_vote + " باید بازیکن با نقش " + all_act_night_ctrl.rol_for_zehne_ziba + " رو انتخاب کنید";
        set_pl_item_for_last_card();
    } else if (card == card_name::reveal) {
        show_alert(tmp_pl_vote + " با نقش " + tmp_pl_rol + " از بازی خارج شد");
        all_action_game.push_back(tmp_pl_vote + " به همراه کارت افشای هویت با نقش " + tmp_pl_rol + " از بازی خارج شد");
        panel_lastcard.shown = false;
        if (game_end()) return;
        finish_phase(is_k_us() ? phase_end::three_left : phase_end::done);
    }
}

void game_ctrl::set_pl_item_for_last_card() {
    content_scroll_last_card.clear();
    base_obj_last_card.shown = false;
    base_scrol_last_card.shown = true;
    btn_choose_rndm_lastcard.shown = false;
    for (const auto& p : players) {
        const base_rol* s = seat_of(p);
        if (!s || !s->alive()) continue;
        lastcard_target_row row;
        row.my_ctrler = this;
        row.txt_name_rol.text = p;
        row.namepl = p;
        content_scroll_last_card.add(std::move(row));
    }
}

void game_ctrl::choose_pl_lastcard(const std::string& plname) {
    auto& night = all_act_night_ctrl;
    const std::string card = night.choosed_last_card;
    all_action_game.push_back("کارت حرکت آخر " + card + " انتخاب شد");
    if (card == card_name::silence) {
        night.player_silented = plname;
        all_action_game.push_back(tmp_pl_vote + " به " + plname + " با نقش " + find_rol_by_name(plname) + " سکوت داد");
    } else if (card == card_name::handcuffs) {
        night.player_dastband = plname;
        all_action_game.push_back(tmp_pl_vote + " به " + plname + " با نقش " + find_rol_by_name(plname) + " دست بند زد");
    } else if (card == card_name::face_off) {
        if (base_rol* s = seat_of(plname); s && !s->all_rols.empty()) {
            // The line names the role from before the change.
            const std::string before = s->name_baserol;
            // A plain member of the other side has no merged roles: every role after the first goes.
            s->all_rols.resize(1);
            rol& r = s->all_rols[0];
            if (r.is_mafia_rol) {
                all_action_game.push_back(tmp_pl_vote + " " + plname + " را با نقش " + before + " تبدیل به شهروند ساده کرد");
                r.is_mafia_rol = false;
                s->name_baserol = role::citizen3.name;
                r.Displayname = role::citizen3.name;
                r.nameRol = role::citizen3.id;
                set_pic(r, last_catalogue_pic(all_base_rols, role::citizen3.name));
            } else {
                all_action_game.push_back(tmp_pl_vote + " " + plname + " را با نقش " + before + " تبدیل به مافیای ساده کرد");
                r.is_mafia_rol = true;
                s->name_baserol = role::simplemafia3.name;
                r.Displayname = role::simplemafia3.name;
                r.nameRol = role::simplemafia3.id;
                r.NmHealth = 0;  // a shield does not cross sides
                set_pic(r, last_catalogue_pic(all_base_rols, role_part::simple_mafia));
            }
        }
        night.use_face_off = true;
    } else if (card == card_name::beautiful_mind) {
        base_rol* target = seat_of(plname);
        if (target && !target->all_rols.empty() && target->all_rols[0].Displayname == night.rol_for_zehne_ziba) {
            // A right guess: the guessed player leaves in his place.
            target->all_rols[0].NmHealth = -1;
            if (base_rol* voted = seat_of(tmp_pl_vote); voted && !voted->all_rols.empty()) voted->all_rols[0].NmHealth = 0;
            tmp_pl_vote = plname;
        }
    } else {
        return;  // the reveal card has no target; an unknown card has no effect
    }
    after_choose_last_card();
}

void game_ctrl::after_choose_last_card() {
    panel_lastcard.shown = false;
    const std::string line = tmp_pl_vote + " از بازی خارج شد";
    show_alert(line);
    all_action_game.push_back(line);
    if (game_end()) return;
    if (is_k_us())
        finish_phase(phase_end::three_left);
    else if (all_act_night_ctrl.choosed_last_card == card_name::face_off)
        finish_phase(phase_end::face_change);  // the roles are shown again, so the turned player learns his side
    else
        finish_phase();
}

void btn_select_pl_night::choose_pl_lastcard() const {
    if (my_ctrler) my_ctrler->choose_pl_lastcard(namepl);
}

bool lastcard_target_row::call(std::string_view op) {
    if (!op.empty()) return false;
    choose_pl_lastcard();
    return true;
}

}  // namespace ravi
