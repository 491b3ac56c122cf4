import QtQuick
import QtQuick.Controls.Basic
import Ravi

// A text input of the game. The game gets the text when editing ends; after
// that the field shows the game's text again (it may have normalised it).
TextField {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    property bool digits: false
    property string label: placeholderText

    function gameText() { return control ? control.text : "" }

    text: gameText()
    onEditingFinished: {
        if (ctl !== "") Game.setText(ctl, text);
        text = Qt.binding(gameText);
    }

    inputMethodHints: digits ? Qt.ImhDigitsOnly : Qt.ImhNone
    maximumLength: digits ? 4 : 40
    implicitHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    color: Theme.text
    placeholderTextColor: Theme.textMuted
    selectionColor: Theme.amberDeep
    selectedTextColor: Theme.textOnLight
    // Explicit alignments are flipped by the mirrored layout; this lands right.
    horizontalAlignment: digits ? TextInput.AlignHCenter
                                : (LayoutMirroring.enabled ? TextInput.AlignLeft : TextInput.AlignRight)
    verticalAlignment: TextInput.AlignVCenter
    leftPadding: Theme.gap
    rightPadding: Theme.gap

    Accessible.role: Accessible.EditableText
    Accessible.name: label

    background: Rectangle {
        radius: Theme.radiusSmall
        color: "#26ffffff"
        border.width: Theme.line
        border.color: root.activeFocus ? Theme.amber : Theme.nightLine
    }
}
