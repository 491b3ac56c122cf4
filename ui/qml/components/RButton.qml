import QtQuick
import Ravi

// The one button of the app. With `ctl` it is a button of the game: shown,
// enabled and clicked through the bridge. Built on plain Qt Quick, not on
// the Controls: home is made of these, and start-up should not pay for
// loading a controls style.
Item {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    property string text: ""
    // primary (amber), secondary (night), teal, danger (crimson), quiet
    // (outline), onLight (a dark glyph on a sand card)
    property string tone: "primary"
    property string glyph: ""
    property bool glyphOnly: false
    // A circle instead of a rounded bar, for a lone glyph.
    property bool round: false
    property real fontSize: Theme.fontBody
    property string accessibleName: text

    property real leftPadding: Theme.gap
    property real rightPadding: Theme.gap
    property real topPadding: Theme.gapSmall
    property real bottomPadding: Theme.gapSmall
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property bool down: area.pressed
    // The focus ring shows only for focus that came from the keyboard.
    property bool keyFocus: false

    signal clicked()

    readonly property color fg: tone === "primary" || tone === "onLight" ? Theme.textOnLight : Theme.text
    readonly property color bg: {
        switch (tone) {
        case "primary": return root.down ? Theme.amberDeep : Theme.amber;
        case "teal": return root.down ? "#175a51" : Theme.tealDeep;
        case "danger": return root.down ? Theme.crimsonDeep : Theme.crimson;
        case "quiet": return root.down ? "#33ffffff" : "#14ffffff";
        case "onLight": return root.down ? "#40000000" : "#1a000000";
        default: return root.down ? Theme.nightLine : Theme.nightSoft;
        }
    }

    visible: control ? control.shown : true
    enabled: control ? control.interactable : true
    activeFocusOnTab: true
    onActiveFocusChanged: keyFocus = activeFocus && !area.pressed

    readonly property real glyphSize: glyph !== "" ? Math.round(fontSize * 1.15) : 0
    readonly property real spacing: glyph !== "" && !glyphOnly ? Theme.gapSmall : 0
    implicitHeight: Theme.touch
    // From the label's natural width only, so the button's size never depends on itself.
    implicitWidth: glyphOnly ? Theme.touch
                             : Math.max(Theme.touch, glyphSize + spacing + label.implicitWidth + leftPadding + rightPadding)

    function activate() {
        if (!enabled) return;
        // Read before acting: the action may take this very button away.
        const name = ctl;
        root.clicked();
        if (name !== "") Game.click(name);
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true;
            activate();
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    // Qt Quick 6.4 reports no disabled state for an item: say it in words.
    Accessible.description: enabled ? "" : "غیرفعال"
    Accessible.focusable: true
    Accessible.onPressAction: activate()

    Rectangle {
        anchors.fill: parent
        radius: root.round ? height / 2 : Math.min(Theme.radius, height / 2)
        color: root.bg
        border.width: root.tone === "quiet" || root.tone === "secondary" || root.keyFocus ? Theme.line : 0
        border.color: root.activeFocus && root.keyFocus ? Theme.amber : Theme.nightLine
        opacity: root.enabled ? 1 : 0.45
    }

    Row {
        anchors.centerIn: parent
        spacing: root.spacing
        Glyph {
            visible: root.glyph !== ""
            kind: root.glyph
            color: root.fg
            width: root.glyphSize
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            visible: !root.glyphOnly && root.text !== ""
            text: Theme.rtl(root.text)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.bold: true
            color: root.fg
            opacity: root.enabled ? 1 : 0.6
            width: Math.min(implicitWidth, root.availableWidth - root.glyphSize - root.spacing)
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // Taking focus first ends an edit in progress, so its text reaches
        // the game before the button's own operation runs.
        onPressed: root.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: root.activate()
        Accessible.ignored: true
    }
}
