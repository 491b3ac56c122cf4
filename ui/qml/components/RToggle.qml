import QtQuick
import QtQuick.Layouts
import Ravi

// An on/off option of the game: shows the game's state and asks the game to
// change it; it never flips on its own. Plain Qt Quick, like RButton.
Item {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    readonly property bool on: control ? control.on : false
    property string text: ""

    property real leftPadding: Theme.gap
    property real rightPadding: Theme.gap
    // Held down by a finger over it, or by the space key.
    readonly property bool down: area.containsPress || keyDown
    property bool keyDown: false
    // The focus ring shows only for focus that came from the keyboard.
    property bool keyFocus: false

    implicitHeight: Math.max(Theme.touch, row.implicitHeight + 2 * Theme.gapSmall)
    implicitWidth: Theme.px(900)
    activeFocusOnTab: true
    onActiveFocusChanged: {
        keyFocus = activeFocus && !area.pressed;
        if (!activeFocus) keyDown = false;
    }

    function flip() { if (ctl !== "") Game.setOn(ctl, !on) }

    // Space presses it and lifting the key flips it, as with a button.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Select) {
            event.accepted = true;
            keyDown = true;
        }
    }
    Keys.onReleased: (event) => {
        if ((event.key === Qt.Key_Space || event.key === Qt.Key_Select) && keyDown) {
            event.accepted = true;
            keyDown = false;
            flip();
        }
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.focusable: true
    // A screen reader toggles (or presses) it the way a tap does.
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: root.down ? "#26ffffff" : "#12ffffff"
        border.width: root.activeFocus && root.keyFocus ? Theme.line : 0
        border.color: Theme.amber
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        spacing: Theme.gap
        RText {
            Layout.fillWidth: true
            plain: root.text
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
        Rectangle {
            Layout.preferredWidth: Theme.px(150)
            Layout.preferredHeight: Theme.px(84)
            radius: height / 2
            color: root.on ? Theme.teal : Theme.nightLine
            border.width: Theme.line
            border.color: root.on ? Theme.tealDeep : "#55ffffff"
            Rectangle {
                // In a right-to-left screen "on" sits at the far (left) end.
                width: parent.height - Theme.px(16)
                height: width
                radius: width / 2
                y: Theme.px(8)
                x: root.on ? Theme.px(8) : parent.width - width - Theme.px(8)
                color: root.on ? Theme.sand : Theme.textMuted
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // Taking focus first ends an edit in progress, so its text reaches
        // the game before the option flips.
        onPressed: {
            root.keyFocus = false;
            root.forceActiveFocus(Qt.MouseFocusReason);
        }
        onClicked: root.flip()
        Accessible.ignored: true
    }
}
