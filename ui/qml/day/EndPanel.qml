import QtQuick
import QtQuick.Layouts
import Ravi

// The end of the game: the winner, every seat with its player, and the log.
Overlay {
    id: root
    ctl: "panel_game_end"
    Accessible.name: "پایان بازی"
    backdrop: "#800a0f26"

    readonly property var lines: Game.control("content_all_act")
    // The game's header stays over this panel; the content starts below it.
    property real headerHeight: Theme.px(110)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: root.headerHeight
        anchors.bottomMargin: Theme.gap
        // Tight around the log: it takes what the rest leaves.
        spacing: Theme.gapSmall

        RText {
            ctl: "txt_result_game"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.px(96)
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: view
                readonly property string ctl: "content_all_act"
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                clip: true
                spacing: Theme.px(4)
                model: root.lines.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: view }
                delegate: Item {
                    id: line
                    required property var row
                    required property int rowIndex
                    width: ListView.view.width
                    height: text.implicitHeight + Theme.gapSmall
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        color: line.rowIndex % 2 === 0 ? "#14ffffff" : "transparent"
                    }
                    RText {
                        id: text
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.gap
                        anchors.rightMargin: Theme.gap
                        plain: line.row ? line.row.txt : ""
                        font.pixelSize: Theme.fontBody
                    }
                }
                Accessible.role: Accessible.List
                Accessible.name: "نقش‌ها و رویدادهای بازی"
            }
        }

        RButton {
            ctl: "btn_end_new_game"
            Layout.fillWidth: true
            implicitHeight: Theme.touchSmall
            text: "بازی جدید با همین بازیکنان"
            glyph: "play"
            fontSize: Theme.fontLarge
        }
        RButton {
            ctl: "btn_copy_log"
            Layout.fillWidth: true
            implicitHeight: Theme.touchSmall
            text: "کپی گزارش بازی برای اشتراک"
            tone: "quiet"
        }
        RButton {
            ctl: "btn_end_home"
            Layout.fillWidth: true
            implicitHeight: Theme.touchSmall
            text: "صفحه‌ی اصلی"
            glyph: "home"
            tone: "quiet"
        }
    }
}
