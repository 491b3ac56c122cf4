import QtQuick
import QtQuick.Layouts
import Ravi

// The game panel: the phase hint on top, the vote and the way home, and the
// game's own panels stacked over them in the order of the control table.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_game"
    visible: Game.control(ctl).shown
    Accessible.role: Accessible.Pane
    Accessible.name: "بازی"

    // Below this line the game's panels draw; the hint above stays readable.
    readonly property real bandHeight: banner.visible ? banner.y + banner.height + Theme.gapSmall : Theme.px(70)

    Card {
        id: banner
        visible: hint.plain !== ""
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(60)
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        height: hint.implicitHeight + 2 * Theme.gap
        color: "#e6231c3a"
        border.color: Theme.amberDeep

        RText {
            id: hint
            ctl: "txt_hint_game"
            anchors.fill: parent
            anchors.margins: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontLarge
            font.bold: true
            color: Theme.sand
            Accessible.role: Accessible.Heading
        }
    }

    // The game's own panels are see-through at the edges; what lies under
    // them must not show through there as if it could still be touched.
    readonly property bool covered: talk.visible || reveal.visible || actNight.visible || targets.visible
                                    || gun.visible || gunAlert.visible || lastCard.visible || end.visible

    Item {
        anchors.fill: parent
        visible: !root.covered

        RButton {
            id: home
            ctl: "btn_home_game"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: Theme.px(70)
            width: Theme.px(520)
            text: "صفحه‌ی اصلی"
            glyph: "home"
            tone: "quiet"
        }

        VoteView {
            topGap: root.bandHeight
            bottomGap: root.height - home.y + Theme.gap
        }
    }

    TalkPanel { id: talk; topGap: root.bandHeight }
    RevealPanel { id: reveal; topGap: root.bandHeight }
    // The night's panels, the guns and the last-move card come later.
    Overlay { id: actNight; ctl: "panel_act_night"; topGap: root.bandHeight; Accessible.name: "اقدامات شب" }
    Overlay { id: targets; ctl: "panel_pl_act_night"; topGap: root.bandHeight; Accessible.name: "انتخاب هدف" }
    Overlay { id: gun; ctl: "panel_gun"; topGap: root.bandHeight; Accessible.name: "تفنگ" }
    Overlay { id: gunAlert; ctl: "panel_alert_gun"; topGap: root.bandHeight; Accessible.name: "پیام تفنگ" }
    Overlay { id: lastCard; ctl: "panel_lastcard"; topGap: root.bandHeight; Accessible.name: "کارت حرکت آخر" }
    EndPanel { id: end }
}
