// The roster: rows, moves and deletes with their codes, the name rules, save and load.
#include <map>

#include "setup_fixture.h"

namespace ravi::test {
namespace {

// Starts each test on the open roster screen. A test fills the two parallel lists through five()
// or through the screen, acts on the controls, then compares names, codes and drawn rows, so a
// name that moves without its code shows as a mismatch.
struct roster : setup_fixture {
    void SetUp() override {
        // gtest calls only the most derived SetUp, so the base one must be called here, before the
        // panel is opened.
        setup_fixture::SetUp();
        g.open_panel_users();
    }
    // Writes both lists straight into the game without the code panel, so show_player() has to
    // follow before a row can be tapped.
    void five() {
        g.players = {"A", "B", "C", "D", "E"};
        g.players_pass = {"101", "202", "303", "404", "505"};
        g.show_player();
    }
    // Every code still sits beside the player who set it.
    void expect_codes_follow_players() const {
        // The lookup is by name, so it holds for any order and for a shortened list: after row 1
        // is deleted, index 1 holds C and must carry 303.
        const std::map<std::string, std::string> code_of = {
            {"A", "101"}, {"B", "202"}, {"C", "303"}, {"D", "404"}, {"E", "505"}};
        // The sizes are checked first because the loop reads players_pass at the indexes of
        // players. at() throws for a name outside the five.
        ASSERT_EQ(g.players.size(), g.players_pass.size());
        for (size_t i = 0; i < g.players.size(); ++i) EXPECT_EQ(g.players_pass[i], code_of.at(g.players[i]));
    }
};

TEST_F(roster, row_moves_and_deletes_keep_each_code_with_its_player) {
    struct step {
        size_t row;
        const char* op;
        std::vector<std::string> after;
    };
    // Rows count from 0 here: row 1 with change_up lifts B over A, and row 2 with change_down
    // swaps C and D.
    const step cases[] = {
        {0, "change_up", {"A", "B", "C", "D", "E"}},    // first row cannot go up
        {4, "change_down", {"A", "B", "C", "D", "E"}},  // last row cannot go down
        {1, "change_up", {"B", "A", "C", "D", "E"}},
        {2, "change_down", {"A", "B", "D", "C", "E"}},
        {1, "delete", {"A", "C", "D", "E"}},
        {4, "delete", {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " on row " + std::to_string(c.row));
        // Each case starts again from A to E, so the order one case leaves never feeds the next.
        five();
        // The two moves past an edge must be carried out as well; they differ only in leaving the
        // order alone.
        ASSERT_TRUE(done(ui.tap("base_pl_name", c.row, c.op)));
        EXPECT_EQ(g.players, c.after);
        expect_codes_follow_players();
        std::vector<std::string> rows;
        // Labels count from 1 and close the gap after a delete: without B they read -1 A, -2 C, -3
        // D, -4 E.
        for (size_t i = 0; i < c.after.size(); ++i) rows.push_back("-" + std::to_string(i + 1) + " " + c.after[i]);
        EXPECT_EQ(row_texts(), rows);
    }
}

TEST_F(roster, a_name_joins_only_with_its_code_and_differs_by_exact_text) {
    add_player("Ali", "123");
    EXPECT_EQ(last_alert(), " رمز شما: 123");
    // A trailing blank and a change of case make different names.
    add_player("Ali ", "456");
    add_player("ali", "789");
    EXPECT_EQ(g.players, (std::vector<std::string>{"Ali", "Ali ", "ali"}));
    EXPECT_EQ(g.players_pass, (std::vector<std::string>{"123", "456", "789"}));
    EXPECT_EQ(row_texts(), (std::vector<std::string>{"-1 Ali", "-2 Ali ", "-3 ali"}));
    EXPECT_TRUE(g.inp_pl_name.text.empty());
    EXPECT_FALSE(g.panel_pass.shown);

    struct refused {
        std::string name;
        const char* alert;
    };
    for (const auto& r : {refused{"", "نام نباید خالی باشد"}, refused{"Ali", "نام بازیکنان نباید تکراری باشد"}}) {
        // Even the empty name must be accepted by the field; the refusal belongs to the add
        // button.
        ASSERT_TRUE(done(ui.set_text("inp_pl_name", r.name)));
        click("btn_add_player");
        EXPECT_EQ(last_alert(), r.alert);
        // The name is checked before a code is asked for, so the code panel stays hidden.
        EXPECT_FALSE(g.panel_pass.shown);
    }
    EXPECT_EQ(g.players.size(), 3u);
}

TEST_F(roster, saving_needs_five_and_stores_both_lists_as_compact_utf8_json) {
    // Four players are one short of the limit. The code 007 would lose its zeros if it were stored
    // as a number.
    g.players = {"علی", "B", "C", "D"};
    g.players_pass = {"007", "202", "303", "404"};
    click("btn_save_players");
    EXPECT_EQ(last_alert(), "تعداد بازیکنان حداقل 5 نفر باید باشد");
    EXPECT_FALSE(hp.store.has_key("players"));
    EXPECT_FALSE(hp.store.has_key("playerspass"));

    g.players.push_back("E");
    g.players_pass.push_back("505");
    click("btn_save_players");
    EXPECT_EQ(last_alert(), "تعداد 5 بازیکن، ذخیره شد");
    EXPECT_EQ(hp.store.get_string("players"), "[\"علی\",\"B\",\"C\",\"D\",\"E\"]");
    EXPECT_EQ(hp.store.get_string("playerspass"), "[\"007\",\"202\",\"303\",\"404\",\"505\"]");
    EXPECT_TRUE(hp.store.flushed);
}

TEST_F(roster, loading_replaces_what_was_typed_since_and_clearing_keeps_the_store) {
    click("btn_load_players");
    EXPECT_EQ(last_alert(), "اطلاعاتی برای بارگزاری وجود ندارد");

    five();
    click("btn_save_players");
    // This is a copy taken after saving, so neither the unsaved F nor the clearing may make the
    // store differ from it.
    const auto stored = hp.store.values;
    add_player("F", "606");
    click("btn_reset_pl");
    EXPECT_TRUE(g.players.empty());
    EXPECT_TRUE(g.players_pass.empty());
    EXPECT_TRUE(g.base_pl_name.rows.empty());
    EXPECT_EQ(hp.store.values, stored);

    // G must vanish on loading: the stored five replace the list, they are not appended to it.
    add_player("G", "707");
    click("btn_load_players");
    EXPECT_EQ(last_alert(), "تعداد 5 بازیکن، بارگذاری شد");
    EXPECT_EQ(g.players, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    expect_codes_follow_players();
    EXPECT_EQ(row_texts().front(), "-1 A");
}

TEST_F(roster, the_screen_is_closed_while_a_game_runs) {
    // SetUp left the roster open, so it has to be closed first or the last check would see that
    // earlier opening.
    g.go_home();
    g.all_act_night_ctrl.game_started = true;
    click("btn_open_users");
    EXPECT_TRUE(g.panel_alert_game.shown);
    EXPECT_FALSE(g.list_panel[main_panel::roster].shown);
}

}  // namespace
}  // namespace ravi::test
