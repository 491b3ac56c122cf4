import QtQuick
import Ravi

// One living player in the night's list. His name, and as small quiet chips
// the choices the acting player may see on him: filled for what was decided,
// outlined for what was only suggested, one colour per kind, so a mafia
// player reads the team's night in one look.
ListRow {
    id: root
    required property var row
    required property int rowIndex
    readonly property var r: row ? row : ({})
    // The tap may rebuild the list this row belongs to; it runs after the press is done with the row.
    function choose() { Qt.callLater(Game.tap, "content_act_night", rowIndex, "") }

    implicitHeight: Theme.px(150)
    color: area.pressed ? "#2a3d478c" : "#14ffffff"
    border.color: "#2e3d478c"

    // kind: the chip's colour; decided: filled, else outlined.
    component Chip: Rectangle {
        id: chip
        property string label: ""
        property color tint: Theme.crimson
        property bool decided: true
        height: Theme.px(72)
        width: chipText.implicitWidth + 2 * Theme.gap
        radius: height / 2
        color: decided ? Qt.rgba(tint.r, tint.g, tint.b, 0.55) : "transparent"
        border.width: Theme.px(4)
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.85)
        Text {
            id: chipText
            anchors.centerIn: parent
            text: Theme.rtl(chip.label)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: chip.decided
            color: Theme.text
            opacity: 0.9
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: chip.label
    }

    // Mirrored layout: left is the reading start, on the right of the screen.
    RText {
        id: name
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width * 0.45)
        plain: root.r.txt_name_rol || ""
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.sand
        opacity: 0.92
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }

    Flow {
        id: chips
        anchors.left: name.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        // The chips line up at the row's far end, where the eye runs down the list.
        layoutDirection: Qt.RightToLeft
        spacing: Theme.gapSmall
        Chip { visible: !!root.r.shoot; label: "هدف"; tint: Theme.crimson }
        Chip { visible: !!root.r.suggestshoot; label: "پیشنهاد هدف"; tint: Theme.crimson; decided: false }
        Chip { visible: !!root.r.joker; label: "جوکر"; tint: "#8a63d2" }
        Chip { visible: !!root.r.sugestjoker; label: "پیشنهاد جوکر"; tint: "#8a63d2"; decided: false }
        Chip {
            visible: !!root.r.nato
            label: root.r.txt_name_rol_nato ? "ناتو: " + root.r.txt_name_rol_nato : "ناتو"
            tint: Theme.teal
        }
        Chip {
            visible: !!root.r.nato_suggest
            label: root.r.txt_name_rol_nato_suggest ? "پیشنهاد ناتو: " + root.r.txt_name_rol_nato_suggest
                                                    : "پیشنهاد ناتو"
            tint: Theme.teal
            decided: false
        }
        Chip { visible: !!root.r.mozakere; label: "مذاکره"; tint: Theme.amberDeep }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.choose()
        Accessible.ignored: true
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.r.txt_name_rol || ""
    Accessible.onPressAction: root.choose()
}
