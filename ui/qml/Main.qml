import QtQuick
import Ravi

// The one portrait screen. Stacked bottom to top in the order of the game's
// control table: background, main panels, the panels over them, the code
// panel, the service components. The screens keep a readable width, centred
// on a wide window; under them the alerts have a band of their own, and
// under that the advertising banner, so neither ever covers a heading, a way
// back, the phase hint or the code panel.
Window {
    id: window
    width: 450
    height: 900
    visible: true
    title: "راوی"
    color: Theme.nightDeep

    // The night screen is up (a turn, its code panel over it, the result), or
    // the night's picture is the background (bg_4: between its screens).
    Binding {
        target: Theme
        property: "nightMode"
        value: Game.control("panel_act_night").shown || Game.control("bg_img").pic === "bg_4"
    }

    // Escape, or the phone's back key, closes the panel on top or goes back,
    // wherever the game has a way back: the first of these a person could
    // touch now, topmost first. Nothing where there is none (a code asked for).
    readonly property var waysBack: ["ads_work.btn_close_msg", "shop_mngr.btn_close_alert", "shop_mngr.btn_close_donate",
        "btn_cancel_pass", "btn_close_help", "btn_close_alert_game", "btn_close_option", "btn_vote_no", "btn_gun_no",
        "btn_close_gun", "btn_end_home", "btn_home_game", "btn_home_rols", "btn_home_users"]
    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.WindowShortcut
        onActivated: {
            for (const name of window.waysBack) {
                if (Game.control(name).reachable) {
                    Game.click(name);
                    return;
                }
            }
        }
    }

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Picture {
            id: background
            anchors.fill: parent
            ctl: "bg_img"
            // Before the game picks a background, the setup one.
            pic: control.pic !== "" ? control.pic : "bg_0"
            fillMode: Image.PreserveAspectCrop
            Accessible.name: "تصویر زمینه"
        }

        Item {
            id: screens
            anchors.top: parent.top
            anchors.bottom: alertBand.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.columnWidth

            // Every screen but home is made the first time the game shows it
            // (or ahead), and kept while its phase lasts (Theme.phase).
            Lazy { when: Game.control("panel_users").shown; source: "roster/RosterPage.qml"; phase: "setup"; ahead: 1 }
            Lazy { when: Game.control("panel_rols").shown; source: "roles/RolesPage.qml"; phase: "setup"; ahead: 2 }
            Lazy { when: Game.control("panel_deal").shown; source: "roles/DealPage.qml"; phase: "setup"; ahead: 6 }
            Lazy { when: Game.control("panel_game").shown; source: "game/GamePage.qml"; phase: "game"; ahead: 4 }
            // panel_spare is never shown by the game.
            HomePage { }

            Lazy { when: Game.control("panel_option").shown; source: "options/OptionsPanel.qml"; phase: "setup"; ahead: 3 }
            Lazy { when: Game.control("panel_alert_game").shown; source: "options/GameRunningAlert.qml"; phase: "game"; ahead: 8 }
            Lazy { when: Game.control("panel_help").shown; source: "help/HelpPanel.qml"; phase: "both"; ahead: 7 }
            Lazy { when: Game.control("panel_pass").shown; source: "codes/CodePanel.qml"; phase: "both"; ahead: 5 }

            // The service components over the game: the donation panel and its
            // messages, the rewarded video's message, and the sign-in gate over everything.
            Lazy { when: Game.control("shop_mngr.panel_donate").shown; source: "shop/ShopPanel.qml"; phase: "both" }
            Lazy { when: Game.control("shop_mngr.panel_alert").shown; source: "services/ShopMessage.qml" }
            Lazy { when: Game.control("ads_work.panel_msg").shown; source: "services/AdMessage.qml" }
            Lazy { when: Game.control("google_singin.panel_must_signin").shown; source: "services/SignInGate.qml" }
        }

        // The alerts, oldest first, at the foot of the screens; as high as
        // they need, up to a part of the window, and nothing when there are
        // none (or when a panel over everything hides them).
        Item {
            id: alertBand
            readonly property var alerts: Game.control("alerts")
            readonly property bool shown: alerts.rows.count > 0 && !alerts.covered
            anchors.bottom: bannerBand.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.columnWidth
            visible: shown
            // A loader that fills its place takes its screen's implicit height.
            height: shown && stack.item ? stack.implicitHeight : 0
            Lazy { id: stack; when: alertBand.alerts.rows.count > 0; source: "alerts/AlertStack.qml" }
        }

        // The advertising banner's place, while the SDK shows one.
        Item {
            id: bannerBand
            readonly property bool shown: Game.control("ads_work.standard_banner").shown
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.columnWidth
            height: shown ? Theme.px(160) : 0
            Lazy { when: bannerBand.shown; source: "services/BannerSpot.qml" }
        }
    }

    // A first screen opened from home: the app is in use, and the screens
    // of a game start being made ahead (Theme.madeAhead, Lazy.ahead).
    readonly property bool inUse: Game.control("panel_users").shown || Game.control("panel_rols").shown ||
        Game.control("panel_game").shown || Game.control("panel_option").shown || Game.control("panel_help").shown ||
        Game.control("shop_mngr.panel_donate").shown
    // Not in the frame that shows that first screen but after it, and one
    // screen a step, so no frame waits long for them.
    onInUseChanged: if (inUse && Theme.madeAhead === 0) aheadTimer.start()

    // The phase of the screens: a game from its first screen to the way home
    // from its end (home in between is the game's too: back in at once); the
    // setup from any of its screens on (a game dropped for a new one too).
    property string phaseNow: "setup"
    property bool gameOver: false
    readonly property bool gameShown: Game.control("panel_game").shown
    readonly property bool endShown: Game.control("panel_game_end").shown
    readonly property bool homeShown: Game.control("panel_home").shown
    readonly property bool setupShown: Game.control("panel_users").shown || Game.control("panel_rols").shown ||
        Game.control("panel_option").shown || Game.control("panel_deal").shown
    onGameShownChanged: if (gameShown) { phaseNow = "game"; gameOver = false }
    onEndShownChanged: if (endShown) gameOver = true
    onHomeShownChanged: if (homeShown && gameOver) phaseNow = "setup"
    onSetupShownChanged: if (setupShown) phaseNow = "setup"
    onPhaseNowChanged: phaseTimer.restart()
    // After the frame that shows the change: the screens of the phase that
    // ended go, the heap they held is handed back (screensLetGo), and the new
    // phase's screens are made ahead from the first step.
    signal screensLetGo()
    Timer {
        id: phaseTimer
        interval: 60
        onTriggered: {
            if (Theme.phase === window.phaseNow) return;
            Theme.madeAhead = 0;
            Theme.phase = window.phaseNow;
            window.screensLetGo();
            if (window.inUse) aheadTimer.restart();
            else aheadTimer.stop();
        }
    }
    Timer {
        id: aheadTimer
        interval: 60
        repeat: true
        onTriggered: {
            Theme.madeAhead += 1;
            if (Theme.madeAhead >= (Theme.phase === "setup" ? Theme.setupSteps : Theme.aheadSteps)) stop();
        }
    }

    // Last in the file on purpose: objects complete in the reverse order of
    // their making, so Theme takes the window's size before any text or
    // picture of home is laid out or drawn (once, at that size).
    Binding { target: Theme; property: "windowWidth"; value: window.width }
    Binding { target: Theme; property: "windowHeight"; value: window.height }
}
