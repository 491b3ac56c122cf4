/*
 * Registers the game's controls in one flat table and runs a player's actions on them by name. An
 * entry's index is its handle, its height on screen and the value its children give as parent, so
 * the order of registration decides what covers what. An action looks up the name, checks the
 * kind, asks reach() whether the control can be touched now, runs the stored handler and ends in
 * step_done(). A refusal comes back as an outcome with its reason. The table points into the
 * controller, which must therefore outlive it.
 */
#include "ui/bindings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/invariants.h"

namespace ravi {

namespace {
// Joins several lambdas into one object whose call operator is picked by argument type. std::visit
// needs this to give each kind of control its own answer, and a kind without a matching lambda
// does not compile.
template <class... F> struct overloaded : F... { using F::operator()...; };
template <class... F> overloaded(F...) -> overloaded<F...>;

// Reads the control's own flag and nothing of its parents. Toggles, text inputs and containers are
// not asked for a flag and count as shown, so whether they can be seen depends on the panels that
// hold them.
bool shown_of(const control_ref& r) {
    return std::visit(overloaded{[](panel* p) { return p->shown; }, [](label* l) { return l->shown; },
                                 [](button* b) { return b->shown; }, [](image* i) { return i->shown; },
                                 [](fill_bar* f) { return f->shown; }, [](toggle*) { return true; },
                                 [](text_input*) { return true; }, [](container_base*) { return true; }},
                      r);
}
}  // namespace

// Builds the whole table. The handlers keep a reference to the controller and run later, from
// click(), press(), release(), set_text(), set_on() or tap(). A parent must be added before its
// children, since they need the index add() returned for it; -1 marks a control without a parent.
bindings::bindings(game_ctrl& g, services::components* sv) : g_(g) {
    using K = control_kind;
    // Registered bottom to top: what comes later lies over what came before.
    add("bg_img", &g.bg_img, K::image, -1);

    // In the order of main_panel::id.
    static const char* const main_names[main_panel::count] = {"panel_users", "panel_rols",  "panel_deal",
                                                              "panel_game",  "panel_spare", "panel_home"};
    // Turns a main panel's id into its index in the table. The two differ: bg_img already took
    // index 0, so the panel with id 0 sits at index 1.
    int mp[main_panel::count];
    for (int i = 0; i < main_panel::count; ++i)
        mp[i] = add(main_names[i], &g.list_panel[static_cast<size_t>(i)], K::panel, -1);

    // the roster
    add("inp_pl_name", &g.inp_pl_name, K::text_input, mp[main_panel::roster]);
    // Where plain() stands in place of a pointer, the controller's fields are not used for the
    // button, and whether it can be seen follows from its panel. The name field above has no
    // handler: the text is just stored, and it is this button that acts on it.
    add("btn_add_player", plain(), K::button, mp[main_panel::roster], [&g] { g.add_player(); });
    add("base_pl_name", &g.base_pl_name, K::container, mp[main_panel::roster]);
    add("btn_reset_pl", plain(), K::button, mp[main_panel::roster], [&g] { g.reset_pl(); });
    add("btn_save_players", plain(), K::button, mp[main_panel::roster], [&g] { g.save_players(); });
    add("btn_load_players", plain(), K::button, mp[main_panel::roster], [&g] { g.load_players(); });
    add("btn_home_users", plain(), K::button, mp[main_panel::roster], [&g] { g.go_home(); });

    // the role catalogue
    add("txt_name_rol", &g.txt_name_rol, K::label, mp[main_panel::roles]);
    // The rows of a container are not entries of this table. They are reached through tap() with a
    // row number, so the list can grow and shrink without touching the indexes.
    add("base_scroll_rol", &g.base_scroll_rol, K::container, mp[main_panel::roles]);
    add("btn_next_rol", plain(), K::button, mp[main_panel::roles], [&g] { g.next_rol(); });
    add("btn_prev_rol", plain(), K::button, mp[main_panel::roles], [&g] { g.prev_rol(); });
    add("btn_show_selected_rol", plain(), K::button, mp[main_panel::roles], [&g] { g.show_selected_rol(); });
    add("btn_reset_rol", plain(), K::button, mp[main_panel::roles], [&g] { g.reset_rol(); });
    add("btn_save_rols", plain(), K::button, mp[main_panel::roles], [&g] { g.save_rols(); });
    add("btn_load_rol", plain(), K::button, mp[main_panel::roles], [&g] { g.load_rol(); });
    add("btn_home_rols", plain(), K::button, mp[main_panel::roles], [&g] { g.go_home(); });

    // dealing by hand
    add("txt_name_pl", &g.txt_name_pl, K::label, mp[main_panel::deal_by_hand]);
    add("contnt_rol", &g.contnt_rol, K::container, mp[main_panel::deal_by_hand]);

    // home
    add("btn_open_users", plain(), K::button, mp[main_panel::home], [&g] { g.open_panel_users(); });
    add("btn_open_rol", plain(), K::button, mp[main_panel::home], [&g] { g.open_panel_rol(); });
    add("btn_new_game", plain(), K::button, mp[main_panel::home], [&g] { g.open_panel_set_rol_pl(); });
    // These two buttons point at the controller's own fields, so the game can hide or disable
    // them, and reach() then refuses a click.
    add("btn_open_game", &g.btn_open_game, K::button, mp[main_panel::home], [&g] { g.open_panel_game(); });
    add("btn_resume_game", &g.btn_resume_game, K::button, mp[main_panel::home], [&g] { g.resume_saved_game(); });
    add("btn_open_help", plain(), K::button, mp[main_panel::home], [&g] { g.open_panel_help(); });
    add("btn_open_shop", plain(), K::button, mp[main_panel::home], [&g] { g.open_panel_shop(); });

    // the game panel and the game's own panels over it
    add("txt_hint_game", &g.txt_hint_game, K::label, mp[main_panel::game]);
    add("content_night", &g.content_night, K::container, mp[main_panel::game]);
    // A hold control has two handlers, one for press() and one for release(). Both must be given,
    // because an empty function throws when it is called.
    add("btn_no_exit_vote", &g.btn_no_exit_vote, K::hold_button, mp[main_panel::game], [&g] { g.start_fiil_no_vote(); },
        [&g] { g.stop_fill(); });
    add("fill_no_vote", &g.fill_no_vote, K::fill_bar, mp[main_panel::game]);

    // The last argument makes the panel blocking. While it is visible, controls registered before
    // it, such as content_night, cannot be touched, while its own children come later and stay in
    // reach.
    const int talk = add("panel_talk", &g.panel_talk, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_name_pl_talk", &g.txt_name_pl_talk, K::label, talk);
    add("txt_timer_talk", &g.txt_timer_talk, K::label, talk);
    add("txt_timer_chalesh", &g.txt_timer_chalesh, K::label, talk);
    add("btn_talk", &g.btn_talk, K::button, talk, [&g] { g.start_talk(); });
    add("btn_chalesh", &g.btn_chalesh, K::button, talk, [&g] { g.start_chalesh(); });
    add("btn_next_talk", &g.btn_next_talk, K::button, talk, [&g] { g.next_talk(); });
    add("btn_start_gun", &g.btn_start_gun, K::button, talk, [&g] { g.open_panel_gun(); });

    const int reveal = add("panel_show_rol", &g.panel_show_rol, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_hint_rol", &g.txt_hint_rol, K::label, reveal);
    add("btn_show_rol", &g.btn_show_rol, K::button, reveal, [&g] { g.show_rol(); });
    // A panel inside the reveal panel, not blocking, that lets picture and texts be hidden
    // together. The button for the next role hangs on the outer panel, so it does not vanish with
    // the card.
    const int card = add("base_image_rol", &g.base_image_rol, K::panel, reveal);
    add("img_rol", &g.img_rol, K::image, card);
    add("txt_rol", &g.txt_rol, K::label, card);
    add("txt_mafai_friends", &g.txt_mafai_friends, K::label, card);
    add("btn_show_nextrol", &g.btn_show_nextrol, K::button, reveal, [&g] { g.show_next_rol(); });

    const int night = add("panel_act_night", &g.panel_act_night, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_name_rol_act", &g.txt_name_rol_act, K::label, night);
    // The night round: whose turn, the show-my-action control, the target list, the next control.
    add("txt_name_pl_act_night", &g.txt_name_pl_act_night, K::label, night);
    add("btn_show_myact_night", &g.btn_show_myact_night, K::button, night, [&g] { g.show_my_act(0); });
    // A plain panel around the list, so that hiding it hides the list as well: a container has no
    // flag that visible() would look at.
    const int targets = add("base_scroll_act_night", &g.base_scroll_act_night, K::panel, night);
    add("content_act_night", &g.content_act_night, K::container, targets);
    add("btn_next_act_night", &g.btn_next_act_night, K::button, night, [&g] { g.next_pl_act_night(); });
    // The night's result: on to the day, and the city's status inquiry.
    add("txt_remain_estelam", &g.txt_remain_estelam, K::label, night);
    add("btn_next_result_night", &g.btn_next_result_night, K::button, night, [&g] { g.after_night(); });
    add("btn_show_status_city", &g.btn_show_status_city, K::button, night, [&g] { g.show_status_city(); });
    // The action panel is a sheet of the night screen: the list and the next
    // control stay in reach while it is open, since a refused action leaves it
    // open and lets the turn end all the same.
    const int acts = add("panel_pl_act_night", &g.panel_pl_act_night, K::panel, night);
    add("txt_hint_select_pl_for_act", &g.txt_hint_select_pl_for_act, K::label, acts);
    add("content_pl_act_night", &g.content_pl_act_night, K::container, acts);

    // Registered after the talk, reveal and night panels, so it covers them all while it is open.
    const int prompt = add("panel_prompt_vote", &g.panel_prompt_vote, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_prompt_vote", &g.txt_prompt_vote, K::label, prompt);
    add("btn_vote_yes", plain(), K::button, prompt, [&g] { g.vote_for_exit(); });
    add("btn_vote_no", plain(), K::button, prompt, [&g] { g.exit_prompt_vote_exit(); });

    // The day guns: the shooters, then the targets, and the confirmation over them.
    const int gun = add("panel_gun", &g.panel_gun, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_hint_gun", &g.txt_hint_gun, K::label, gun);
    add("content_gun", &g.content_gun, K::container, gun);
    add("btn_close_gun", plain(), K::button, gun, [&g] { g.close_panel_gun(); });
    // A sibling of panel_gun and not its child. Being registered later and blocking, it stops taps
    // on the gun list and on btn_close_gun until it is answered, while the list below can stay
    // visible.
    const int gun_prompt = add("panel_alert_gun", &g.panel_alert_gun, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_prompt_gun", &g.txt_prompt_gun, K::label, gun_prompt);
    add("btn_gun_yes", plain(), K::button, gun_prompt, [&g] { g.start_shooting(); });
    add("btn_gun_no", plain(), K::button, gun_prompt, [&g] { g.exit_prompt_gun(); });

    // The last-move card: the card (back, then drawn) and the draw control, or the target list.
    const int lastcard = add("panel_lastcard", &g.panel_lastcard, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_hint_last_card", &g.txt_hint_last_card, K::label, lastcard);
    // The card face and the target list are two separate panels on this one, each with its own
    // flag, so the controller can show one without the other.
    const int card_face = add("base_obj_last_card", &g.base_obj_last_card, K::panel, lastcard);
    add("img_last_card", &g.img_last_card, K::image, card_face);
    add("txt_name_last_card", &g.txt_name_last_card, K::label, card_face);
    add("btn_choose_rndm_lastcard", &g.btn_choose_rndm_lastcard, K::button, lastcard,
        [&g] { g.show_random_last_card(); });
    const int card_targets = add("base_scrol_last_card", &g.base_scrol_last_card, K::panel, lastcard);
    add("content_scroll_last_card", &g.content_scroll_last_card, K::container, card_targets);

    const int end = add("panel_game_end", &g.panel_game_end, K::panel, mp[main_panel::game], {}, {}, true);
    add("txt_result_game", &g.txt_result_game, K::label, end);
    add("content_all_act", &g.content_all_act, K::container, end);
    // Leads to the same call as btn_new_game on the home panel.
    add("btn_end_new_game", plain(), K::button, end, [&g] { g.open_panel_set_rol_pl(); });
    add("btn_end_home", plain(), K::button, end, [&g] { g.close_panel_game_end(); });
    add("btn_copy_log", plain(), K::button, end, [&g] { g.copy_log_to_clipboard(); });
    // The game panel's header lies over the game's own panels: home is always in reach.
    add("btn_home_game", plain(), K::button, mp[main_panel::game], [&g] { g.go_home(); });

    // Panels over every main panel.
    const int opt = add("panel_option", &g.panel_option, K::panel, -1, {}, {}, true);
    add("toggle_automatic_rol", &g.toggle_automatic_rol, K::toggle, opt, [&g] { g.change_automatic_rol(); });
    add("toggle_lastcard", &g.toggle_lastcard, K::toggle, opt, [&g] { g.save_option_toggles(); });
    add("toggle_plpass", &g.toggle_plpass, K::toggle, opt, [&g] { g.save_option_toggles(); });
    add("toggle_taktirandaz", &g.toggle_taktirandaz, K::toggle, opt, [&g] { g.save_option_toggles(); });
    add("toggle_bgsound", &g.toggle_bgsound, K::toggle, opt, [&g] { g.change_snd_status(); });
    // The handlers of the text inputs here run after set_text() has stored the new text, and they
    // run even when the text is the same as before.
    add("inp_godfather", &g.inp_godfather, K::text_input, opt, [&g] { g.chk_numberinp_correct(); });
    add("inp_ammo_taktirandaz", &g.inp_ammo_taktirandaz, K::text_input, opt,
        [&g] { g.chk_numberinp_correct_takavar(); });
    add("inp_secend_for_talk", &g.inp_secend_for_talk, K::text_input, opt, [&g] { g.chk_numberinp_correct_talk(); });
    add("inp_secend_for_chalesh", &g.inp_secend_for_chalesh, K::text_input, opt,
        [&g] { g.chk_numberinp_correct_chalesh(); });
    add("btn_start_new_game", plain(), K::button, opt, [&g] { g.start_new_game(); });
    add("btn_close_option", plain(), K::button, opt, [&g] { g.close_panel_option(); });

    const int run = add("panel_alert_game", &g.panel_alert_game, K::panel, -1, {}, {}, true);
    add("fill_startnew_game", &g.fill_startnew_game, K::fill_bar, run);
    // Starting over takes a hold and not a click: press() calls the first handler and release()
    // the second.
    add("btn_startnew_game", plain(), K::hold_button, run, [&g] { g.start_fiil_newgame(); },
        [&g] { g.stop_fill_newgame(); });
    add("btn_close_alert_game", plain(), K::button, run, [&g] { g.close_panel_alert_game_run(); });

    const int help = add("panel_help", &g.panel_help, K::panel, -1, {}, {}, true);
    add("btn_close_help", plain(), K::button, help, [&g] { g.close_panel_help(); });

    const int shop = add("panel_shop", &g.panel_shop, K::panel, -1, {}, {}, true);
    add("btn_close_shop", plain(), K::button, shop, [&g] { g.close_panel_shop(); });

    // The code panel lies over everything and takes all touches.
    const int pass = add("panel_pass", &g.panel_pass, K::panel, -1, {}, {}, true);
    add("txt_namepl_pass", &g.txt_namepl_pass, K::label, pass);
    add("txt_pass", &g.txt_pass, K::label, pass);
    for (int d = 0; d <= 9; ++d)
        add("btn_pass_" + std::to_string(d), plain(), K::button, pass, [&g, d] { g.type_pass(d); });
    add("btn_del_pass", plain(), K::button, pass, [&g] { g.del_type_pass(); });
    add("btn_save_pass", &g.btn_save_pass, K::button, pass, [&g] { g.saving_pass(); });
    add("btn_enter_pass", &g.btn_enter_pass, K::button, pass, [&g] { g.chking_pass(); });
    add("btn_cancel_pass", &g.btn_cancel_pass, K::button, pass, [&g] { g.cancel_new_pl_pass(); });

    // Alerts sit on top and never block.
    add("alerts", &g.alerts, K::container, -1);

    // The service components lie over the game.
    if (sv) add_services(*sv);
}

// Appends an entry and returns its index. Entries must not be removed or reordered afterwards,
// because parents, blocking_ and by_name_ all refer to them by position. Names have to be unique:
// a second control with the same name would take over the lookup of the first.
int bindings::add(std::string name, control_ref ref, control_kind kind, int parent, std::function<void()> action,
                  std::function<void()> release, bool blocks) {
    const int i = static_cast<int>(entries_.size());
    // Must come before the name is moved into the entry below, which leaves it without its text.
    by_name_[name] = i;
    if (blocks) blocking_.push_back(i);
    entries_.push_back({std::move(name), ref, kind, parent, blocks, std::move(action), std::move(release)});
    return i;
}

const control_entry* bindings::find(std::string_view name) const {
    const int i = index_of(name);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

// Returns -1 for an unknown name, which reach() turns into a refusal. Other callers must test for
// it before they use it as an index.
int bindings::index_of(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? -1 : it->second;
}

bool bindings::visible(int i) const {
    // Walks from the control up to its top panel, and one hidden link is enough to hide it.
    // btn_talk needs its own flag, panel_talk and panel_game. The loop ends because a parent has a
    // smaller index than its child.
    for (int k = i; k >= 0; k = entries_[static_cast<size_t>(k)].parent)
        if (!shown_of(entries_[static_cast<size_t>(k)].ref)) return false;
    return true;
}

// The one place that decides whether a control can be touched. The order of the tests decides
// which reason is given: unknown, hidden, not interactable, covered.
outcome bindings::reach(int i) const {
    if (i < 0) return outcome::refused("unknown control");
    const auto& e = entries_[static_cast<size_t>(i)];
    if (!visible(i)) return outcome::refused("control is hidden: " + e.name);
    // Hold controls are buttons by type as well, so this test covers them too.
    if (auto* b = std::get_if<button*>(&e.ref); b && !(*b)->interactable)
        return outcome::refused("control is not interactable: " + e.name);
    // Only blocking panels that come later can cover a control. With panel_talk and panel_option
    // both visible, btn_talk lies under panel_option, while the children of panel_option pass
    // because their indexes are higher.
    for (int j : blocking_)
        if (j > i && visible(j)) return outcome::refused(e.name + " lies under " + entries_[static_cast<size_t>(j)].name);
    return outcome::done();
}

// Every successful action ends here, after its handler has run. The invariants are checked last,
// so they see the state after the controller has finished the step.
void bindings::step_done() {
    // The step is over: a running game is saved as it now stands.
    g_.after_step();
    check_invariants();
}

// Starts at the parent, so a control does not count as holding itself.
bool bindings::holds(int outer, int inner) const {
    for (int k = entries_[static_cast<size_t>(inner)].parent; k >= 0; k = entries_[static_cast<size_t>(k)].parent)
        if (k == outer) return true;
    return false;
}

// Unlike the test in reach(), a blocking panel inside the control does not count. panel_game holds
// panel_talk, so an open panel_talk does not cover panel_game, but an open panel_option does.
bool bindings::covered(int i) const {
    for (int j : blocking_)
        if (j > i && visible(j) && !holds(i, j)) return true;
    return false;
}

void bindings::check_invariants() const {
#ifdef RAVI_CHECK_INVARIANTS
    // Debug builds stop at the first action that leaves the game inconsistent.
    const auto broken = broken_invariants(g_);
    if (broken.empty()) return;
    // All broken rules are printed before the program stops, not just the first.
    for (const auto& b : broken) std::fprintf(stderr, "invariant broken: %s\n", b.c_str());
    std::abort();
#endif
}

bool bindings::reachable(int i) const { return reach(i).ok(); }

outcome bindings::click(std::string_view name) {
    const int i = index_of(name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(name));
    const auto& e = entries_[static_cast<size_t>(i)];
    if (e.kind != control_kind::button) return outcome::refused("not a button: " + e.name);
    if (auto r = reach(i); !r) return r;
    if (!e.action) return outcome::refused("button does nothing yet: " + e.name);
    // The handler is called through a copy, which stays valid even if the table entry were to
    // change while it runs. The other actions do the same.
    auto act = e.action;
    act();
    step_done();
    return outcome::done();
}

// Starts a hold; release() is the call that ends it. What happens while the control is held is up
// to the controller, since this returns right after the handler.
outcome bindings::press(std::string_view name) {
    const int i = index_of(name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(name));
    const auto& e = entries_[static_cast<size_t>(i)];
    if (e.kind != control_kind::hold_button) return outcome::refused("not a hold control: " + e.name);
    if (auto r = reach(i); !r) return r;
    auto act = e.action;
    act();
    step_done();
    return outcome::done();
}

outcome bindings::release(std::string_view name) {
    const int i = index_of(name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(name));
    const auto& e = entries_[static_cast<size_t>(i)];
    if (e.kind != control_kind::hold_button) return outcome::refused("not a hold control: " + e.name);
    // A finger lifted from a control that has just been hidden still ends the hold.
    if (!visible(i) && e.release) {
        auto rel = e.release;
        rel();
        step_done();
        return outcome::done();
    }
    if (auto r = reach(i); !r) return r;
    auto rel = e.release;
    rel();
    step_done();
    return outcome::done();
}

outcome bindings::set_text(std::string_view name, const std::string& text) {
    const int i = index_of(name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(name));
    const auto& e = entries_[static_cast<size_t>(i)];
    // The test goes by the type of the control and not by its kind, since the pointer is needed
    // right after.
    auto* inp = std::get_if<text_input*>(&e.ref);
    if (!inp) return outcome::refused("not a text input: " + e.name);
    if (auto r = reach(i); !r) return r;
    (*inp)->text = text;
    // An input without a handler, such as inp_pl_name, is complete once the text is stored.
    if (e.action) {
        auto act = e.action;
        act();
    }
    step_done();
    return outcome::done();
}

outcome bindings::set_on(std::string_view name, bool on) {
    const int i = index_of(name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(name));
    const auto& e = entries_[static_cast<size_t>(i)];
    auto* t = std::get_if<toggle*>(&e.ref);
    if (!t) return outcome::refused("not a toggle: " + e.name);
    if (auto r = reach(i); !r) return r;
    // Compared before the new value is written, as afterwards the two would be equal. Setting a
    // toggle that is on to on again is accepted and still counts as a step, but its handler does
    // not run.
    const bool changed = (*t)->on != on;
    (*t)->on = on;
    if (changed && e.action) {  // a toggle's handler runs on a change only
        auto act = e.action;
        act();
    }
    step_done();
    return outcome::done();
}

outcome bindings::tap(std::string_view container_name, size_t row, std::string_view op) {
    const int i = index_of(container_name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(container_name));
    const auto& e = entries_[static_cast<size_t>(i)];
    auto* c = std::get_if<container_base*>(&e.ref);
    if (!c) return outcome::refused("not a list container: " + e.name);
    if (auto r = reach(i); !r) return r;
    // Rows count from 0, so in a list of three the last valid row is 2 and an empty list refuses
    // every row.
    if (row >= (*c)->size()) return outcome::refused("no row " + std::to_string(row) + " in " + e.name);
    const auto ops = (*c)->row_ops(row);
    // The operation must be one the row offers right now. The empty string is an operation like
    // any other here, the one a plain tap uses.
    if (std::find(ops.begin(), ops.end(), op) == ops.end())
        return outcome::refused("row of " + e.name + " has no operation '" + std::string(op) + "'");
    if (!(*c)->invoke(row, op))
        return outcome::refused("row of " + e.name + " has no operation '" + std::string(op) + "'");
    step_done();
    return outcome::done();
}

// Finds the row by what it shows and leaves the rest to tap(), including the test of whether the
// list is in reach. If several rows read the same, the first one is taken.
outcome bindings::tap_text(std::string_view container_name, const std::string& text, std::string_view op) {
    const int i = index_of(container_name);
    if (i < 0) return outcome::refused("unknown control: " + std::string(container_name));
    auto* c = std::get_if<container_base*>(&entries_[static_cast<size_t>(i)].ref);
    if (!c) return outcome::refused("not a list container: " + std::string(container_name));
    for (size_t r = 0; r < (*c)->size(); ++r) {
        if ((*c)->row_caption(r) == text) return tap(container_name, r, op);
        // A row whose caption reads differently can still be found by the "name" in its JSON. The
        // type is tested first, so a row without such a string is passed over.
        const auto j = (*c)->row_json(r);
        if (j.contains("name") && j["name"].is_string() && j["name"] == text) return tap(container_name, r, op);
    }
    return outcome::refused("no row reads '" + text + "' in " + std::string(container_name));
}

// Takes the alert by its position in the list and does not ask reach(). Positions move up once an
// alert is gone, so a caller closing several has to start from the last one or look again.
outcome bindings::close_alert(size_t position) {
    if (position >= g_.alerts.size()) return outcome::refused("no alert at " + std::to_string(position));
    g_.alerts.invoke(position, "close_alert");
    step_done();
    return outcome::done();
}

// Lists what could be done now, in the form of the commands ravi-shot reads. A "set" entry names
// the control alone, and the caller has to add "text" or "on". The end of a hold is not listed.
nlohmann::json bindings::touchable() const {
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const auto& e = entries_[i];
        // These kinds can pass reach() but have nothing to touch, so they are left out before the
        // test.
        if (e.kind == control_kind::panel || e.kind == control_kind::label || e.kind == control_kind::image ||
            e.kind == control_kind::fill_bar)
            continue;
        if (!reachable(static_cast<int>(i))) continue;
        switch (e.kind) {
            case control_kind::button:
                // Matches click(), which refuses a button without a handler.
                if (e.action) out.push_back({{"click", e.name}});
                break;
            case control_kind::hold_button: out.push_back({{"press", e.name}}); break;
            case control_kind::toggle:
            case control_kind::text_input: out.push_back({{"set", e.name}}); break;
            case control_kind::container: {
                auto* c = std::get<container_base*>(e.ref);
                for (size_t r = 0; r < c->size(); ++r) {
                    // Alerts are closed by position through a command of their own, so their row
                    // operations are not listed.
                    if (e.name == "alerts") {
                        out.push_back({{"close_alert", r}});
                        continue;
                    }
                    // One command for each operation of the row: a row with two operations gives
                    // two entries with the same row number.
                    for (auto op : c->row_ops(r)) {
                        nlohmann::json cmd = {{"tap", e.name}, {"row", r}};
                        if (!op.empty()) cmd["op"] = std::string(op);
                        out.push_back(cmd);
                    }
                }
                break;
            }
            default: break;
        }
    }
    return out;
}

// The index must be valid; ravi-shot makes sure by asking index_of() first. "shown" is the
// control's own flag, so a button in a closed panel can still read true here. Kinds without such a
// flag do not report one.
nlohmann::json bindings::dump_control(int i) const {
    const auto& e = entries_[static_cast<size_t>(i)];
    return std::visit(
        overloaded{[](panel* p) { return nlohmann::json{{"shown", p->shown}}; },
                   [](label* l) { return nlohmann::json{{"text", l->text}, {"shown", l->shown}}; },
                   [](button* b) { return nlohmann::json{{"shown", b->shown}, {"interactable", b->interactable}}; },
                   [](image* im) { return nlohmann::json{{"shown", im->shown}, {"pic", im->pic}}; },
                   [](fill_bar* f) { return nlohmann::json{{"shown", f->shown}, {"pic", f->pic}, {"fill", f->fill}}; },
                   [](toggle* t) { return nlohmann::json{{"on", t->on}}; },
                   [](text_input* t) { return nlohmann::json{{"text", t->text}}; },
                   [](container_base* c) {
                       nlohmann::json rows = nlohmann::json::array();
                       for (size_t r = 0; r < c->size(); ++r) rows.push_back(c->row_json(r));
                       return nlohmann::json{{"rows", rows}};
                   }},
        e.ref);
}

// Gives the id of the main panel, not its index in the table. If more than one is shown, the
// lowest id is returned, and -1 means none is.
int bindings::shown_panel() const {
    for (int i = 0; i < main_panel::count; ++i)
        if (g_.list_panel[static_cast<size_t>(i)].shown) return i;
    return -1;
}

}  // namespace ravi
