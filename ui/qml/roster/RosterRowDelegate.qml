import QtQuick
import QtQuick.Layouts
import Ravi

// One player of the roster: his numbered name and the buttons to move him
// up or down or to delete him.
ListRow {
    id: root
    required property var row
    required property int rowIndex
    readonly property string caption: row ? row.txt_name : ""

    padding: Theme.gapSmall
    implicitHeight: Theme.touchSmall + 2 * Theme.gapSmall

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapSmall
            Layout.rightMargin: Theme.gapSmall
            plain: root.caption
            font.pixelSize: Theme.fontLarge
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        RButton {
            glyph: "up"
            glyphOnly: true
            tone: "quiet"
            implicitWidth: Theme.touchSmall
            implicitHeight: Theme.touchSmall
            text: "بالا بردن " + root.caption
            readonly property string rowOp: "change_up"
            onClicked: Game.tap("base_pl_name", root.rowIndex, rowOp)
        }
        RButton {
            glyph: "down"
            glyphOnly: true
            tone: "quiet"
            implicitWidth: Theme.touchSmall
            implicitHeight: Theme.touchSmall
            text: "پایین بردن " + root.caption
            readonly property string rowOp: "change_down"
            onClicked: Game.tap("base_pl_name", root.rowIndex, rowOp)
        }
        RButton {
            glyph: "trash"
            glyphOnly: true
            tone: "danger"
            implicitWidth: Theme.touchSmall
            implicitHeight: Theme.touchSmall
            text: "حذف " + root.caption
            readonly property string rowOp: "delete"
            onClicked: Game.tap("base_pl_name", root.rowIndex, rowOp)
        }
    }
}
