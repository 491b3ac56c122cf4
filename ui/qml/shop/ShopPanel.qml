import QtQuick
import QtQuick.Layouts
import Ravi

// Donations: for now a thank-you and a way back.
Overlay {
    id: root
    ctl: "panel_shop"
    Accessible.name: "حمایت از راوی"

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
                Layout.preferredWidth: Theme.px(150)
                Layout.preferredHeight: Theme.px(150)
                kind: "heart"
                color: Theme.crimson
            }
            RText {
                Layout.fillWidth: true
                plain: "حمایت از راوی"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.amber
                Accessible.role: Accessible.Heading
            }
            RText {
                Layout.fillWidth: true
                plain: "از این‌که با راوی بازی می‌کنید سپاسگزاریم. به‌زودی از همین‌جا می‌توانید از ساخت و نگهداری آن حمایت کنید."
                horizontalAlignment: Text.AlignHCenter
                color: Theme.sand
            }
            RButton {
                ctl: "btn_close_shop"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                text: "بستن"
                tone: "secondary"
            }
        }
    }
}
