// A damaged store is refused with a message and leaves memory and store as they were.
#include "setup_fixture.h"

namespace ravi::test {
namespace {

// These are compared as whole alerts, so a change of wording in the game must be repeated here.
const char* const bad_names = "فهرست ذخیره شده ی بازیکنان معتبر نیست و بارگذاری نشد";
const char* const bad_codes = "رمزهای ذخیره شده ی بازیکنان کامل نیست و فهرست بارگذاری نشد";
const char* const bad_set = "نقش های ذخیره شده معتبر نیست و بارگذاری نشد";
const char* const unknown_role = "نقش ذخیره شده در این نسخه وجود ندارد و بارگذاری نشد";

// An intact half of a roster. A case that damages one list pairs it with the other one whole, so
// the alert can come only from the damaged part.
const char* const five = R"(["a","b","c","d","e"])";
const char* const five_codes = R"(["111","222","333","444","555"])";

struct stored_data : setup_fixture {};

// Loads each damaged entry over a full table of five, then checks that one alert appeared and that
// players, codes, seats, offered roles and store are unchanged.
TEST_F(stored_data, damaged_entries_are_refused_and_change_nothing) {
    // A stored set of roles is loaded when "rols" is given, the roster otherwise; null leaves a key out.
    struct row {
        const char* what;
        const char* players;
        const char* playerspass;
        const char* rols;
        const char* alert;
    };
    // The alert depends on the kind of damage. A whole number outside the catalogue, such as 20 or
    // -1, is an unknown role; a fraction, a string or a repeated position spoils the whole set.
    // 18446744073709551615 is the largest unsigned 64-bit number and would become -1 if narrowed
    // to a signed one, so it checks that size is judged before any narrowing.
    const row cases[] = {
        {"codes missing", five, nullptr, nullptr, bad_codes},
        {"codes not json", five, "[\"111\",", nullptr, bad_codes},
        {"codes not strings", five, "[111,222,333,444,555]", nullptr, bad_codes},
        {"codes short", five, R"(["111","222","333","444"])", nullptr, bad_codes},
        {"code not 3 digits", five, R"(["111","22","333","444","555"])", nullptr, bad_codes},
        {"names not json", "[\"a\"", five_codes, nullptr, bad_names},
        {"names an object", R"({"a":"b"})", five_codes, nullptr, bad_names},
        {"name not a string", R"(["a","b","c","d",5])", five_codes, nullptr, bad_names},
        {"empty name", R"(["a","b","","d","e"])", five_codes, nullptr, bad_names},
        {"duplicate name", R"(["a","b","a","d","e"])", five_codes, nullptr, bad_names},
        {"set not json", nullptr, nullptr, "[{\"nm_rol\":[0]", bad_set},
        {"set an object", nullptr, nullptr, R"({"nm_rol":[0]})", bad_set},
        {"seat not an object", nullptr, nullptr, "[[0]]", bad_set},
        {"seat without nm_rol", nullptr, nullptr, R"([{"nm":[0]}])", bad_set},
        {"nm_rol not an array", nullptr, nullptr, R"([{"nm_rol":0}])", bad_set},
        {"nm_rol empty", nullptr, nullptr, R"([{"nm_rol":[0]},{"nm_rol":[]}])", bad_set},
        {"position a fraction", nullptr, nullptr, R"([{"nm_rol":[1.5]}])", bad_set},
        {"position a string", nullptr, nullptr, R"([{"nm_rol":["0"]}])", bad_set},
        {"position past the catalogue", nullptr, nullptr, R"([{"nm_rol":[0]},{"nm_rol":[20]}])", unknown_role},
        {"position negative", nullptr, nullptr, R"([{"nm_rol":[-1]}])", unknown_role},
        {"position huge", nullptr, nullptr, R"([{"nm_rol":[18446744073709551615]}])", unknown_role},
        {"role in two seats", nullptr, nullptr, R"([{"nm_rol":[0]},{"nm_rol":[9]},{"nm_rol":[0]}])", bad_set},
        {"role twice in a seat", nullptr, nullptr, R"([{"nm_rol":[9,9]}])", bad_set},
        {"sides merged", nullptr, nullptr, R"([{"nm_rol":[9]},{"nm_rol":[10,0]}])", bad_set},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, keys of the previous case would remain, and a null here could no longer
        // mean a missing key.
        hp.store.values.clear();
        for (auto [key, value] : {std::pair{"players", c.players}, {"playerspass", c.playerspass}, {"rols", c.rols}})
            if (value) hp.store.set_string(key, value);
        const auto stored = hp.store.values;
        // The table shares no name with the stored lists, so even a partly applied load would
        // show. The second seat holds two roles, which lets the later size check notice a seat
        // that was split or rebuilt.
        set_table({"P1", "P2", "P3", "P4", "P5"},
                  {seat({cat::godfather}), seat({cat::doctor, cat::kargah}), seat({cat::citizen1}),
                   seat({cat::citizen2}), seat({cat::simplemafia1})});
        g.open_panel_rol();
        // Recorded after the panel opens and just before loading, so a difference can come only
        // from the load.
        const auto offered_before = offered();
        // Emptied so that the comparison below demands exactly one alert, the one raised by the
        // load.
        g.alerts.clear();

        if (c.rols) g.load_rol(); else g.load_players();
        EXPECT_EQ(alert_texts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(g.players, (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
        EXPECT_EQ(g.players_pass, std::vector<std::string>(5, "123"));
        // The size must hold before seat 1 is read on the next line.
        ASSERT_EQ(g.selected_rols_game.size(), 5u);
        EXPECT_EQ(g.selected_rols_game[1].all_rols.size(), 2u);
        EXPECT_EQ(offered(), offered_before);
        EXPECT_EQ(hp.store.values, stored);
    }
}

TEST_F(stored_data, codes_past_the_last_name_are_dropped_so_the_next_player_gets_his_own) {
    hp.store.set_string("players", five);
    // Six codes for five names. Too many codes are accepted and cut to the number of names, while
    // too few are refused in the test above.
    hp.store.set_string("playerspass", R"(["111","222","333","444","555","666"])");
    g.load_players();
    EXPECT_EQ(g.players_pass.size(), 5u);
    g.open_panel_users();
    add_player("f", "777");
    EXPECT_EQ(g.players_pass.back(), "777");
    // If 666 had stayed at index 5, adding 777 behind it would leave f, also at index 5, with the
    // wrong code. back() would still read 777 then, so the sizes are compared too.
    EXPECT_EQ(g.players_pass.size(), g.players.size());
}

}  // namespace
}  // namespace ravi::test
