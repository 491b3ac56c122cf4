import QtQuick
import Ravi

// The one portrait screen. Stacked bottom to top in the order of the game's
// control table: background, main panels, the panels over them, the code
// panel, and the alerts on top.
Window {
    id: window
    width: 450
    height: 900
    visible: true
    title: "راوی"
    color: Theme.nightDeep

    Binding { target: Theme; property: "windowWidth"; value: window.width }
    Binding { target: Theme; property: "windowHeight"; value: window.height }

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

        // Every screen but home is made the first time the game shows it.
        Lazy { when: Game.control("panel_users").shown; source: "roster/RosterPage.qml" }
        Lazy { when: Game.control("panel_rols").shown; source: "roles/RolesPage.qml" }
        Lazy { when: Game.control("panel_deal").shown; source: "roles/DealPage.qml" }
        Lazy { when: Game.control("panel_game").shown; source: "game/GamePage.qml" }
        // panel_spare is never shown by the game.
        HomePage { }

        Lazy { when: Game.control("panel_option").shown; source: "options/OptionsPanel.qml" }
        Lazy { when: Game.control("panel_alert_game").shown; source: "options/GameRunningAlert.qml" }
        Lazy { when: Game.control("panel_help").shown; source: "help/HelpPanel.qml" }
        Lazy { when: Game.control("panel_pass").shown; source: "codes/CodePanel.qml" }

        Lazy { when: Game.control("alerts").rows.count > 0; source: "alerts/AlertStack.qml" }

        // The service components over the game: the banner's place, the
        // donation panel and its messages, the rewarded video's message, and
        // the sign-in gate over everything.
        Lazy { when: Game.control("ads_work.standard_banner").shown; source: "services/BannerSpot.qml" }
        Lazy { when: Game.control("shop_mngr.panel_donate").shown; source: "shop/ShopPanel.qml" }
        Lazy { when: Game.control("shop_mngr.panel_alert").shown; source: "services/ShopMessage.qml" }
        Lazy { when: Game.control("ads_work.panel_msg").shown; source: "services/AdMessage.qml" }
        Lazy { when: Game.control("google_singin.panel_must_signin").shown; source: "services/SignInGate.qml" }
    }
}
