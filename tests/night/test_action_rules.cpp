/*
 * Plays night actions through the list and the panel and checks what lands in the night's record:
 * refused and accepted actions, the role guess, arrests, and what the review withdraws or
 * announces. The tests reach that record through n(), a reference into the live game. Review tests
 * keep one order: a whole round is played first, then fields are set, then show_list() is called,
 * because building the list is what applies the withdrawal and the gun notice. The second fixture
 * repeats the delicate cases with roles in second place of a merged seat.
 */
#include <functional>

#include "night/night_round_fixture.h"
#include "tools/ravi-drive/records_json.h"

namespace ravi::test {
namespace {

const char* const msg_arrested = "شما گروگان گرفته شده اید!";
const char* const msg_gun_notice =
    "تفنگدار به شما یک تفنگ داده که فقط در فردا و در روز و زمان صحبت میتوانید استفاده کنید!";

struct action_rules : night_round_fixture {
    // Name i here sits in seat i of the deal in SetUp. It is a member because one test deals again
    // with it and another compares the length of the target list with it.
    const std::vector<std::string> table{"gf", "joker", "taker", "lektor", "doc", "det",
                                         "guard", "sniper", "gun", "cit", "cit2"};
    void SetUp() override {
        night_round_fixture::SetUp();
        deal(table, {seat({godfather}), seat({joker}), seat({gerogangir}), seat({dr_lektor}), seat({doctor}),
                     seat({kargah}), seat({negahban}), seat({taktirandaz}), seat({gunner}), seat({citizen1}),
                     seat({citizen2})});
        arm();
        // On the first night the sniper would have no shot, and the tests that press his button
        // would not find it.
        g.all_act_night_ctrl.is_first_night = false;
    }
    night_controller& n() { return g.all_act_night_ctrl; }
    // The review round, at the turn of `pl`.
    void review_turn(const std::string& pl) {
        // The round starts with `pl` himself, so after mx_pl_talk turns the review opens on him
        // and nobody else's review turn has to be played.
        night_from(pl);
        for (int32_t i = g.mx_pl_talk; i > 0; --i) {
            g.fake_act();
            g.next_pl_act_night();
        }
        ASSERT_EQ(g.nm_night, phase::night_review);
        ASSERT_EQ(g.current_player(), pl);
        g.alerts.clear();
    }
};

// Every refusal: its message, the record unchanged, and what stays open.
TEST_F(action_rules, every_refusal_shows_its_message_changes_nothing_and_leaves_what_the_rule_says) {
    struct refusal {
        const char* actor;
        // Sets what earlier nights left behind, such as last night's target or a spent self-save;
        // it runs after the deal and before the turn begins.
        std::function<void(night_controller&)> memory;
        const char* target;
        const char* button;
        const char* message;
        // The refusals fall into groups. Joker and hostage-taker keep the panel open and the next
        // button shown; the guard does too, but his list is rebuilt. The two self-saves close the
        // panel and rebuild the list. Detective, sniper and gunman aiming at themselves keep the
        // panel open with the next button hidden.
        bool panel_open, next_shown, list_rebuilt;
    };
    const refusal cases[] = {
        {"joker", [](night_controller& m) { m.last_jokered = "cit"; }, "cit", "جوکری",
         "نمیشه یک نفر رو دو شب پشت هم جوکری کنی", true, true, false},
        // The mate test comes before last night's hostage.
        {"taker", [](night_controller& m) { m.last_arest = "lektor"; }, "lektor", "گروگانگیری",
         "نمیشه یارای خودت رو گروگان بگیری!!!", true, true, false},
        {"taker", [](night_controller& m) { m.last_arest = "doc"; }, "doc", "گروگانگیری",
         "نمیشه یک نفر رو دو شب پشت هم گروگان بگیری", true, true, false},
        {"guard", [](night_controller& m) { m.last_protected_by_negahban = "det"; }, "det", "نگهبانی",
         "نمیشه یک نفر رو دو شب پشت هم نگهبانی کنی", true, true, true},
        {"lektor", [](night_controller& m) { m.dr_lector_save_self = true; }, "lektor", "نجات مافیا",
         "فقط یکبار میتونی خودت رو نجات بدی", false, true, true},
        {"doc", [](night_controller& m) { m.dr_save_self = true; }, "doc", "نجات",
         "فقط یکبار میتونی خودت رو نجات بدی", false, true, true},
        {"det", [](night_controller&) {}, "det", "استعلام", "کدوم کارگاه احمقی استعلام خودش رو میگیره؟", true,
         false, false},
        {"sniper", [](night_controller&) {}, "sniper", "شلیک", "خودکشی ممنوع، با 112 تماس بگیرید", true, false,
         false},
        {"gun", [](night_controller&) {}, "gun", "تفنگ جنگی", "تفنگدار نمیتونه به خودش تفنگ جنگی بده", true, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.actor) + " " + c.button);
        deal(table, g.all_rols_game);
        arm();
        n().is_first_night = false;
        c.memory(n());
        night_from(c.actor);
        show_list();
        tap_target(c.target);
        // Taken after the tap, so what the tap itself writes is not held against the refusal. The
        // record is compared whole as JSON, so a change to a field this test does not name would
        // show too.
        const auto before = drive::value_json(n());
        const auto rows_before = g.content_act_night.version;
        const auto buttons_before = captions();
        press(c.button);
        EXPECT_EQ(drive::value_json(n()), before);
        EXPECT_EQ(alert_texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(g.panel_pl_act_night.shown, c.panel_open);
        EXPECT_EQ(g.btn_next_act_night.shown, c.next_shown);
        EXPECT_EQ(g.content_act_night.version != rows_before, c.list_rebuilt);
        // A rebuild of the list empties the panel of its buttons; without one they stay.
        EXPECT_EQ(captions(), c.list_rebuilt ? std::vector<std::string>{} : buttons_before);
    }
}

TEST_F(action_rules, a_refused_action_leaves_the_earlier_choice_of_the_night_standing) {
    n().dr_save_self = true;
    night_from("doc");
    act("cit", "نجات");
    EXPECT_EQ(n().save_by_doctor, "cit");
    // "cit" was saved first; the refused self-save must neither overwrite nor clear that choice,
    // or a wrong tap would cost him his protection.
    act("doc", "نجات");
    EXPECT_EQ(n().save_by_doctor, "cit");
    EXPECT_TRUE(g.btn_next_act_night.shown);
}

TEST_F(action_rules, every_action_records_the_tapped_player_and_the_last_one_counts) {
    struct record {
        const char* actor;
        const char* button;
        std::string night_controller::*field;
    };
    const record cases[] = {
        {"gf", "شلیک", &night_controller::shot_mafia},
        {"joker", "پیشنهاد شلیک", &night_controller::suggest_shot},
        {"joker", "جوکری", &night_controller::joker_mafia},
        {"taker", "گروگانگیری", &night_controller::arest_mafia},
        {"lektor", "نجات مافیا", &night_controller::save_by_dr_lector_mafia},
        {"det", "استعلام", &night_controller::research_by_kargah},
        {"doc", "نجات", &night_controller::save_by_doctor},
        {"guard", "نگهبانی", &night_controller::protected_by_negahban},
        {"sniper", "شلیک", &night_controller::shot_by_taktirandaz},
        {"gun", "تفنگ جنگی", &night_controller::have_gun_war},
        {"gun", "تفنگ مشقی", &night_controller::have_gun_fake},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.actor) + " " + c.button);
        night_from(c.actor);
        act("cit", c.button);
        EXPECT_EQ(n().*c.field, "cit");
        EXPECT_FALSE(g.panel_pl_act_night.shown);
        EXPECT_TRUE(g.btn_next_act_night.shown);
        // The list the player sees after acting is rebuilt and reads the same names.
        EXPECT_EQ(rows().size(), table.size());
        // The second press works although arm() gave one shot and one gun of each kind, so
        // choosing does not spend them at once: at 0 the sniper's and the war gun's buttons would
        // be gone.
        act("cit2", c.button);
        EXPECT_EQ(n().*c.field, "cit2");
        EXPECT_TRUE(g.alerts.rows.empty());
    }
}

TEST_F(action_rules, self_saves_once_the_training_gun_to_himself_and_the_guard_on_alternate_nights) {
    night_from("doc");
    act("doc", "نجات");  // the first save of himself is accepted
    EXPECT_EQ(n().save_by_doctor, "doc");
    night_from("lektor");
    act("lektor", "نجات مافیا");
    EXPECT_EQ(n().save_by_dr_lector_mafia, "lektor");
    night_from("gun");
    act("gun", "تفنگ مشقی");
    EXPECT_EQ(n().have_gun_fake, "gun");
    n().last_protected_by_negahban = "det";  // protected the night before last
    night_from("guard");
    act("doc", "نگهبانی");
    EXPECT_EQ(n().protected_by_negahban, "doc");
    EXPECT_TRUE(g.alerts.rows.empty());
}

TEST_F(action_rules, the_role_guess_and_its_suggestion_record_player_and_role) {
    // The table deals no NATO, and without a living one neither the guess nor its suggestion is
    // offered. Merged into the godfather's seat, the role gives one player both buttons.
    g.seat_of("gf")->all_rols.push_back(catalogue_roles()[nato]);  // a NATO in the game, merged with him
    night_from("gf");
    show_list();
    tap_target("det");
    press("ناتویی");
    press("کارگاه");
    EXPECT_EQ(n().nato_mafia, "det");
    EXPECT_EQ(n().rol_for_nato_mafia, "کارگاه");
    show_list();
    tap_target("doc");
    press("پیشنهاد ناتویی");
    press("دکتر");
    EXPECT_EQ(n().suggest_nato, "doc");
    EXPECT_EQ(n().suggested_rol_nato, "دکتر");
    EXPECT_EQ(n().nato_mafia, "det");
}

TEST_F(action_rules, chk_arested_by_handcuffs_or_as_an_unprotected_hostage) {
    struct row {
        const char* dastband;
        const char* hostage;
        const char* protected_;
        const char* asked;
        bool arrested;
    };
    // Handcuffs win over the guard. A hostage is free when the guard chose him or the
    // hostage-taker: "det" is not arrested with "taker" protected, but he is with "cit" protected.
    // While "det" is held, "doc" stays free.
    const row rows[] = {
        {"doc", "", "", "doc", true},
        {"doc", "", "doc", "doc", true},  // the guard does not take handcuffs off
        {"", "det", "", "det", true},
        {"", "det", "det", "det", false},
        {"", "det", "taker", "det", false},
        {"", "det", "cit", "det", true},
        {"", "det", "", "doc", false},
        {"", "", "", "", false},  // nobody is nobody's hostage
        {"", "", "cit", "", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.dastband) + "/" + r.hostage + "/" + r.protected_ + "/" + r.asked);
        n().player_dastband = r.dastband;
        n().arest_mafia = r.hostage;
        n().protected_by_negahban = r.protected_;
        EXPECT_EQ(g.chk_arested(r.asked), r.arrested);
    }
}

TEST_F(action_rules, the_withdrawal_empties_exactly_the_fields_the_role_writes) {
    struct row {
        const char* name_rol;
        std::vector<std::string night_controller::*> emptied;
    };
    using N = night_controller;
    // The watch list for side effects: a field missing here could be emptied by mistake without
    // the test noticing.
    const std::vector<std::string N::*> all{&N::shot_mafia, &N::nato_mafia, &N::rol_for_nato_mafia,
                                            &N::mozakere_mafia, &N::arest_mafia, &N::joker_mafia,
                                            &N::save_by_dr_lector_mafia, &N::research_by_kargah,
                                            &N::shot_by_taktirandaz, &N::shot_by_takavar,
                                            &N::protected_by_negahban, &N::save_by_doctor, &N::have_gun_war,
                                            &N::have_gun_fake, &N::suggest_shot, &N::suggest_joker,
                                            &N::suggest_nato, &N::suggested_rol_nato};
    // The rows pin down what stays as well: "nato" empties nato_mafia while rol_for_nato_mafia
    // keeps its "x", and the godfather's row empties nothing, so the mafia's shot stands.
    const row rows[] = {
        {"goodman", {&N::mozakere_mafia}},
        {"nato", {&N::nato_mafia}},
        {"joker", {&N::joker_mafia}},
        {"gerogangir", {&N::arest_mafia}},
        {"dr lektor", {&N::save_by_dr_lector_mafia}},
        {"kargah", {&N::research_by_kargah}},
        {"doctor", {&N::save_by_doctor}},
        {"negahban", {&N::protected_by_negahban}},
        {"taktirandaz", {&N::shot_by_taktirandaz}},
        {"takavar", {&N::shot_by_takavar}},
        {"gunner", {&N::have_gun_war, &N::have_gun_fake}},
        {"godfather", {}},
        {"simplemafia2", {}},
        {"citizen3", {}},
        {"zerehpoosh", {}},
        {"", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name_rol);
        // Filled with the same mark before each role, so an emptied field can be told from one
        // that was empty from the start.
        for (auto f : all) n().*f = "x";
        g.reverse_arested_action(r.name_rol);
        for (auto f : all) {
            const bool emptied = std::find(r.emptied.begin(), r.emptied.end(), f) != r.emptied.end();
            EXPECT_EQ(n().*f, emptied ? "" : "x");
        }
    }
}

TEST_F(action_rules, in_the_review_an_unprotected_hostage_loses_his_actions_at_his_own_turn) {
    review_turn("lektor");
    n().arest_mafia = "lektor";
    n().save_by_dr_lector_mafia = "gf";
    n().shot_mafia = "cit";
    n().suggest_shot = "doc";
    show_list();
    EXPECT_EQ(n().save_by_dr_lector_mafia, "");
    // The withdrawal goes by his own role, so the mafia's common shot and the suggestion outlive
    // his arrest.
    EXPECT_EQ(n().shot_mafia, "cit");
    EXPECT_EQ(n().suggest_shot, "doc");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{msg_arrested}));
    // Every rebuild of the list applies the rule again: the list, then the list after the save.
    act("gf", "نجات مافیا");
    // The press did record "gf", and the rebuild right after it emptied the field. The alerts
    // count the builds: one from the first show_list() and two inside act().
    EXPECT_EQ(n().save_by_dr_lector_mafia, "");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{msg_arrested, msg_arrested, msg_arrested}));
}

TEST_F(action_rules, in_the_review_the_guard_keeps_the_hostage_his_actions) {
    for (const char* guarded : {"doc", "taker"}) {
        SCOPED_TRACE(guarded);
        review_turn("doc");
        n().arest_mafia = "doc";
        n().protected_by_negahban = guarded;
        n().save_by_doctor = "cit";
        show_list();
        EXPECT_EQ(n().save_by_doctor, "cit");
        EXPECT_TRUE(g.alerts.rows.empty());
    }
}

TEST_F(action_rules, in_the_review_a_handcuffed_player_loses_his_actions_with_the_same_words) {
    review_turn("det");
    n().player_dastband = "det";
    n().research_by_kargah = "gf";
    show_list();
    EXPECT_EQ(n().research_by_kargah, "");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{msg_arrested}));
    tap_target("gf");  // nothing left to answer
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{msg_arrested, "اقدامات شب شما محدود شده است"}));
}

TEST_F(action_rules, in_the_review_a_gun_holder_is_told_unless_the_gunman_is_an_unprotected_hostage) {
    struct row {
        const char* war;
        const char* training;
        const char* hostage;
        const char* protected_;
        bool told;
    };
    // The holder under test is "cit", at his own turn. A hostage other than the gunman does not
    // matter. With the hostage-taker guarded the notice is withheld although chk_arested would
    // call the gunman free, so the two rules differ and must not be merged into one.
    const row rows[] = {
        {"cit", "", "", "", true},
        {"", "cit", "", "", true},
        {"cit", "", "gun", "", false},
        {"cit", "", "gun", "taker", false},  // the notice looks only at the gunman's own protection
        {"cit", "", "gun", "gun", true},
        {"cit", "", "doc", "", true},
        {"doc", "", "", "", false},  // somebody else's gun
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.war) + "/" + r.training + "/" + r.hostage + "/" + r.protected_);
        review_turn("cit");
        n().have_gun_war = r.war;
        n().have_gun_fake = r.training;
        n().arest_mafia = r.hostage;
        n().protected_by_negahban = r.protected_;
        show_list();
        EXPECT_EQ(alert_texts(), r.told ? std::vector<std::string>{msg_gun_notice} : std::vector<std::string>{});
    }
}

TEST_F(action_rules, a_gunman_taken_hostage_takes_both_guns_back_at_his_turn) {
    review_turn("gun");
    n().arest_mafia = "gun";
    n().have_gun_war = "cit";
    // He has given the training gun to himself. The withdrawal has to come before the notice when
    // the list is built; in the other order he would be told of a gun that is then taken away.
    n().have_gun_fake = "gun";
    show_list();
    EXPECT_EQ(n().have_gun_war, "");
    EXPECT_EQ(n().have_gun_fake, "");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{msg_arrested}));  // no notice: he holds no gun now
}

// Roles that sit second in a merged seat are found by no name lookup: the
// empty answers must name nobody.
struct merged_seats : night_round_fixture {
    void SetUp() override {
        night_round_fixture::SetUp();
        // Hostage-taker, detective and gunman sit second in "b", "c" and "d", behind a plain role,
        // so a lookup that goes by a seat's first role misses them.
        deal({"a", "b", "c", "d", "e", "f"},
             {seat({godfather}), seat({simplemafia1, gerogangir}), seat({citizen1, kargah}),
              seat({citizen2, gunner}), seat({negahban}), seat({doctor})});
        arm();
    }
    night_controller& n() { return g.all_act_night_ctrl; }
};

// The lookup answers with an empty string, which equals a night field nobody has filled. The tests
// below set up the comparisons where such a match of two empty names would give a wrong result.
TEST_F(merged_seats, the_lookups_find_nobody_for_a_role_merged_second) {
    EXPECT_EQ(g.find_name_by_rol("گروگان گیر"), "");
    EXPECT_EQ(g.find_name_by_rol("کارگاه"), "");
    EXPECT_EQ(g.find_name_by_rol("تفنگدار"), "");
    EXPECT_FALSE(g.chk_arested(""));
}

TEST_F(merged_seats, a_detective_sitting_second_hears_his_answer_not_a_false_arrest) {
    night_from("c");
    act("a", "استعلام");
    for (int32_t i = g.mx_pl_talk; i > 0; --i) {
        g.fake_act();
        g.next_pl_act_night();
    }
    show_list();
    tap_target("b");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"a مافیا  هست "}));
}

TEST_F(merged_seats, a_hostage_taker_sitting_second_takes_a_hostage_the_guard_did_not_protect) {
    // The hostage-taker's looked-up name and the protected name are both empty here. Taken as
    // equal they would mean a guarded hostage-taker and set "f" free.
    n().arest_mafia = "f";  // nobody protected at all
    EXPECT_TRUE(g.chk_arested("f"));
    n().protected_by_negahban = "a";
    EXPECT_TRUE(g.chk_arested("f"));
    n().protected_by_negahban = "f";
    EXPECT_FALSE(g.chk_arested("f"));
}

TEST_F(merged_seats, a_gunman_sitting_second_gets_his_holder_told_when_nobody_is_a_hostage) {
    night_from("d");
    act("f", "تفنگ جنگی");
    // The gunman's looked-up name is empty and equals the empty arest_mafia, while the guard's "a"
    // differs from it. Compared plainly, that reads as a gunman taken hostage without protection,
    // and "f" would not be told of his gun.
    n().protected_by_negahban = "a";
    for (int32_t i = g.mx_pl_talk; i > 0; --i) {
        g.fake_act();
        g.next_pl_act_night();
    }
    // The review opens on "d", who began the round. Players pass with a fake shot at themselves
    // until the holder's turn comes, since the notice belongs to his own list.
    while (g.current_player() != "f") {
        act(g.current_player(), fake_shot);
        next();
    }
    g.alerts.clear();
    show_list();
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{msg_gun_notice}));
}

}  // namespace
}  // namespace ravi::test
