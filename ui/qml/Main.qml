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

        RosterPage { }
        RolesPage { }
        DealPage { }
        GamePage { }
        // panel_4 is never shown by the game.
        HomePage { }

        OptionsPanel { }
        GameRunningAlert { }
        HelpPanel { }
        ShopPanel { }
        CodePanel { }

        AlertStack { }
    }
}
