// The role grid: composing and merging seats, the listing, clearing, save and load.
#include "setup_fixture.h"

namespace ravi::test {
namespace {

// Every test begins with the role grid already open and no seat committed. A seat is built up in
// tmp_role by taps and moves to selected_rols_game when it is committed.
struct roles : setup_fixture {
    void SetUp() override {
        setup_fixture::SetUp();
        g.open_panel_rol();
    }
    // at() throws on a seat that does not exist, so a missing seat fails the test instead of
    // reading past the end.
    std::vector<std::string> seat_roles(size_t i) const {
        std::vector<std::string> out;
        for (const auto& r : g.selected_rols_game.at(i).all_rols) out.push_back(r.nameRol);
        return out;
    }
    // Each inner list is one seat, committed by its own click on next: {{godfather}, {nato,
    // joker}} makes two seats from three taps. Tiles are found by display name, so catalogue
    // positions stay usable after committed roles have left the grid.
    void compose(std::initializer_list<std::initializer_list<int>> seats) {
        for (const auto& s : seats) {
            for (int p : s) tap_role(p);
            click("btn_next_rol");
        }
    }
};

TEST_F(roles, merging_two_city_roles_makes_one_seat_named_after_the_first) {
    EXPECT_EQ(g.txt_name_rol.text, "نقش شماره ی 1");
    EXPECT_EQ(offered().size(), g.all_base_rols.size());
    tap_role(cat::doctor);
    tap_role(cat::kargah);
    // Indexing the rows by catalogue position works only while no seat is committed and the grid
    // holds the whole catalogue. The reference is used only before the click on next, which
    // refills the grid with two rows fewer.
    const auto& tile = g.base_scroll_rol.rows[cat::doctor];
    EXPECT_TRUE(tile.choosed);
    EXPECT_TRUE(tile.choose_img.shown);
    EXPECT_EQ(tile.rol_img.pic, "role_doctor");
    EXPECT_FALSE(g.base_scroll_rol.rows[cat::godfather].choose_img.shown);

    click("btn_next_rol");
    ASSERT_EQ(g.selected_rols_game.size(), 1u);
    EXPECT_EQ(g.selected_rols_game[0].name_baserol, display(cat::doctor));
    EXPECT_EQ(seat_roles(0), (std::vector<std::string>{"doctor", "kargah"}));
    EXPECT_EQ(g.index_role, 1);
    EXPECT_EQ(g.txt_name_rol.text, "نقش شماره ی 2");
    EXPECT_EQ(offered().size(), g.all_base_rols.size() - 2);
    EXPECT_TRUE(g.tmp_role.all_rols.empty());
}

// A refused tap leaves the composition as it was: doctor stays in, and the seat can still be
// completed.
TEST_F(roles, a_mafia_role_is_refused_in_a_city_seat) {
    tap_role(cat::doctor);
    tap_role(cat::godfather);
    EXPECT_EQ(last_alert(),
              "در صورت ادغام دو نقش با هم، حتما نقش ها بایستی همگی از شهروند یا همگی از مافیا باشند");
    ASSERT_EQ(g.tmp_role.all_rols.size(), 1u);
    EXPECT_EQ(g.tmp_role.all_rols[0].nameRol, "doctor");
}

// The seat's name follows whichever role is now first: with doctor and kargah chosen, removing
// doctor leaves a seat named after kargah.
TEST_F(roles, taking_a_role_out_renames_the_seat_after_the_new_first) {
    tap_role(cat::doctor);
    tap_role(cat::kargah);
    tap_role(cat::doctor);  // a marked tile: out again
    ASSERT_EQ(g.tmp_role.all_rols.size(), 1u);
    EXPECT_EQ(g.tmp_role.name_baserol, display(cat::kargah));
    EXPECT_FALSE(g.base_scroll_rol.rows[cat::doctor].choosed);
}

TEST_F(roles, committing_needs_a_role_and_prev_commits_only_after_the_first_seat) {
    click("btn_next_rol");
    EXPECT_EQ(last_alert(), "بایستی یک نقش انتخاب کنید");
    tap_role(cat::godfather);
    click("btn_prev_rol");  // no seat committed yet: nothing
    EXPECT_TRUE(g.selected_rols_game.empty());
    click("btn_next_rol");
    // Clears the alert from the first, refused click, so that the empty list below speaks for the
    // click on prev alone.
    g.alerts.clear();
    click("btn_prev_rol");  // empty composition: nothing, silently
    EXPECT_TRUE(alert_texts().empty());
    tap_role(cat::nato);
    click("btn_prev_rol");
    EXPECT_EQ(g.selected_rols_game.size(), 2u);
    EXPECT_EQ(g.index_role, 2);
}

// SetUp() has already opened the grid once, so this second opening would double the rows if they
// were appended and not replaced.
TEST_F(roles, reopening_listing_and_clearing_offer_each_role_once) {
    g.open_panel_rol();
    EXPECT_EQ(offered().size(), g.all_base_rols.size());
    compose({{cat::godfather}, {cat::doctor}});

    click("btn_show_selected_rol");
    EXPECT_EQ(g.txt_name_rol.text, "نقش های انتخاب شده");
    // The listing fills the same scroll as the grid, so offered() now returns the roles of the
    // committed seats in seat order.
    ASSERT_EQ(offered(), (std::vector<std::string>{"godfather", "doctor"}));
    ASSERT_TRUE(done(ui.tap("base_scroll_rol", 0)));  // a listed tile does nothing
    EXPECT_TRUE(g.tmp_role.all_rols.empty());
    EXPECT_EQ(g.selected_rols_game.size(), 2u);

    click("btn_reset_rol");
    EXPECT_TRUE(g.selected_rols_game.empty());
    EXPECT_EQ(g.index_role, 0);
    EXPECT_EQ(g.txt_name_rol.text, "نقش شماره ی 1");
    EXPECT_EQ(offered().size(), g.all_base_rols.size());
}

// The minimum counts seats, not roles: the first four seats already hold five roles and are still
// refused. Two more make six seats with eight roles. The stored text has one entry per seat,
// listing its roles by catalogue position, so nato and joker together become [2,3].
TEST_F(roles, six_seats_with_merges_survive_save_and_load_and_the_grid_offers_the_rest) {
    compose({{cat::godfather}, {cat::nato, cat::joker}, {cat::doctor}, {cat::citizen1}});
    click("btn_save_rols");
    EXPECT_EQ(last_alert(), "حداقل 5 نقش بایستی انتخاب شوند!");
    EXPECT_FALSE(hp.store.has_key("rols"));

    compose({{cat::kargah, cat::gunner}, {cat::citizen2}});
    click("btn_save_rols");
    EXPECT_EQ(last_alert(), "تعداد 6 نقش ذخیره شد!");
    EXPECT_EQ(hp.store.get_string("rols"),
              R"([{"nm_rol":[0]},{"nm_rol":[2,3]},{"nm_rol":[9]},{"nm_rol":[16]},{"nm_rol":[10,14]},{"nm_rol":[17]}])");
    EXPECT_TRUE(hp.store.flushed);
    // A copy, because the reset below empties the list it is compared with.
    const auto saved = g.selected_rols_game;

    click("btn_reset_rol");
    tap_role(cat::joker);  // being composed, and in the saved set: it must not end up in two seats
    click("btn_load_rol");
    EXPECT_EQ(last_alert(), "تعداد 6 نقش، بارگذاری شد");
    ASSERT_EQ(g.selected_rols_game.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(g.selected_rols_game[i].name_baserol, saved[i].name_baserol);
        EXPECT_EQ(seat_roles(i).size(), saved[i].all_rols.size());
    }
    EXPECT_EQ(seat_roles(1), (std::vector<std::string>{"nato", "joker"}));
    EXPECT_EQ(g.selected_rols_game[4].name_baserol, display(cat::kargah));
    // Loading also moves the composition on: six seats take indexes 0 to 5, so the next one has
    // index 6 and is labelled 7. The grid loses eight tiles, one for each role and not one for
    // each seat.
    EXPECT_EQ(g.index_role, 6);
    EXPECT_EQ(g.txt_name_rol.text, "نقش شماره ی 7");
    const auto rest = offered();
    EXPECT_EQ(rest.size(), g.all_base_rols.size() - 8);
    for (const auto& s : g.selected_rols_game)
        for (const auto& r : s.all_rols) EXPECT_EQ(std::count(rest.begin(), rest.end(), r.nameRol), 0) << r.nameRol;
    EXPECT_TRUE(g.tmp_role.all_rols.empty());
}

// The listing says which seat each role sits in, so a merged seat reads as one.
TEST_F(roles, the_listing_names_each_roles_seat) {
    // Seat numbers in the listing start at 0: godfather sits alone in seat 0, while doctor and
    // kargah share seat 1, which gives 0, 1, 1.
    g.open_panel_rol();
    compose({{cat::godfather}, {cat::doctor, cat::kargah}});
    click("btn_show_selected_rol");
    std::vector<int32_t> seats;
    for (const auto& t : g.base_scroll_rol.rows) seats.push_back(t.seat);
    EXPECT_EQ(seats, (std::vector<int32_t>{0, 1, 1}));
    // Row 2 is kargah. The fallback of -1 makes a missing key fail the check; in the offered grid,
    // where the seat is -1, the key is left out of the row altogether.
    EXPECT_EQ(g.base_scroll_rol.row_json(2).value("seat", -1), 1);
    g.open_panel_rol();  // the offered grid names no seat
    for (const auto& t : g.base_scroll_rol.rows) EXPECT_EQ(t.seat, -1);
    EXPECT_FALSE(g.base_scroll_rol.row_json(0).contains("seat"));
}

// A missing key and a stored empty list are different cases with different messages, so the second
// load needs "[]" written first.
TEST_F(roles, loading_reports_nothing_stored_and_an_empty_set) {
    click("btn_load_rol");
    EXPECT_EQ(last_alert(), "اطلاعاتی برای بارگزاری وجود ندارد");
    hp.store.set_string("rols", "[]");
    click("btn_load_rol");
    EXPECT_EQ(last_alert(), " نقش ذخیره شده ای موجود نیست");
}

// Position 0 is a real role, godfather, so "not found" has to be an empty optional and cannot be
// expressed as 0.
TEST_F(roles, find_index_rol_gives_the_catalogue_position_or_none) {
    EXPECT_EQ(g.find_index_rol("kargah"), cat::kargah);
    EXPECT_EQ(g.find_index_rol("citizen4"), 19);
    EXPECT_EQ(g.find_index_rol("nobody"), std::nullopt);
    EXPECT_EQ(g.find_index_rol(""), std::nullopt);
}

TEST_F(roles, a_seat_with_a_role_the_catalogue_lacks_is_not_saved) {
    // The five seats are set directly and meet the minimum, so the refusal can only come from the
    // unknown role.
    g.selected_rols_game = {seat({cat::godfather}), seat({cat::doctor}), seat({cat::kargah}), seat({cat::citizen1}),
                            seat({cat::citizen2})};
    g.selected_rols_game[2].all_rols[0].nameRol = "gone";
    // A marker, not a valid set: it shows that a refused save leaves the earlier value alone and
    // does not write the four seats that are still known.
    hp.store.set_string("rols", "kept");
    g.save_rols();
    EXPECT_EQ(last_alert(), "نقشی انتخاب شده که در این نسخه وجود ندارد و ذخیره نشد");
    EXPECT_EQ(hp.store.get_string("rols"), "kept");
}

}  // namespace
}  // namespace ravi::test
