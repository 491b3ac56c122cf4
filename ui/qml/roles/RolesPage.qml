pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Ravi

// Composing the seats: tap roles into the seat under the title, then commit
// it and go on to the next seat.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_rols"
    // Hidden under a panel that covers it: nothing of it is offered there.
    visible: Game.control(ctl).shown && !Game.control(ctl).covered
    Accessible.role: Accessible.Pane
    Accessible.name: "نقش‌ها"
    readonly property var tiles: Game.control("base_scroll_rol")
    // "ثبت" commits like the button beside it, but only from the second seat
    // on and only with a role chosen; otherwise it does nothing, so say so.
    readonly property int seat: {
        const m = Game.control("txt_name_rol").text.match(/(\d+)\s*$/);
        return m ? parseInt(m[1]) : 0;
    }
    readonly property bool anyChosen: {
        for (let i = 0; i < tiles.rows.count; ++i)
            if (tiles.rows.get(i).choose_img === true) return true;
        return false;
    }
    readonly property bool prevActs: seat > 1 && anyChosen

    component Small: RButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.touchSmall
        tone: "secondary"
        fontSize: Theme.fontSmall
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        // Tight between the rows: the grid of tiles takes what is left.
        spacing: Theme.gapSmall

        Card {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: header
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gapSmall

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    RButton {
                        ctl: "btn_home_rols"
                        text: "بازگشت"
                        glyph: "home"
                        tone: "secondary"
                        implicitHeight: Theme.touchSmall
                    }
                    RText {
                        ctl: "txt_name_rol"
                        Layout.fillWidth: true
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        color: Theme.amber
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.fontBody
                        Accessible.role: Accessible.Heading
                    }
                }
                RText {
                    Layout.fillWidth: true
                    plain: "نقش این جایگاه را بزنید؛ چند نقش از یک تیم را می‌شود با هم ادغام کرد."
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
        }

        GridView {
            id: grid
            readonly property string ctl: "base_scroll_rol"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // As many tiles a row as the width has room for, three on a phone.
            readonly property int columns: Math.max(2, Math.floor(width / Theme.px(300)))
            cellWidth: Math.floor(width / columns)
            cellHeight: Math.round(cellWidth * 0.95)
            model: root.tiles.rows
            boundsBehavior: Flickable.StopAtBounds
            // A commit rebuilds the grid with fewer tiles: stay where the eye was.
            property real kept: 0
            Connections {
                target: root.tiles.rows
                function onModelAboutToBeReset() { grid.kept = grid.contentY }
                function onModelReset() {
                    // The linter of Qt 6.4 takes Qt.callLater for a property.
                    Qt.callLater(() => grid.contentY = Math.max(grid.originY, // qmllint disable type
                        Math.min(grid.kept, grid.originY + grid.contentHeight - grid.height)));
                }
            }
            ScrollHint { flickable: grid }
            delegate: Item {
                id: cell
                required property var row
                required property int rowIndex
                width: grid.cellWidth
                height: grid.cellHeight
                RoleTileDelegate {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall
                    row: cell.row
                    rowIndex: cell.rowIndex
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: "نقش‌ها"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            RButton {
                ctl: "btn_next_rol"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                text: "ثبت و جایگاه بعدی"
                glyph: "next"
            }
            RButton {
                ctl: "btn_prev_rol"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "ثبت"
                glyph: "check"
                tone: root.prevActs ? "teal" : "quiet"
                accessibleName: root.prevActs ? "ثبت این جایگاه" : "ثبت، از جایگاه دوم و با نقشی انتخاب شده"
            }
        }
        Rectangle {
            visible: !root.prevActs && root.seat > 0
            Layout.fillWidth: true
            implicitHeight: prevHint.implicitHeight + 2 * Theme.gapSmall
            radius: Theme.radiusSmall
            color: Theme.cardStrong
            RText {
                id: prevHint
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                plain: root.seat <= 1 ? "«ثبت» از جایگاه دوم کار می‌کند؛ جایگاه اول را با «ثبت و جایگاه بعدی» ثبت کنید."
                                      : "برای ثبت، اول نقشی را انتخاب کنید."
                font.pixelSize: Theme.fontSmall
                color: Theme.sand
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall
            Small { ctl: "btn_show_selected_rol"; text: "انتخاب‌ها"; glyph: "list" }
            Small { ctl: "btn_save_rols"; text: "ذخیره"; glyph: "save" }
            Small { ctl: "btn_load_rol"; text: "بارگذاری"; glyph: "load" }
            Small {
                ctl: "btn_reset_rol"
                Layout.columnSpan: 3
                text: "پاک کردن همه‌ی جایگاه‌ها"
                glyph: "trash"
                tone: "danger"
            }
        }
    }
}
