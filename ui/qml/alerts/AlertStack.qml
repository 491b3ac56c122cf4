import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ravi

// Every message of the game, newest on top, each with its own close button.
// Only the cards take touches; the rest of the screen stays usable.
Item {
    id: root
    anchors.fill: parent
    readonly property var alerts: Game.control("alerts")

    ListView {
        id: view
        readonly property string ctl: "alerts"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(60)
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        height: Math.min(contentHeight, root.height * 0.6)
        // Oldest at the bottom of the stack, newest on top of it.
        verticalLayoutDirection: ListView.BottomToTop
        spacing: Theme.gapSmall
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: root.alerts.rows
        Accessible.role: Accessible.List
        Accessible.name: "پیام‌ها"

        delegate: Rectangle {
            id: card
            required property var row
            required property int rowIndex
            readonly property string message: row ? row.txt_msg_alert : ""
            width: view.width
            height: Math.max(Theme.touch, message_.implicitHeight + 2 * Theme.gap)
            z: rowIndex
            radius: Theme.radius
            color: Theme.sand
            border.width: Theme.px(5)
            border.color: Theme.amberDeep
            Accessible.role: Accessible.AlertMessage
            Accessible.name: message

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapSmall
                anchors.rightMargin: Theme.gap
                spacing: Theme.gapSmall
                RText {
                    id: message_
                    Layout.fillWidth: true
                    plain: card.message
                    color: Theme.textOnLight
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
                RButton {
                    glyph: "close"
                    glyphOnly: true
                    tone: "quiet"
                    implicitWidth: Theme.touchSmall
                    implicitHeight: Theme.touchSmall
                    text: "بستن پیام"
                    onClicked: Game.closeAlert(card.rowIndex)
                    contentItem: Item {
                        Glyph {
                            anchors.centerIn: parent
                            width: Theme.px(60)
                            height: width
                            kind: "close"
                            color: Theme.textOnLight
                        }
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: parent.down ? "#40000000" : "#1a000000"
                    }
                }
            }
        }
    }
}
