// A store that cannot write (a full disk, a folder that cannot be written):
// the person is told in Persian, never told "saved", and the game goes on in
// memory; the next write tries again.
#include "tests/setup/setup_fixture.h"

namespace ravi::test {
namespace {

const std::string not_stored =
    "اطلاعات روی گوشی ذخیره نشد؛ شاید حافظه پر باشد یا پوشه ی برنامه قابل نوشتن نباشد. بازی بدون ذخیره ادامه دارد";

struct store_faults : setup_fixture {
    void five() {
        set_table({"a", "b", "c", "d", "e"},
                  {seat({cat::godfather}), seat({cat::doctor}), seat({cat::citizen1}), seat({cat::citizen2}),
                   seat({cat::simplemafia1})});
    }
};

TEST(store_faults_at_start, the_first_start_says_the_options_were_not_stored_and_uses_them) {
    headless::headless_platform hp;
    hp.store.fail_flush = true;
    game_ctrl g(hp.view);
    g.start_up();
    ASSERT_EQ(g.alerts.rows.size(), 1u);
    EXPECT_EQ(g.alerts.rows[0].txt_msg_alert.text, not_stored);
    EXPECT_TRUE(g.toggle_lastcard.on);
    EXPECT_TRUE(g.toggle_plpass.on);
    EXPECT_TRUE(g.list_panel[main_panel::home].shown);
}

TEST_F(store_faults, a_save_asked_for_is_answered_with_the_fault_every_time_and_never_with_saved) {
    five();
    hp.store.fail_flush = true;
    for (auto save : {&game_ctrl::save_players, &game_ctrl::save_rols, &game_ctrl::save_players}) {
        g.alerts.clear();
        (g.*save)();
        EXPECT_EQ(alert_texts(), std::vector<std::string>{not_stored});
    }
    EXPECT_EQ(g.players.size(), 5u);
    EXPECT_EQ(g.selected_rols_game.size(), 5u);
    // Once the disk takes writes again, the save goes through and says so.
    hp.store.fail_flush = false;
    g.alerts.clear();
    g.save_players();
    EXPECT_EQ(alert_texts(), std::vector<std::string>{"تعداد 5 بازیکن، ذخیره شد"});
    EXPECT_TRUE(hp.store.flushed);
    EXPECT_EQ(hp.store.get_string("players"), R"(["a","b","c","d","e"])");
}

TEST_F(store_faults, a_running_game_goes_on_and_says_it_once_until_a_write_succeeds_again) {
    five();
    g.panel_option.shown = true;
    hp.store.fail_flush = true;
    queue_random({0, 0, 0, 0, 0, 0});
    click("btn_start_new_game");
    ASSERT_TRUE(g.chk_game_run());
    // The whole reveal round, every step of which writes the game.
    for (int turn = 0; turn < 5; ++turn) {
        click("btn_show_rol");
        click("btn_show_nextrol");
    }
    EXPECT_EQ(g.nm_night, phase::intro_day);
    EXPECT_EQ(alert_texts(), std::vector<std::string>{not_stored});

    hp.store.fail_flush = false;
    click("btn_talk");  // a step that writes, and now it works
    ASSERT_TRUE(hp.store.flushed);
    EXPECT_TRUE(hp.store.has_key("game_saved"));
    hp.store.fail_flush = true;
    g.alerts.clear();
    click("btn_next_talk");
    EXPECT_EQ(alert_texts(), std::vector<std::string>{not_stored});  // a new fault is said again
}

}  // namespace
}  // namespace ravi::test
