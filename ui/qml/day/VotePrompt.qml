import QtQuick
import QtQuick.Layouts
import Ravi

// Confirming the one the table voted out.
Overlay {
    ctl: "panel_prompt_vote"
    Accessible.name: "تایید خروج"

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
                ctl: "txt_prompt_vote"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                RButton {
                    ctl: "btn_vote_yes"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "بله، خارج شود"
                    tone: "danger"
                }
                RButton {
                    ctl: "btn_vote_no"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "نه، برگرد"
                    tone: "secondary"
                }
            }
        }
    }
}
