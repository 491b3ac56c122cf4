import QtQuick
import QtQuick.Layouts
import Ravi

// The talk round: who speaks, a countdown big enough to read across the
// table, the challenge countdown, and the round's controls.
Overlay {
    id: root
    ctl: "panel_talk"
    Accessible.name: "نوبت صحبت"
    backdrop: "#a6170f0a"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        RText {
            ctl: "txt_name_pl_talk"
            // The heading is built with its brackets in visual order; the bidi
            // algorithm mirrors them again, so swap them back for display.
            text: Theme.rtl(plain.replace(/[()]/g, (c) => c === "(" ? ")" : "("))
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.sand
            Accessible.role: Accessible.Heading
        }

        Item {
            id: dialArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                id: dial
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height, Theme.px(760))
                height: width
                radius: width / 2
                color: "#66141a42"
                border.width: Theme.px(14)
                border.color: Theme.amber

                RText {
                    id: seconds
                    ctl: "txt_timer_talk"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -dial.height * 0.04
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Math.round(dial.height * 0.5)
                    font.bold: true
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontLarge
                    color: Theme.amber
                    Accessible.name: "زمان صحبت: " + plain + " ثانیه"
                }
                RText {
                    anchors.top: seconds.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.topMargin: -dial.height * 0.06
                    plain: "ثانیه"
                    font.pixelSize: Math.round(dial.height * 0.07)
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
            }
        }

        // The challenge countdown; in a round without challenges its label is empty.
        Rectangle {
            id: challenge
            visible: challengeTimer.plain !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(640)
            Layout.preferredHeight: Theme.px(190)
            radius: Theme.radius
            color: "#4d2e9d8e"
            border.width: Theme.line
            border.color: Theme.teal

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                spacing: Theme.gap
                RText {
                    Layout.fillWidth: true
                    plain: "چالش"
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    color: "#9fe3d8"
                    Accessible.ignored: true
                }
                RText {
                    id: challengeTimer
                    ctl: "txt_timer_chalesh"
                    font.pixelSize: Theme.px(130)
                    font.bold: true
                    wrapMode: Text.NoWrap
                    color: Theme.text
                    Accessible.name: "زمان چالش: " + plain + " ثانیه"
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            RButton {
                ctl: "btn_talk"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "شروع صحبت"
                glyph: "play"
                fontSize: Theme.fontLarge
            }
            RButton {
                ctl: "btn_chalesh"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "چالش"
                tone: "teal"
                fontSize: Theme.fontLarge
            }
        }
        RButton {
            ctl: "btn_next_talk"
            Layout.fillWidth: true
            text: "نفر بعدی"
            glyph: "next"
            tone: "secondary"
            fontSize: Theme.fontLarge
        }
        RButton {
            ctl: "btn_start_gun"
            Layout.fillWidth: true
            text: "شلیک با تفنگ"
            tone: "danger"
        }
    }
}
