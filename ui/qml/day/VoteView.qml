pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Ravi

// The exit vote: the living players as large name buttons and the hold
// button for "nobody leaves" (the prompt that confirms one is VotePrompt).
Item {
    id: root
    anchors.fill: parent
    property real topGap: 0
    property real bottomGap: 0
    readonly property var list: Game.control("content_night")

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.topGap + Theme.gap
        anchors.bottomMargin: root.bottomGap
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        // On a dark strip of its own: the vote's picture behind it is light.
        Rectangle {
            visible: grid.count > 0
            Layout.fillWidth: true
            implicitHeight: voteHint.implicitHeight + 2 * Theme.gapSmall
            radius: Theme.radiusSmall
            color: Theme.cardStrong
            RText {
                id: voteHint
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                plain: "نام کسی را که جمع رای به خروجش داده بزنید."
                horizontalAlignment: Text.AlignHCenter
                color: Theme.sand
                font.pixelSize: Theme.fontSmall
            }
        }

        GridView {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Two names a row on a phone, more on a wider screen.
            readonly property int columns: Math.max(2, Math.floor(width / Theme.px(440)))
            cellWidth: Math.floor(width / columns)
            cellHeight: Theme.px(190)
            readonly property string ctl: "content_night"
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
                    tone: "secondary"
                    fontSize: Theme.fontLarge
                    onClicked: Game.tap("content_night", cell.rowIndex, "")
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: "بازیکنان زنده"
        }

        HoldButton {
            ctl: "btn_no_exit_vote"
            fillCtl: "fill_no_vote"
            Layout.fillWidth: true
            text: "نگه دارید: کسی خارج نشود"
        }
    }
}
