// The real views, offscreen on the headless platform, touched the way a
// person touches them: mouse events on the items, never Game.* directly.
// Every screen passed through is saved under shots/ in the build folder.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include <QAccessible>
#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "done.h"
#include "ui/headless_view.h"
#include "ui/item_hit.h"
#include "ui/look.h"
#include "view_fixture.h"

namespace {

struct view_test : ravi::test::view_fixture {
    // The middle of the item showing control `ctl`, in window coordinates.
    QPoint centre_of(const char* ctl) {
        QCoreApplication::processEvents();
        QQuickItem* it = v.item_for(QLatin1String(ctl));
        if (!it) {
            ADD_FAILURE() << "no item shows " << ctl;
            return {};
        }
        EXPECT_TRUE(it->isVisible()) << ctl;
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }
    void touch(const char* ctl) { QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, centre_of(ctl)); }

    static ravi::base_rol seat(int position) {
        ravi::base_rol s;
        s.all_rols.push_back(ravi::catalogue_roles()[static_cast<size_t>(position)]);
        s.name_baserol = s.all_rols.front().Displayname;
        return s;
    }
    void set_table(bool codes) {
        g.players = {"Ali", "Sara", "Reza", "Nima"};
        g.players_pass = {"111", "222", "333", "444"};
        g.selected_rols_game = {seat(0), seat(9), seat(10), seat(16)};
        g.toggle_plpass.on = codes;
        v.bridge.refresh();
    }
};

TEST_F(view_test, home_options_game_and_the_hold_to_reset) {
    ASSERT_TRUE(g.list_panel[ravi::main_panel::home].shown);
    shot("home");

    touch("btn_new_game");
    ASSERT_TRUE(g.panel_option.shown);
    shot("options");
    touch("btn_close_option");
    EXPECT_FALSE(g.panel_option.shown);
    EXPECT_TRUE(g.list_panel[ravi::main_panel::home].shown);

    set_table(false);
    touch("btn_new_game");
    ASSERT_TRUE(g.panel_option.shown);
    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);  // the deal, then who starts
    touch("btn_start_new_game");
    ASSERT_TRUE(g.list_panel[ravi::main_panel::game].shown);
    ASSERT_TRUE(g.panel_show_rol.shown);
    shot("reveal");
    touch("btn_show_rol");
    v.advance(2000);
    shot("reveal_card");

    // The game's header lies over the reveal panel: its home button is in reach.
    touch("btn_home_game");
    ASSERT_TRUE(g.list_panel[ravi::main_panel::home].shown);
    ASSERT_TRUE(g.btn_open_game.shown);
    shot("home_game_running");

    touch("btn_new_game");
    ASSERT_TRUE(g.panel_alert_game.shown);
    shot("game_running_alert");

    const QPoint hold = centre_of("btn_startnew_game");
    QTest::mousePress(v.window(), Qt::LeftButton, Qt::NoModifier, hold);
    v.advance(500);
    EXPECT_GT(g.fill_startnew_game.fill, 0.3);
    EXPECT_TRUE(g.panel_alert_game.shown);
    shot("hold_half");
    v.advance(500);
    QTest::mouseRelease(v.window(), Qt::LeftButton, Qt::NoModifier, hold);
    EXPECT_FALSE(g.panel_alert_game.shown);
    EXPECT_TRUE(g.panel_option.shown);
    EXPECT_FALSE(g.all_act_night_ctrl.game_started);
    shot("options_after_reset");
}

TEST_F(view_test, a_saved_game_is_taken_up_from_home_and_its_log_copied_at_the_end) {
    set_table(false);
    touch("btn_new_game");
    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);
    touch("btn_start_new_game");
    ASSERT_TRUE(g.panel_show_rol.shown);
    const std::string saved = v.hp.store.get_string("game_saved");
    ASSERT_FALSE(saved.empty());
    // As after a restart: no game runs here, the store still holds it.
    g.clear_older_game_to_new_game();
    v.bridge.refresh();
    touch("btn_close_option");
    v.hp.store.set_string("game_saved", saved);
    g.offer_saved_game();
    v.bridge.refresh();
    shot("home_resume");
    touch("btn_resume_game");
    EXPECT_TRUE(g.chk_game_run());
    EXPECT_TRUE(g.list_panel[ravi::main_panel::game].shown);
    EXPECT_TRUE(g.panel_show_rol.shown);
    // The end screen: the log goes to the clipboard.
    g.all_rols_game[0].all_rols[0].NmHealth = -1;
    g.panel_show_rol.shown = false;
    ASSERT_TRUE(g.game_end());
    v.bridge.refresh();
    touch("btn_copy_log");
    EXPECT_EQ(v.hp.clipboard.text.rfind("تیم شهر پیروز شد\nنقش ها به ترتیب زیر", 0), 0u);
    shot("end_copied");
}

TEST_F(view_test, code_panel_covers_the_screen_and_swallows_touches) {
    const QPoint users = centre_of("btn_open_users");
    set_table(true);
    g.players_talk = g.players;  // Ali's turn, as the reveal would leave it
    g.index_pl_talk = 0;
    g.request_pass("Ali");
    v.bridge.refresh();
    QCoreApplication::processEvents();

    QQuickItem* pass = v.item_for(QStringLiteral("panel_pass"));
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->isVisible());
    const QRectF covered = pass->mapRectToScene(QRectF(0, 0, pass->width(), pass->height()));
    EXPECT_TRUE(covered.contains(QRectF(0, 0, v.window()->width(), v.window()->height())))
        << covered.width() << "x" << covered.height();
    shot("code_panel");

    // Where the roster button lies under the panel, a touch does nothing.
    QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, users);
    EXPECT_FALSE(g.list_panel[ravi::main_panel::roster].shown);
    EXPECT_TRUE(g.list_panel[ravi::main_panel::home].shown);

    // The panel's own keys do work.
    touch("btn_pass_1");
    touch("btn_pass_1");
    touch("btn_pass_1");
    EXPECT_EQ(g.txt_pass.text, "111");
}

TEST_F(view_test, screens_are_made_when_first_shown_and_then_kept) {
    // Start-up made home alone.
    for (const char* panel : {"panel_users", "panel_rols", "panel_deal", "panel_game", "panel_option",
                              "panel_alert_game", "panel_help", "panel_shop", "panel_pass", "alerts"})
        EXPECT_EQ(v.item_for(QLatin1String(panel)), nullptr) << panel;

    touch("btn_open_users");
    QQuickItem* roster = v.item_for(QStringLiteral("panel_users"));
    ASSERT_NE(roster, nullptr);
    EXPECT_TRUE(roster->isVisible());
    // A half-typed name is still there after a trip home and back.
    QQuickItem* input = v.item_for(QStringLiteral("inp_pl_name"));
    ASSERT_NE(input, nullptr);
    input->setProperty("text", QStringLiteral("Ne"));
    touch("btn_home_users");
    EXPECT_FALSE(roster->isVisible());
    touch("btn_open_users");
    EXPECT_EQ(v.item_for(QStringLiteral("panel_users")), roster);
    EXPECT_EQ(v.item_for(QStringLiteral("inp_pl_name"))->property("text").toString(), QStringLiteral("Ne"));
    // Only what was shown has been made.
    EXPECT_EQ(v.item_for(QStringLiteral("panel_help")), nullptr);
}

TEST_F(view_test, text_is_drawn_in_vazirmatn) {
    if (!ravi::vazirmatn_loaded()) GTEST_SKIP() << "Vazirmatn is not embedded in this build";
    int checked = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
        if (!it->isVisible()) return;
        if (it->inherits("QQuickText") || it->inherits("QQuickTextInput") || it->inherits("QQuickTextEdit")) {
            const QString text = it->property("text").toString();
            if (!text.trimmed().isEmpty()) {
                ++checked;
                EXPECT_EQ(it->property("font").value<QFont>().family(), QStringLiteral("Vazirmatn"))
                    << text.toStdString();
            }
        }
        for (auto* k : it->childItems()) walk(k);
    };
    walk(v.window()->contentItem());
    EXPECT_GT(checked, 0);
}

// A player's name is shown as he typed it, never read as markup.
TEST_F(view_test, a_name_that_looks_like_markup_is_shown_as_typed) {
    g.players = {"<b>Ali</b>", "<img src=x>"};
    g.players_pass = {"111", "222"};
    touch("btn_open_users");
    int named = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
        if (!it->isVisible()) return;
        const QString text = it->property("text").toString();
        if (it->inherits("QQuickText") && text.contains(QLatin1Char('<'))) {
            EXPECT_EQ(it->property("textFormat").toInt(), 0) << text.toStdString();  // Text.PlainText
            if (text.contains(QStringLiteral("<b>Ali</b>"))) ++named;
        }
        for (auto* k : it->childItems()) walk(k);
    };
    walk(v.window()->contentItem());
    EXPECT_GT(named, 0);
}

// A keyboard does what the screen's keys do: Enter adds the typed player,
// the code panel takes digits, Backspace and Enter, Escape goes back.
// The setup's screens go while a game runs, the game's once it is over (or
// dropped); what a person typed is not lost with them.
TEST_F(view_test, the_screens_of_a_phase_go_when_the_other_begins) {
    auto let_go = [] { QTest::qWait(300); };  // a moment after the change
    touch("btn_open_users");
    ASSERT_NE(v.item_for(QStringLiteral("panel_users")), nullptr);
    touch("inp_pl_name");
    for (char c : {'N', 'e'}) QTest::keyClick(v.window(), c);  // half typed
    touch("btn_home_users");

    set_table(false);
    touch("btn_new_game");
    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);
    touch("btn_start_new_game");
    ASSERT_TRUE(g.list_panel[ravi::main_panel::game].shown);
    let_go();
    for (const char* panel : {"panel_users", "panel_option"}) EXPECT_EQ(v.item_for(QLatin1String(panel)), nullptr) << panel;
    EXPECT_EQ(g.inp_pl_name.text, "Ne");
    QQuickItem* game = v.item_for(QStringLiteral("panel_game"));
    ASSERT_NE(game, nullptr);

    // Home in the middle of a game is the game's: back in, it is the same screen.
    touch("btn_home_game");
    let_go();
    EXPECT_EQ(v.item_for(QStringLiteral("panel_game")), game);

    // Dropped for a new game: the setup again, and the game's screens go.
    touch("btn_new_game");
    ASSERT_TRUE(g.panel_alert_game.shown);
    const QPoint hold = centre_of("btn_startnew_game");
    QTest::mousePress(v.window(), Qt::LeftButton, Qt::NoModifier, hold);
    v.advance(1000);
    QTest::mouseRelease(v.window(), Qt::LeftButton, Qt::NoModifier, hold);
    ASSERT_TRUE(g.panel_option.shown);
    let_go();
    EXPECT_EQ(v.item_for(QStringLiteral("panel_game")), nullptr);
    touch("btn_close_option");
    touch("btn_open_users");
    EXPECT_EQ(v.item_for(QStringLiteral("inp_pl_name"))->property("text").toString(), QStringLiteral("Ne"));
}

TEST_F(view_test, a_keyboard_adds_a_player_types_his_code_and_goes_back) {
    auto key = [&](Qt::Key k) { QTest::keyClick(v.window(), k); QCoreApplication::processEvents(); };
    auto type = [&](const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(v.window(), *c);
        QCoreApplication::processEvents();
    };
    touch("btn_open_users");
    ASSERT_TRUE(g.list_panel[ravi::main_panel::roster].shown);
    touch("inp_pl_name");
    type("Ali");
    key(Qt::Key_Return);
    ASSERT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "Ali رمز خود را وارد کند");
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_9, Qt::Key_Backspace, Qt::Key_3}) key(k);
    EXPECT_EQ(g.txt_pass.text, "123");
    key(Qt::Key_Return);  // setting a new code, Enter saves it
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_EQ(g.players, std::vector<std::string>{"Ali"});
    EXPECT_EQ(g.players_pass, std::vector<std::string>{"123"});

    // A name added by mistake: Escape leaves its code panel, the name kept to mend.
    touch("inp_pl_name");
    type("Bbo");
    key(Qt::Key_Return);
    ASSERT_TRUE(g.panel_pass.shown);
    EXPECT_TRUE(g.alerts.rows.empty());  // Ali's code is not left on screen for the next one
    key(Qt::Key_Escape);
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_EQ(g.inp_pl_name.text, "Bbo");
    EXPECT_EQ(g.players.size(), 1u);

    key(Qt::Key_Escape);  // the roster's way back
    EXPECT_TRUE(g.list_panel[ravi::main_panel::home].shown);
    key(Qt::Key_Escape);  // home has none: nothing happens
    EXPECT_TRUE(g.list_panel[ravi::main_panel::home].shown);

    // A code asked for has no way out.
    set_table(true);
    g.players_talk = g.players;  // Ali's turn, as the reveal would leave it
    g.index_pl_talk = 0;
    g.request_pass("Ali");
    v.bridge.refresh();
    key(Qt::Key_Escape);
    EXPECT_TRUE(g.panel_pass.shown);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_1, Qt::Key_1}) key(k);
    key(Qt::Key_Enter);
    EXPECT_FALSE(g.panel_pass.shown);
}

// Without sound the table still sees a countdown end; during a challenge
// the challenge's seconds are the large ones.
TEST_F(view_test, the_countdown_shows_its_end_and_the_challenge_is_the_large_number) {
    set_table(false);
    g.toggle_lastcard.on = false;
    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);
    ASSERT_TRUE(done(v.ui.click("btn_new_game")));
    ASSERT_TRUE(done(v.ui.click("btn_start_new_game")));
    for (int i = 0; i < 4; ++i) {
        if (i == 3) v.hp.random.queue.push_back(0);
        ASSERT_TRUE(done(v.ui.click("btn_show_rol")));
        ASSERT_TRUE(done(v.ui.click("btn_show_nextrol")));
    }
    v.bridge.refresh();
    ASSERT_TRUE(g.panel_talk.shown);
    QCoreApplication::processEvents();
    QQuickItem* panel = v.item_for(QStringLiteral("panel_talk"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->property("ended").toBool());  // 0 before the start is not the end

    touch("btn_talk");
    v.advance(64000);
    EXPECT_EQ(g.txt_timer_talk.text, "1");
    EXPECT_FALSE(panel->property("ended").toBool());
    v.advance(1000);
    EXPECT_EQ(g.txt_timer_talk.text, "0");
    EXPECT_TRUE(panel->property("ended").toBool());
    shot("talk_time_up");
    touch("btn_talk");  // again from the full length: the end look goes
    EXPECT_FALSE(panel->property("ended").toBool());
}

// On a laptop's window the screens keep a readable width and the grids
// take more columns; on a phone's, three tiles a row.
TEST_F(view_test, screens_keep_a_readable_width_and_grids_take_their_columns_from_it) {
    touch("btn_open_rol");
    QCoreApplication::processEvents();
    QQuickItem* grid = v.item_for(QStringLiteral("base_scroll_rol"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->property("columns").toInt(), 3);
    v.resize(1280, 800);
    QCoreApplication::processEvents();
    v.grab();
    QQuickItem* page = v.item_for(QStringLiteral("panel_rols"));
    ASSERT_NE(page, nullptr);
    EXPECT_LE(page->width(), 700);
    const QRectF at = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    EXPECT_NEAR(at.center().x(), 640, 2);  // centred
    EXPECT_GE(grid->property("columns").toInt(), 4);
    const double tile = grid->property("cellWidth").toDouble();
    EXPECT_LT(tile, 200);
    shot("roles_1280x800");
}

// The keyboard works the controls a finger does: Tab goes from one option to
// the next, Space flips an option, taps a role tile and holds a hold button
// for as long as it is down. They are items of our own: the Controls'
// libraries never load.
TEST_F(view_test, space_flips_an_option_taps_a_tile_and_holds_a_hold) {
    auto space = [&](QQuickItem* it, int64_t hold_ms) {
        ASSERT_NE(it, nullptr);
        it->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyPress(v.window(), Qt::Key_Space);
        v.advance(hold_ms);
        QTest::keyRelease(v.window(), Qt::Key_Space);
        QCoreApplication::processEvents();
    };
    set_table(false);
    touch("btn_new_game");
    ASSERT_TRUE(g.panel_option.shown);
    const bool last_card = g.toggle_lastcard.on;
    space(v.item_for(QStringLiteral("toggle_lastcard")), 0);
    EXPECT_NE(g.toggle_lastcard.on, last_card);
    QTest::keyClick(v.window(), Qt::Key_Tab);
    ASSERT_NE(v.window()->activeFocusItem(), nullptr);
    EXPECT_EQ(ravi::ctl_of(v.window()->activeFocusItem()), QStringLiteral("toggle_plpass"));
    touch("btn_close_option");

    touch("btn_open_rol");
    QQuickItem* cell = ravi::row_delegate(v.item_for(QStringLiteral("base_scroll_rol")), 0,
                                          [] { QCoreApplication::processEvents(); });
    ASSERT_NE(cell, nullptr);
    QQuickItem* tile = nullptr;
    ravi::collect(cell, [&](QQuickItem* it) { if (!tile && it->property("chosen").isValid()) tile = it; });
    space(tile, 0);
    EXPECT_EQ(g.base_scroll_rol.row_json(0).value("choose_img", false), true);
    touch("btn_home_rols");

    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);
    touch("btn_new_game");
    touch("btn_start_new_game");
    touch("btn_home_game");
    touch("btn_new_game");
    ASSERT_TRUE(g.panel_alert_game.shown);
    QQuickItem* hold = v.item_for(QStringLiteral("btn_startnew_game"));
    space(hold, 400);  // let go early: the fill falls back, nothing is reset
    v.advance(1500);
    EXPECT_TRUE(g.panel_alert_game.shown);
    EXPECT_TRUE(g.all_act_night_ctrl.game_started);
    space(hold, 1000);
    EXPECT_FALSE(g.panel_alert_game.shown);
    EXPECT_FALSE(g.all_act_night_ctrl.game_started);

#ifdef __linux__
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        EXPECT_EQ(line.find("QuickTemplates2"), std::string::npos) << line;
        EXPECT_EQ(line.find("QuickControls2"), std::string::npos) << line;
    }
#endif
}

// A control that cannot be used says so to a screen reader, and its press
// does nothing. (Qt Quick 6.4 has no disabled state for an item; the control
// says it in its description.)
TEST_F(view_test, a_disabled_control_reports_itself_disabled) {
    QQmlComponent make(&v.engine());
    make.setData("import QtQuick\nimport Ravi\nItem { RButton { objectName: \"off\"; text: \"یک\"; enabled: false }"
                 " RButton { objectName: \"on\"; text: \"دو\" } }",
                 QUrl(QStringLiteral("qrc:/Ravi/probe.qml")));
    auto* holder = qobject_cast<QQuickItem*>(make.create());
    ASSERT_NE(holder, nullptr) << make.errorString().toStdString();
    holder->setParentItem(v.window()->contentItem());
    for (const char* name : {"off", "on"}) {
        auto* item = holder->findChild<QQuickItem*>(QLatin1String(name));
        ASSERT_NE(item, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(a, nullptr);
        const bool off = std::string(name) == "off";
        EXPECT_EQ(a->text(QAccessible::Description) == QStringLiteral("غیرفعال"), off) << name;
        QSignalSpy clicked(item, SIGNAL(clicked()));
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicked.count(), off ? 0 : 1) << name;
    }
    delete holder;
}

namespace contrast {
double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(QColor c) { return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF()); }
double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Every text drawn now against what is drawn behind it (the scene taken
// again with the texts hidden; the median of the pixels under each text).
// Texts of a control that cannot be used, and texts faded on purpose, are
// left out. Answers the texts below 4.5:1, with their ratio.
std::vector<std::string> low(ravi::headless_view& v) {
    std::vector<QQuickItem*> texts;
    std::function<void(QQuickItem*, double)> walk = [&](QQuickItem* it, double opacity) {
        if (!it->isVisible() || !it->isEnabled()) return;
        opacity *= it->opacity();
        if (opacity < 0.99) return;
        if (it->inherits("QQuickText") && !it->property("text").toString().trimmed().isEmpty() && it->width() > 2) texts.push_back(it);
        for (auto* k : it->childItems()) walk(k, opacity);
    };
    walk(v.window()->contentItem(), 1.0);
    for (auto* t : texts) t->setOpacity(0);
    const QImage behind = v.grab();
    for (auto* t : texts) t->setOpacity(1);
    std::vector<std::string> out;
    const double dpr = behind.devicePixelRatio();
    for (auto* t : texts) {
        QRectF r = t->mapRectToScene(QRectF(0, 0, t->width(), t->height()));
        const double whole = r.width() * r.height();
        for (const QQuickItem* p = t->parentItem(); p; p = p->parentItem())
            if (p->clip()) r &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
        r &= QRectF(0, 0, v.window()->width(), v.window()->height());
        if (r.width() * r.height() < 0.5 * whole) continue;  // mostly scrolled out of sight
        std::vector<double> under;
        for (int y = int(r.top() * dpr); y < int(r.bottom() * dpr); y += 2) {
            for (int x = int(r.left() * dpr); x < int(r.right() * dpr); x += 2) {
                if (behind.valid(x, y)) under.push_back(luminance(behind.pixelColor(x, y)));
            }
        }
        if (under.empty()) continue;
        std::nth_element(under.begin(), under.begin() + long(under.size() / 2), under.end());
        const double bg = under[under.size() / 2];
        const double fg = luminance(t->property("color").value<QColor>());
        const double c = ratio(fg, bg);
        if (c < 4.5)
            out.push_back(t->property("text").toString().toStdString() + " (" + std::to_string(c).substr(0, 4) + ":1)");
    }
    return out;
}
}  // namespace contrast

// Text is readable everywhere: at least 4.5:1 against what lies behind it.
TEST_F(view_test, every_text_stands_out_from_what_is_behind_it) {
    auto check = [&](const char* screen) {
        SCOPED_TRACE(screen);
        for (const auto& t : contrast::low(v)) ADD_FAILURE() << screen << ": " << t;
    };
    set_table(false);
    check("home");
    touch("btn_open_help");
    check("help");
    touch("btn_close_help");
    touch("btn_open_users");
    g.show_alert("یک پیام");
    v.bridge.refresh();
    check("roster");
    touch("btn_home_users");
    touch("btn_open_rol");
    check("roles");
    touch("btn_home_rols");
    touch("btn_new_game");
    check("options");
    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);
    touch("btn_start_new_game");
    check("reveal");
    ASSERT_TRUE(done(v.ui.click("btn_show_rol")));
    v.bridge.refresh();
    check("reveal card");
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ASSERT_TRUE(done(v.ui.click("btn_show_rol")));
        }
        if (i == 3) v.hp.random.queue.push_back(0);
        ASSERT_TRUE(done(v.ui.click("btn_show_nextrol")));
    }
    v.bridge.refresh();
    ASSERT_TRUE(g.panel_talk.shown);
    check("talk");
    g.toggle_plpass.on = true;
    g.players_talk = g.players;
    g.request_pass("Ali");
    v.bridge.refresh();
    check("code panel");
}

// The game panel's home button sits in the header over the game's own
// panels: in every panel of a game's road it shows, covers no other control
// and takes a touch, on a small window and on a phone-sized one alike.
struct game_header_test : ::testing::TestWithParam<QSize> {
    ravi::headless_view v;
    ravi::game_ctrl& g = v.g;

    void SetUp() override { ASSERT_TRUE(v.start(GetParam().width(), GetParam().height())) << v.error().toStdString(); }

    void run(const char* ctl) { ASSERT_TRUE(done(v.ui.click(ctl))) << ctl; v.bridge.refresh(); }
    void random(std::initializer_list<int32_t> draws) {
        for (int32_t d : draws) v.hp.random.queue.push_back(d);
    }

    static QRectF scene_rect(const QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); }

    void check_header(const char* state) {
        SCOPED_TRACE(state);
        QCoreApplication::processEvents();
        QQuickItem* home = v.item_for(QStringLiteral("btn_home_game"));
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(home->isVisible());
        const QRectF at = scene_rect(home);
        EXPECT_TRUE(QRectF(0, 0, v.window()->width(), v.window()->height()).contains(at));
        // Every other control on screen, panels and the background aside.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
            if (!it->isVisible()) return;
            const QString ctl = it->property("ctl").toString();
            const auto* c = ctl.isEmpty() ? nullptr : v.bridge.control(ctl);
            if (c && it != home && c->kind() != QStringLiteral("panel") && ctl != QStringLiteral("bg_img")) {
                const QRectF overlap = scene_rect(it).intersected(at);
                EXPECT_FALSE(overlap.width() > 0.5 && overlap.height() > 0.5) << ctl.toStdString();
            }
            for (auto* k : it->childItems()) walk(k);
        };
        walk(v.window()->contentItem());
        EXPECT_TRUE(v.ui.reachable(v.ui.index_of("btn_home_game")));
    }
};

TEST_P(game_header_test, home_stays_in_reach_over_the_games_panels) {
    // Four players, no codes and no last-move cards: godfather, doctor and two citizens.
    g.players = {"Ali", "Sara", "Reza", "Nima"};
    g.players_pass = {"111", "222", "333", "444"};
    g.selected_rols_game.clear();
    for (int pos : {0, 9, 16, 17}) {
        ravi::base_rol s;
        s.all_rols.push_back(ravi::catalogue_roles()[static_cast<size_t>(pos)]);
        s.name_baserol = s.all_rols.front().Displayname;
        g.selected_rols_game.push_back(s);
    }
    g.toggle_plpass.on = false;
    g.toggle_lastcard.on = false;
    v.bridge.refresh();

    run("btn_new_game");
    random({0, 0, 0, 0, 0});
    run("btn_start_new_game");
    ASSERT_TRUE(g.panel_show_rol.shown);
    check_header("reveal");

    for (int i = 0; i < 3; ++i) {
        run("btn_show_rol");
        run("btn_show_nextrol");
    }
    run("btn_show_rol");
    random({0});
    run("btn_show_nextrol");
    ASSERT_TRUE(g.panel_talk.shown);
    check_header("talk");

    for (int i = 0; i < 3; ++i) run("btn_next_talk");
    random({0});
    run("btn_next_talk");
    // The first night: each sees his card again.
    for (int i = 0; i < 4; ++i) {
        random({1});
        run("btn_show_rol");
        v.advance(1000);
        if (i == 3) random({0});
        run("btn_show_nextrol");
    }
    for (int i = 0; i < 4; ++i) run("btn_next_talk");
    ASSERT_TRUE(g.list_panel[ravi::main_panel::game].shown);
    ASSERT_FALSE(g.panel_talk.shown);
    check_header("vote");

    ASSERT_TRUE(done(v.ui.tap_text("content_night", "Reza")));
    v.bridge.refresh();
    ASSERT_TRUE(g.panel_prompt_vote.shown);
    check_header("vote prompt");
    run("btn_vote_yes");
    while (!g.alerts.rows.empty()) ASSERT_TRUE(done(v.ui.close_alert(0)));
    ASSERT_TRUE(done(v.ui.tap_text("content_night", "Ali")));
    run("btn_vote_yes");
    while (!g.alerts.rows.empty()) ASSERT_TRUE(done(v.ui.close_alert(0)));
    v.bridge.refresh();
    ASSERT_TRUE(g.panel_game_end.shown);
    check_header("end");

    // The end panel has its own way home as well; the header's works too.
    QQuickItem* home = v.item_for(QStringLiteral("btn_home_game"));
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier,
                      home->mapToScene(QPointF(home->width() / 2, home->height() / 2)).toPoint());
    EXPECT_TRUE(g.list_panel[ravi::main_panel::home].shown);
}

INSTANTIATE_TEST_SUITE_P(sizes, game_header_test, ::testing::Values(QSize(450, 900), QSize(1080, 2160)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
