import QtQuick
import QtQuick.Layouts
import Ravi

// The code gate. It lies over everything, hides what is under it (a role
// card may be waiting there) and takes every touch until the game closes it.
Overlay {
    id: root
    ctl: "panel_pass"
    Accessible.name: "رمز بازیکن"
    backdrop: Theme.nightDeep

    readonly property var typed: Game.control("txt_pass")
    readonly property int typedCount: typed.text.length
    // Seeing the digits is the typing player's own choice, not the game's.
    property bool reveal: false
    onVisibleChanged: reveal = false

    component Key: RButton {
        accessibleName: "رقم " + text
        tone: "secondary"
        fontSize: Theme.px(76)
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.px(196)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.px(130)
        anchors.bottomMargin: Theme.px(90)
        spacing: Theme.gap

        RText {
            ctl: "txt_namepl_pass"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }
        RText {
            Layout.fillWidth: true
            plain: "رمز سه‌رقمی، دور از چشم بقیه"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }

        Item { Layout.fillHeight: true }

        // The typed digits: dots, or the digits themselves when asked for.
        Item {
            readonly property string ctl: "txt_pass"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(190)
            Layout.topMargin: Theme.gap

            Row {
                id: dots
                visible: !root.reveal
                anchors.centerIn: parent
                spacing: Theme.px(44)
                Repeater {
                    model: Math.max(3, root.typedCount)
                    delegate: Rectangle {
                        id: dot
                        required property int index
                        width: Theme.px(64)
                        height: width
                        radius: width / 2
                        color: dot.index < root.typedCount ? Theme.amber : "transparent"
                        border.width: Theme.px(6)
                        border.color: dot.index < root.typedCount ? Theme.amber : Theme.nightLine
                    }
                }
            }
            Text {
                visible: root.reveal
                anchors.centerIn: parent
                text: root.typed.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(120)
                font.bold: true
                font.letterSpacing: Theme.px(30)
                color: Theme.amber
            }
            RButton {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                glyph: root.reveal ? "eyeoff" : "eye"
                glyphOnly: true
                tone: "quiet"
                implicitWidth: Theme.touchSmall
                implicitHeight: Theme.touchSmall
                text: root.reveal ? "پنهان کردن رمز" : "دیدن رمز"
                onClicked: root.reveal = !root.reveal
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: root.typedCount + " رقم وارد شده"
        }

        // Digits keep the phone order, 1 2 3 from the left.
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(880)
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Key { ctl: "btn_pass_1"; text: "1" }
            Key { ctl: "btn_pass_2"; text: "2" }
            Key { ctl: "btn_pass_3"; text: "3" }
            Key { ctl: "btn_pass_4"; text: "4" }
            Key { ctl: "btn_pass_5"; text: "5" }
            Key { ctl: "btn_pass_6"; text: "6" }
            Key { ctl: "btn_pass_7"; text: "7" }
            Key { ctl: "btn_pass_8"; text: "8" }
            Key { ctl: "btn_pass_9"; text: "9" }
            Key {
                ctl: "btn_del_pass"
                text: "پاک کردن رقم"
                accessibleName: text
                glyph: "back"
                glyphOnly: true
                tone: "quiet"
            }
            Key { ctl: "btn_pass_0"; text: "0" }
            Key {
                ctl: "btn_enter_pass"
                text: "ورود"
                accessibleName: text
                // While a new code is being set, saving is the way on.
                tone: saveButton.visible ? "secondary" : "primary"
                fontSize: Theme.fontLarge
            }
        }

        RButton {
            id: saveButton
            ctl: "btn_save_pass"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            text: "ذخیره‌ی رمز"
            glyph: "check"
            tone: "teal"
            fontSize: Theme.fontLarge
        }
    }
}
