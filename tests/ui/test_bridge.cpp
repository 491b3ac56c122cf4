// The bridge: one object per control, change signals only for what changed,
// actions through the control table, rows as a model.
#include <functional>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/game_bridge.h"

namespace {

// Puts a bridge over the fixture's game and control table. A test either changes g directly and
// calls refresh() itself, or acts through the bridge and runs the event loop, which delivers the
// refresh.
struct bridge_test : ravi::test::game_fixture {
    ravi::game_bridge* bridge = nullptr;
    void SetUp() override {
        // The base set-up comes first because the bridge is built on the control table it
        // provides.
        game_fixture::SetUp();
        bridge = new ravi::game_bridge(ui);
    }
    // TearDown runs before the fixture's members are destroyed, so the bridge goes while the table
    // it was given still exists.
    void TearDown() override { delete bridge; }
    // Gives null for a name the table does not have, and the tests use the result unchecked, so
    // pass only names from the table.
    ravi::control_object* ctl(const char* name) { return bridge->control(QString::fromLatin1(name)); }
};

TEST_F(bridge_test, one_lasting_object_per_control_of_the_table) {
    for (const auto& e : ui.controls()) {
        auto* c = bridge->control(QString::fromStdString(e.name));
        // Stops here on null, since the lines below call methods on c.
        ASSERT_NE(c, nullptr) << e.name;
        // Asking twice must give the same pointer, so a view can hold on to the object.
        EXPECT_EQ(c, bridge->control(QString::fromStdString(e.name)));
        EXPECT_EQ(c->name().toStdString(), e.name);
        // Checked in both directions: a container has a row model, and a control of another kind
        // has none.
        EXPECT_EQ(c->rows() != nullptr, e.kind == ravi::control_kind::container) << e.name;
    }
    EXPECT_EQ(ctl("btn_startnew_game")->kind(), QStringLiteral("hold_button"));
    EXPECT_EQ(ctl("fill_no_vote")->kind(), QStringLiteral("fill_bar"));
    EXPECT_EQ(bridge->control(QStringLiteral("no_such_control")), nullptr);
}

TEST_F(bridge_test, refresh_signals_exactly_what_changed) {
    struct row {
        const char* control;
        std::function<void(ravi::game_ctrl&)> change;
        const char* signal;
    };
    const row rows[] = {
        {"txt_hint_game", [](auto& g) { g.txt_hint_game.text = "شب"; }, "textChanged"},
        {"txt_timer_talk", [](auto& g) { g.txt_timer_talk.shown = false; }, "shownChanged"},
        {"panel_help", [](auto& g) { g.panel_help.shown = true; }, "shownChanged"},
        {"inp_godfather", [](auto& g) { g.inp_godfather.text = "2"; }, "textChanged"},
        {"toggle_bgsound", [](auto& g) { g.toggle_bgsound.on = false; }, "onChanged"},
        {"fill_startnew_game", [](auto& g) { g.fill_startnew_game.set(0.3); }, "fillChanged"},
        {"bg_img", [](auto& g) { g.bg_img.pic = "bg_4"; }, "picChanged"},
        {"btn_talk", [](auto& g) { g.btn_talk.interactable = false; }, "interactableChanged"},
    };
    // All six signals are watched for each control, so an extra or wrong signal fails as well as a
    // missing one.
    const char* const names[] = {"shownChanged", "textChanged", "onChanged", "fillChanged", "picChanged",
                                   "interactableChanged"};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        auto* c = ctl(r.control);
        // A QSignalSpy cannot be copied or moved, so the vector holds pointers. New spies are made
        // for each case and do not count signals from earlier ones.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // The leading "2" is what Qt's SIGNAL() macro puts before a signature, giving for example
        // "2textChanged()". A spy built from a string needs it.
        for (const char* s : names)
            spies.push_back(std::make_unique<QSignalSpy>(c, (std::string("2") + s + "()").c_str()));
        // The game is changed behind the bridge's back, so the signal can come only from refresh()
        // comparing old and new values.
        r.change(g);
        bridge->refresh();
        bridge->refresh();  // nothing new: nothing more is signalled
        // The signal named in the case must have fired once over both refreshes, the other five
        // not at all.
        for (size_t i = 0; i < spies.size(); ++i)
            EXPECT_EQ(spies[i]->count(), std::string(names[i]) == r.signal ? 1 : 0) << names[i];
    }
    EXPECT_EQ(ctl("txt_hint_game")->text(), QStringLiteral("شب"));
    EXPECT_DOUBLE_EQ(ctl("fill_startnew_game")->fill(), 0.3);
}

// The views learn of an action once its handler has returned to the event
// loop: the game has changed at once, the items that show it change after.
TEST_F(bridge_test, actions_run_through_the_table_and_show_once_the_handler_returns) {
    auto* users = ctl("panel_users");
    QSignalSpy shown(users, &ravi::control_object::shownChanged);
    QSignalSpy refused(bridge, &ravi::game_bridge::refused);

    // The roster is closed: its add button cannot be reached.
    EXPECT_FALSE(bridge->click(QStringLiteral("btn_add_player")).isEmpty());
    // A refusal is reported twice: as the text click() returns and as this signal. An empty
    // returned string means the action ran.
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(g.base_pl_name.rows.empty());

    EXPECT_EQ(bridge->click(QStringLiteral("btn_open_users")), QString());
    // The game's panel is already open while the control object still says hidden; the update
    // waits in the event loop until processEvents() below.
    EXPECT_TRUE(g.list_panel[ravi::main_panel::roster].shown);
    EXPECT_FALSE(users->shown());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(bridge->refresh_pending());
    QCoreApplication::processEvents();
    EXPECT_TRUE(users->shown());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(bridge->refresh_pending());

    // Fetched while the list is empty and used to the end of the test: the model object stays the
    // same while its rows come and go.
    auto* rows = ctl("base_pl_name")->rows();
    EXPECT_EQ(bridge->setText(QStringLiteral("inp_pl_name"), QStringLiteral("Ali")), QString());
    EXPECT_EQ(bridge->click(QStringLiteral("btn_add_player")), QString());
    QCoreApplication::processEvents();
    EXPECT_TRUE(ctl("panel_pass")->shown());  // a new player sets his code first
    // Three digits and then the save key; the player gets his row once the code is saved.
    for (const char* key : {"btn_pass_1", "btn_pass_2", "btn_pass_3", "btn_save_pass"})
        EXPECT_EQ(bridge->click(QString::fromLatin1(key)), QString()) << key;
    QCoreApplication::processEvents();
    // Row 0 is read below in both the model and the game, so the test stops if it is not there.
    ASSERT_EQ(rows->count(), 1);
    // A row arrives as one map from field name to value, with its position under "index".
    const QVariantMap row = rows->data(rows->index(0), ravi::rows_model::row_role).toMap();
    EXPECT_EQ(row.value(QStringLiteral("txt_name")).toString().toStdString(), g.base_pl_name.rows[0].txt_name.text);
    EXPECT_EQ(row.value(QStringLiteral("index")).toInt(), 0);
    EXPECT_EQ(rows->data(rows->index(0), ravi::rows_model::row_index_role).toInt(), 0);
    // These are the names by which a QML delegate reaches the row, so renaming them breaks the
    // views.
    EXPECT_EQ(rows->roleNames().value(ravi::rows_model::row_role), QByteArray("row"));
    EXPECT_EQ(rows->roleNames().value(ravi::rows_model::row_index_role), QByteArray("rowIndex"));

    // With one row, both 5 and -1 are out of range and must be refused with a message.
    EXPECT_FALSE(bridge->tap(QStringLiteral("base_pl_name"), 5).isEmpty());
    EXPECT_FALSE(bridge->tap(QStringLiteral("base_pl_name"), -1).isEmpty());
    // The third argument picks a key inside the row.
    EXPECT_EQ(bridge->tap(QStringLiteral("base_pl_name"), 0, QStringLiteral("delete")), QString());
    EXPECT_EQ(rows->count(), 1);  // the delete key's handler may still be running
    QCoreApplication::processEvents();
    EXPECT_EQ(rows->count(), 0);
}

TEST_F(bridge_test, rows_reset_when_rebuilt_and_update_in_place) {
    auto* rows = ctl("alerts")->rows();
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy count(rows, &ravi::rows_model::countChanged);

    // Two alerts before one refresh give a single reset and a single count change: the bridge
    // compares states and does not follow each call.
    g.show_alert("یک");
    g.show_alert("دو");
    bridge->refresh();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(count.count(), 1);
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->get(1).value(QStringLiteral("txt_msg_alert")).toString(), QStringLiteral("دو"));
    // Reading past the end gives an empty map instead of failing.
    EXPECT_TRUE(rows->get(2).isEmpty());

    g.alerts.rows[0].txt_msg_alert.text = "سه";  // edited without a rebuild
    bridge->refresh();
    // Still the one reset from before: an edited text is announced by dataChanged alone, so views
    // can keep their delegates.
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // The first index picks the emission, the second its argument, here the top left cell of the
    // changed range.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(rows->get(0).value(QStringLiteral("txt_msg_alert")).toString(), QStringLiteral("سه"));

    EXPECT_EQ(bridge->closeAlert(0), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(rows->count(), 1);
    EXPECT_EQ(rows->get(0).value(QStringLiteral("txt_msg_alert")).toString(), QStringLiteral("دو"));
    // One alert is left, so position 3 is refused.
    EXPECT_FALSE(bridge->closeAlert(3).isEmpty());
}

}  // namespace
