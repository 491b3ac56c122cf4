pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Ravi

// Dealing by hand: the title names a player, the moderator taps his seat.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_deal"
    // Hidden under a panel that covers it: nothing of it is offered there.
    visible: Game.control(ctl).shown && !Game.control(ctl).covered
    Accessible.role: Accessible.Pane
    Accessible.name: "پخش دستی نقش‌ها"
    readonly property var tiles: Game.control("contnt_rol")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.px(80)
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: header
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gapSmall
                RText {
                    ctl: "txt_name_pl"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    color: Theme.amber
                    Accessible.role: Accessible.Heading
                }
                RText {
                    Layout.fillWidth: true
                    plain: "جایگاهی را که به این بازیکن می‌رسد بزنید."
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        GridView {
            id: grid
            readonly property string ctl: "contnt_rol"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // As many tiles a row as the width has room for, three on a phone.
            readonly property int columns: Math.max(2, Math.floor(width / Theme.px(300)))
            cellWidth: Math.floor(width / columns)
            cellHeight: Math.round(cellWidth * 1.22)
            model: root.tiles.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollHint { flickable: grid }
            delegate: Item {
                id: cell
                required property var row
                required property int rowIndex
                width: grid.cellWidth
                height: grid.cellHeight
                RoleTile {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall
                    pic: cell.row ? cell.row.rol_img : ""
                    name: cell.row ? cell.row.txt_name_rol : ""
                    onClicked: Game.tap("contnt_rol", cell.rowIndex, "")
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: "جایگاه‌ها"
        }
    }
}
