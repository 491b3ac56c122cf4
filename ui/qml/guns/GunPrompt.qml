import QtQuick
import QtQuick.Layouts
import Ravi

// The last word before a shot: fire, or go back to the targets.
Overlay {
    id: root
    ctl: "panel_alert_gun"
    Accessible.name: "تایید شلیک"

    Card {
        strong: true
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        border.color: Theme.crimson

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            RText {
                ctl: "txt_prompt_gun"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                RButton {
                    ctl: "btn_gun_yes"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "شلیک"
                    tone: "danger"
                }
                RButton {
                    ctl: "btn_gun_no"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "نه، برگرد"
                    tone: "secondary"
                }
            }
        }
    }
}
