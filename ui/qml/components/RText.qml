import QtQuick
import Ravi

// Persian text in Vazirmatn, laid out right to left. With `ctl` it shows a
// label of the game and hides with it.
Text {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    // The text as the game holds it; `text` adds only a direction mark.
    property string plain: control ? control.text : ""

    text: Theme.rtl(plain)
    // Names come from players: never read them as markup.
    textFormat: Text.PlainText
    visible: control ? control.shown : true
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    wrapMode: Text.WordWrap
    // An explicit alignment is flipped by the mirrored layout, so ask for the
    // side that lands on the right.
    horizontalAlignment: LayoutMirroring.enabled ? Text.AlignLeft : Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    lineHeight: 1.1

    Accessible.role: Accessible.StaticText
    Accessible.name: plain
}
