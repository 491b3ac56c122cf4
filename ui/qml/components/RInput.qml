import QtQuick
import QtQuick.Layouts
import Ravi

// A text input of the game. The game gets the text when editing ends; after
// that the field shows the game's text again (it may have normalised it).
// Plain Qt Quick: a TextInput with its own frame and placeholder.
TextInput {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    property bool digits: false
    property string placeholderText: ""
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

    activeFocusOnTab: true
    selectByMouse: true
    inputMethodHints: digits ? Qt.ImhDigitsOnly : Qt.ImhNone
    maximumLength: digits ? 4 : 40
    // A text input sizes itself to its text: in a layout it asks for room
    // for the placeholder too, and a touch's height.
    Layout.preferredWidth: Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    Layout.preferredHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    color: Theme.text
    selectionColor: Theme.amberDeep
    selectedTextColor: Theme.textOnLight
    // Explicit alignments are flipped by the mirrored layout; this lands right.
    horizontalAlignment: digits ? TextInput.AlignHCenter
                                : (LayoutMirroring.enabled ? TextInput.AlignLeft : TextInput.AlignRight)
    verticalAlignment: TextInput.AlignVCenter
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    topPadding: 6
    bottomPadding: 6

    Accessible.role: Accessible.EditableText
    Accessible.name: label
    Accessible.description: placeholderText

    // A quick third tap on a field counts as a triple click, which selects
    // but does not focus it: every press focuses.
    TapHandler {
        onPressedChanged: if (pressed) root.forceActiveFocus(Qt.MouseFocusReason)
    }

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: Theme.radiusSmall
        color: "#26ffffff"
        border.width: Theme.line
        border.color: root.activeFocus ? Theme.amber : Theme.nightLine
    }

    Text {
        id: placeholder
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        text: root.placeholderText
        font: root.font
        color: Theme.textMuted
        // On the side the typed text starts from.
        horizontalAlignment: root.digits ? Text.AlignHCenter : (LayoutMirroring.enabled ? Text.AlignLeft : Text.AlignRight)
        verticalAlignment: root.verticalAlignment
        visible: !root.length && !root.preeditText && (!root.activeFocus || !root.digits)
        elide: Text.ElideRight
        renderType: root.renderType
    }
}
