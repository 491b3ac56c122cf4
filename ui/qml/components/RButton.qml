import QtQuick
import QtQuick.Controls.Basic
import Ravi

// The one button of the app. With `ctl` it is a button of the game: shown,
// enabled and clicked through the bridge.
Button {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    // primary (amber), secondary (night), teal, danger (crimson), quiet (outline)
    property string tone: "primary"
    property string glyph: ""
    property bool glyphOnly: false
    // A circle instead of a rounded bar, for a lone glyph.
    property bool round: false
    property real fontSize: Theme.fontBody
    property string accessibleName: text

    readonly property color fg: tone === "primary" ? Theme.textOnLight : Theme.text
    readonly property color bg: {
        switch (tone) {
        case "primary": return root.down ? Theme.amberDeep : Theme.amber;
        case "teal": return root.down ? Theme.tealDeep : Theme.teal;
        case "danger": return root.down ? Theme.crimsonDeep : Theme.crimson;
        case "quiet": return root.down ? "#33ffffff" : "#14ffffff";
        default: return root.down ? Theme.nightLine : Theme.nightSoft;
        }
    }

    visible: control ? control.shown : true
    enabled: control ? control.interactable : true
    focusPolicy: Qt.StrongFocus
    implicitHeight: Theme.touch
    implicitWidth: glyphOnly ? Theme.touch : Math.max(Theme.touch, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    topPadding: Theme.gapSmall
    bottomPadding: Theme.gapSmall
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    font.bold: true

    // Taking focus first ends an edit in progress, so its text reaches the
    // game before the button's own operation runs.
    onPressed: forceActiveFocus()
    onClicked: if (ctl !== "") Game.click(ctl)

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: Rectangle {
        radius: root.round ? height / 2 : Math.min(Theme.radius, height / 2)
        color: root.bg
        border.width: root.tone === "quiet" || root.tone === "secondary" ? Theme.line : 0
        border.color: root.activeFocus && root.visualFocus ? Theme.amber : Theme.nightLine
        opacity: root.enabled ? 1 : 0.45
    }

    contentItem: Item {
        readonly property real glyphSize: root.glyph !== "" ? Math.round(root.fontSize * 1.15) : 0
        readonly property real spacing: root.glyph !== "" && !root.glyphOnly ? Theme.gapSmall : 0
        // From the label's natural width only, so the button's size never
        // depends on itself.
        implicitWidth: glyphSize + spacing + (root.glyphOnly ? 0 : label.implicitWidth)
        implicitHeight: Math.max(glyphSize, label.implicitHeight)

        Row {
            anchors.centerIn: parent
            spacing: parent.spacing
            Glyph {
                visible: root.glyph !== ""
                kind: root.glyph
                color: root.fg
                width: parent.parent.glyphSize
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                visible: !root.glyphOnly && root.text !== ""
                text: Theme.rtl(root.text)
                font: root.font
                color: root.fg
                opacity: root.enabled ? 1 : 0.6
                width: Math.min(implicitWidth, root.availableWidth - parent.parent.glyphSize - parent.spacing)
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }
}
