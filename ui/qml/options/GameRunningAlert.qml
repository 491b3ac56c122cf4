import QtQuick
import QtQuick.Layouts
import Ravi

// Shown instead of the setup screens while a game runs: the only way on is
// to hold the button for a second, which drops the running game.
Overlay {
    id: root
    ctl: "panel_alert_game"
    Accessible.name: "بازی در جریان"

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
                Layout.fillWidth: true
                plain: "یک بازی در جریان است"
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.amber
                Accessible.role: Accessible.Heading
            }
            RText {
                Layout.fillWidth: true
                plain: "تا این بازی تمام نشده، بازیکنان و نقش‌ها قفل‌اند. برای شروع بازی تازه، دکمه‌ی زیر را یک ثانیه نگه دارید تا پر شود؛ بازی فعلی کنار گذاشته می‌شود."
                color: Theme.sand
            }
            HoldButton {
                ctl: "btn_startnew_game"
                fillCtl: "fill_startnew_game"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                text: "نگه دارید: بازی جدید"
            }
            RButton {
                ctl: "btn_close_alert_game"
                Layout.fillWidth: true
                text: "بستن"
                tone: "quiet"
            }
        }
    }
}
