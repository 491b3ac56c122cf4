pragma ComponentBehavior: Bound
import QtQuick
import Ravi

// The action panel for the tapped player: the buttons of the acting seat's
// roles, the fake shot, or the roles to guess as tiles. Every button looks
// alike, so the table cannot tell a real action from the fake shot by the
// screen's light or by how long a finger searched for it.
Card {
    id: root
    readonly property string ctl: "panel_pl_act_night"
    readonly property var control: Game.control(ctl)
    readonly property var buttons: Game.control("content_pl_act_night")
    property real maxHeight: 0

    // A press rebuilds the very buttons it came from: run it once the press
    // has finished with its button.
    function press(i) { Qt.callLater(Game.tap, "content_pl_act_night", i, "") }

    visible: control.shown
    strong: true
    color: "#ff0b1030"
    border.color: "#4d3d478c"
    implicitHeight: Math.min(maxHeight, heading.implicitHeight + flow.implicitHeight + 3 * Theme.gap)

    RText {
        id: heading
        ctl: "txt_hint_select_pl_for_act"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.sand
        opacity: 0.9
        Accessible.role: Accessible.Heading
    }

    Flickable {
        id: scroller
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        clip: true
        contentHeight: flow.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: scroller }

        Flow {
            id: flow
            width: scroller.width
            spacing: Theme.gapSmall
            readonly property string ctl: "content_pl_act_night"
            Repeater {
                model: root.buttons.rows
                delegate: Item {
                    id: cell
                    required property var row
                    required property int rowIndex
                    // A role tile with its picture; a tile whose picture stays hidden
                    // (the suggestion's) is only its caption strip, drawn as a button.
                    readonly property bool tile: !!(row && row.base_titr && row.pic_shown)
                    width: tile ? Math.floor((flow.width - 2 * flow.spacing) / 3)
                                : Math.floor((flow.width - flow.spacing) / 2)
                    height: tile ? Math.round(width * 1.15) : Theme.touch

                    RButton {
                        visible: !cell.tile
                        anchors.fill: parent
                        text: cell.row ? (cell.row.txt_btn !== "" ? cell.row.txt_btn : cell.row.txt_rol) : ""
                        tone: "secondary"
                        fontSize: Theme.fontBody
                        onClicked: root.press(cell.rowIndex)
                    }
                    RoleTile {
                        visible: cell.tile
                        anchors.fill: parent
                        pic: cell.row ? cell.row.pic : ""
                        name: cell.row ? cell.row.txt_rol : ""
                        onClicked: root.press(cell.rowIndex)
                    }
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: "اقدام ها"
        }
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "اقدام برای بازیکن"
}
