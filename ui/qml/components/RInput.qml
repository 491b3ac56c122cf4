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

    // A button of the game that Enter presses once the text is in (adding a player).
    property string acceptCtl: ""
    // What the game made of the text this field last handed it. Enter ends
    // the edit as well as accepting it: the second of the two hands nothing
    // over again.
    property string sent: ""

    function gameText() { return control ? control.text : "" }
    function send() {
        if (ctl === "" || (text === sent && gameText() === sent)) return;
        Game.setText(ctl, text);
        sent = gameText();
    }

    text: gameText()
    onAccepted: {
        send();
        if (acceptCtl !== "") Game.click(acceptCtl);
    }
    onEditingFinished: {
        send();
        text = Qt.binding(gameText);
    }

    // A quick third tap on a field counts as a triple click, which selects
    // but does not focus it: every press focuses.
    onPressed: forceActiveFocus(Qt.MouseFocusReason)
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
