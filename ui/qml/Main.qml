import QtQuick
import QtQuick.Window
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
        Lazy { when: Game.control("panel_users").shown; RosterPage { } }
        Lazy { when: Game.control("panel_rols").shown; RolesPage { } }
        Lazy { when: Game.control("panel_deal").shown; DealPage { } }
        Lazy { when: Game.control("panel_game").shown; GamePage { } }
        // panel_4 is never shown by the game.
        HomePage { }

        Lazy { when: Game.control("panel_option").shown; OptionsPanel { } }
        Lazy { when: Game.control("panel_alert_game").shown; GameRunningAlert { } }
        Lazy { when: Game.control("panel_help").shown; HelpPanel { } }
        Lazy { when: Game.control("panel_shop").shown; ShopPanel { } }
        Lazy { when: Game.control("panel_pass").shown; CodePanel { } }

        Lazy { when: Game.control("alerts").rows.count > 0; AlertStack { } }
    }
}
