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
            onClicked: Game.tap("base_pl_name", root.rowIndex, "change_up")
        }
        RButton {
            glyph: "down"
            glyphOnly: true
            tone: "quiet"
            implicitWidth: Theme.touchSmall
            implicitHeight: Theme.touchSmall
            text: "پایین بردن " + root.caption
            onClicked: Game.tap("base_pl_name", root.rowIndex, "change_down")
        }
        RButton {
            glyph: "trash"
            glyphOnly: true
            tone: "danger"
            implicitWidth: Theme.touchSmall
            implicitHeight: Theme.touchSmall
            text: "حذف " + root.caption
            onClicked: Game.tap("base_pl_name", root.rowIndex, "delete")
        }
    }
}
