// Start-up, options seeding, panels, alerts and sound channels.
#include "fixture.h"

namespace ravi::test {
namespace {

using shell = game_fixture;

// Nothing is called here, because the fixture has already started the game on an empty store. The
// checks cover both what was written and what the toggles then read.
TEST_F(shell, first_start_seeds_the_options_and_reads_them) {
    EXPECT_EQ(hp.store.get_int("setting"), 1);
    EXPECT_EQ(hp.store.get_int("toggle_lastcard"), 1);
    EXPECT_EQ(hp.store.get_int("toggle_plpass"), 1);
    EXPECT_EQ(hp.store.get_int("toggle_taktirandaz_first_shot"), 0);
    EXPECT_TRUE(hp.store.flushed);
    EXPECT_TRUE(g.toggle_lastcard.on);
    EXPECT_TRUE(g.toggle_plpass.on);
    EXPECT_FALSE(g.toggle_taktirandaz.on);
    EXPECT_TRUE(hp.screen.screen_on);
    EXPECT_EQ(hp.screen.width, 1080);
    EXPECT_EQ(hp.screen.height, 2160);
    EXPECT_TRUE(g.list_panel[main_panel::home].shown);
}

// This needs its own platform, since the options must be in the store before the first start. The
// setting key marks them as already seeded, so start-up may not write defaults over them. The
// value 2 reads as off and is left as 2, not corrected to 0.
TEST(shell_later_start, stored_options_are_only_read_and_only_1_means_on) {
    headless::headless_platform hp;
    hp.store.set_int("setting", 1);
    hp.store.set_int("toggle_lastcard", 0);
    hp.store.set_int("toggle_plpass", 2);
    hp.store.set_int("toggle_taktirandaz_first_shot", 1);
    // Reset after the writes above, so the count below belongs to start-up alone.
    hp.store.flushes = 0;
    game_ctrl g(hp.view);
    g.start_up();
    EXPECT_FALSE(g.toggle_lastcard.on);
    EXPECT_FALSE(g.toggle_plpass.on);
    EXPECT_TRUE(g.toggle_taktirandaz.on);
    EXPECT_EQ(hp.store.get_int("toggle_plpass"), 2);
    EXPECT_EQ(hp.store.flushes, 0);
}

// Every panel is checked for every index, so a panel left open beside the new one is caught too.
TEST_F(shell, show_panel_shows_exactly_one_main_panel_for_every_index) {
    for (int i = 0; i < main_panel::count; ++i) {
        g.show_panel(i);
        for (int k = 0; k < main_panel::count; ++k)
            EXPECT_EQ(g.list_panel[static_cast<size_t>(k)].shown, k == i) << i;
        EXPECT_EQ(ui.shown_panel(), i);
    }
    g.show_panel(main_panel::count);  // past the end: nothing changes
    // The loop ended on the last index and the call past the end changed nothing, so home must be
    // the last of the main panels.
    EXPECT_EQ(ui.shown_panel(), main_panel::home);
}

// An index past the last picture keeps the current background instead of clearing it.
TEST_F(shell, backgrounds_by_index) {
    g.set_bg_img(bg_pic::night);
    EXPECT_EQ(g.bg_img.pic, "bg_4");
    g.set_bg_img(bg_pic::count);
    EXPECT_EQ(g.bg_img.pic, "bg_4");
}

// Rows are closed by position and not by text. Closing row 0 removes the first of two equal
// messages and leaves its twin at the end. Position 5 is past the two rows that remain, so it is
// refused.
TEST_F(shell, each_alert_is_its_own_copy_and_closing_one_leaves_the_others) {
    g.show_alert("یک");
    g.show_alert("دو");
    g.show_alert("یک");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"یک", "دو", "یک"}));
    EXPECT_TRUE(done(ui.close_alert(0)));
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"دو", "یک"}));
    EXPECT_FALSE(done(ui.close_alert(5)));
}

// The events are compared as one list, so order, channel and clip number all count. The shield
// clip is handed to the sound side at once with a delay of 3 seconds, which is why it appears here
// without the clock moving. The index past the last clip must add no event.
TEST_F(shell, clips_go_to_their_channels_and_the_shield_clip_is_delayed) {
    hp.sound.events.clear();
    g.play_snd(snd::role_reveal);
    g.play_effect(effect::war_gun);
    g.play_bgsnd(bg_snd::day);
    g.play_delayed_shield_snd();
    g.play_snd(snd::count);  // not a clip: nothing
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"channel":"src","clip":16},{"channel":"src_effect","clip":1},{"channel":"src_bg","clip":0},
        {"channel":"src2","clip":13,"delay_s":3.0}])");
    EXPECT_EQ(hp.sound.events, expected);
}

TEST_F(shell, background_toggle_mutes_without_stopping) {
    g.play_bgsnd(bg_snd::night);
    hp.sound.events.clear();
    // The options panel is put up directly, so that its toggle can be touched without walking
    // through the screens.
    g.panel_option.shown = true;
    EXPECT_TRUE(done(ui.set_on("toggle_bgsound", false)));
    EXPECT_TRUE(hp.sound.muted[static_cast<int>(channel::src_bg)]);
    EXPECT_TRUE(done(ui.set_on("toggle_bgsound", true)));
    const nlohmann::json expected =
        nlohmann::json::parse(R"([{"channel":"src_bg","muted":true},{"channel":"src_bg","muted":false}])");
    EXPECT_EQ(hp.sound.events, expected);  // no new play: the loop went on silently
}

// The home button is refused while help lies over it, although the home panel itself was not
// closed.
TEST_F(shell, help_panel_opens_over_home_and_closes) {
    EXPECT_TRUE(done(ui.click("btn_open_help")));
    EXPECT_TRUE(g.panel_help.shown);
    EXPECT_FALSE(done(ui.click("btn_new_game")));  // covered by the help panel
    EXPECT_TRUE(done(ui.click("btn_close_help")));
    EXPECT_FALSE(g.panel_help.shown);
}

// A second game on the same platform stands for the next start. It shares only the store with the
// first, so what its toggles show must have been written there.
TEST_F(shell, option_toggles_are_kept_for_the_next_start) {
    g.panel_option.shown = true;
    EXPECT_TRUE(done(ui.set_on("toggle_plpass", false)));
    EXPECT_TRUE(done(ui.set_on("toggle_taktirandaz", true)));
    EXPECT_EQ(hp.store.get_int("toggle_plpass"), 0);
    EXPECT_EQ(hp.store.get_int("toggle_taktirandaz_first_shot"), 1);
    EXPECT_TRUE(hp.store.flushed);
    game_ctrl next(hp.view);
    next.start_up();
    EXPECT_FALSE(next.toggle_plpass.on);
    EXPECT_TRUE(next.toggle_taktirandaz.on);
}

}  // namespace
}  // namespace ravi::test
