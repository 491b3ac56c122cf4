import QtQuick
import QtQuick.Layouts
import Ravi

// The night round: the phone goes round the table. Whose turn it is, the
// show-my-action control, the living players with the marks this player may
// see, the action sheet for the tapped one, and the control that ends the
// turn. Dark and quiet: nothing bright flashes while a player acts at the
// table, and every turn takes the same taps whatever the role.
Overlay {
    id: root
    ctl: "panel_act_night"
    Accessible.name: "اقدامات شب"
    backdrop: "#fa04060f"
    // After the review the same panel holds the night's result, which has its own screen.
    visible: control !== null && control.shown && !Game.control("btn_next_result_night").shown

    readonly property var list: Game.control("base_scroll_act_night")

    // The band under the game's header stays dark too: the night's picture
    // has a moon in it, and a lit screen is seen across a dark room.
    Rectangle {
        y: -root.topGap
        width: parent.width
        height: root.topGap
        color: root.backdrop
    }
    readonly property var targets: Game.control("content_act_night")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        RText {
            ctl: "txt_name_pl_act_night"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: root.list.shown ? Theme.fontBody : Theme.fontTitle
            font.bold: true
            color: Theme.textMuted
            Accessible.role: Accessible.Heading
        }

        Item {
            id: middle
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Before the list: only the player named may look.
            Column {
                visible: !root.list.shown
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gap
                Glyph {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.px(200)
                    height: width
                    kind: "eyeoff"
                    color: Theme.nightLine
                }
                RText {
                    width: parent.width
                    plain: "فقط بازیکنی که نامش آمده به صفحه نگاه کند. گوشی را آرام و بی صدا دست بگیرید."
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    opacity: 0.8
                }
            }

            ListView {
                id: rows
                readonly property string ctl: "content_act_night"
                visible: root.list.shown
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                // The list ends above an open action sheet: no row lies under it.
                anchors.bottom: sheet.visible ? sheet.top : parent.bottom
                anchors.bottomMargin: sheet.visible ? Theme.gapSmall : 0
                clip: true
                spacing: Theme.gapSmall
                model: root.targets.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: rows }
                delegate: TargetRowDelegate { width: ListView.view.width }
                Accessible.role: Accessible.List
                Accessible.name: "بازیکنان زنده"
            }

            ActionSheet {
                id: sheet
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                maxHeight: middle.height * 0.72
                height: implicitHeight
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            RButton {
                ctl: "btn_show_myact_night"
                Layout.fillWidth: true
                text: "اقدام من"
                glyph: "eye"
                tone: "secondary"
            }
            RButton {
                ctl: "btn_next_act_night"
                Layout.fillWidth: true
                text: "نفر بعد"
                glyph: "next"
                tone: "secondary"
            }
        }
    }
}
