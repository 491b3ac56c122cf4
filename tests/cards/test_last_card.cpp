// The last-move card a voted-out player draws: the screen, the deck, and
// each card's effect through to the next phase.
#include "day/day_fixture.h"

namespace ravi::test {
namespace {

// Deck positions of the shipped cards.
enum : int32_t { silence, handcuffs, reveal, face_off, beautiful_mind };

// Expected when the game goes straight to a last exit vote in place of the night.
const char* const hint_three_left = "تنها سه نفر موندن و یک نفر باید به عنوان مافیا خارج بشه. رای خروج برای؟";

// Most cases run vote_out, draw, use and, for a card that needs one, target. The helpers drive the
// real controls, so each step depends on the screen the previous one left. An ASSERT that fails
// inside a helper ends that helper and not the test.
struct last_card : day_fixture {
    const std::vector<std::string> six{"a", "b", "c", "d", "e", "f"};
    void SetUp() override {
        day_fixture::SetUp();
        // With this option off, the exit vote opens no card screen.
        g.toggle_lastcard.on = true;
        // Two mafia members, the godfather's seat with a merged role, and four citizens.
        deal(six, {seat({godfather, nato}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}),
                   seat({simplemafia1}), seat({citizen2})});
        // Worked out from the dealt seats, so it has to follow the deal. Here it names the
        // armoured citizen, who is b.
        g.all_act_night_ctrl.rol_for_zehne_ziba = g.find_rol_for_zehne_ziba();
    }
    // A fresh game on six players; a card screen left open by an earlier case closes with it.
    void deal_six(std::vector<base_rol> seats, std::vector<std::string> seated = {}) {
        deal(six, std::move(seats), std::move(seated));
        // An open card screen takes every touch and would keep the next vote_out from reaching the
        // vote controls.
        g.panel_lastcard.shown = false;
    }
    // Votes `name` out with the vote screen, which opens the card screen.
    void vote_out(const std::string& name) {
        enter(phase::exit_vote);
        ASSERT_TRUE(done(ui.tap_text("content_night", name)));
        ASSERT_TRUE(done(ui.click("btn_vote_yes")));
    }
    // The first press of the draw control, taking the card at deck position `p`.
    void draw(int32_t p) {
        // Queued before the press, because the press itself makes the draw.
        queue_random({p});
        ASSERT_TRUE(done(ui.click("btn_choose_rndm_lastcard")));
    }
    // The same control as in draw: once a card is drawn, the next press plays it.
    void use() { ASSERT_TRUE(done(ui.click("btn_choose_rndm_lastcard"))); }
    void target(const std::string& name) { ASSERT_TRUE(done(ui.tap_text("content_scroll_last_card", name))); }
    std::vector<std::string> target_rows() const {
        std::vector<std::string> out;
        for (const auto& r : g.content_scroll_last_card.rows) out.push_back(r.namepl);
        return out;
    }
    // Names of the cards still in the deck, in deck order.
    std::vector<std::string> deck() const {
        std::vector<std::string> out;
        for (const auto& c : g.all_act_night_ctrl.lastcard_game) out.push_back(c.card_name_fa);
        return out;
    }
    // The log entries after the first n. Take n from the log's size just before the step under
    // test.
    std::vector<std::string> log_since(size_t n) const {
        return {g.all_action_game.begin() + static_cast<long>(n), g.all_action_game.end()};
    }
};

// Two ways to have no card: the option is off while the deck is full, or it is on while the deck
// is empty. Both must end in a plain exit and the night.
TEST_F(last_card, without_the_option_or_the_deck_the_player_leaves_at_once) {
    for (const bool option_on : {false, true}) {
        SCOPED_TRACE(option_on ? "empty deck" : "option off");
        deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({simplemafia1}),
                   seat({citizen2})});
        g.toggle_lastcard.on = option_on;
        if (option_on) g.all_act_night_ctrl.lastcard_game.clear();
        // A leftover mark that would vanish if the card screen were opened and closed unnoticed.
        g.all_act_night_ctrl.player_silented = "d";
        // Forgets draws made while dealing, so the count below covers the vote alone.
        hp.random.draws.clear();
        vote_out("c");
        EXPECT_FALSE(g.panel_lastcard.shown);
        EXPECT_EQ(alert_texts(), (std::vector<std::string>{"c از بازی خارج شد"}));
        EXPECT_EQ(g.all_action_game.back(), "c از بازی خارج شد");
        EXPECT_EQ(g.nm_night, phase::night_actions);
        EXPECT_EQ(g.all_act_night_ctrl.player_silented, "d");  // only a card screen empties it
        // No card is drawn: the one draw is the night round's first player among the five left.
        ASSERT_EQ(hp.random.draws.size(), 1u);
        EXPECT_EQ(hp.random.draws[0].hi, 5);
    }
}

// Opening the screen must wipe what an earlier card left behind, and must not yet announce the
// exit or move the phase.
TEST_F(last_card, the_screen_opens_on_the_card_back) {
    // Stale values of an earlier round; without them the checks for empty fields below would prove
    // nothing.
    g.all_act_night_ctrl.player_silented = "d";
    g.all_act_night_ctrl.player_dastband = "e";
    g.all_act_night_ctrl.choosed_last_card = "سکوت بره ها";
    vote_out("c");
    EXPECT_TRUE(g.panel_lastcard.shown);
    EXPECT_EQ(g.txt_hint_game.text, "");
    EXPECT_EQ(g.txt_hint_last_card.text, "c کارت حرکت آخر خود را انتخاب کند");
    EXPECT_EQ(g.all_act_night_ctrl.choosed_last_card, "");
    // Stands in place of a card name until one is drawn.
    EXPECT_EQ(g.txt_name_last_card.text, "......");
    EXPECT_TRUE(g.base_obj_last_card.shown);
    EXPECT_FALSE(g.base_scrol_last_card.shown);
    EXPECT_TRUE(g.btn_choose_rndm_lastcard.shown);
    EXPECT_EQ(g.img_last_card.pic, "card_back");
    EXPECT_EQ(g.all_act_night_ctrl.player_silented, "");
    EXPECT_EQ(g.all_act_night_ctrl.player_dastband, "");
    EXPECT_TRUE(alert_texts().empty());  // the exit is announced by the card step
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    // The card screen takes every touch: only the draw control and the way home are in reach.
    EXPECT_EQ(ui.touchable(), (nlohmann::json{{{"click", "btn_choose_rndm_lastcard"}}, {{"click", "btn_home_game"}}}));
}

// Covers the cards that need a target. The reveal card is missing from the table because its
// second press finishes the exit at once.
TEST_F(last_card, first_press_draws_second_press_opens_the_targets) {
    struct row {
        int32_t card;
        const char* hint;
    };
    for (const row& r : {row{silence, "c باید یک بازیکن را برای سکوت در روز بعد مشخص کنید"},
                         row{handcuffs, "c باید یک بازیکن را برای جلوگیری از اقدام در شب انتخاب کنید"},
                         row{face_off, "c باید یک بازیکن را برای تغییر در ساید انتخاب کنید(مافیا به شهروند و شهر به مافیا تبدیل میشود)"},
                         row{beautiful_mind, "c باید بازیکن با نقش ذره پوش رو انتخاب کنید"}}) {
        const auto& card = catalogue_cards()[static_cast<size_t>(r.card)];
        SCOPED_TRACE(card.card_name_fa);
        deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({simplemafia1}),
                   seat({citizen2})},
             {"f", "e", "d", "c", "b", "a"});
        // The hint of the beautiful mind card quotes this role, so it is fixed here whatever the
        // deal produced.
        g.all_act_night_ctrl.rol_for_zehne_ziba = "ذره پوش";
        // Someone already out before the vote, to show that the target list leaves out more than
        // the leaving player.
        put_out("e");
        hp.random.draws.clear();
        vote_out("c");
        draw(r.card);
        EXPECT_EQ(hp.random.draws.back().lo, 0);
        // The upper bound equals the size of the full deck and is not itself a position: five
        // cards sit at 0 to 4.
        EXPECT_EQ(hp.random.draws.back().hi, 5);
        EXPECT_EQ(g.txt_name_last_card.text, card.card_name_fa);
        EXPECT_EQ(g.all_act_night_ctrl.choosed_last_card, card.card_name_fa);
        EXPECT_EQ(g.img_last_card.pic, card.pic);
        // The card leaves the deck when it is drawn, not when it is played.
        EXPECT_EQ(g.all_act_night_ctrl.lastcard_game.size(), 4u);
        EXPECT_TRUE(g.base_obj_last_card.shown);
        // The hint still asks for a card after the first press; it changes with the second.
        EXPECT_EQ(g.txt_hint_last_card.text, "c کارت حرکت آخر خود را انتخاب کند");

        use();
        EXPECT_EQ(g.txt_hint_last_card.text, r.hint);
        EXPECT_FALSE(g.base_obj_last_card.shown);
        EXPECT_TRUE(g.base_scrol_last_card.shown);
        EXPECT_FALSE(g.btn_choose_rndm_lastcard.shown);
        // The living players in roster order; the leaving player is out.
        EXPECT_EQ(target_rows(), (std::vector<std::string>{"a", "b", "d", "f"}));
        EXPECT_EQ(g.content_scroll_last_card.rows[0].txt_name_rol.text, "a");
        EXPECT_EQ(g.content_scroll_last_card.rows[0].my_ctrler, &g);
        // Opening the list decides nothing: the exit and the next phase wait for a target.
        EXPECT_TRUE(g.panel_lastcard.shown);
        EXPECT_EQ(g.nm_night, phase::exit_vote);
    }
}

// This card needs no target, so the second press closes the screen, announces the exit and moves
// on to the night.
TEST_F(last_card, reveal_announces_the_role_and_the_night_follows) {
    vote_out("c");
    draw(reveal);
    EXPECT_EQ(g.img_last_card.pic, "card_reveal");
    // Taken after the draw, so the comparison below covers just the playing of the card.
    const size_t before = g.all_action_game.size();
    use();
    EXPECT_FALSE(g.panel_lastcard.shown);
    // The alert gives the role of c, the doctor; the log entry also mentions the card.
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"c با نقش دکتر از بازی خارج شد"}));
    EXPECT_EQ(log_since(before), (std::vector<std::string>{"c به همراه کارت افشای هویت با نقش دکتر از بازی خارج شد"}));
    EXPECT_EQ(g.nm_night, phase::night_actions);
    EXPECT_EQ(g.txt_hint_game.text, "شروع اقدامات شب");
}

// The reveal exit must go through the same checks for a winner and for three survivors as other
// exits.
TEST_F(last_card, reveal_that_leaves_three_or_a_winner) {
    // One mafia member and three citizens alive: with three left after the exit the final vote follows.
    put_out("e");
    // Leaves a, b, c and d. When c goes, one mafia member faces two citizens, so nobody has won
    // and three remain.
    put_out("f");
    vote_out("c");
    draw(reveal);
    use();
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.txt_hint_game.text, hint_three_left);
    EXPECT_FALSE(g.all_act_night_ctrl.game_end);

    // Two mafia members and three citizens: the mafia win when a citizen leaves.
    deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({simplemafia1}),
               seat({citizen2})});
    // This time e stays. When c goes, a and e face b and d, and two against two is a mafia win.
    put_out("f");
    vote_out("c");
    draw(reveal);
    use();
    EXPECT_TRUE(g.all_act_night_ctrl.game_end);
    EXPECT_EQ(g.txt_result_game.text, "تیم مافیا پیروز شد");
    // A finished game does not advance: the phase stays where the vote was held.
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.all_action_game.back(), "c به همراه کارت افشای هویت با نقش دکتر از بازی خارج شد");
}

// Guards the difference between a card's place in the shrinking deck and its place in the
// catalogue, which agree for the first draw alone when position 0 is taken each time.
TEST_F(last_card, a_drawn_card_never_returns_and_the_picture_is_its_own) {
    // Five exits of one game each take the card at position 0 of what is left,
    // so from the second draw on a card's deck position is not its own.
    std::vector<std::string> drawn;
    std::vector<std::string> pics;
    // Each pass deals six fresh players, so c can be voted out again, and then puts back the deck
    // as the earlier passes left it.
    for (int exit = 0; exit < 5; ++exit) {
        deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({simplemafia1}),
                   seat({citizen2})});
        if (exit > 0) {
            // The same game goes on: the deck keeps what earlier exits left.
            std::vector<last_card_str> left;
            // Filtering the catalogue keeps its order, so position 0 is always the earliest card
            // not yet drawn.
            for (const auto& c : catalogue_cards())
                if (std::find(drawn.begin(), drawn.end(), c.card_name_fa) == drawn.end()) left.push_back(c);
            g.all_act_night_ctrl.lastcard_game = left;
        }
        vote_out("c");
        ASSERT_TRUE(g.panel_lastcard.shown);
        draw(0);
        drawn.push_back(g.all_act_night_ctrl.choosed_last_card);
        pics.push_back(g.img_last_card.pic);
        // The cards left behind must not be marked by another card's draw.
        for (const auto& c : g.all_act_night_ctrl.lastcard_game) EXPECT_FALSE(c.used);
        // Four cards remain after the first pass and none after the fifth.
        EXPECT_EQ(deck().size(), static_cast<size_t>(4 - exit));
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"سکوت بره ها", "دست بند", "افشای هویت", "تغییر چهره", "ذهن زیبا"}));
    // A picture looked up by deck position would be card_silence five times.
    EXPECT_EQ(pics, (std::vector<std::string>{"card_silence", "card_handcuffs", "card_reveal", "card_face_off",
                                              "card_beautiful_mind"}));
    // Draws from the middle of a deck with gaps: the card at position 1 of [silence, reveal, beautiful_mind].
    deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({simplemafia1}),
               seat({citizen2})});
    // Position 1 here is catalogue position 2. Looking it up in the catalogue by deck position
    // would give the handcuffs instead.
    g.all_act_night_ctrl.lastcard_game = {catalogue_cards()[0], catalogue_cards()[2], catalogue_cards()[4]};
    vote_out("c");
    draw(1);
    EXPECT_EQ(g.txt_name_last_card.text, "افشای هویت");
    EXPECT_EQ(g.img_last_card.pic, "card_reveal");
    EXPECT_EQ(deck(), (std::vector<std::string>{"سکوت بره ها", "ذهن زیبا"}));
}

// Cards drawn in one game must be back in the deck for the next.
TEST_F(last_card, every_new_game_starts_with_the_whole_deck) {
    vote_out("c");
    draw(silence);
    // Makes sure a card is really missing first; otherwise a full deck at the end would show
    // nothing.
    ASSERT_EQ(deck().size(), 4u);
    g.selected_rols_game = {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}),
                            seat({simplemafia1}), seat({citizen2})};
    g.all_act_night_ctrl.game_end = true;
    g.start_new_game();
    EXPECT_EQ(deck(), (std::vector<std::string>{"سکوت بره ها", "دست بند", "افشای هویت", "تغییر چهره", "ذهن زیبا"}));
    for (const auto& c : g.all_act_night_ctrl.lastcard_game) EXPECT_FALSE(c.used);
    EXPECT_EQ(g.all_act_night_ctrl.choosed_last_card, "");
}

// The game is dropped with a card drawn but not played, the moment when the screen is still
// waiting for a press.
TEST_F(last_card, dropping_the_game_closes_its_card_screen) {
    vote_out("c");
    draw(silence);
    g.clear_older_game_to_new_game();
    EXPECT_FALSE(g.panel_lastcard.shown);
    // Beyond the hidden panel, its control must be out of reach too, so a late press cannot play a
    // card of the dropped game.
    EXPECT_FALSE(ui.reachable(ui.index_of("btn_choose_rndm_lastcard")));
}

// Follows the mark past the night into the next talk round, where it takes effect.
TEST_F(last_card, silence_leaves_the_target_out_of_the_next_talk_round) {
    vote_out("c");
    draw(silence);
    use();
    const size_t before = g.all_action_game.size();
    target("d");
    // The order matters: the card, then its effect with the target's role, then the exit.
    EXPECT_EQ(log_since(before), (std::vector<std::string>{"کارت حرکت آخر سکوت بره ها انتخاب شد",
                                                           "c به d با نقش شهروند ساده1 سکوت داد",
                                                           "c از بازی خارج شد"}));
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"c از بازی خارج شد"}));
    // The mark has to outlast the card screen and the change of phase, since the talk round reads
    // it later.
    EXPECT_EQ(g.all_act_night_ctrl.player_silented, "d");
    EXPECT_FALSE(g.panel_lastcard.shown);
    EXPECT_EQ(g.nm_night, phase::night_actions);
    // The next talk round: he has no turn and is not counted.
    enter(phase::day_talk, {0});
    // Six players less c, who left, and d, who is silenced.
    EXPECT_EQ(g.players_talk, (std::vector<std::string>{"a", "b", "e", "f"}));
    EXPECT_EQ(g.mx_pl_talk, 4);
}

// Same path as the silence card, but the mark goes to the handcuffs field and the silence field
// stays empty.
TEST_F(last_card, handcuffs_mark_the_target_for_the_night) {
    vote_out("c");
    draw(handcuffs);
    use();
    const size_t before = g.all_action_game.size();
    target("e");
    EXPECT_EQ(log_since(before), (std::vector<std::string>{"کارت حرکت آخر دست بند انتخاب شد",
                                                           "c به e با نقش مافیا ساده1 دست بند زد",
                                                           "c از بازی خارج شد"}));
    EXPECT_EQ(g.all_act_night_ctrl.player_dastband, "e");
    EXPECT_EQ(g.all_act_night_ctrl.player_silented, "");
    EXPECT_EQ(g.nm_night, phase::night_actions);
}

// The target's whole seat is replaced, the living see their roles again, and the night comes only
// after that. With a turned, one mafia member faces four citizens, so the game goes on.
TEST_F(last_card, face_change_turns_a_mafia_member_into_a_plain_citizen) {
    vote_out("c");
    draw(face_off);
    use();
    const size_t before = g.all_action_game.size();
    target("a");  // the godfather, with the NATO role merged into his seat
    EXPECT_EQ(log_since(before), (std::vector<std::string>{"کارت حرکت آخر تغییر چهره انتخاب شد",
                                                           "c a را با نقش پدرخوانده تبدیل به شهروند ساده کرد",
                                                           "c از بازی خارج شد"}));
    const base_rol& s = *g.seat_of("a");
    // The merged role goes as well: a seat that kept NATO would still hold a mafia role.
    ASSERT_EQ(s.all_rols.size(), 1u);
    EXPECT_EQ(s.name_baserol, "شهروند ساده3");
    EXPECT_EQ(s.all_rols[0].Displayname, "شهروند ساده3");
    EXPECT_EQ(s.all_rols[0].nameRol, "citizen3");
    EXPECT_FALSE(s.all_rols[0].is_mafia_rol);
    EXPECT_EQ(s.all_rols[0].pic, "role_citizen3");
    EXPECT_EQ(s.all_rols[0].NmHealth, 0);
    EXPECT_TRUE(g.all_act_night_ctrl.use_face_off);
    // The catalogue and the committed seats keep their values.
    EXPECT_EQ(g.selected_rols_game[0].name_baserol, "پدرخوانده");
    EXPECT_EQ(g.all_base_rols[0].Displayname, "پدرخوانده");
    // The roles are shown again, then the night.
    EXPECT_EQ(g.nm_night, phase::first_night);
    EXPECT_EQ(g.txt_hint_game.text, "شب اول:آشنایی مافیا ها با همدیگه");
    EXPECT_TRUE(g.panel_show_rol.shown);
    // Five players are alive after the exit of c. The fifth call runs past the last turn, so
    // show_next_rol clears the face change and finishes the phase.
    for (int turn = 0; turn < 5; ++turn) g.show_next_rol();
    EXPECT_EQ(g.nm_night, phase::night_actions);
    EXPECT_FALSE(g.all_act_night_ctrl.use_face_off);
    EXPECT_EQ(g.all_act_night_ctrl.choosed_last_card, "");
}

// The opposite direction, on a target with something to lose: his extra health must not pass to
// the new role.
TEST_F(last_card, face_change_turns_the_armoured_citizen_into_plain_mafia_without_his_shield) {
    // Dealt with one mafia member, so turning b makes two against three and the game goes on. In
    // the fixture's own deal the same change would end it.
    deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2}),
               seat({citizen3})});
    vote_out("c");
    draw(face_off);
    use();
    // Confirms that the shield is there before the change, so the 0 checked later is a real loss.
    ASSERT_EQ(first_role("b").NmHealth, 1);
    target("b");
    // The last entry is the exit of c; the change is logged just before it.
    EXPECT_EQ(g.all_action_game[g.all_action_game.size() - 2], "c b را با نقش ذره پوش تبدیل به مافیای ساده کرد");
    const base_rol& s = *g.seat_of("b");
    EXPECT_EQ(s.name_baserol, "مافیا ساده3");
    EXPECT_EQ(s.all_rols[0].Displayname, "مافیا ساده3");
    // Number 3 although no plain mafia role was dealt, so the number does not count the ones in
    // play.
    EXPECT_EQ(s.all_rols[0].nameRol, "simplemafia3");
    EXPECT_TRUE(s.all_rols[0].is_mafia_rol);
    // 0 means alive without a shield; a player who is out has -1.
    EXPECT_EQ(s.all_rols[0].NmHealth, 0);
    EXPECT_EQ(s.all_rols[0].pic, "role_simplemafia3");
    EXPECT_EQ(g.nm_night, phase::first_night);
}

// After the exit a and e face b, d and f. Turning d makes it three against two, so the win must be
// found after the change of side and before any new reveal.
TEST_F(last_card, face_change_that_gives_the_mafia_the_game) {
    // Two mafia members against three citizens after the exit: turning one more ends the game.
    vote_out("c");
    draw(face_off);
    use();
    target("d");
    EXPECT_TRUE(g.all_act_night_ctrl.game_end);
    EXPECT_EQ(g.txt_result_game.text, "تیم مافیا پیروز شد");
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_FALSE(g.panel_lastcard.shown);
}

// Guessing the holder of the named role sends him out in place of the voted player.
TEST_F(last_card, beautiful_mind_right_guess_swaps_the_exit) {
    vote_out("c");
    draw(beautiful_mind);
    use();
    EXPECT_EQ(g.txt_hint_last_card.text, "c باید بازیکن با نقش ذره پوش رو انتخاب کنید");
    const size_t before = g.all_action_game.size();
    target("b");
    // His health goes from 1 straight to -1: the shield does not absorb this exit.
    EXPECT_EQ(first_role("b").NmHealth, -1);
    EXPECT_EQ(first_role("c").NmHealth, 0);
    // The vote's victim is replaced as well, so the alert and the log speak of b.
    EXPECT_EQ(g.tmp_pl_vote, "b");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"b از بازی خارج شد"}));
    // Two entries, not three: unlike silence and handcuffs, this card logs no separate line for
    // its effect.
    EXPECT_EQ(log_since(before),
              (std::vector<std::string>{"کارت حرکت آخر ذهن زیبا انتخاب شد", "b از بازی خارج شد"}));
    EXPECT_EQ(g.nm_night, phase::night_actions);
}

// A wrong guess costs the chosen player nothing, and c leaves as if no card had been played.
TEST_F(last_card, beautiful_mind_wrong_guess_lets_the_voted_player_leave) {
    vote_out("c");
    draw(beautiful_mind);
    use();
    target("d");
    EXPECT_EQ(first_role("d").NmHealth, 0);
    EXPECT_EQ(first_role("c").NmHealth, -1);
    EXPECT_EQ(g.tmp_pl_vote, "c");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"c از بازی خارج شد"}));
    EXPECT_EQ(g.nm_night, phase::night_actions);
}

// Both the armoured citizen, at b, and the guard, at d, are in play. The guard comes later in the
// seats, and he is the one asked for.
TEST_F(last_card, beautiful_mind_asks_for_the_guard_when_he_sits_last) {
    deal_six({seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({negahban}), seat({simplemafia1}),
               seat({citizen2})});
    // Worked out again because these seats differ from those SetUp used.
    g.all_act_night_ctrl.rol_for_zehne_ziba = g.find_rol_for_zehne_ziba();
    vote_out("c");
    draw(beautiful_mind);
    use();
    EXPECT_EQ(g.txt_hint_last_card.text, "c باید بازیکن با نقش نگهبان رو انتخاب کنید");
    target("b");  // the armoured citizen is not the one asked for
    // Still 1: a wrong guess does not even cost him his shield.
    EXPECT_EQ(first_role("b").NmHealth, 1);
    EXPECT_EQ(first_role("c").NmHealth, -1);
}

// Cards with a target take another route to the exit than the reveal card, so the rule for three
// survivors is checked here too.
TEST_F(last_card, a_card_that_leaves_three_alive_leads_to_the_final_vote) {
    put_out("e");
    // With e and f out and c leaving, a, b and d remain: one mafia member against two citizens.
    put_out("f");
    vote_out("c");
    draw(handcuffs);
    use();
    target("d");
    EXPECT_FALSE(g.all_act_night_ctrl.game_end);
    // The phase is the exit vote once more, so no night is played between the two votes; the hint
    // below tells it from a phase that never moved.
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.txt_hint_game.text, hint_three_left);
}

}  // namespace
}  // namespace ravi::test
