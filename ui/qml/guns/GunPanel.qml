pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Ravi

// The day guns: first who wants to fire, then (after his code) at whom.
Overlay {
    id: root
    ctl: "panel_gun"
    Accessible.name: "تفنگ"
    backdrop: "#f50a0f26"

    readonly property var list: Game.control("content_gun")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        RText {
            ctl: "txt_hint_gun"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontLarge
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }

        GridView {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: Math.floor(width / 2)
            cellHeight: Theme.px(190)
            readonly property string ctl: "content_gun"
            model: root.list.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollHint { flickable: grid }
            delegate: Item {
                id: cell
                required property var row
                required property int rowIndex
                width: grid.cellWidth
                height: grid.cellHeight
                RButton {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall
                    text: cell.row ? cell.row.txt_name_pl : ""
                    tone: cell.row && cell.row.use_gun ? "danger" : "secondary"
                    fontSize: Theme.fontLarge
                    onClicked: Game.tap("content_gun", cell.rowIndex, "")
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: "بازیکنان زنده"
        }

        RButton {
            ctl: "btn_close_gun"
            Layout.fillWidth: true
            text: "بستن"
            glyph: "close"
            tone: "quiet"
        }
    }
}
