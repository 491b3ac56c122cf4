import QtQuick
import QtQuick.Layouts
import Ravi

// The players at the table, in the order the turns go round.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_users"
    // Hidden under a panel that covers it: nothing of it is offered there.
    visible: Game.control(ctl).shown && !Game.control(ctl).covered
    Accessible.role: Accessible.Pane
    Accessible.name: "بازیکنان"
    readonly property var list: Game.control("base_pl_name")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.px(80)
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 2 * Theme.gap

            RowLayout {
                id: header
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap
                RButton {
                    ctl: "btn_home_users"
                    text: "بازگشت"
                    glyph: "home"
                    tone: "secondary"
                    implicitHeight: Theme.touchSmall
                }
                RText {
                    Layout.fillWidth: true
                    plain: "بازیکنان"
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    color: Theme.amber
                    Accessible.role: Accessible.Heading
                }
                RText {
                    // How many sit at the table, read off the list itself.
                    plain: view.count > 0 ? view.count + " نفر" : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.NoWrap
                    Accessible.name: view.count + " بازیکن"
                }
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: addRow.implicitHeight + 2 * Theme.gap
            RowLayout {
                id: addRow
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap
                RInput {
                    ctl: "inp_pl_name"
                    acceptCtl: "btn_add_player"
                    Layout.fillWidth: true
                    placeholderText: "نام بازیکن تازه"
                }
                RButton {
                    ctl: "btn_add_player"
                    text: "افزودن"
                    glyph: "plus"
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: view
                readonly property string ctl: "base_pl_name"
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                spacing: Theme.gapSmall
                model: root.list.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: view }
                delegate: RosterRowDelegate {
                    width: ListView.view.width
                }
                Accessible.role: Accessible.List
                Accessible.name: "فهرست بازیکنان"
            }
            RText {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: view.count === 0
                plain: "هنوز بازیکنی نیست. نام هر نفر را بنویسید و «افزودن» (یا Enter) را بزنید؛ او رمز سه‌رقمی خودش را می‌گذارد. فهرستی را که پیش‌تر ذخیره کرده‌اید با «بارگذاری» برگردانید."
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textMuted
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            RButton {
                ctl: "btn_save_players"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "ذخیره"
                glyph: "save"
                tone: "secondary"
            }
            RButton {
                ctl: "btn_load_players"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "بارگذاری"
                glyph: "load"
                tone: "secondary"
            }
            RButton {
                ctl: "btn_reset_pl"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "پاک کردن"
                glyph: "trash"
                tone: "danger"
            }
        }
    }
}
