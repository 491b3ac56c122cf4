import QtQuick
import QtQuick.Layouts
import Ravi

// Home: the app's name and the ways to every part of it.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_home"
    visible: Game.control(ctl).shown
    Accessible.role: Accessible.Pane
    Accessible.name: "صفحه‌ی اصلی"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.px(120)
        anchors.bottomMargin: Theme.px(90)
        spacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(300)
            Layout.preferredHeight: Theme.px(300)
            pic: "ravi"
            Accessible.ignored: true
        }
        RText {
            Layout.fillWidth: true
            plain: "راوی"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.px(190)
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }
        RText {
            Layout.fillWidth: true
            plain: "گرداننده‌ی بازی مافیا، سر میز و روی یک گوشی"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.sand
            font.pixelSize: Theme.fontBody
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gap }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(860)
            spacing: Theme.gap

            RButton {
                ctl: "btn_open_game"
                Layout.fillWidth: true
                text: "بازگشت به بازی در جریان"
                glyph: "play"
                tone: "teal"
            }
            RButton {
                ctl: "btn_new_game"
                Layout.fillWidth: true
                text: "بازی جدید"
                glyph: "play"
                fontSize: Theme.fontLarge
            }
            RButton {
                ctl: "btn_open_users"
                Layout.fillWidth: true
                text: "بازیکنان"
                tone: "secondary"
            }
            RButton {
                ctl: "btn_open_rol"
                Layout.fillWidth: true
                text: "نقش‌ها"
                tone: "secondary"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                RButton {
                    ctl: "btn_open_help"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "راهنما"
                    tone: "quiet"
                }
                RButton {
                    ctl: "btn_open_shop"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "حمایت از ما"
                    glyph: "heart"
                    tone: "quiet"
                }
            }
        }
    }
}
