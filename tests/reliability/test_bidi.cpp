// A name holding bidi controls never reorders the text around it on screen:
// the views show it inside an isolate of its own, the controller's texts stay
// as built.
#include <QFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/bidi.h"
#include "ui/game_bridge.h"

namespace {

using ravi::isolate;

// The names a person could type to turn the table's texts around.
const char* const evil_names[] = {
    "\u202eEvil",              // right-to-left override, never closed
    "\u202dEvil",              // left-to-right override
    "\u202bEvil\u202c\u202c",  // an embedding popped twice
    "\u2069\u202eEvil",        // a stray isolate end first, to close the name's isolate early
    "\u2067\u202eEvil",        // an isolate the name opens and never closes
    "Evil\n\u202e",            // an override after a line break
    "\u200f\u061cEvil",        // marks only
};

// Whether the digits "123" after the name still read left to right in a
// right-to-left line as the views lay it out; a leaked override turns them.
bool digits_in_order(const QString& text) {
    QTextLayout layout(text, QFont(QStringLiteral("Vazirmatn")));
    QTextOption opt;
    opt.setTextDirection(Qt::RightToLeft);
    opt.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(100000);
    layout.endLayout();
    // The cursor between 1 and 2 and the one between 2 and 3: inside the run, so neither sits on a
    // boundary whose side depends on the run before.
    const int at = static_cast<int>(text.lastIndexOf(QStringLiteral("123")));
    const QTextLine line = layout.lineForTextPosition(at);
    return line.cursorToX(at + 1) < line.cursorToX(at + 2);
}

QString around(const std::string& shown_name) {
    return QString::fromStdString("بازیکن " + shown_name + " 123 رای آورد");
}

TEST(bidi, a_leaked_control_turns_the_digits_after_it_and_an_isolated_name_never_does) {
    EXPECT_TRUE(digits_in_order(around("Ali")));
    EXPECT_FALSE(digits_in_order(around("\u202eEvil")));  // the check can see a leak
    // A name's own isolate end would close a plain wrapping early.
    EXPECT_FALSE(digits_in_order(around("\u2068\u2069\u202eEvil\u2069")));
    for (const char* n : evil_names) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(digits_in_order(around(isolate(n))));
    }
}

TEST(bidi, an_isolate_closes_what_the_name_opens_and_drops_what_it_never_opened) {
    const std::pair<const char*, const char*> rows[] = {
        {"\u202eab", "\u2068\u202eab\u2069"},
        {"\u2069ab", "\u2068ab\u2069"},
        {"\u2067ab", "\u2068\u2067ab\u2069\u2069"},
        {"\u2066a\u2069\u2069b", "\u2068\u2066a\u2069b\u2069"},
        {"a\n\u202eb", "\u2068a\u2069\n\u2068\u202eb\u2069"},
        {"a\r\n", "\u2068a\u2069\r\n"},
        {"", ""},
        {"\xff\u202e", "\u2068\xff\u202e\u2069"},  // a stray byte is kept as it is
    };
    for (const auto& [name, shown] : rows) EXPECT_EQ(isolate(name), shown) << name;
}

TEST(bidi, only_names_holding_controls_are_touched_and_a_longer_one_first) {
    ravi::name_isolator iso;
    EXPECT_FALSE(iso.set_names({"Ali", "سارا", ""}));
    EXPECT_FALSE(iso.active());
    EXPECT_EQ(iso.apply("Ali و سارا"), "Ali و سارا");
    const uint64_t gen = iso.generation();
    EXPECT_TRUE(iso.set_names({"Ali", "\u202eA", "\u202eA\u202eB"}));
    EXPECT_NE(iso.generation(), gen);
    EXPECT_FALSE(iso.set_names({"\u202eA\u202eB", "\u202eA"}));  // the same set in another order
    EXPECT_EQ(iso.apply("1 \u202eA\u202eB 2 \u202eA"), "1 " + isolate("\u202eA\u202eB") + " 2 " + isolate("\u202eA"));
}

struct bidi_bridge : ravi::test::game_fixture {
    std::unique_ptr<ravi::game_bridge> bridge;
    void SetUp() override {
        game_fixture::SetUp();
        bridge = std::make_unique<ravi::game_bridge>(ui);
    }
    ravi::control_object* ctl(const char* name) { return bridge->control(QString::fromLatin1(name)); }
};

TEST_F(bidi_bridge, rows_and_labels_show_such_names_isolated_and_the_game_keeps_its_texts) {
    const std::string evil = "\u202eEvil";
    set_table({"Ali", evil, "c", "d", "e"}, {});
    g.open_panel_users();
    bridge->refresh();
    const auto* rows = ctl("base_pl_name")->rows();
    ASSERT_EQ(rows->count(), 5);
    EXPECT_EQ(rows->get(0)[QStringLiteral("txt_name")].toString().toStdString(), "-1 Ali");
    EXPECT_EQ(rows->get(1)[QStringLiteral("txt_name")].toString().toStdString(), "-2 " + isolate(evil));
    EXPECT_EQ(g.base_pl_name.rows[1].txt_name.text, "-2 " + evil);

    // The heading of the code panel names the player before he is in the roster.
    const std::string typed = "\u2069\u202dX";
    ASSERT_TRUE(done(ui.set_text("inp_pl_name", typed)));
    ASSERT_TRUE(done(ui.click("btn_add_player")));
    bridge->refresh();
    EXPECT_EQ(ctl("txt_namepl_pass")->text().toStdString(), isolate(typed) + " رمز خود را وارد کند");
    EXPECT_EQ(g.txt_namepl_pass.text, typed + " رمز خود را وارد کند");
    EXPECT_EQ(ctl("inp_pl_name")->text().toStdString(), typed);  // what he typed, as typed
}

TEST_F(bidi_bridge, rows_already_shown_are_isolated_once_a_name_needing_it_arrives) {
    set_table({"a", "b", "c", "d", "e"}, {});
    g.show_alert("\u202eZ");  // a text that happens to hold a name not yet in the roster
    bridge->refresh();
    auto* alerts = ctl("alerts")->rows();
    ASSERT_EQ(alerts->count(), 1);
    EXPECT_EQ(alerts->get(0)[QStringLiteral("txt_msg_alert")].toString().toStdString(), "\u202eZ");
    g.players.push_back("\u202eZ");
    bridge->refresh();
    EXPECT_EQ(alerts->get(0)[QStringLiteral("txt_msg_alert")].toString().toStdString(), isolate("\u202eZ"));
}

}  // namespace
