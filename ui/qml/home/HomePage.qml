import QtQuick
import Ravi

// Home: the app's name and the ways to every part of it. The first screen
// of every start, so it is built from plain Qt Quick items alone: no
// layouts, no controls style to load before it can be drawn.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_home"
    // Hidden under a panel that covers it: nothing of it is offered there.
    visible: Game.control(ctl).shown && !Game.control(ctl).covered
    Accessible.role: Accessible.Pane
    Accessible.name: "صفحه‌ی اصلی"

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(120)
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.px(300)
            height: width
            pic: "ravi"
            Accessible.ignored: true
        }
        RText {
            width: parent.width
            plain: "راوی"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.px(190)
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }
        RText {
            width: parent.width
            plain: "گرداننده‌ی بازی مافیا، سر میز و روی یک گوشی"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.sand
            font.pixelSize: Theme.fontBody
        }
    }

    Column {
        id: ways
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Theme.px(90)
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        RButton {
            ctl: "btn_open_game"
            width: parent.width
            text: "بازگشت به بازی در جریان"
            glyph: "play"
            tone: "teal"
        }
        RButton {
            ctl: "btn_resume_game"
            width: parent.width
            text: "ادامه بازی قبلی"
            glyph: "play"
            tone: "teal"
        }
        RButton {
            ctl: "btn_new_game"
            width: parent.width
            text: "بازی جدید"
            glyph: "play"
            fontSize: Theme.fontLarge
        }
        RButton {
            ctl: "btn_open_users"
            width: parent.width
            text: "بازیکنان"
            tone: "secondary"
        }
        RButton {
            ctl: "btn_open_rol"
            width: parent.width
            text: "نقش‌ها"
            tone: "secondary"
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            RButton {
                ctl: "btn_open_help"
                width: (parent.width - parent.spacing) / 2
                text: "راهنما"
                tone: "quiet"
            }
            RButton {
                ctl: "btn_open_shop"
                width: (parent.width - parent.spacing) / 2
                text: "حمایت از ما"
                glyph: "heart"
                tone: "quiet"
            }
        }
    }
}
