import QtQuick
import QtQuick.Layouts
import Ravi

// The night's result, read out to the whole table: how many died and who,
// the commando's return fire, the inquiries left, and the way into the day.
// It shows nothing of who was saved or whose shield fell.
Overlay {
    id: root
    ctl: "panel_act_night"
    Accessible.name: "نتیجه ی شب گذشته"
    backdrop: "#f00a0f26"
    // The night round uses the same panel; this screen is only the result's.
    visible: control !== null && control.shown && Game.control("btn_next_result_night").shown

    readonly property var dead: Game.control("content_act_night")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        // The heading carries the count and, when it happened, the return fire.
        // With nobody dead it is all there is to say, and stands in the middle.
        RText {
            ctl: "txt_name_pl_act_night"
            Layout.fillWidth: true
            Layout.fillHeight: root.dead.rows.count === 0
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: root.dead.rows.count === 0 ? Theme.px(110) : Theme.fontTitle
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.dead.rows.count > 0

            ListView {
                id: deadList
                readonly property string ctl: "content_act_night"
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                spacing: Theme.gapSmall
                model: root.dead.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: deadList }
                delegate: ListRow {
                    id: deadRow
                    required property var row
                    width: ListView.view.width
                    implicitHeight: Theme.px(170)
                    color: "#33b7404d"
                    border.color: Theme.crimson
                    RText {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        plain: deadRow.row && deadRow.row.txt_btn ? deadRow.row.txt_btn : ""
                        font.pixelSize: Theme.px(96)
                        font.bold: true
                        color: Theme.sand
                        elide: Text.ElideRight
                    }
                }
                Accessible.role: Accessible.List
                Accessible.name: "کشته شده های دیشب"
            }
        }

        RText {
            ctl: "txt_remain_estelam"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontLarge
            color: Theme.textMuted
        }
        RButton {
            ctl: "btn_show_status_city"
            Layout.fillWidth: true
            text: "استعلام وضعیت شهر"
            glyph: "eye"
            tone: "secondary"
            fontSize: Theme.fontLarge
        }
        RButton {
            ctl: "btn_next_result_night"
            Layout.fillWidth: true
            text: "شروع روز"
            glyph: "next"
            fontSize: Theme.fontTitle
        }
    }
}
