import QtQuick
import QtQuick.Layouts
import Ravi

// Every message of the game as a stack of cards, newest on top; the older
// ones peek out below it until the newest is closed. Only the cards take
// touches; the rest of the screen stays usable.
Item {
    id: root
    anchors.fill: parent
    readonly property var alerts: Game.control("alerts")
    readonly property int count: deck.count
    readonly property real peek: Theme.px(22)
    // Cards deeper than this hide entirely behind the others.
    readonly property int deepest: 3
    readonly property real topHeight: count > 0 && deck.itemAt(count - 1) ? deck.itemAt(count - 1).height : 0

    Item {
        id: area
        readonly property string ctl: "alerts"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(60)
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        height: root.topHeight + Math.min(root.count - 1, root.deepest) * root.peek
        Accessible.role: Accessible.List
        Accessible.name: "پیام‌ها"

        Repeater {
            id: deck
            model: root.alerts.rows

            delegate: Rectangle {
                id: card
                required property var row
                required property int rowIndex
                readonly property string message: row ? row.txt_msg_alert : ""
                // 0 for the newest card, 1 for the one under it, ...
                readonly property int depth: root.count - 1 - card.rowIndex
                readonly property bool onTop: card.depth === 0

                width: area.width - 2 * card.depth * Theme.px(18)
                x: card.depth * Theme.px(18)
                height: Math.max(Theme.touch, message_.implicitHeight + 2 * Theme.gap)
                y: card.onTop ? 0 : root.topHeight + card.depth * root.peek - height
                z: card.rowIndex
                visible: card.depth <= root.deepest
                radius: Theme.radius
                color: card.onTop ? Theme.sand : Qt.darker(Theme.sand, 1 + card.depth * 0.12)
                border.width: Theme.px(5)
                border.color: Theme.amberDeep
                Accessible.role: Accessible.AlertMessage
                Accessible.name: card.message

                // The card is solid: a touch on it never reaches a card or a button under it.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapSmall
                    anchors.rightMargin: Theme.gap
                    spacing: Theme.gapSmall
                    opacity: card.onTop ? 1 : 0
                    RText {
                        id: message_
                        Layout.fillWidth: true
                        plain: card.message
                        color: Theme.textOnLight
                        font.pixelSize: Theme.fontBody
                        Accessible.ignored: true
                    }
                    RButton {
                        enabled: card.onTop
                        glyph: "close"
                        glyphOnly: true
                        round: true
                        tone: "onLight"
                        fontSize: Theme.px(52)
                        implicitWidth: Theme.touchSmall
                        implicitHeight: Theme.touchSmall
                        text: "بستن پیام"
                        onClicked: Game.closeAlert(card.rowIndex)
                    }
                }
            }
        }

        // How many more wait under the top card.
        Rectangle {
            visible: root.count > 1
            z: root.count + 1
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: -Theme.px(20)
            anchors.rightMargin: -Theme.px(10)
            width: Math.max(height, more.implicitWidth + Theme.gap)
            height: Theme.px(64)
            radius: height / 2
            color: Theme.crimson
            border.width: Theme.px(4)
            border.color: Theme.sand
            Text {
                id: more
                anchors.centerIn: parent
                text: "+" + (root.count - 1)
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.bold: true
                color: Theme.text
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: (root.count - 1) + " پیام دیگر"
        }
    }
}
