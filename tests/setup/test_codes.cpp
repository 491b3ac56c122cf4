// The code gate: typing, setting a new code, and whose code opens the gate.
#include "setup_fixture.h"

namespace ravi::test {
namespace {

struct codes : setup_fixture {
    void SetUp() override {
        setup_fixture::SetUp();
        g.open_panel_users();
    }
    // A table with a turn list as the reveal or the night round would leave it.
    void table_in_turn(const std::string& whose_turn) {
        g.players = {"A", "B", "C", "D", "E"};
        g.players_pass = {"101", "202", "303", "404", "505"};
        g.players_talk = g.players;
        g.index_pl_talk = static_cast<int32_t>(
            std::find(g.players.begin(), g.players.end(), whose_turn) - g.players.begin());
    }
};

TEST_F(codes, typing_keeps_three_digits_and_a_short_code_is_not_saved) {
    ASSERT_TRUE(done(ui.set_text("inp_pl_name", "Sara")));
    click("btn_add_player");
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "Sara رمز خود را وارد کند");
    EXPECT_TRUE(g.btn_save_pass.shown);
    EXPECT_TRUE(g.btn_enter_pass.shown);
    // The panel takes every touch: the roster under it cannot be used.
    EXPECT_FALSE(done(ui.click("btn_add_player")));

    click("btn_del_pass");  // nothing typed: nothing happens
    EXPECT_TRUE(alert_texts().empty());
    type("12");
    click("btn_save_pass");
    EXPECT_EQ(last_alert(), "رمز باید 3 رقمی باشد");
    EXPECT_EQ(g.txt_pass.text, "12");
    EXPECT_TRUE(g.players.empty());

    type("34");
    EXPECT_EQ(last_alert(), "فقط 3 رقمی");
    EXPECT_EQ(g.txt_pass.text, "123");
    click("btn_del_pass");
    EXPECT_EQ(g.txt_pass.text, "12");
}

TEST_F(codes, a_leading_zero_is_kept_and_must_be_typed) {
    add_player("Sara", "007");
    EXPECT_EQ(g.players_pass, std::vector<std::string>{"007"});
    g.players_talk = {"Sara"};
    g.index_pl_talk = 0;
    g.toggle_plpass.on = true;
    g.request_pass("Sara");
    type("7");
    click("btn_enter_pass");
    EXPECT_EQ(last_alert(), "رمز اشتباه است!");
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_pass.text, "");  // the next attempt starts empty
    type("007");
    click("btn_enter_pass");
    EXPECT_FALSE(g.panel_pass.shown);
}

TEST_F(codes, request_asks_only_while_codes_are_on) {
    table_in_turn("B");
    g.toggle_plpass.on = false;
    g.request_pass("B");
    EXPECT_FALSE(g.panel_pass.shown);

    g.toggle_plpass.on = true;
    g.txt_pass.text = "2";
    g.request_pass("B");
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "B رمز خود را وارد کند");
    EXPECT_FALSE(g.btn_save_pass.shown);
    EXPECT_TRUE(g.btn_enter_pass.shown);
    EXPECT_EQ(g.txt_pass.text, "2");  // left as it was
}

TEST_F(codes, whose_code_opens_the_gate_depends_on_the_phase) {
    struct row {
        phase::id at;
        const char* gun_holder;
        const char* typed;
        bool opens;
    };
    // B's turn to talk; D may be holding a gun.
    const row cases[] = {
        {phase::day_talk, "D", "404", true},   // in the day with challenges the gun holder's code counts
        {phase::day_talk, "D", "202", false},  // and the talker's does not
        {phase::day_talk, "", "202", true},    // nobody holds a gun: the talker's code
        {phase::day_talk, "X", "202", true},   // a holder not in the roster: the talker's code
        {phase::night_actions, "D", "202", true},   // any other phase: the player whose turn it is
        {phase::night_actions, "D", "404", false},
        {phase::night_actions, "D", "20", false},   // fewer than three digits never match
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + " " + c.gun_holder + " " + c.typed);
        table_in_turn("B");
        g.nm_night = c.at;
        g.all_act_night_ctrl.tmp_pl_have_gun = c.gun_holder;
        g.toggle_plpass.on = true;
        g.alerts.clear();
        g.request_pass("B");
        type(c.typed);
        click("btn_enter_pass");
        EXPECT_EQ(g.panel_pass.shown, !c.opens);
        EXPECT_EQ(alert_texts().size(), c.opens ? 0u : 1u);
        EXPECT_EQ(g.txt_pass.text, "");
    }
}

TEST_F(codes, with_nobody_in_turn_no_code_opens_the_gate) {
    table_in_turn("A");
    g.players_talk.clear();  // no round: nobody's code counts, not even the first player's
    g.nm_night = phase::night_actions;
    g.toggle_plpass.on = true;
    g.request_pass("A");
    type("101");
    click("btn_enter_pass");
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(last_alert(), "رمز اشتباه است!");
}

TEST_F(codes, enter_while_setting_a_new_code_only_checks_and_never_adds) {
    table_in_turn("A");
    ASSERT_TRUE(done(ui.set_text("inp_pl_name", "F")));
    click("btn_add_player");
    type("999");
    click("btn_enter_pass");
    EXPECT_EQ(last_alert(), "رمز اشتباه است!");
    EXPECT_TRUE(g.panel_pass.shown);

    type("101");  // the code of A, whose turn it is
    click("btn_enter_pass");
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_EQ(g.players.size(), 5u);
    EXPECT_EQ(g.players_pass.size(), 5u);
}

TEST_F(codes, a_code_left_unsaved_by_a_new_game_adds_nobody) {
    set_table({"A", "B", "C", "D", "E"}, {seat({cat::godfather}), seat({cat::doctor}), seat({cat::kargah}),
                                          seat({cat::citizen1}), seat({cat::citizen2})});
    ASSERT_TRUE(done(ui.set_text("inp_pl_name", "F")));
    click("btn_add_player");
    type("123");
    g.start_new_game();
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_EQ(g.players.size(), 5u);
}

// A player's new code is shown to him alone: the alert that shows it closes
// by itself once the code panel opens for anyone else, and only then.
TEST_F(codes, the_alert_with_a_new_code_closes_when_the_panel_opens_for_someone_else) {
    add_player("Sara", "111");
    ASSERT_EQ(alert_texts(), std::vector<std::string>{" رمز شما: 111"});
    g.show_alert("پیام دیگر");

    ASSERT_TRUE(done(ui.set_text("inp_pl_name", "Reza")));
    click("btn_add_player");
    EXPECT_EQ(alert_texts(), std::vector<std::string>{"پیام دیگر"});  // nothing else about alerts changes
    type("222");
    click("btn_save_pass");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"پیام دیگر", " رمز شما: 222"}));

    // Asked for his own code, Reza still sees it; asked for anyone else's, it goes.
    g.toggle_plpass.on = true;
    g.request_pass("Reza");
    EXPECT_EQ(alert_texts().size(), 2u);
    g.panel_pass.shown = false;
    g.request_pass("Sara");
    EXPECT_EQ(alert_texts(), std::vector<std::string>{"پیام دیگر"});
}

TEST_F(codes, a_name_added_by_mistake_can_leave_the_panel_and_be_mended) {
    ASSERT_TRUE(done(ui.set_text("inp_pl_name", "Sra")));
    click("btn_add_player");
    type("12");
    ASSERT_TRUE(g.btn_cancel_pass.shown);
    click("btn_cancel_pass");
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_TRUE(g.players.empty());
    EXPECT_EQ(g.inp_pl_name.text, "Sra");
    EXPECT_EQ(g.txt_pass.text, "");

    // A code asked for has no way out.
    table_in_turn("A");
    g.toggle_plpass.on = true;
    g.request_pass("A");
    EXPECT_FALSE(g.btn_cancel_pass.shown);
    EXPECT_FALSE(done(ui.click("btn_cancel_pass")));
    g.cancel_new_pl_pass();
    EXPECT_TRUE(g.panel_pass.shown);
}

}  // namespace
}  // namespace ravi::test
