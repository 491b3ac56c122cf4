import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ravi

// An on/off option of the game: shows the game's state and asks the game to
// change it; it never flips on its own.
AbstractButton {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    readonly property bool on: control ? control.on : false
    // Not checkable, so a tap never flips it by itself; `checked` only
    // mirrors the game's state, which is what the accessibility bus reports.
    checked: on

    implicitHeight: Math.max(Theme.touch, contentItem.implicitHeight + 2 * Theme.gapSmall)
    implicitWidth: Theme.px(900)
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    focusPolicy: Qt.StrongFocus
    onPressed: forceActiveFocus()
    function flip() { if (ctl !== "") Game.setOn(ctl, !on) }
    onClicked: flip()

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.name: text
    // A screen reader toggles (or presses) it the way a tap does.
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()

    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.down ? "#26ffffff" : "#12ffffff"
        border.width: root.visualFocus ? Theme.line : 0
        border.color: Theme.amber
    }

    contentItem: RowLayout {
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
}
