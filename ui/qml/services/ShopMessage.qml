import QtQuick
import QtQuick.Layouts
import Ravi

// The shop's message panel: one message at a time, with the retry of the
// validation and the help on buying when they apply.
Overlay {
    id: root
    ctl: "shop_mngr.panel_alert"
    Accessible.name: "پیام فروشگاه"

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

            RText {
                ctl: "shop_mngr.txt_msg_alert"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
                color: Theme.sand
            }
            RButton {
                ctl: "shop_mngr.btn_retry"
                Layout.fillWidth: true
                text: "تلاش دوباره"
                tone: "primary"
            }
            RButton {
                ctl: "shop_mngr.btn_help"
                Layout.fillWidth: true
                text: "راهنمای خرید"
                tone: "teal"
            }
            RButton {
                ctl: "shop_mngr.btn_close_alert"
                Layout.fillWidth: true
                text: "بستن"
                tone: "quiet"
            }
        }
    }
}
