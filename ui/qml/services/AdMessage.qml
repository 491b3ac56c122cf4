import QtQuick
import QtQuick.Layouts
import Ravi

// The rewarded video's message panel: where the video stands, and the thanks.
Overlay {
    id: root
    ctl: "ads_work.panel_msg"
    Accessible.name: "ویدیوی تبلیغاتی"

    Card {
        strong: true
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            Glyph {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.px(110)
                Layout.preferredHeight: Theme.px(110)
                kind: "play"
                color: Theme.teal
            }
            RText {
                ctl: "ads_work.txt_alert_msg"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
                color: Theme.sand
            }
            RButton {
                ctl: "ads_work.btn_close_msg"
                Layout.fillWidth: true
                text: "بستن"
                tone: "quiet"
            }
        }
    }
}
