// Every stored key holding what the game never writes there: a message in
// Persian, and nothing in memory or in the store changed.
#include <variant>

#include "platform/headless/scripted_services.h"
#include "services/components.h"
#include "tests/services/services_fixture.h"
#include "tests/setup/setup_fixture.h"

namespace ravi::test {
namespace {

using stored = std::variant<int32_t, std::string>;
using store_values = std::map<std::string, stored>;

// The tests compare these texts whole, so a change of wording in the game has to be made here as
// well. Codes, names and roles each have their own message, which tells apart the reasons for
// refusing a list.
const char* const bad_options = "بخشی از تنظیمات ذخیره شده خوانا نبود و به جای آن مقدار پیش فرض به کار رفت";
const char* const bad_names = "فهرست ذخیره شده ی بازیکنان معتبر نیست و بارگذاری نشد";
const char* const bad_codes = "رمزهای ذخیره شده ی بازیکنان کامل نیست و فهرست بارگذاری نشد";
const char* const bad_set = "نقش های ذخیره شده معتبر نیست و بارگذاری نشد";
const char* const unknown_role = "نقش ذخیره شده در این نسخه وجود ندارد و بارگذاری نشد";
const char* const bad_sign_up = "اطلاعات ورود ذخیره شده خوانا نبود؛ لطفا دوباره وارد شوید";

// A roster and codes that load together, one code for each name. The tests put them in the store
// first and then damage a single key, so that only this key can cause the refusal.
const std::string five_names = R"(["a","b","c","d","e"])";
const std::string five_codes = R"(["111","222","333","444","555"])";

// A megabyte of text that is no JSON at all.
std::string megabyte() { return std::string(1 << 20, 'x'); }
// Arrays in arrays, far deeper than anything written.
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// Each element must already be JSON text, with its own quotes where it is a string. The comma goes
// before every element but the first, so a count of zero gives an empty list.
std::string json_list(size_t n, const std::function<std::string(size_t)>& element) {
    std::string out = "[";
    for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + element(i);
    return out + "]";
}

// ---- the options, read once at start ----

TEST(stored_options, a_damaged_option_reads_as_its_first_start_value_and_stays_in_the_store) {
    // The options a person chose, all away from their first-start values.
    const store_values chosen = {
        {"setting", 1}, {"toggle_lastcard", 0}, {"toggle_plpass", 0}, {"toggle_taktirandaz_first_shot", 1}};
    // One damaged key with the result expected from it. The last three fields are the state of all
    // the toggles, so a row also shows that damage to one option leaves the other two as chosen.
    struct row {
        const char* key;
        stored value;
        bool alert;
        bool lastcard, plpass, taktirandaz;  // as read at start
    };
    // The chosen options are off, off and on, and the first-start values are on, on and off. A
    // damaged option therefore flips, while an untouched one stays. The text 1 counts as damage
    // although it looks right, because the type has to be a number. For a damaged marker the three
    // options keep the chosen values and only the alert is raised.
    const row rows[] = {
        // A damaged marker: the defaults are not written over the options beside it.
        {"setting", std::string("1"), true, false, false, true},
        {"setting", std::string(), true, false, false, true},
        {"toggle_lastcard", std::string("1"), true, true, false, true},
        {"toggle_lastcard", megabyte(), true, true, false, true},
        {"toggle_plpass", std::string("[1]"), true, false, true, true},
        {"toggle_taktirandaz_first_shot", std::string("\u202e1"), true, false, false, false},
        // Any whole number but 1 is "off", as the options have always read.
        {"toggle_lastcard", -7, false, false, false, true},
        {"toggle_plpass", INT32_MAX, false, false, false, true},
    };
    for (const auto& r : rows) {
        // The trace names the kind of value and not the value itself, which may be a megabyte
        // long. The variant's index is 0 for a number and 1 for text.
        SCOPED_TRACE(std::string(r.key) + (r.value.index() ? " text" : " number"));
        headless::headless_platform hp;
        hp.store.values = chosen;
        hp.store.values[r.key] = r.value;
        // Taken after the damage, so the comparison at the end also fails if start-up repairs or
        // removes the bad value.
        const auto before = hp.store.values;
        game_ctrl g(hp.view);
        g.start_up();
        EXPECT_EQ(g.toggle_lastcard.on, r.lastcard);
        EXPECT_EQ(g.toggle_plpass.on, r.plpass);
        EXPECT_EQ(g.toggle_taktirandaz.on, r.taktirandaz);
        ASSERT_EQ(g.alerts.rows.size(), r.alert ? 1u : 0u);
        if (r.alert) {
            EXPECT_EQ(g.alerts.rows[0].txt_msg_alert.text, bad_options);
        }
        EXPECT_EQ(hp.store.values, before);
        EXPECT_EQ(hp.store.flushes, 0);
    }
}

// ---- the roster, the codes and the role set, read when loaded ----

struct stored_lists : setup_fixture {
    // What the person has on screen when he presses load.
    void table_on_screen() {
        // The names differ from the stored a to e, and the second seat holds two merged roles.
        // Anything taken over from a refused list, even in part, would then be visible.
        set_table({"P1", "P2", "P3", "P4", "P5"},
                  {seat({cat::godfather}), seat({cat::doctor, cat::kargah}), seat({cat::citizen1}),
                   seat({cat::citizen2}), seat({cat::simplemafia1})});
        g.open_panel_rol();
        // Setting up the table and opening the panel may leave messages, and the test expects
        // exactly one from the load itself.
        g.alerts.clear();
    }
};

// A load is all or nothing: one bad element refuses the whole list and leaves the table, the
// offered roles, the listed rows and the store as they were.
TEST_F(stored_lists, damaged_lists_are_refused_whole) {
    struct row {
        const char* what;
        const char* key;  // the key under test; the others hold a good roster
        stored value;
        const char* alert;
    };
    // Several rows are close to valid. The code -11 and the one ending in a newline both have
    // three characters, but not three digits, and digits of another script do not count either.
    // The position 1e300 is no whole number, so the set is malformed, while the lowest 64-bit
    // integer is a whole number that names no role and gets the other message. An empty roster is
    // well formed and only reports that there is nothing to load.
    const row rows[] = {
        {"roster a number", "players", 5, bad_names},
        {"roster a megabyte of text", "players", megabyte(), bad_names},
        {"roster nested deep", "players", nested(100000), bad_names},
        {"roster of lists", "players", R"([["a"],["b"],["c"],["d"],["e"]])", bad_names},
        {"roster null", "players", "null", bad_names},
        {"roster a bare name", "players", R"("a")", bad_names},
        {"roster of nobody", "players", "[]", "اطلاعاتی برای بارگزاری وجود ندارد"},
        {"codes a number", "playerspass", 111, bad_codes},
        {"codes empty text", "playerspass", "", bad_codes},
        {"codes a megabyte of text", "playerspass", megabyte(), bad_codes},
        {"codes of lists", "playerspass", R"([["111"],"222","333","444","555"])", bad_codes},
        {"codes negative numbers", "playerspass", R"(["-11","222","333","444","555"])", bad_codes},
        {"codes with a newline", "playerspass", "[\"11\\n\",\"222\",\"333\",\"444\",\"555\"]", bad_codes},
        {"codes in other digits", "playerspass", R"(["۱۲۳","222","333","444","555"])", bad_codes},
        {"set a number", "rols", 3, bad_set},
        {"set a megabyte of text", "rols", megabyte(), bad_set},
        {"set nested deep", "rols", nested(100000), bad_set},
        {"positions nested", "rols", R"([{"nm_rol":[[0]]}])", bad_set},
        {"position far past any number", "rols", R"([{"nm_rol":[1e300]}])", bad_set},
        {"position negative and huge", "rols", R"([{"nm_rol":[-9223372036854775808]}])", unknown_role},
        {"position true", "rols", R"([{"nm_rol":[true]}])", bad_set},
        {"five hundred seats", "rols", json_list(500, [](size_t i) { return "{\"nm_rol\":[" + std::to_string(i % 20) + "]}"; }),
         bad_set},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // All rows share one platform, so the store is emptied first, or the damage of the
        // previous row would remain beside the new one.
        hp.store.values.clear();
        hp.store.values["players"] = five_names;
        hp.store.values["playerspass"] = five_codes;
        // For the roster and the codes this replaces a good value. For the role set it adds the
        // key, since no good set is stored.
        hp.store.values[r.key] = r.value;
        const auto before = hp.store.values;
        table_on_screen();
        // Taken after the table is set up again and before the load, so any difference afterwards
        // comes from the load.
        const auto offered_before = offered();
        const auto rows_before = row_texts();

        // The roster and its codes are read by one load, so damage to either goes through the same
        // call, and bad codes must also keep good names out.
        if (std::string(r.key) == "rols") g.load_rol(); else g.load_players();
        EXPECT_EQ(alert_texts(), std::vector<std::string>{r.alert});
        EXPECT_EQ(g.players, (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
        EXPECT_EQ(g.players_pass, std::vector<std::string>(5, "123"));
        // The size is asserted first, because the next line indexes the second seat.
        ASSERT_EQ(g.selected_rols_game.size(), 5u);
        EXPECT_EQ(g.selected_rols_game[1].all_rols.size(), 2u);
        EXPECT_EQ(offered(), offered_before);
        EXPECT_EQ(row_texts(), rows_before);
        EXPECT_EQ(hp.store.values, before);
    }
}

TEST_F(stored_lists, any_name_a_person_can_type_comes_back_exactly_as_saved) {
    const std::vector<std::string> names = {
        "علی\nرضا",                   // a newline
        "\"Sara\" 'Q'",               // quotes
        "\u202eمریم",                 // right-to-left override, never closed
        "\u2067x\u2069\u2069\u202c",  // an isolate closed twice and a stray pop
        "😀 سامان 👨‍👩‍👧",              // emoji, one a joined sequence
        "  ",                          // blanks are a name
        "\\u0000",                     // a backslash sequence stays text
    };
    set_table(names, {});
    // Leading zeros show that codes are kept as text. Read as numbers, 001 would come back as 1.
    g.players_pass = {"001", "002", "003", "004", "005", "006", "007"};
    g.save_players();
    // Memory is emptied between saving and loading. Otherwise the names still held from before
    // would satisfy the checks even if the load did nothing.
    g.reset_pl();
    g.load_players();
    EXPECT_EQ(g.players, names);
    EXPECT_EQ(g.players_pass, (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}));
    EXPECT_EQ(last_alert(), "تعداد 7 بازیکن، بارگذاری شد");
}

// The number of players is not limited at load, while a role set of five hundred seats is refused
// in the test above.
TEST_F(stored_lists, five_hundred_players_load_and_are_listed) {
    hp.store.values["players"] = json_list(500, [](size_t i) { return "\"p" + std::to_string(i) + "\""; });
    // The remainder keeps every code between 100 and 999, so each has exactly three digits. Index
    // 499 gives 100 + 499 = 599, the value checked at the end.
    hp.store.values["playerspass"] = json_list(500, [](size_t i) { return "\"" + std::to_string(100 + i % 900) + "\""; });
    g.open_panel_users();
    g.load_players();
    EXPECT_EQ(last_alert(), "تعداد 500 بازیکن، بارگذاری شد");
    ASSERT_EQ(g.base_pl_name.rows.size(), 500u);
    // Rows are numbered from one, so the player at index 499 is listed as number 500.
    EXPECT_EQ(g.base_pl_name.rows.back().txt_name.text, "-500 p499");
    EXPECT_EQ(g.players_pass[499], "599");
}

// ---- the running game, saved after every step and offered at start ----

struct stored_game : game_fixture {
    const std::string damaged = "بازی ذخیره شده ی قبلی خراب بود و ادامه ی آن ممکن نیست؛ پاک شد";
    // A save written by a real game. The tests alter copies of it, so each refused case differs
    // from a playable save in one respect only.
    nlohmann::json good;
    void SetUp() override {
        game_fixture::SetUp();
        set_table({"a", "b", "c", "d", "e"},
                  {seat({cat::godfather}), seat({cat::doctor}), seat({cat::citizen1}), seat({cat::citizen2}),
                   seat({cat::simplemafia1})},
                  true);
        g.panel_option.shown = true;
        // The deal draws from the random source, and queued numbers make the save the same on
        // every run.
        queue_random({0, 0, 0, 0, 0, 0});
        ASSERT_TRUE(done(ui.click("btn_start_new_game")));
        // The save must already be there straight after the start, with no further step played. If
        // it were missing or malformed, parsing would throw and the set-up would fail.
        good = nlohmann::json::parse(hp.store.get_string("game_saved"));
    }
    // Changes a copy and returns its text, so the cases do not build on one another and the good
    // save stays intact for the next.
    std::string with(const std::function<void(nlohmann::json&)>& change) const {
        auto j = good;
        change(j);
        return j.dump();
    }
};

TEST_F(stored_game, a_saved_game_that_could_never_have_been_played_is_refused_at_start) {
    // A save the game would refuse to go on with is removed, as the message says; nothing else is touched.
    struct row {
        const char* what;
        stored value;
    };
    // The first three values are not a save at all. The others parse well and keep their shape, so
    // only checks of the content can refuse them: an index outside the turn list, an unknown
    // phase, or a roster that no longer agrees with the seats.
    const row rows[] = {
        {"a number", 7},
        {"a megabyte of text", megabyte()},
        {"nested deep", nested(100000)},
        {"a turn past the turn list", with([](auto& j) { j["game"]["index_pl_talk"] = 999; })},
        {"a turn before the turn list", with([](auto& j) { j["game"]["index_pl_talk"] = -1; })},
        {"a phase that does not exist", with([](auto& j) { j["game"]["nm_night"] = 99; })},
        {"a seat's player not in the roster", with([](auto& j) { j["game"]["players"][0] = "z"; })},
        {"two seats for one player", with([](auto& j) { j["game"]["players"][1] = "a"; })},
        {"five hundred players for five seats", with([](auto& j) {
             // Five players and 495 more make five hundred. Names and codes grow together, so
             // their counts still agree and only the five seats give the save away.
             for (int i = 0; i < 495; ++i) {
                 j["game"]["players"].push_back("p" + std::to_string(i));
                 j["game"]["players_pass"].push_back("111");
             }
         })},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        headless::headless_platform later;
        // The later platform takes over the whole store, options included. No option message can
        // then join the one about the save, and the list of alerts must hold exactly that one.
        later.store.values = hp.store.values;
        later.store.values["game_saved"] = r.value;
        game_ctrl g2(later.view);
        g2.start_up();
        std::vector<std::string> shown;
        for (const auto& a : g2.alerts.rows) shown.push_back(a.txt_msg_alert.text);
        EXPECT_EQ(shown, std::vector<std::string>{damaged});
        EXPECT_FALSE(g2.btn_resume_game.shown);
        EXPECT_FALSE(g2.chk_game_run());
        EXPECT_TRUE(g2.players.empty());
        // The expected store is the original without the saved game, so the check fails both when
        // the bad save stays and when any other key is lost.
        auto rest = hp.store.values;
        rest.erase("game_saved");
        EXPECT_TRUE(later.store.values == rest);  // (a mismatch would print the whole save)
    }
}

// The control characters, quotes, emoji and blanks must pass the same content checks that refuse
// damaged saves.
TEST_F(stored_game, a_saved_game_with_names_of_every_kind_resumes_with_them) {
    auto j = good;
    const std::vector<std::string> names = {"علی\nرضا", "\"Sara\"", "\u202eمریم", "😀", "  "};
    // Every field that names a player, renamed: each string that is exactly the old name.
    const std::function<void(nlohmann::json&, const std::string&, const std::string&)> rename =
        [&](nlohmann::json& v, const std::string& from, const std::string& to) {
            // Only a string equal to the old name is replaced, so a longer text that merely
            // contains the letter a stays as it is. The walk goes through the values of lists and
            // objects and leaves the keys alone.
            if (v.is_string() && v.get<std::string>() == from) v = to;
            if (v.is_structured())
                for (auto& e : v) rename(e, from, to);
        };
    // Seats, roster and turn list have to change together, because a seat whose player is not in
    // the roster is refused. None of the new names is a single letter from a to e, so a later
    // round cannot rename one again.
    for (size_t i = 0; i < names.size(); ++i) rename(j["game"], std::string(1, static_cast<char>('a' + i)), names[i]);
    headless::headless_platform later;
    later.store.values = hp.store.values;
    later.store.values["game_saved"] = j.dump();
    game_ctrl g2(later.view);
    g2.start_up();
    // Start-up only offers the saved game through its button. The game runs after the explicit
    // resume, not before.
    EXPECT_TRUE(g2.alerts.rows.empty());
    ASSERT_TRUE(g2.btn_resume_game.shown);
    g2.resume_saved_game();
    EXPECT_TRUE(g2.chk_game_run());
    EXPECT_EQ(g2.players, names);
}

// ---- the sign-in flag and the account, read by the gate ----

struct stored_account : services_fixture {};

// The text 1 is the telling case: as a number it would keep the sign-in panel closed, as the next
// test shows, but as text it counts as unreadable. The empty text must be reported too and not be
// taken for a missing flag.
TEST_F(stored_account, a_damaged_sign_up_flag_asks_again_and_says_why) {
    for (const stored& flag : {stored(std::string("1")), stored(megabyte()), stored(std::string())}) {
        headless::headless_platform p;
        game_ctrl game(p.view);
        headless::scripted_services s;
        p.device.android = true;
        p.store.values["singup"] = flag;
        // The bad flag stays in the store after start, so the comparison also fails if the gate
        // clears it or writes a fresh one.
        const auto before = p.store.values;
        services::components c(p.view, game.sched, s.view, settings);
        c.start();
        EXPECT_TRUE(c.google.panel_must_signin.shown);
        EXPECT_EQ(c.google.txt_alert.text, bad_sign_up);
        EXPECT_EQ(p.store.values, before);
    }
}

TEST_F(stored_account, a_damaged_account_is_shown_nowhere_and_changes_nothing) {
    // The account is only ever sent in the sign-up report, which a sign-in rewrites first.
    hp.store.values = {{"setting", 1}, {"singup", 1}, {"email", 42}, {"name", std::string("\u202e") + megabyte()}};
    const auto before = hp.store.values;
    start();
    EXPECT_FALSE(sv->google.panel_must_signin.shown);
    EXPECT_TRUE(g.alerts.rows.empty());
    EXPECT_EQ(hp.store.values, before);
    // Sent by hand, the report names no account rather than a number.
    sv->google.chkuser();
    // One request exactly, which also shows that start sent no report of its own.
    ASSERT_EQ(hp.http.requests.size(), 1u);
    // The ampersand directly after the equals sign proves the field is empty. If the stored 42
    // were turned into text, it would stand between them and the search would fail.
    EXPECT_NE(hp.http.requests[0]["url"].get<std::string>().find("&usernameplayer=&"), std::string::npos);
    EXPECT_EQ(hp.store.values, before);
}

}  // namespace
}  // namespace ravi::test
