pragma ComponentBehavior: Bound
import QtQuick
import Ravi

// Every message of the game, oldest first, each with its own close key. The
// band lies under the screens, never over them; with more alerts than it
// has room for it scrolls, and a new alert scrolls into sight.
Item {
    id: root
    readonly property var alerts: Game.control("alerts")
    readonly property real maxHeight: Math.round(Theme.windowHeight * 0.3)
    implicitHeight: Math.min(column.implicitHeight + 2 * Theme.gapSmall, maxHeight)

    Rectangle {
        anchors.fill: parent
        color: Theme.nightDeep
        opacity: 0.92
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: Theme.line
            color: Theme.nightMode ? Theme.nightLine : Theme.amberDeep
        }
    }

    Flickable {
        id: flick
        readonly property string ctl: "alerts"
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: flick }
        Accessible.role: Accessible.List
        Accessible.name: "پیام‌ها"

        function toNewest() { contentY = Math.max(0, contentHeight - height) }
        onContentHeightChanged: toNewest()
        onHeightChanged: toNewest()

        Column {
            id: column
            width: flick.width
            spacing: Theme.gapSmall

            Repeater {
                model: root.alerts.rows

                delegate: Rectangle {
                    id: card
                    required property var row
                    required property int rowIndex
                    readonly property string message: row ? row.txt_msg_alert : ""

                    width: column.width
                    height: Math.max(Theme.touchSmall, message_.implicitHeight + 2 * Theme.gapSmall)
                    radius: Theme.radiusSmall
                    // By night a dark card with muted text: same message, no lit sand.
                    color: Theme.nightMode ? Theme.night : Theme.sand
                    border.width: Theme.line
                    border.color: Theme.nightMode ? Theme.nightLine : Theme.amberDeep
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: card.message

                    // The card is solid: a touch on it reaches nothing under it.
                    MouseArea {
                        anchors.fill: parent
                        Accessible.ignored: true
                    }

                    // Laid out mirrored: the message at the reading start, the key at its end.
                    RText {
                        id: message_
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.right: close.left
                        anchors.leftMargin: Theme.gap
                        anchors.rightMargin: Theme.gapSmall
                        plain: card.message
                        color: Theme.nightMode ? Theme.textMuted : Theme.textOnLight
                        font.pixelSize: Theme.fontBody
                        Accessible.ignored: true
                    }
                    RButton {
                        id: close
                        readonly property string rowOp: "close_alert"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.rightMargin: Theme.px(6)
                        glyph: "close"
                        glyphOnly: true
                        round: true
                        tone: Theme.nightMode ? "quiet" : "onLight"
                        fontSize: Theme.px(52)
                        implicitWidth: Theme.touchSmall
                        implicitHeight: Theme.touchSmall
                        text: "بستن پیام"
                        onClicked: Game.closeAlert(card.rowIndex)
                    }
                }
            }
        }
    }
}
