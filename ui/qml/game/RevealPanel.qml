import QtQuick
import QtQuick.Layouts
import Ravi

// The private reveal: the phone goes to the named player, he looks at his
// role card (and in the first night his mafia mates) and passes it on.
Overlay {
    id: root
    ctl: "panel_show_rol"
    Accessible.name: "دیدن نقش"
    backdrop: "#eb0a0f26"

    readonly property var card: Game.control("base_image_rol")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        RText {
            ctl: "txt_hint_rol"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.amber
        }

        Item {
            id: cardArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Card {
                id: roleCard
                readonly property string ctl: "base_image_rol"
                visible: root.card.shown
                anchors.centerIn: parent
                width: Math.min(parent.width, Theme.px(860))
                height: Math.min(parent.height, cardColumn.implicitHeight + 2 * Theme.margin)
                color: "#f2141a42"
                border.width: Theme.px(6)
                border.color: Theme.amber
                Accessible.role: Accessible.Pane
                Accessible.name: "کارت نقش"

                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.gap

                    Picture {
                        ctl: "img_rol"
                        Accessible.name: "تصویر نقش"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.max(Theme.px(120), Math.min(Theme.px(560), cardArea.height - Theme.px(440)))
                        Layout.preferredHeight: Layout.preferredWidth
                    }
                    RText {
                        ctl: "txt_rol"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.px(110)
                        font.bold: true
                        color: Theme.sand
                    }
                    RText {
                        ctl: "txt_mafai_friends"
                        visible: plain !== ""
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.fontBody
                        color: "#f3a0a8"
                    }
                }
            }

            Column {
                visible: !roleCard.visible
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gap
                Glyph {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.px(220)
                    height: width
                    kind: "eye"
                    color: Theme.nightLine
                }
                RText {
                    width: parent.width
                    plain: "فقط صاحب نقش به صفحه نگاه کند."
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                }
            }
        }

        RButton {
            ctl: "btn_show_rol"
            Layout.fillWidth: true
            text: "دیدن نقش"
            glyph: "eye"
            fontSize: Theme.fontLarge
        }
        RButton {
            ctl: "btn_show_nextrol"
            Layout.fillWidth: true
            text: "دیدم؛ نفر بعدی"
            glyph: "next"
            tone: "teal"
            fontSize: Theme.fontLarge
        }
    }
}
