import QtQuick
import QtQuick.Layouts
import Ravi

// One product of the store: its name, what it is, its price, and the button
// that buys it (greyed out once the product is owned).
ListRow {
    id: root
    required property var row
    required property int rowIndex
    readonly property bool owned: row && row.btn ? !row.btn.interactable : false
    readonly property string caption: row ? (row.title !== "" ? row.title : row.producename) : ""

    padding: Theme.gap
    implicitHeight: Math.max(Theme.touch, texts.implicitHeight) + 2 * Theme.gapSmall

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 0
            RText {
                Layout.fillWidth: true
                plain: root.caption
                font.pixelSize: Theme.fontLarge
                font.bold: true
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            RText {
                Layout.fillWidth: true
                visible: root.row && root.row.description !== ""
                plain: root.row ? root.row.description : ""
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
            }
        }
        RButton {
            objectName: root.row ? "buy_" + root.row.producename : ""
            Layout.preferredWidth: Theme.px(300)
            text: root.owned ? "خریده‌اید" : (root.row && root.row.txt_price !== "" ? root.row.txt_price : "خرید")
            accessibleName: root.owned ? root.caption + ": خریده‌اید" : "خرید " + root.caption
            enabled: !root.owned
            tone: "primary"
            fontSize: Theme.fontSmall
            onClicked: Game.tap("shop_mngr.myskus", root.rowIndex)
        }
    }
}
