import QtQuick
import QtQuick.Layouts
import Ravi

// The options of a new game; confirming starts it.
Overlay {
    id: root
    ctl: "panel_option"
    Accessible.name: "تنظیمات بازی جدید"

    component NumberRow: RowLayout {
        property alias text: caption.plain
        property alias ctl: field.ctl
        Layout.fillWidth: true
        spacing: Theme.gap
        RText {
            id: caption
            Layout.fillWidth: true
            font.pixelSize: Theme.fontBody
        }
        RInput {
            id: field
            digits: true
            label: caption.plain
            Layout.preferredWidth: Theme.px(200)
            Layout.preferredHeight: Theme.touchSmall
        }
    }

    Card {
        strong: true
        anchors.fill: parent
        anchors.margins: Theme.margin
        // On a short window (1280x800) every row counts: thin edges and
        // spacing, so the whole list fits without scrolling.
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.gap

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gapSmall

            RText {
                Layout.fillWidth: true
                plain: "تنظیمات بازی جدید"
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.amber
                Accessible.role: Accessible.Heading
            }

            Flickable {
                id: flick
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: list.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: flick }

                ColumnLayout {
                    id: list
                    width: flick.width
                    spacing: Theme.px(8)

                    RToggle { ctl: "toggle_automatic_rol"; text: "پخش خودکار نقش ها"; Layout.fillWidth: true }
                    RToggle { ctl: "toggle_lastcard"; text: "کارت حرکت آخر"; Layout.fillWidth: true }
                    RToggle { ctl: "toggle_plpass"; text: "رمز بازیکنان"; Layout.fillWidth: true }
                    RToggle { ctl: "toggle_taktirandaz"; text: "شلیک تک تیر انداز در شب اول"; Layout.fillWidth: true }
                    RToggle { ctl: "toggle_bgsound"; text: "صدای پس زمینه"; Layout.fillWidth: true }

                    Rectangle {
                        Layout.fillWidth: true
                        height: Theme.line
                        color: Theme.nightLine
                    }

                    NumberRow { ctl: "inp_godfather"; text: "شب های استعلام منفی پدرخوانده" }
                    NumberRow { ctl: "inp_ammo_taktirandaz"; text: "تعداد تیر تک تیر انداز و تکاور" }
                    NumberRow { ctl: "inp_secend_for_talk"; text: "ثانیه های صحبت" }
                    NumberRow { ctl: "inp_secend_for_chalesh"; text: "ثانیه های چالش" }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                RButton {
                    ctl: "btn_start_new_game"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    text: "شروع بازی"
                    glyph: "play"
                    fontSize: Theme.fontLarge
                }
                RButton {
                    ctl: "btn_close_option"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "بستن"
                    tone: "quiet"
                }
            }
        }
    }
}
