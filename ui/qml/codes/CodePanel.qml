pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Ravi

// The code gate. It lies over everything, hides what is under it (a role
// card may be waiting there) and takes every touch until the game closes it.
// A keyboard works too: digits, Backspace, and Enter for the way on.
Overlay {
    id: root
    ctl: "panel_pass"
    Accessible.name: "رمز بازیکن"
    backdrop: Theme.nightDeep

    readonly property var typed: Game.control("txt_pass")
    readonly property int typedCount: typed.text.length
    // A new player's code is being set (not a code asked for).
    readonly property bool setting: Game.control("btn_save_pass").shown
    // Seeing the digits is the typing player's own choice, not the game's.
    property bool reveal: false
    onVisibleChanged: {
        reveal = false;
        // Keys typed now are the code's, not a field's under the panel.
        if (visible) keys.forceActiveFocus();
    }
    Component.onCompleted: if (visible) keys.forceActiveFocus()

    function typeKey(event) {
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            Game.click("btn_pass_" + (event.key - Qt.Key_0));
        } else if (event.key === Qt.Key_Backspace) {
            Game.click("btn_del_pass");
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            // The way on: saving a new code, or checking an asked one.
            Game.click(setting ? "btn_save_pass" : "btn_enter_pass");
        } else {
            return;
        }
        event.accepted = true;
    }

    Item {
        id: keys
        focus: true
        Keys.onPressed: (event) => root.typeKey(event)
    }

    component Key: RButton {
        accessibleName: "رقم " + text
        tone: "secondary"
        fontSize: Theme.px(76)
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.px(196)
        Layout.maximumHeight: Theme.px(196)
        Layout.minimumHeight: Theme.px(96)
        activeFocusOnTab: false
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.px(70)
        anchors.bottomMargin: Theme.px(50)
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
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
            // A name added by mistake: back to the roster, the name kept to mend.
            RButton {
                ctl: "btn_cancel_pass"
                text: "انصراف"
                glyph: "close"
                tone: "quiet"
                implicitHeight: Theme.touchSmall
            }
        }
        RText {
            Layout.fillWidth: true
            plain: root.setting ? "یک رمز سه‌رقمی برای خودتان بگذارید، دور از چشم بقیه" : "رمز سه‌رقمی، دور از چشم بقیه"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }

        // The typed digits: dots, or the digits themselves when asked for.
        Item {
            readonly property string ctl: "txt_pass"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(160)
            Layout.minimumHeight: Theme.touchSmall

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
                        border.color: dot.index < root.typedCount ? Theme.amber : Theme.textMuted
                    }
                }
            }
            Text {
                visible: root.reveal
                anchors.centerIn: parent
                text: root.typed.text
                textFormat: Text.PlainText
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
            Layout.maximumWidth: Theme.px(880)
            Layout.fillHeight: true
            columns: 3
            rowSpacing: Theme.gapSmall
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
                // Setting a new code, this only checks the digits against the
                // player whose turn it is: a quiet key, not the way on.
                text: root.setting ? "بررسی" : "ورود"
                accessibleName: root.setting ? "بررسی رمز" : "ورود"
                tone: root.setting ? "quiet" : "primary"
                fontSize: root.setting ? Theme.fontBody : Theme.fontLarge
            }
        }

        RButton {
            ctl: "btn_save_pass"
            Layout.fillWidth: true
            text: "ذخیره‌ی رمز"
            glyph: "check"
            tone: "teal"
            fontSize: Theme.fontLarge
        }
    }
}
