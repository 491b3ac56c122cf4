// Day gunfire: the gun button, the panel behind the holder's code, and what
// each gun does to its target.
#include "day/day_fixture.h"

namespace ravi::test {
namespace {

// By seat, f is the godfather, b the armoured citizen, c the doctor, d the gunman, e a simple
// mafia member and a a plain citizen. The tests pick shooters and targets by these letters.
struct day_guns : day_fixture {
    const std::vector<std::string> six{"a", "b", "c", "d", "e", "f"};
    // The gunman sits fourth; seat order differs from the roster.
    void SetUp() override {
        day_fixture::SetUp();
        table({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({gunner}), seat({simplemafia1}),
               seat({citizen1})});
    }
    // Also called inside loops to start each row from a fresh table, which is why it closes the
    // gun panels that an earlier row may have left open.
    void table(std::vector<base_rol> seats) {
        deal(six, std::move(seats), {"f", "b", "c", "d", "e", "a"});
        g.panel_gun.shown = false;
        g.panel_alert_gun.shown = false;
        // Both counters get the same value: one gun of each kind if a gunman is in the game,
        // otherwise none. Each shot is later checked to lower only its own counter.
        g.all_act_night_ctrl.nm_gun_war = g.all_act_night_ctrl.nm_gun_fake = g.chk_gunner_in_rol() ? 1 : 0;
        // Counts one night as played; with 0 the button stays hidden, as a row of the first test
        // shows.
        g.real_nm_night = 1;
    }
    // The talk day after a night in which the gunman handed out his guns.
    void talk_day(const std::string& war, const std::string& fake) {
        // Each argument names the holder of that gun, and an empty one means that nobody holds it.
        // Both are set before the phase is entered, so the talk starts with the guns already
        // handed out.
        g.all_act_night_ctrl.have_gun_war = war;
        g.all_act_night_ctrl.have_gun_fake = fake;
        enter(phase::day_talk, {0});
    }
    // From the gun button to the confirmation (codes are off).
    void fire(const std::string& shooter, const std::string& target) {
        // The order matters because both taps use the same list: the first picks the shooter and
        // refills it with targets, and only then does a tap mean the person shot at.
        ASSERT_TRUE(done(ui.click("btn_start_gun")));
        ASSERT_TRUE(done(ui.tap_text("content_gun", shooter)));
        ASSERT_TRUE(done(ui.tap_text("content_gun", target)));
        ASSERT_TRUE(done(ui.click("btn_gun_yes")));
    }
    // The flag is false while the list asks for a shooter and true while it asks for a target. It
    // ends up with the value of the last row and is left alone when there are no rows, so callers
    // preset it to the opposite of what they expect.
    std::vector<std::string> gun_rows(bool* use_gun = nullptr) const {
        std::vector<std::string> out;
        for (const auto& r : g.content_gun.rows) {
            out.push_back(r.name);
            if (use_gun) *use_gun = r.use_gun;
        }
        return out;
    }
};

TEST_F(day_guns, the_button_shows_only_in_a_talk_day_after_a_night_with_a_gunman_in_the_game) {
    struct row {
        const char* what;
        std::vector<base_rol> seats;
        bool chalesh;
        int out;  // seats put out before the talk, from the end of the roster
        int nights;
        bool shown;
    };
    const std::vector<base_rol> with_gunner{seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({gunner}),
                                            seat({simplemafia1}), seat({citizen1})};
    // Here the gunman is the second role of the seat and the seat is named after the first, so the
    // search must go through all roles of a seat, not just its name.
    const std::vector<base_rol> merged_gunner{seat({godfather}), seat({zerehpoosh}), seat({doctor}),
                                              seat({citizen2, gunner}), seat({simplemafia1}), seat({citizen1})};
    const std::vector<base_rol> no_gunner{seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen2}),
                                          seat({simplemafia1}), seat({citizen1})};
    // The last two rows mark the limit: with three alive the button is gone, with four it is still
    // there.
    for (const row& r : {row{"talk day", with_gunner, true, 0, 1, true},
                         row{"gunman merged as a second role", merged_gunner, true, 0, 1, true},
                         row{"no gunman", no_gunner, true, 0, 1, false},
                         row{"introduction day", with_gunner, false, 0, 1, false},
                         row{"before the first night is over", with_gunner, true, 0, 0, false},
                         row{"three alive", with_gunner, true, 3, 2, false},
                         row{"four alive", with_gunner, true, 2, 2, true}}) {
        SCOPED_TRACE(r.what);
        table(r.seats);
        g.real_nm_night = r.nights;
        // The gunman's seat stays alive throughout.
        const char* order[] = {"a", "e", "f"};
        // Three out leaves b, c and d; two out leaves f as well.
        for (int i = 0; i < r.out; ++i) put_out(order[i]);
        queue_random({0});
        // Set by hand because start_talk is called directly; the introduction day runs the same
        // method with the flag off.
        g.nm_night = r.chalesh ? phase::day_talk : phase::intro_day;
        g.start_talk(r.chalesh);
        EXPECT_EQ(g.btn_start_gun.shown, r.shown);
    }
}

TEST_F(day_guns, the_button_stays_after_the_gunman_has_died_and_a_dead_holder_is_not_listed) {
    // The gunman dies and so does the holder of the training gun, while b still holds the war gun.
    // The button depends on a gunman having been dealt, not on his being alive.
    put_out("d");
    put_out("a");
    talk_day("b", "a");
    EXPECT_TRUE(g.btn_start_gun.shown);
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    EXPECT_TRUE(g.panel_gun.shown);
    EXPECT_EQ(g.txt_hint_gun.text, "بازیکنی که میخواهد از تفنگش استفاده کند را انتخاب کنید");
    bool use_gun = true;
    // Living seats in seat order: the dead holder "a" cannot fire.
    EXPECT_EQ(gun_rows(&use_gun), (std::vector<std::string>{"f", "b", "c", "e"}));
    EXPECT_FALSE(use_gun);
    EXPECT_EQ(g.content_gun.rows[0].my_ctrler, &g);
    EXPECT_EQ(g.content_gun.rows[0].txt_name_pl.text, "f");
    // The talk's countdown and turns are not touched by the panel.
    EXPECT_TRUE(g.panel_talk.shown);
}

TEST_F(day_guns, a_player_without_a_gun_is_told_so_and_the_shooters_stay) {
    talk_day("b", "");
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "c")));
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"شما تفنگی ندارید"}));
    // The name is stored even though the request is refused, so a value here does not mean that
    // the player has a gun.
    EXPECT_EQ(g.all_act_night_ctrl.tmp_pl_have_gun, "c");
    bool use_gun = true;
    // All six rows are still there with the flag off, so the next tap picks a shooter again.
    EXPECT_EQ(gun_rows(&use_gun).size(), 6u);
    EXPECT_FALSE(use_gun);
    EXPECT_EQ(g.txt_hint_gun.text, "بازیکنی که میخواهد از تفنگش استفاده کند را انتخاب کنید");
    EXPECT_FALSE(g.panel_pass.shown);
    // Nobody holds a gun: an empty holder matches nobody.
    talk_day("", "");
    // Drops the alert from the first part, so the comparison below sees only the new one.
    g.alerts.clear();
    g.choose_pl_use_gun("");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"شما تفنگی ندارید"}));
}

TEST_F(day_guns, the_holder_passes_his_code_and_the_targets_wait_behind_it) {
    g.toggle_plpass.on = true;
    // Codes go by position in the roster, so c has 333 and 111 belongs to a.
    g.players_pass = {"111", "222", "333", "444", "555", "666"};
    talk_day("c", "");
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "c")));
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "c رمز خود را وارد کند");
    // The target list is built at once, the holder in it, but out of reach under the code panel.
    bool use_gun = false;
    EXPECT_EQ(gun_rows(&use_gun), (std::vector<std::string>{"f", "b", "c", "d", "e", "a"}));
    EXPECT_TRUE(use_gun);
    EXPECT_EQ(g.txt_hint_gun.text, "بازیکنی که میخواهید بهش شلیک کنید را انتخاب کنید");
    // The rows exist, but the open code panel must refuse the tap.
    EXPECT_FALSE(done(ui.tap_text("content_gun", "e")));
    // Another player's code does not open it.
    for (const char* key : {"btn_pass_1", "btn_pass_1", "btn_pass_1", "btn_enter_pass"}) ASSERT_TRUE(done(ui.click(key)));
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(last_alert(), "رمز اشتباه است!");
    // No key clears the entry first, so the wrong digits must be gone after the refusal; otherwise
    // 333 would be added to 111 and fail again.
    for (const char* key : {"btn_pass_3", "btn_pass_3", "btn_pass_3", "btn_enter_pass"}) ASSERT_TRUE(done(ui.click(key)));
    EXPECT_FALSE(g.panel_pass.shown);
    ASSERT_TRUE(done(ui.tap_text("content_gun", "c")));  // himself
    EXPECT_TRUE(g.panel_alert_gun.shown);
    EXPECT_EQ(g.txt_prompt_gun.text, "ایا از شلیک به c اطمینان دارید؟");
    EXPECT_EQ(g.all_act_night_ctrl.tmp_pl_injuredgun, "c");
}

TEST_F(day_guns, cancel_goes_back_to_the_targets_and_close_starts_again_from_the_shooters) {
    talk_day("c", "");
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "c")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "e")));
    // Cancel goes back one step only: the prompt closes, and the list still holds targets for the
    // same shooter.
    ASSERT_TRUE(done(ui.click("btn_gun_no")));
    EXPECT_FALSE(g.panel_alert_gun.shown);
    EXPECT_TRUE(g.panel_gun.shown);
    EXPECT_TRUE(g.content_gun.rows[0].use_gun);
    ASSERT_TRUE(done(ui.click("btn_close_gun")));
    EXPECT_FALSE(g.panel_gun.shown);
    EXPECT_EQ(g.seat_of("e")->all_rols[0].NmHealth, 0);
    // Neither cancelling nor closing uses up the gun; only a confirmed shot does.
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_war, "c");
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    EXPECT_FALSE(g.content_gun.rows[0].use_gun);
    EXPECT_EQ(g.txt_hint_gun.text, "بازیکنی که میخواهد از تفنگش استفاده کند را انتخاب کنید");
}

TEST_F(day_guns, dropping_the_game_closes_its_gun_panels) {
    talk_day("c", "");
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "c")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "e")));
    // Called with both panels open, the list and the prompt above it, so each has to be closed
    // here.
    g.clear_older_game_to_new_game();
    EXPECT_FALSE(g.panel_gun.shown);
    EXPECT_FALSE(g.panel_alert_gun.shown);
}

TEST_F(day_guns, war_gun_takes_the_target_out_and_says_his_side) {
    struct row {
        const char* target;
        const char* log;
        const char* alert;
    };
    // With a gone it is two mafia members against three citizens, with e gone one against four, so
    // neither shot ends the game.
    for (const row& r : {row{"a", "c به a با نقش شهروند ساده1 شلیک جنگی کرد", "a از تیم شهروند  از بازی خارج شد"},
                         row{"e", "c به e با نقش مافیا ساده1 شلیک جنگی کرد", "e از تیم مافیا  از بازی خارج شد"}}) {
        SCOPED_TRACE(r.target);
        table({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({gunner}), seat({simplemafia1}),
               seat({citizen1})});
        hp.sound.events = nlohmann::json::array();
        // The training gun goes to another player, to show that firing the war gun leaves that
        // holder and his counter alone.
        talk_day("c", "d");
        fire("c", r.target);
        EXPECT_EQ(first_role(r.target).NmHealth, -1);
        EXPECT_EQ(g.all_action_game, (std::vector<std::string>{r.log}));
        EXPECT_EQ(alert_texts(), (std::vector<std::string>{r.alert}));
        EXPECT_EQ(played("src_effect", effect::war_gun), 1);
        EXPECT_EQ(g.all_act_night_ctrl.have_gun_war, "");
        EXPECT_EQ(g.all_act_night_ctrl.have_gun_fake, "d");
        EXPECT_EQ(g.all_act_night_ctrl.nm_gun_war, 0);
        EXPECT_EQ(g.all_act_night_ctrl.nm_gun_fake, 1);
        EXPECT_FALSE(g.panel_gun.shown);
        EXPECT_FALSE(g.panel_alert_gun.shown);
        EXPECT_FALSE(g.all_act_night_ctrl.game_end);
        // The day goes on; the target keeps his turn in this round.
        EXPECT_TRUE(g.panel_talk.shown);
        // Still 6 although five are alive: the number of turns was fixed when the talk began and
        // the shot does not shorten it.
        EXPECT_EQ(g.mx_pl_talk, 6);
        EXPECT_EQ(g.nm_night, phase::day_talk);
    }
}

TEST_F(day_guns, war_gun_at_the_armour_leaves_a_plain_citizen) {
    struct row {
        const char* what;
        int armour_role;
        int health;
        bool stays;
    };
    // The health decides, not the role: with 1 point both armoured roles survive, while with 0 the
    // same role falls like anyone else.
    for (const row& r : {row{"armoured citizen", zerehpoosh, 1, true}, row{"guard", negahban, 1, true},
                         row{"armour already worn to nothing", zerehpoosh, 0, false}}) {
        SCOPED_TRACE(r.what);
        table({seat({godfather}), seat({r.armour_role}), seat({doctor}), seat({gunner}), seat({simplemafia1}),
               seat({citizen1})});
        // Written on the dealt seat, so each row sets its own starting health whatever the
        // catalogue gives the role.
        first_role("b").NmHealth = r.health;
        // Copied before the shot, because a surviving seat is renamed while the log must show the
        // role it had when hit.
        const std::string role = g.seat_of("b")->name_baserol;
        hp.sound.events = nlohmann::json::array();
        talk_day("c", "");
        fire("c", "b");
        EXPECT_EQ(g.all_action_game, (std::vector<std::string>{"c به b با نقش " + role + " شلیک جنگی کرد"}));
        const base_rol& s = *g.seat_of("b");
        // The shot costs one point either way: 1 becomes 0 and the seat stays, 0 becomes -1 and it
        // is out.
        EXPECT_EQ(s.all_rols[0].NmHealth, r.health - 1);
        const auto shield_clip = nlohmann::json{{"channel", "src2"}, {"clip", snd::shield_saved}, {"delay_s", 3.0}};
        if (r.stays) {
            EXPECT_EQ(s.name_baserol, "شهروند ساده4");
            EXPECT_EQ(s.all_rols[0].Displayname, "شهروند ساده4");
            EXPECT_EQ(s.all_rols[0].nameRol, "citizen4");
            EXPECT_FALSE(s.all_rols[0].is_mafia_rol);
            EXPECT_EQ(alert_texts(), (std::vector<std::string>{"b شهروند ساده4 شهر هست و جایی نمیره"}));
            EXPECT_EQ(std::count(hp.sound.events.begin(), hp.sound.events.end(), shield_clip), 1);
        } else {
            EXPECT_EQ(s.name_baserol, role);
            EXPECT_EQ(alert_texts(), (std::vector<std::string>{"b از تیم شهروند  از بازی خارج شد"}));
            // The clip belongs to a shield that held, so it must not play for a seat that leaves.
            EXPECT_EQ(std::count(hp.sound.events.begin(), hp.sound.events.end(), shield_clip), 0);
        }
        EXPECT_EQ(g.all_act_night_ctrl.nm_gun_war, 0);
    }
}

TEST_F(day_guns, training_gun_harms_nobody_and_never_ends_the_game) {
    // One mafia member left: a war-gun shot at him would end the game.
    table({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({gunner}), seat({simplemafia1}),
           seat({citizen1})});
    // Takes out the other mafia member, so f is the last one and a real hit on him would give the
    // city the win.
    put_out("e");
    put_out("c");
    talk_day("", "a");
    fire("a", "f");
    EXPECT_EQ(first_role("f").NmHealth, 0);
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"تفنگ شما مشقی بود"}));
    EXPECT_EQ(g.all_action_game, (std::vector<std::string>{"a به f با نقش پدرخوانده شلیک مشقی کرد"}));
    EXPECT_EQ(played("src_effect", effect::training_gun), 1);
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_fake, "");
    EXPECT_EQ(g.all_act_night_ctrl.nm_gun_fake, 0);
    // The war gun counter stays at 1, since only the kind that was fired is used up.
    EXPECT_EQ(g.all_act_night_ctrl.nm_gun_war, 1);
    EXPECT_FALSE(g.panel_gun.shown);
    EXPECT_FALSE(g.all_act_night_ctrl.game_end);
    EXPECT_TRUE(g.panel_talk.shown);
    // Fired once, the gun is gone: the same player now has none.
    ASSERT_TRUE(done(ui.click("btn_start_gun")));
    ASSERT_TRUE(done(ui.tap_text("content_gun", "a")));
    EXPECT_EQ(last_alert(), "شما تفنگی ندارید");
}

TEST_F(day_guns, a_holder_of_both_guns_fires_the_war_gun_first) {
    // One player holds both guns, so the two shots below differ only in which gun is still left.
    talk_day("c", "c");
    fire("c", "a");
    EXPECT_EQ(first_role("a").NmHealth, -1);
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_war, "");
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_fake, "c");
    fire("c", "b");
    // The armour keeps its point: a training shot does not wear it down, though it is logged with
    // the role of the target.
    EXPECT_EQ(first_role("b").NmHealth, 1);
    EXPECT_EQ(g.all_action_game.back(), "c به b با نقش ذره پوش شلیک مشقی کرد");
    EXPECT_EQ(g.all_act_night_ctrl.nm_gun_war, 0);
    EXPECT_EQ(g.all_act_night_ctrl.nm_gun_fake, 0);
}

TEST_F(day_guns, a_shot_that_ends_the_game_stops_the_countdowns) {
    // The last mafia member falls while the speaker's countdown, or a challenge, runs.
    for (const char* running : {"btn_talk", "btn_chalesh"}) {
        SCOPED_TRACE(running);
        table({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({gunner}), seat({simplemafia1}),
               seat({citizen1})});
        put_out("e");
        talk_day("c", "");
        ASSERT_TRUE(done(ui.click(running)));
        advance(10'000);
        // A reference to the live label, so the later reads see its current text and not a copy.
        label& shown = std::string(running) == "btn_talk" ? g.txt_timer_talk : g.txt_timer_chalesh;
        // Ten seconds in, the label shows that the countdown really runs; without this the check
        // for a stopped one would prove nothing.
        ASSERT_EQ(shown.text, std::string(running) == "btn_talk" ? "55" : "35");
        fire("c", "f");
        EXPECT_TRUE(g.all_act_night_ctrl.game_end);
        EXPECT_TRUE(g.panel_game_end.shown);
        EXPECT_EQ(g.txt_result_game.text, "تیم شهر پیروز شد");
        EXPECT_FALSE(g.panel_talk.shown);
        EXPECT_FALSE(g.sched.running(g.court_talk));
        EXPECT_FALSE(g.sched.running(g.court_chalesh));
        // This one is a copy, to compare with the label after time has passed.
        const std::string frozen = shown.text;
        hp.sound.events = nlohmann::json::array();
        // Longer than the 55 or 35 seconds left, so a countdown that survived the shot would reach
        // its end and play the time-up clip.
        advance(120'000);
        EXPECT_EQ(played("src", snd::time_up), 0);
        EXPECT_EQ(shown.text, frozen);
        // Nothing at all may stay scheduled once the game is over, not only the two countdowns.
        EXPECT_EQ(g.sched.pending(), 0u);
        EXPECT_EQ(g.all_action_game.back(), "c به f با نقش پدرخوانده شلیک جنگی کرد");
        // The list of all actions must include the shot that ended the game, as its last row.
        EXPECT_EQ(g.content_all_act.rows.back().txt.text, "c به f با نقش پدرخوانده شلیک جنگی کرد");
    }
}

}  // namespace
}  // namespace ravi::test
