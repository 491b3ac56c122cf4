// The dawn: the result screen's next control counts the night, empties it,
// runs the end test and leads to the next day.
#include <algorithm>

#include "night_fixture.h"

namespace ravi::test {
namespace {

struct dawn : night_fixture {
    // Three mafia members against eight citizens: one death ends nothing.
    void SetUp() override {
        // The base fixture has to be set up first, because dawn_table deals anew on it.
        night_fixture::SetUp();
        dawn_table();
    }
    // Kept apart from SetUp so that a test can start over with the same table in the middle of its
    // run. Dealing comes before putting out, as a new deal seats all fifteen again.
    void dawn_table() {
        fresh_table();
        for (const char* p : {"nato", "neg", "jok", "lek"}) put_out(p);
    }
    // The result, then the moderator's press that leaves it.
    void result_and_dawn() {
        // The deaths are worked out on entering the result, so the night's fields must be set
        // before this is called.
        result();
        ASSERT_TRUE(done(ui.click("btn_next_result_night")));
    }
    // With no sound played this gives a null value, which equals no expected event, so the
    // comparison fails cleanly instead of reading the end of an empty array.
    nlohmann::json last_sound() const { return hp.sound.events.empty() ? nlohmann::json() : hp.sound.events.back(); }
};

// Even with cit dead, three mafia members face seven citizens, so neither the end test nor the
// final vote of three cuts in.
TEST_F(dawn, an_ordinary_dawn_leads_to_the_talk_day) {
    night().shot_mafia = "cit";
    night().suggest_shot = "doc";
    result_and_dawn();
    EXPECT_EQ(g.real_nm_night, 1);
    EXPECT_EQ(g.all_action_game.back(), "---- پایان شب 1----");
    EXPECT_EQ(g.nm_night, phase::day_talk);
    EXPECT_TRUE(g.panel_talk.shown);
    EXPECT_EQ(g.txt_hint_game.text, "روز: یک دور صحبت میکنیم با چالش");
    EXPECT_FALSE(night().is_first_night);
    EXPECT_FALSE(g.panel_act_night.shown);
    EXPECT_FALSE(g.btn_next_result_night.shown);
    EXPECT_FALSE(g.btn_show_status_city.shown);
    EXPECT_EQ(g.txt_name_pl_act_night.text, "");
    EXPECT_EQ(night().shot_mafia, "");
    EXPECT_EQ(night().suggest_shot, "");
    // The talk clip sounds once on its own channel, and the day's background is the last event of
    // all, so nothing may be played after it.
    EXPECT_EQ(played("src", snd::day_talk), 1);
    EXPECT_EQ(last_sound(), (nlohmann::json{{"channel", "src_bg"}, {"clip", bg_snd::day}}));

    // The next night's closing line carries 2.
    g.panel_talk.shown = false;
    // No day is played in between: the table goes straight to another result, and the count runs
    // on from 1.
    result_and_dawn();
    EXPECT_EQ(g.all_action_game.back(), "---- پایان شب 2----");
}

// Every listed field gets a value that is not its empty one, a copy is emptied by hand where
// emptying is due, and the two are compared. So a field wrongly kept fails as surely as one
// wrongly emptied.
TEST_F(dawn, clears_exactly_the_nights_choices) {
    night_controller& n = night();
    for (std::string* f : {&n.tmp_pl_have_gun, &n.tmp_pl_injuredgun, &n.selected_pl, &n.shot_mafia, &n.nato_mafia,
                           &n.rol_for_nato_mafia, &n.mozakere_mafia, &n.arest_mafia, &n.last_arest, &n.joker_mafia,
                           &n.last_jokered, &n.save_by_dr_lector_mafia, &n.research_by_kargah, &n.shot_by_taktirandaz,
                           &n.shot_by_takavar, &n.protected_by_negahban, &n.last_protected_by_negahban,
                           &n.save_by_doctor, &n.have_gun_war, &n.have_gun_fake, &n.suggest_shot, &n.suggest_joker,
                           &n.suggest_nato, &n.suggested_rol_nato, &n.choosed_last_card, &n.player_dastband,
                           &n.player_silented, &n.rol_for_zehne_ziba})
        *f = "x";
    for (bool* f : {&n.dr_lector_save_self, &n.dr_save_self, &n.use_joker_godfather, &n.use_estelam,
                    &n.is_first_night, &n.must_alert_citizen_converted, &n.use_face_off, &n.godfather_shooted})
        *f = true;
    // Three is neither zero nor the one that a fresh table gives some of these counts, so a reset
    // to either would be seen.
    n.nm_gun_war = n.nm_gun_fake = n.number_godfather_research = n.nm_taktirandaz_shot = n.nm_takavar_shot = 3;
    g.mafia_act_end = true;
    // Here n refers to the live record, so the copy has to be taken before the clearing runs.
    night_controller expected = n;
    // Of the 28 texts 17 are emptied; the 11 left out, among them the guns, the silenced player
    // and the last_ memories, must still hold "x".
    for (std::string* f : {&expected.selected_pl, &expected.shot_mafia, &expected.nato_mafia,
                           &expected.rol_for_nato_mafia, &expected.mozakere_mafia, &expected.arest_mafia,
                           &expected.joker_mafia, &expected.save_by_dr_lector_mafia, &expected.research_by_kargah,
                           &expected.shot_by_taktirandaz, &expected.shot_by_takavar, &expected.protected_by_negahban,
                           &expected.save_by_doctor, &expected.suggest_shot, &expected.suggest_joker,
                           &expected.suggest_nato, &expected.suggested_rol_nato})
        f->clear();
    // The other five flags stay set, is_first_night among them: a full dawn turns that one off,
    // but not in this method.
    expected.use_estelam = expected.must_alert_citizen_converted = expected.use_joker_godfather = false;

    // Called directly, not through the button, so the phase change does not mix its own effects
    // into the record. The flag checked next belongs to the game, not the record, and so needs its
    // own check.
    g.clear_act_for_new_day();
    EXPECT_FALSE(g.mafia_act_end);
    // Comparing the fields as one list prints both lists on failure, and the place in the list
    // tells which field differs. A new field of the record has to be added here and to the
    // settings above.
    const auto strings = [](const night_controller& r) {
        return std::vector<std::string>{r.tmp_pl_have_gun, r.tmp_pl_injuredgun, r.selected_pl, r.shot_mafia,
                                        r.nato_mafia, r.rol_for_nato_mafia, r.mozakere_mafia, r.arest_mafia,
                                        r.last_arest, r.joker_mafia, r.last_jokered, r.save_by_dr_lector_mafia,
                                        r.research_by_kargah, r.shot_by_taktirandaz, r.shot_by_takavar,
                                        r.protected_by_negahban, r.last_protected_by_negahban, r.save_by_doctor,
                                        r.have_gun_war, r.have_gun_fake, r.suggest_shot, r.suggest_joker,
                                        r.suggest_nato, r.suggested_rol_nato, r.choosed_last_card, r.player_dastband,
                                        r.player_silented, r.rol_for_zehne_ziba};
    };
    const auto flags = [](const night_controller& r) {
        return std::vector<int>{r.dr_lector_save_self, r.dr_save_self, r.use_joker_godfather, r.use_estelam,
                                r.is_first_night, r.must_alert_citizen_converted, r.use_face_off, r.godfather_shooted,
                                r.nm_gun_war, r.nm_gun_fake, r.number_godfather_research, r.nm_taktirandaz_shot,
                                r.nm_takavar_shot};
    };
    EXPECT_EQ(strings(n), strings(expected));
    EXPECT_EQ(flags(n), flags(expected));
}

// The handcuffed player is freed by the dawn as a whole; clear_act_for_new_day alone leaves that
// field as it was.
TEST_F(dawn, keeps_guns_silence_and_memories_frees_the_handcuffed) {
    night().have_gun_war = "cit";
    night().have_gun_fake = "doc";
    night().player_silented = "det";
    night().player_dastband = "sm";
    night().joker_mafia = "cit2";
    result_and_dawn();
    EXPECT_EQ(night().have_gun_war, "cit");
    EXPECT_EQ(night().have_gun_fake, "doc");
    EXPECT_EQ(night().player_dastband, "");
    // Tonight's choice moves into the memory before it is emptied; the other way round, the memory
    // would be lost and read "".
    EXPECT_EQ(night().last_jokered, "cit2");
    EXPECT_EQ(night().joker_mafia, "");
    // the silenced player sits out the talk round that the dawn began
    EXPECT_EQ(std::count(g.players_talk.begin(), g.players_talk.end(), "det"), 0);
}

// The meeting takes the place of the talk day. The phase is first_night again although
// is_first_night turns false, so the two must not be taken for the same thing.
TEST_F(dawn, a_citizen_won_over_brings_the_mafia_meeting_back) {
    night().mozakere_mafia = "cit";
    result_and_dawn();
    EXPECT_EQ(g.nm_night, phase::first_night);
    EXPECT_TRUE(g.panel_show_rol.shown);
    EXPECT_EQ(g.txt_hint_game.text, "شب اول:آشنایی مافیا ها با همدیگه");
    EXPECT_FALSE(night().must_alert_citizen_converted);
    EXPECT_FALSE(night().is_first_night);
}

TEST_F(dawn, three_alive_go_straight_to_the_final_vote) {
    // gf against doc and cit: no winner yet
    for (const auto& p : seated)
        if (p != "gf" && p != "doc" && p != "cit") put_out(p);
    // Neither field takes anyone out, as the three rows below confirm; they are set to show that
    // this way out of the night skips the emptying.
    night().suggest_shot = "doc";
    night().save_by_doctor = "cit";
    result_and_dawn();
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.txt_hint_game.text, "تنها سه نفر موندن و یک نفر باید به عنوان مافیا خارج بشه. رای خروج برای؟");
    EXPECT_FALSE(g.panel_talk.shown);
    EXPECT_EQ(g.content_night.rows.size(), 3u);
    EXPECT_EQ(night().suggest_shot, "doc");  // the night is not emptied
    EXPECT_EQ(night().save_by_doctor, "cit");
    // The flag, too, is left alone on this road, unlike at a dawn that leads to the talk day.
    EXPECT_TRUE(night().is_first_night);
    EXPECT_EQ(g.all_action_game.back(), "---- پایان شب 1----");
}

// The win is found on leaving the result, so the phase stays at night_result and no talk round
// opens.
TEST_F(dawn, a_winning_dawn_shows_the_end_and_still_closes_the_night) {
    // two mafia members against three citizens; tonight's shot makes it two against two
    for (const auto& p : seated)
        if (p != "gf" && p != "sm" && p != "doc" && p != "cit" && p != "cit2") put_out(p);
    night().shot_mafia = "cit";
    result_and_dawn();
    EXPECT_TRUE(g.panel_game_end.shown);
    EXPECT_EQ(g.txt_result_game.text, "تیم مافیا پیروز شد");
    EXPECT_TRUE(night().game_end);
    EXPECT_EQ(g.nm_night, phase::night_result);
    EXPECT_FALSE(g.panel_talk.shown);
    EXPECT_EQ(g.all_action_game.back(), "---- پایان شب 1----");
    ASSERT_FALSE(g.content_all_act.rows.empty());
    // The list on the end screen ends with the death while the log ends with the closing line, so
    // the two do not share their last entry. The space at the end belongs to the text.
    EXPECT_EQ(g.content_all_act.rows.back().txt.text, "cit کشته شد ");
    EXPECT_EQ(night().shot_mafia, "cit");  // no day follows: nothing emptied
    EXPECT_EQ(last_sound(), (nlohmann::json{{"channel", "src_bg"}, {"clip", bg_snd::day}}));
}

// The taken player is normally remembered in last_arest. When the guard stood by the hostage-taker
// himself, the memory is emptied: with doc taken and hos guarded it ends as "", with det guarded
// it ends as doc.
TEST_F(dawn, the_guarded_hostage_takers_choice_may_be_made_again) {
    struct row {
        const char* what;
        std::string guarded;
        std::string last_arest_after;
    };
    for (const row& r : {row{"guard held the hostage-taker", "hos", ""}, row{"guard held another", "det", "doc"},
                         row{"no guard", "", "doc"}}) {
        SCOPED_TRACE(r.what);
        // Each row gets its own deal, since the dawn before it has changed the phase, the record
        // and the table.
        dawn_table();
        night().arest_mafia = "doc";
        night().protected_by_negahban = r.guarded;
        result_and_dawn();
        EXPECT_EQ(night().last_arest, r.last_arest_after);
        g.panel_talk.shown = false;
    }
    // An older memory stays when nobody was taken tonight.
    dawn_table();
    // Here arest_mafia stays empty, so guarding hos has no choice of tonight to undo and cit
    // remains.
    night().last_arest = "cit";
    night().protected_by_negahban = "hos";
    result_and_dawn();
    EXPECT_EQ(night().last_arest, "cit");
}

}  // namespace
}  // namespace ravi::test
