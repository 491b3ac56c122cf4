import QtQuick
import QtQuick.Layouts
import Ravi

// The last-move card of a voted-out player: the card face down, then the
// drawn card with its picture and name, then (for four of the five cards)
// the players he may pick.
Overlay {
    id: root
    ctl: "panel_lastcard"
    Accessible.name: "کارت حرکت آخر"
    backdrop: "#eb0a0f26"

    readonly property var face: Game.control("base_obj_last_card")
    readonly property var targets: Game.control("content_scroll_last_card")
    // Before the draw the card's name reads as dots.
    readonly property bool drawn: Game.control("txt_name_last_card").text !== "......"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        RText {
            ctl: "txt_hint_last_card"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontLarge
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }

        Item {
            id: cardArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.face.shown
            readonly property string ctl: "base_obj_last_card"

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Picture {
                    ctl: "img_last_card"
                    Accessible.name: root.drawn ? "تصویر کارت" : "پشت کارت"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillHeight: true
                    // The cards are drawn 360 by 512.
                    Layout.preferredHeight: Math.min(cardArea.height - name.implicitHeight - Theme.gap, Theme.px(1000))
                    Layout.preferredWidth: Math.min(cardArea.width, Layout.preferredHeight * 360 / 512)
                }
                RText {
                    id: name
                    ctl: "txt_name_last_card"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.px(96)
                    font.bold: true
                    color: Theme.sand
                }
            }
        }

        ListView {
            id: list
            readonly property string ctl: "content_scroll_last_card"
            visible: Game.control("base_scrol_last_card").shown
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.gapSmall
            model: root.targets.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollHint { flickable: list }
            delegate: RButton {
                id: target
                required property var row
                required property int rowIndex
                width: ListView.view.width
                text: target.row ? target.row.txt_name_rol : ""
                tone: "secondary"
                fontSize: Theme.fontLarge
                onClicked: Game.tap("content_scroll_last_card", target.rowIndex, "")
            }
            Accessible.role: Accessible.List
            Accessible.name: "بازیکنان زنده"
        }

        RButton {
            ctl: "btn_choose_rndm_lastcard"
            Layout.fillWidth: true
            text: root.drawn ? "استفاده از کارت" : "کشیدن کارت"
            glyph: root.drawn ? "next" : "play"
            fontSize: Theme.fontLarge
        }
    }
}
