#pragma once
// The game controller: one long-lived object that owns every panel and
// control of the game, the roster, the catalogue, the seats and the record of
// the running game. Member functions are defined in the folder of the
// subsystem they belong to; each section below names its file:
//   core/     records and lookups (game_ctrl.cpp), the phases and a game's
//             start and reset (phases.cpp), screens, alerts, sounds and the
//             store (shell.cpp), the fixed numbers (ids.h), the catalogue
//             and the names the rules compare (catalogue.h), alert texts
//             shown by several files (messages.h), the per-game record
//             (records.h), the invariants (invariants.cpp), the controls
//             (controls.h), timed work (scheduler.h), the platform
//             (platform.h), what a saved game holds (saved_fields.inc)
//   setup/    roster.cpp, codes.cpp (player codes), roles.cpp (role grid),
//             reveal.cpp (dealing and the private reveal)
//   day/      talk.cpp (talk and challenge), vote.cpp (exit vote),
//             game_end.cpp (the end test and city status)
//   night/    night_round.cpp, action_menu.cpp, action_rules.cpp
//   resolution/  night_log.cpp, night_outcome.cpp, dawn.cpp
//   guns/     day_guns.cpp         cards/  last_card.cpp
//   resume/   saving and resuming a running game (saved_game.cpp)
//   services/ the sign-in gate, the shop and advertising: components of
//             their own beside the controller (services/components.h)
//
// Fields of a section are its state, each with a line saying what it holds,
// and its screen controls (core/controls.h), named by their kind and what
// they show: panel_ (a panel), txt_ (a label), btn_ (a button), img_ and
// base_image_ (a picture), fill_ (a hold's bar), toggle_, inp_ (a text
// input), content_/base_scroll_ (a list of rows). ui/bindings.cpp says which
// panel holds each control and what a touch on it runs.
//
// The game's loop: start_new_game (or the end of dealing by hand) enters
// phase 0; night_hint dispatches each phase to the code that runs it; that
// code calls finish_phase when its work is done, and next_phase names what
// follows (core/phases.cpp). A step that can change who is alive runs
// game_end first; a side that has won stops the loop there.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/controls.h"
#include "core/ids.h"
#include "core/platform.h"
#include "core/records.h"
#include "core/scheduler.h"

namespace ravi {

class game_ctrl;

// One alert on screen; each show_alert makes a new one.
struct alert_game_controller {
    game_ctrl* myctrl = nullptr;
    uint64_t id = 0;
    label txt_msg_alert;
    // The player whose new code this alert shows; it closes by itself when
    // the code panel opens for anyone else. Empty for every other alert.
    std::string code_of;
    button btn_retry{false, true};
    button btn_help{false, true};
    void close_alert() const;
    nlohmann::json to_json() const { return {{"txt_msg_alert", txt_msg_alert.text}}; }
    const std::string& caption() const { return txt_msg_alert.text; }
    std::vector<std::string_view> ops() const { return {"close_alert"}; }
    bool call(std::string_view op);
};

// A roster row.
struct btn_pl_name {
    game_ctrl* myctrl = nullptr;
    label txt_name;
    int32_t index = 0;
    void delete_() const;  // `delete` in the views and the driver
    void change_up() const;
    void change_down() const;
    void change_indexto(int32_t oldpos, int32_t newpos) const;
    nlohmann::json to_json() const { return {{"txt_name", txt_name.text}, {"index", index}}; }
    const std::string& caption() const { return txt_name.text; }
    std::vector<std::string_view> ops() const { return {"change_up", "change_down", "delete"}; }
    bool call(std::string_view op);
};

// A tile of the role grid.
struct btn_choose_rol {
    game_ctrl* my_ctrler = nullptr;
    image rol_img;
    image choose_img{false, ""};
    label txt_name_rol;
    bool choosed = false;
    rol myrol;
    bool is_disable = false;
    // In the listing of the committed seats, the seat (from 0) this role sits
    // in, so the views can group a merged seat's roles; -1 everywhere else.
    int32_t seat = -1;
    void choose() const;
    nlohmann::json to_json() const {
        nlohmann::json j = {{"rol_img", rol_img.pic}, {"choose_img", choose_img.shown}, {"txt_name_rol", txt_name_rol.text},
                            {"choosed", choosed}, {"nameRol", myrol.nameRol}, {"is_disable", is_disable}};
        if (seat >= 0) j["seat"] = seat;
        return j;
    }
    const std::string& caption() const { return txt_name_rol.text; }
    std::vector<std::string_view> ops() const { return {""}; }
    bool call(std::string_view op);
};

// A seat tile of the dealing-by-hand grid.
struct btn_pl_rol {
    game_ctrl* my_ctrler = nullptr;
    image rol_img;
    label txt_name_rol;
    int32_t nm = 0;
    rol myrol;
    void choose() const;
    nlohmann::json to_json() const { return {{"rol_img", rol_img.pic}, {"txt_name_rol", txt_name_rol.text}, {"nm", nm}}; }
    const std::string& caption() const { return txt_name_rol.text; }
    std::vector<std::string_view> ops() const { return {""}; }
    bool call(std::string_view op);
};
struct btn_rol_night : btn_pl_rol {};

// A row of the exit vote.
struct btn_vote_exit {
    game_ctrl* my_ctrler = nullptr;
    std::string name;
    label txt_name_pl;
    void choose() const;
    nlohmann::json to_json() const { return {{"name", name}, {"txt_name_pl", txt_name_pl.text}}; }
    const std::string& caption() const { return txt_name_pl.text; }
    std::vector<std::string_view> ops() const { return {""}; }
    bool call(std::string_view op);
};

// An action button of the night's action panel, a role tile of the guess
// panels (picture and caption strip in use), or a line of the night's result
// (a name, bound to nothing).
struct btn_act_night {
    game_ctrl* myctrl = nullptr;
    image pic{false, ""};
    std::string str_btn;  // identity for the duplicate test; empty: invisible to it
    label txt_btn;
    button mybtn;
    panel base_titr;  // the caption strip of a role tile
    label txt_rol;
    std::function<void()> action;  // the click listener; empty: a press does nothing
    nlohmann::json to_json() const {
        return {{"str_btn", str_btn}, {"txt_btn", txt_btn.text}, {"txt_rol", txt_rol.text},
                {"pic", pic.pic},     {"pic_shown", pic.shown},  {"base_titr", base_titr.shown}};
    }
    // What the button reads: its caption, or a tile's role name.
    const std::string& caption() const { return txt_btn.text.empty() ? txt_rol.text : txt_btn.text; }
    std::vector<std::string_view> ops() const {
        if (action) return {""};
        return {};
    }
    bool call(std::string_view op) {
        if (!op.empty() || !action) return false;
        action();
        return true;
    }
};

// One line of the end screen's list.
struct row_end_line {
    label txt;
    nlohmann::json to_json() const { return {{"txt", txt.text}}; }
    const std::string& caption() const { return txt.text; }
    std::vector<std::string_view> ops() const { return {}; }
    bool call(std::string_view) { return false; }
};

// A row of the night's target list: one living player, with the markers of
// the choices that the acting player may see. The last-move card's list uses
// the same row with the other binding (cards/).
struct btn_select_pl_night {
    game_ctrl* my_ctrler = nullptr;
    label txt_name_rol;
    std::string namepl;
    bool shoot = false;
    bool suggestshoot = false;
    bool joker = false;
    bool sugestjoker = false;
    bool nato = false;
    image pic_nato_rol{false, ""};  // never filled
    label txt_name_rol_nato;
    bool nato_suggest = false;
    image pic_nato_rol_suggest{false, ""};  // never filled
    label txt_name_rol_nato_suggest;
    bool mozakere = false;
    void choose() const;
    void choose_pl_lastcard() const;  // defined with the cards
    nlohmann::json to_json() const {
        return {{"namepl", namepl},
                {"txt_name_rol", txt_name_rol.text},
                {"shoot", shoot},
                {"suggestshoot", suggestshoot},
                {"joker", joker},
                {"sugestjoker", sugestjoker},
                {"nato", nato},
                {"txt_name_rol_nato", txt_name_rol_nato.text},
                {"nato_suggest", nato_suggest},
                {"txt_name_rol_nato_suggest", txt_name_rol_nato_suggest.text},
                {"mozakere", mozakere}};
    }
    const std::string& caption() const { return txt_name_rol.text; }
    std::vector<std::string_view> ops() const { return {""}; }
    bool call(std::string_view op);
};

// ---- rows of the last-move cards and the day guns (cards/, guns/) ----

// A row of the card's target list: the night's target row, whose tap applies the card.
struct lastcard_target_row : btn_select_pl_night {
    std::vector<std::string_view> ops() const { return {""}; }
    bool call(std::string_view op);
};

// A row of the gun panel: a possible shooter while use_gun is false, a possible target after.
struct btn_gun_controller {
    game_ctrl* my_ctrler = nullptr;
    std::string name;
    label txt_name_pl;
    bool use_gun = false;
    void choose() const;
    nlohmann::json to_json() const { return {{"name", name}, {"txt_name_pl", txt_name_pl.text}, {"use_gun", use_gun}}; }
    const std::string& caption() const { return txt_name_pl.text; }
    std::vector<std::string_view> ops() const { return {""}; }
    bool call(std::string_view op);
};

// The night's list holds target rows in the rounds and result lines after them.
using night_row = std::variant<btn_select_pl_night, btn_act_night>;

class game_ctrl {
public:
    explicit game_ctrl(platform& p);
    game_ctrl(const game_ctrl&) = delete;
    game_ctrl& operator=(const game_ctrl&) = delete;

    platform& plat;
    scheduler sched;

    // ---- start-up and shell (core/shell.cpp) ----
    void start_up();  // keep the screen on, full screen, then initilize_setting()
    void initilize_setting();
    bool chkonandoff(const std::string& savename) const;
    void show_panel(int32_t nm);
    void set_bg_img(int32_t nm);
    void open_panel_help();
    void close_panel_help();
    void show_alert(const std::string& msg);
    void close_alert(uint64_t id);
    void play_snd(int32_t nm);
    void play_effect(int32_t nm);
    void play_bgsnd(int32_t nm);
    void change_snd_status();
    void play_delayed_shield_snd();  // snd::shield_saved on src2, 3 s later
    void go_home();                  // the back buttons of the setup screens
    void open_panel_game();          // home's way back to a game under way
    void save_option_toggles();      // an options toggle changed: keep it for the next start
    void open_panel_shop();
    void close_panel_shop();
    // Hold-to-confirm controls: `step` at once and every 0.1 s under the
    // finger; a step raises the bar by 0.1 and, once it is full, stops the
    // timer and answers true, so the control acts one second after the press.
    void start_hold(const char* timer, void (game_ctrl::*step)());
    bool hold_step(const char* timer, fill_bar& bar);
    void stop_hold(const char* timer, fill_bar& bar);  // released: stop, bar back to 0

    // The main panels by main_panel::id; one is shown at a time (show_panel).
    std::array<panel, main_panel::count> list_panel{};
    std::vector<std::string> all_bg_pic;  // background picture ids by bg_pic::id
    image bg_img;                         // the full-screen background: one of all_bg_pic
    panel panel_help;
    panel panel_shop;
    button btn_open_game{false, true};
    container<alert_game_controller> alerts;  // the open alerts, oldest first
    uint64_t next_alert_id = 1;               // each alert's own id, so closing one never closes another

    // ---- records and lookups (core/game_ctrl.cpp) ----
    std::vector<rol> all_base_rols;          // the role catalogue (core/catalogue.cpp); never changed
    std::vector<rol> all_rols_tmp;           // roles still offered in the role grid (setup/roles.cpp)
    std::vector<std::string> players;        // the roster, in table order; names non-empty and unique (setup/roster.cpp)
    std::vector<std::string> players_pass;   // each player's three-digit code, index for index with players (setup/codes.cpp)
    std::vector<last_card_str> base_last_card;  // the card deck (core/catalogue.cpp); its used marks cleared at start
    base_rol tmp_role;                       // the seat being composed in the role grid (setup/roles.cpp)
    // Role grid: committed seats so far; dealing by hand: roster position of
    // the player being dealt (setup/roles.cpp, setup/reveal.cpp).
    int32_t index_role = 0;
    std::vector<base_rol> selected_rols_game;  // the committed seats, in order (setup/roles.cpp)
    // The running game's seats: a deep copy of selected_rols_game made at the
    // start, dealt into, then changed by the rules (health, names, sides).
    std::vector<base_rol> all_rols_game;
    int32_t real_nm_night = 0;               // nights completed: 0 at start, +1 at each dawn (resolution/dawn.cpp)
    int32_t nm_night = 0;                    // the phase, a phase::id; changed only by go_to_phase
    // The turn list of the current round (reveal, talk, night): the living
    // players in roster order (build_turn_list), gone round from a random start.
    std::vector<std::string> players_talk;
    int32_t index_pl_talk = 0;               // position in players_talk of the player whose turn it is
    int32_t nm_pl_talk = 0;                  // turns taken in the round; the round is over at mx_pl_talk
    int32_t mx_pl_talk = 0;                  // turns in the round: the list's size when it began
    bool mafia_act_end = false;              // set: the night's outcome skips the guess and the negotiation; nothing sets it
    std::string tmp_pl_vote;                 // the player proposed in the exit vote, then the one who leaves (day/vote.cpp)
    std::string tmp_pl_rol;                  // the seat name of the player voted out (day/vote.cpp)
    std::vector<std::string> all_action_game;  // the game's log lines in order; emptied at start, shown at the end
    task_id court_talk = 0;                  // the talk countdown task (day/talk.cpp)
    task_id court_chalesh = 0;               // the challenge countdown task (day/talk.cpp)
    bool automatic_rol = true;               // deal at random (true) or by hand; from toggle_automatic_rol
    int32_t secend_for_talk = 65;            // seconds of a talk turn; from inp_secend_for_talk at start
    int32_t secend_for_chalesh = 45;         // seconds of a challenge; from inp_secend_for_chalesh at start
    bool taktirandaz_first_night_shoot = false;  // the sniper may shoot on the first night; from the option at start
    night_controller all_act_night_ctrl;     // the running game's record (core/records.h)

    std::string find_name_by_rol(const std::string& rol) const;
    std::string find_rol_by_name(const std::string& name) const;
    bool chk_rol_alive(const std::string& namepl) const;
    // First seat of a player, or null; an empty name sits nowhere.
    base_rol* seat_of(const std::string& name);
    const base_rol* seat_of(const std::string& name) const;
    int alive_count() const;
    // Builds players_talk from the living seats in roster order, leaving out
    // `left_out`, and draws the starting position. False when nobody is in it.
    bool build_turn_list(const std::string& left_out = "");
    // The player whose turn it is; empty when the list is empty.
    std::string current_player() const;
    void move_turn_on();  // index_pl_talk one on, wrapping
    static std::vector<base_rol> deep_copy(const std::vector<base_rol>& seats);

    // ---- phase machine and lifecycle (core/phases.cpp) ----
    void open_panel_set_rol_pl();
    void open_panel_option_new_game();
    void chk_numberinp_correct();
    void chk_numberinp_correct_takavar();
    void chk_numberinp_correct_talk();
    void chk_numberinp_correct_chalesh();
    void close_panel_option();
    void start_new_game();
    void set_auto_rol();
    std::string find_rol_for_zehne_ziba() const;
    bool chk_gunner_in_rol() const;
    // Every phase change: nm_night = p, then its dispatch. A side that has
    // won stops the game before this: the caller runs game_end() first.
    void go_to_phase(phase::id p);
    // The running phase's work is over: on to the one that follows it.
    void finish_phase(phase_end how = phase_end::done);
    // The order of the game: what follows phase `from` when it ended as `how`.
    static phase::id next_phase(int32_t from, phase_end how);
    void night_hint();  // the dispatcher: hint, sound, and the work of nm_night
    bool is_k_us() const;
    bool chk_game_run() const;
    // The roster, role and new-game screens while a game runs: the game-running
    // alert instead, and true.
    bool closed_while_game_runs();
    void open_panel_alert_game_run();
    void close_panel_alert_game_run();
    void start_fiil_newgame();
    void increse_fill_newgame();
    void stop_fill_newgame();
    void clear_older_game_to_new_game();
    void change_automatic_rol();  // toggle_automatic_rol changed
    // Reads a whole number as the number inputs accept it (Persian digits too).
    static std::optional<int32_t> read_whole_number(const std::string& text);
    static void normalise_number_input(text_input& inp);

    panel panel_option;
    toggle toggle_lastcard;
    toggle toggle_plpass;
    toggle toggle_taktirandaz;
    toggle toggle_bgsound{true};
    toggle toggle_automatic_rol{true};
    text_input inp_godfather{"1"};
    text_input inp_ammo_taktirandaz{"1"};
    text_input inp_secend_for_talk{"65"};
    text_input inp_secend_for_chalesh{"45"};
    panel panel_alert_game;
    fill_bar fill_startnew_game;
    label txt_hint_game;
    static constexpr const char* fill_newgame_timer = "increse_fill_newgame";

    // ---- roster (setup/roster.cpp) ----
    void open_panel_users();
    void show_player();
    void add_player();
    // A name the roster may take: not empty, not there yet; otherwise alerts and false.
    bool chk_new_player_name(const std::string& name);
    void delete_player(int32_t nm);
    void reset_pl();
    void save_players();
    void load_players();
    void swap_players(int32_t oldpos, int32_t newpos);
    text_input inp_pl_name;
    container<btn_pl_name> base_pl_name;

    // ---- player codes (setup/codes.cpp) ----
    void show_panel_for_pl_pass();
    void saving_pass();
    void request_pass(const std::string& plname);
    void type_pass(int32_t nm);
    void del_type_pass();
    void chking_pass();
    // Leaves the panel of a new player's code without adding him; the name
    // stays in the input to be mended. Shown only while a new code is set.
    void cancel_new_pl_pass();
    void close_code_alerts_but(const std::string& plname);
    panel panel_pass;
    label txt_namepl_pass;
    label txt_pass;
    button btn_save_pass;
    button btn_enter_pass;
    button btn_cancel_pass{false, true};

    // ---- role catalogue and selection (setup/roles.cpp) ----
    void open_panel_rol();
    void sort_all_rol();
    void choose_role(const rol& selectrol);
    void unchoose_role(const rol& selectrol);
    void next_rol();
    void prev_rol();
    void show_selected_rol();
    void reset_rol();
    void save_rols();
    void load_rol();
    // Catalogue position of a role identifier; none for a role it does not hold.
    std::optional<int32_t> find_index_rol(const std::string& namerol) const;
    label txt_name_rol;
    container<btn_choose_rol> base_scroll_rol;

    // ---- dealing and reveal (setup/reveal.cpp) ----
    void sort_all_rol_for_pl();
    void next_pl_rol(int32_t nm);
    void start_show_rol();
    void show_rol();
    task show_rol_task();
    void show_next_rol();
    void stop_reveal_task();
    task_id reveal_task = 0;  // the running reveal wait or code poll (setup/reveal.cpp)
    label txt_name_pl;
    container<btn_pl_rol> contnt_rol;
    panel panel_show_rol;
    label txt_hint_rol;
    button btn_show_rol{false, true};
    button btn_show_nextrol{false, true};
    panel base_image_rol;
    image img_rol;
    label txt_rol;
    label txt_mafai_friends;
    label txt_name_rol_act;

    // ---- talk and challenge (day/talk.cpp) ----
    void start_talk(bool chalesh);
    void start_talk();
    void start_chalesh();
    void next_talk();
    task start_talk_enum();
    task start_chalesh_enum();
    task countdown(int32_t seconds, label& shown);  // both countdowns: shows the seconds left, sound 7 at 0
    void set_talk_heading();
    panel panel_talk;
    label txt_name_pl_talk;
    label txt_timer_talk{"0"};
    label txt_timer_chalesh{"0"};
    button btn_talk;
    button btn_chalesh;
    button btn_start_gun{false, true};
    button btn_next_talk;

    // ---- exit vote (day/vote.cpp) ----
    void show_remain_pl_for_vote_exit();
    void show_prompt_vote_exit(const std::string& name);
    void exit_prompt_vote_exit();
    void vote_for_exit();
    void start_fiil_no_vote();
    void increse_fill();
    void stop_fill();
    void no_exit_vote();
    container<btn_vote_exit> content_night;
    panel panel_prompt_vote;
    label txt_prompt_vote;
    button btn_no_exit_vote{false, true};
    fill_bar fill_no_vote;
    static constexpr const char* fill_no_vote_timer = "increse_fill";

    // ---- game end and city status (day/game_end.cpp) ----
    bool game_end();
    void show_status_city();
    void close_panel_game_end();  // the end screen's way home
    panel panel_game_end;
    label txt_result_game;
    container<row_end_line> content_all_act;
    button btn_show_status_city{false, true};

    // ---- last-move cards (cards/last_card.cpp) ----
    // A player voted out draws a card from the game's deck (lastcard_game) and
    // makes one last move with it; the card's name is kept in choosed_last_card.
    void start_choose_last_card();     // the exit vote hands over: the card screen opens face down
    void show_random_last_card();      // the draw control: first press draws, second applies
    void start_use_last_card();        // the reveal card at once, the others open their target list
    void set_pl_item_for_last_card();  // the living players in roster order
    void choose_pl_lastcard(const std::string& plname);
    void after_choose_last_card();     // the exit is announced; the next phase
    std::vector<std::string> list_img_last_card;  // the card pictures, parallel to base_last_card
    std::string pic_last_card_dif;                // the picture of a card's back
    panel panel_lastcard;                   // the card screen
    label txt_hint_last_card;               // whose card it is, then what to do with it
    panel base_obj_last_card;               // the card: picture and name
    image img_last_card;
    label txt_name_last_card;               // "......" until the draw
    button btn_choose_rndm_lastcard{false, true};
    panel base_scrol_last_card;             // the target list, instead of the card
    container<lastcard_target_row> content_scroll_last_card;

    // ---- the night round (night/night_round.cpp) ----
    // Phases 5 and 6: every living player in turn takes the phone, in roster
    // order from one random start that the review round repeats.
    void start_night_act();
    void next_pl_act_night();
    void show_my_act(int32_t show_btn_act);  // the argument is not used
    void disable_all_pl_selectable_btn_night();
    void show_panel_night_act_pl(const std::string& selectedpl);
    void fake_act();
    // The first seat of the player whose turn it is, or null.
    const base_rol* acting_seat() const;
    // The phone is handed on: nothing of the turn that ended may stay on screen.
    void clear_turn_screen();
    panel panel_act_night;
    label txt_name_pl_act_night;
    button btn_show_myact_night{false, true};
    button btn_next_act_night{false, true};
    panel base_scroll_act_night;
    container<night_row> content_act_night;
    panel panel_pl_act_night;
    label txt_hint_select_pl_for_act;
    container<btn_act_night> content_pl_act_night;
    uint64_t turn_first_alert = 0;  // alerts from this id on were raised in the current turn

    // ---- the action menu (night/action_menu.cpp) ----
    void show_btn_for_rol_night(const std::string& name_rol, bool dastband);
    bool chk_btn_avaible(const std::string& name) const;
    bool chk_god_father_live() const;
    bool chk_nato_live() const;
    bool chk_goodman_live() const;
    bool chk_can_mozakere() const;
    bool chk_only_gerogangir_alive() const;
    // The detective's answer about research_by_kargah: " هست " or " نیست "; sets
    // use_joker_godfather when the godfather passes under his cover.
    std::string chk_player_mafia_estelam();
    void show_panel_nato_act_pl();
    void show_panel_suggestnato_act_pl();
    void add_act_button(const std::string& caption, bool identity, void (game_ctrl::*press)());

    // ---- the night's action rules (night/action_rules.cpp) ----
    void shot_mafia();
    void suggest_shot_mafia();
    void nato(const std::string& rol);
    void suggestnato(const std::string& rol);
    void joker();
    void suggest_joker();
    void mozakere();
    void gerogangir();
    void dr_lector();
    void kargah();
    void doctor();
    void negahban();
    void taktirandaz();
    void takavar();
    void guner_war();
    void guner_fake();
    bool chk_arested(const std::string& plname) const;
    void reverse_arested_action(const std::string& name_rol);
    bool chk_rol_is_mafia(const std::string& plname) const;
    // The review round's rules at the acting player's list: the arrest, then the gun notice.
    void review_turn_rules(const std::string& actor);
    // What every recorded action ends with: panel closed, next shown, list rebuilt.
    void act_recorded();

    // ---- the night's result, its log and the dawn (resolution/) ----
    void calculate_last_night();    // works out the night and shows its result (night_outcome.cpp)
    button btn_next_result_night{false, true};
    void put_all_action();          // the night's lines of the log (night_log.cpp)
    void after_night();             // the dawn: the result screen's next control (dawn.cpp)
    void clear_act_for_new_day();   // empties the night's choices
    label txt_remain_estelam;

    // ---- day guns (guns/day_guns.cpp) ----
    // A player handed a gun at night (have_gun_war, have_gun_fake) fires it
    // in the talk day, after his code; the counters fall when a gun is fired.
    void open_panel_gun();                              // btn_start_gun: the living seats as shooters
    void close_panel_gun();
    void choose_pl_use_gun(const std::string& namepl);  // a shooter: his code, then the targets
    void show_prompt_gun(const std::string& name);      // a target: the confirmation
    void exit_prompt_gun();                             // back to the targets
    void start_shooting();                              // the war gun first, else the training gun
    void shoot_gun_war(const std::string& namepl);      // out, unless the armour holds
    void shoot_gun_fake();                              // harms nobody
    void alert_after_gun(const std::string& plname, bool ismafia);  // the exit, with the side said openly
    panel panel_gun;
    label txt_hint_gun;                      // who is to be chosen: the shooter, then the target
    container<btn_gun_controller> content_gun;
    panel panel_alert_gun;                   // the confirmation of a shot
    label txt_prompt_gun;

    // ---- saving and resuming a running game (resume/) ----
    // Every step that may change a running game ends in after_step(): the game
    // is written under "game_saved" and flushed (skipped when nothing changed,
    // and while a player's private turn, a hold or a half-typed code is under
    // way, so a save always holds a turn at its start), and removed once the
    // game is over or dropped. The members it covers are listed in
    // core/saved_fields.inc.
    void after_step();
    void save_game_now();      // the app goes to the background or closes
    void offer_saved_game();   // start-up: home offers a saved running game
    void resume_saved_game();  // btn_resume_game
    void remove_saved_game();
    // A player holds the phone for something the others must not see: a role
    // shown, a night turn past its code, a gun holder past his code.
    bool private_turn_under_way() const;
    void copy_log_to_clipboard();  // the end screen's roles and log, as plain text
    std::string game_log_text() const;
    // A countdown resumed from the seconds it showed: its next step first, then as countdown() goes on.
    task resume_countdown(int64_t first_wait, int32_t seconds, label& shown, task_id& handle);
    static constexpr const char* saved_game_key = "game_saved";
    button btn_resume_game{false, true};
    std::string save_key;       // what was last written under saved_game_key, to skip a save that changes nothing
    bool save_written = false;  // a saved game is in the store now

    // ---- the store on a full or unwritable disk (core/shell.cpp) ----
    // Every write of the store goes through here. A failed write is said once
    // until a write succeeds again (the game goes on in memory, and the next
    // write tries again); a save the person asked for is always answered.
    bool flush_store(bool asked_for = false);
    // The save after a step: the store may write it behind the tap.
    bool flush_store_soon();
    bool store_failing = false;
};

}  // namespace ravi
