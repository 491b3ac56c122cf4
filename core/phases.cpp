// Starting a game, dispatching its phases, and dropping a running game.
#include <algorithm>
#include <climits>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

namespace {
// Shown both when the options are opened and when the game is started, since each place compares
// seats with players.
const char* const msg_count_mismatch = "تعداد بازیکنان با نقش ها یکی نیست. بخش پلیر و نقش را دوباره چک کنید";
const char* const msg_no_players = "ابتدا بازیکن و نقش تعریف کنید";

// The hint line of each phase, by its number.
const char* const phase_hint[phase::count] = {
    "آشنایی با نقش خود",
    "روز معارفه:یک دور صحبت میکنیم بدون چالش",
    "شب اول:آشنایی مافیا ها با همدیگه",
    "روز: یک دور صحبت میکنیم با چالش",
    "رای گیری برای خروج",
    "شروع اقدامات شب",
    "مرور اقدامات شب",
    "نتیجه ی شب گذشته",
};
// Replaces the ordinary hint of the exit vote when exactly three players are alive.
const char* const hint_three_left = "تنها سه نفر موندن و یک نفر باید به عنوان مافیا خارج بشه. رای خروج برای؟";
}  // namespace

// Refuses while a game runs, with the alert as the only effect, or when seats and players differ
// in number. Zero seats with zero players gets through here; start_new_game then refuses the empty
// roster.
void game_ctrl::open_panel_set_rol_pl() {
    if (closed_while_game_runs()) return;
    if (selected_rols_game.size() != players.size()) {
        show_alert(msg_count_mismatch);
        return;
    }
    // The panels are hidden directly rather than through show_panel, so no main panel stays
    // visible behind the options. close_panel_option brings back home.
    for (auto& p : list_panel) p.shown = false;
    open_panel_option_new_game();
}

// Checks nothing itself, because it is also the last step of dropping a game.
void game_ctrl::open_panel_option_new_game() {
    panel_option.shown = true;
    set_bg_img(bg_pic::setup);
}

// Works on UTF-8 bytes and returns nothing for empty text, a sign alone, spaces, a decimal point
// or a value too large. The bytes DB B1 DB B2 give 1, then 2, hence 12; the digit scripts may be
// mixed.
std::optional<int32_t> game_ctrl::read_whole_number(const std::string& text) {
    // Digits as a phone keyboard may type them: ASCII, Persian (U+06F0..) or Arabic-Indic (U+0660..).
    size_t i = 0;
    bool negative = false;
    // A sign counts only as the first byte; anywhere later it is rejected as a non-digit.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    int digits = 0;
    while (i < text.size()) {
        int d = -1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9') {
            d = c - '0';
            i += 1;
        } else if (i + 1 < text.size() && (c == 0xDB || c == 0xD9)) {
            const auto c2 = static_cast<unsigned char>(text[i + 1]);
            // Other letters share these lead bytes, so the second byte must lie in the digit
            // range: DB B5 gives 5, while any other pair leaves d at -1 and ends the read.
            if (c == 0xDB && c2 >= 0xB0 && c2 <= 0xB9) d = c2 - 0xB0;  // U+06F0..U+06F9
            if (c == 0xD9 && c2 >= 0xA0 && c2 <= 0xA9) d = c2 - 0xA0;  // U+0660..U+0669
            if (d < 0) return std::nullopt;
            i += 2;
        } else {
            return std::nullopt;
        }
        value = value * 10 + d;
        // Tested after each digit, so the long long cannot overflow however long the text is.
        // 2147483648 is refused even after a minus sign, so the lowest result is -2147483647 and
        // normalise_number_input can negate it without overflow.
        if (value > INT32_MAX) return std::nullopt;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    return static_cast<int32_t>(negative ? -value : value);
}

// Rewrites the field in ASCII digits without sign or leading zeros: "-5" becomes "5", "007"
// becomes "7" and an empty field "1". Zero stays zero.
void game_ctrl::normalise_number_input(text_input& inp) {
    if (inp.text.empty()) inp.text = "1";
    // A text that is no whole number is left as typed; starting a game refuses it.
    if (auto v = read_whole_number(inp.text)) inp.text = std::to_string(*v < 0 ? -*v : *v);
}

void game_ctrl::chk_numberinp_correct() { normalise_number_input(inp_godfather); }
void game_ctrl::chk_numberinp_correct_takavar() { normalise_number_input(inp_ammo_taktirandaz); }
void game_ctrl::chk_numberinp_correct_talk() { normalise_number_input(inp_secend_for_talk); }
void game_ctrl::chk_numberinp_correct_chalesh() { normalise_number_input(inp_secend_for_chalesh); }

void game_ctrl::change_automatic_rol() { automatic_rol = toggle_automatic_rol.on; }

void game_ctrl::close_panel_option() {
    panel_option.shown = false;
    show_panel(main_panel::home);
}

// All refusals come before the first reset, so a refused start changes nothing but the form of the
// number fields. After them the old game's state is wiped, the settings and seats are filled in,
// and the players are dealt.
void game_ctrl::start_new_game() {
    if (players.empty()) {
        show_alert(msg_no_players);
        return;
    }
    // Dealing needs exactly one seat per player.
    if (selected_rols_game.size() != players.size()) {
        show_alert(msg_count_mismatch);
        return;
    }
    // The reference lets the normalised text go back into the input field itself; what names that
    // field in the alert. The first unreadable field ends the start.
    struct numeric { text_input& inp; const char* what; };
    for (const numeric& n : {numeric{inp_godfather, "شب های استعلام منفی پدرخوانده"},
                             numeric{inp_ammo_taktirandaz, "تعداد تیر تک تیر انداز و تکاور"},
                             numeric{inp_secend_for_talk, "ثانیه های صحبت"},
                             numeric{inp_secend_for_chalesh, "ثانیه های چالش"}}) {
        normalise_number_input(n.inp);
        if (!read_whole_number(n.inp.text)) {
            show_alert(std::string("مقدار «") + n.what + "» باید یک عدد صحیح باشد");
            return;
        }
    }

    real_nm_night = 0;
    panel_option.shown = false;
    panel_game_end.shown = false;
    panel_pass.shown = false;
    stop_reveal_task();
    sched.cancel(fill_no_vote_timer);
    all_action_game.clear();
    // Must come before the settings below, which are written into this fresh record and would
    // otherwise be lost.
    all_act_night_ctrl = night_controller{};
    // The last game's night lists name its players, who may have left the roster since.
    disable_all_pl_selectable_btn_night();
    tmp_role.all_rols.clear();
    all_act_night_ctrl.game_started = true;
    taktirandaz_first_night_shoot = toggle_taktirandaz.on;
    // The loop above has already read each of these texts, so the optionals hold a value here, and
    // it is not negative.
    all_act_night_ctrl.number_godfather_research = *read_whole_number(inp_godfather.text);
    all_act_night_ctrl.remain_estelam = 2;
    all_act_night_ctrl.nm_taktirandaz_shot = *read_whole_number(inp_ammo_taktirandaz.text);
    // One input fills two separate counters: an entry of 2 gives each of them 2 shots.
    all_act_night_ctrl.nm_takavar_shot = all_act_night_ctrl.nm_taktirandaz_shot;
    secend_for_talk = *read_whole_number(inp_secend_for_talk.text);
    secend_for_chalesh = *read_whole_number(inp_secend_for_chalesh.text);
    // The flags are cleared before the copy, because a card marked used in the last game would
    // otherwise enter the new deck as already drawn.
    for (auto& c : base_last_card) c.used = false;
    all_act_night_ctrl.lastcard_game = base_last_card;
    // Has to precede the two role searches and the dealing, as they all work on all_rols_game.
    all_rols_game = deep_copy(selected_rols_game);
    all_act_night_ctrl.rol_for_zehne_ziba = find_rol_for_zehne_ziba();
    txt_mafai_friends.text.clear();
    txt_rol.text.clear();
    base_image_rol.shown = false;
    if (chk_gunner_in_rol()) {
        all_act_night_ctrl.nm_gun_war = 1;
        all_act_night_ctrl.nm_gun_fake = 1;
    }
    sched.stop(court_talk);
    sched.stop(court_chalesh);
    txt_timer_talk.text = "0";
    txt_timer_chalesh.text = "0";
    // Automatic dealing fills the seats before phase 0 opens, since that phase shows each player
    // his role. Dealing by hand does not enter a phase here.
    if (automatic_rol) {
        set_auto_rol();
        index_role = 0;
        show_panel(main_panel::game);
        go_to_phase(phase::reveal);
    } else {
        show_panel(main_panel::deal_by_hand);
        index_role = 0;
        sort_all_rol_for_pl();
    }
}

// Draws without replacement: with A, B, C and k = 1 the first seat gets B, and the next draw is
// between A and C. Should the lists differ in length, only the shorter length is dealt.
void game_ctrl::set_auto_rol() {
    std::vector<std::string> work = players;
    const size_t n = std::min(players.size(), all_rols_game.size());
    for (size_t i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(plat.random.range(0, static_cast<int32_t>(work.size())));
        all_rols_game[i].name_player = work[k];
        // Removing the drawn name is what keeps a player from getting two seats.
        work.erase(work.begin() + static_cast<long>(k));
    }
}

// The break leaves only the inner loop, so a match in a later seat replaces an earlier one. With
// neither role in the game the result is zerehpoosh.
std::string game_ctrl::find_rol_for_zehne_ziba() const {
    std::string result = role::zerehpoosh.name;
    for (const auto& s : all_rols_game)
        for (const auto& r : s.all_rols)
            if (r.Displayname == role::zerehpoosh.name || r.Displayname == role::negahban.name) {
                result = r.Displayname;
                break;
            }
    return result;
}

bool game_ctrl::chk_gunner_in_rol() const {
    for (const auto& s : all_rols_game)
        for (const auto& r : s.all_rols)
            if (r.Displayname == role::gunner.name) return true;
    return false;
}

// The order of the game. Phases 5 and 6 follow their forerunner; the dawn
// after the night's result starts the next talk day.
phase::id game_ctrl::next_phase(int32_t from, phase_end how) {
    // A face change passes here twice: from phase 4 it leads to 2, and when that showing ends with
    // the same value, to 5, skipping the talk day. A plain end goes from 4 to 5.
    switch (how) {
        case phase_end::three_left: return phase::exit_vote;  // the final vote
        case phase_end::citizen_won_over: return phase::first_night;
        case phase_end::face_change:
            // After the vote the roles are shown again so the turned player
            // learns his side; after that showing the night follows.
            return from == phase::exit_vote ? phase::first_night : phase::night_actions;
        case phase_end::done: break;
    }
    if (from == phase::night_result) return phase::day_talk;
    // Phase 7 was handled above, so the sum stays within 1 to 7 for any valid phase.
    return static_cast<phase::id>(from + 1);
}

// The number is stored first because night_hint reads it, and the new phase's work starts before
// this call returns.
void game_ctrl::go_to_phase(phase::id p) {
    nm_night = p;
    night_hint();
}

void game_ctrl::finish_phase(phase_end how) { go_to_phase(next_phase(nm_night, how)); }

// Sets the hint and starts the phase's work; a number outside the table is ignored before it can
// index phase_hint.
void game_ctrl::night_hint() {
    if (nm_night < 0 || nm_night >= phase::count) return;
    txt_hint_game.text = phase_hint[nm_night];
    switch (nm_night) {
        case phase::reveal: play_snd(snd::role_reveal); start_show_rol(); break;
        case phase::intro_day: start_talk(false); play_snd(snd::intro_day); break;
        case phase::first_night: start_show_rol(); play_snd(snd::first_night); break;
        case phase::day_talk: start_talk(true); play_snd(snd::day_talk); break;
        case phase::exit_vote:
            // Decided by counting the living, not by how the last phase ended, so the final vote
            // is announced whichever way the table came down to three.
            if (is_k_us()) {
                txt_hint_game.text = hint_three_left;
                play_snd(snd::three_left);
            } else {
                play_snd(snd::exit_vote);
            }
            show_remain_pl_for_vote_exit();
            break;
        case phase::night_actions: start_night_act(); play_snd(snd::night_actions); break;
        case phase::night_review: start_night_act(); play_snd(snd::night_review); break;
        case phase::night_result: calculate_last_night(); break;
    }
}

bool game_ctrl::is_k_us() const { return alive_count() == 3; }

// Dropping a game relies on this: a fresh night_controller makes the result false.
bool game_ctrl::chk_game_run() const { return all_act_night_ctrl.game_started && !all_act_night_ctrl.game_end; }

// A true result means that the alert is already open and the caller must return without doing its
// work.
bool game_ctrl::closed_while_game_runs() {
    if (!chk_game_run()) return false;
    open_panel_alert_game_run();
    return true;
}

void game_ctrl::open_panel_alert_game_run() {
    fill_startnew_game.set(0);
    panel_alert_game.shown = true;
}

// The timer is cancelled before the fill is reset, so a pending step cannot raise it again after
// the panel closes.
void game_ctrl::close_panel_alert_game_run() {
    sched.cancel(fill_newgame_timer);
    fill_startnew_game.set(0);
    panel_alert_game.shown = false;
}

void game_ctrl::start_fiil_newgame() { start_hold(fill_newgame_timer, &game_ctrl::increse_fill_newgame); }

// The running game is dropped only when hold_step returns true; until then each call just advances
// the hold.
void game_ctrl::increse_fill_newgame() {
    if (hold_step(fill_newgame_timer, fill_startnew_game)) clear_older_game_to_new_game();
}

void game_ctrl::stop_fill_newgame() { stop_hold(fill_newgame_timer, fill_startnew_game); }

// Leaves the roster and the selected seats alone, so the same table can start again from the
// options.
void game_ctrl::clear_older_game_to_new_game() {
    panel_alert_game.shown = false;
    // From here on chk_game_run is false, so the operations closed during a game are open again.
    all_act_night_ctrl = night_controller{};
    // Nothing of the dropped game may run on into the next one.
    stop_reveal_task();
    sched.stop(court_talk);
    sched.stop(court_chalesh);
    sched.cancel(fill_no_vote_timer);
    panel_act_night.shown = false;
    panel_game_end.shown = false;
    panel_show_rol.shown = false;
    panel_pass.shown = false;
    panel_pl_act_night.shown = false;
    disable_all_pl_selectable_btn_night();
    panel_prompt_vote.shown = false;
    panel_talk.shown = false;
    // A card screen or a gun panel of the dropped game must not stay open over the next one.
    panel_lastcard.shown = false;
    panel_gun.shown = false;
    panel_alert_gun.shown = false;
    // The three are zeroed together: 0 turns of 0 keeps the turn count within its limit, and
    // position 0 fits whatever turn list is left.
    index_pl_talk = 0;
    nm_pl_talk = 0;
    mx_pl_talk = 0;
    btn_show_rol.shown = false;
    btn_show_nextrol.shown = false;
    btn_next_result_night.shown = false;
    btn_show_status_city.shown = false;
    // Emptied along with hiding btn_next_result_night, since this text may be filled only while
    // that button is shown.
    txt_remain_estelam.text.clear();
    txt_hint_game.text.clear();
    txt_hint_rol.text.clear();
    txt_name_rol.text.clear();
    txt_mafai_friends.text.clear();
    // Only the names go; the roles stay in the seats until start_new_game replaces the whole list.
    for (auto& s : all_rols_game) s.name_player.clear();
    // Opens the options without comparing seats and players; start_new_game makes that check
    // before anything is dealt.
    open_panel_option_new_game();
}

}  // namespace ravi

