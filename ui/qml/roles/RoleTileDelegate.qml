import QtQuick
import Ravi

// A tile of the role grid; tapping it adds the role to the seat being
// composed or takes it out again.
RoleTile {
    id: root
    required property var row
    required property int rowIndex

    pic: row ? row.rol_img : ""
    name: row ? row.txt_name_rol : ""
    chosen: row ? row.choose_img === true : false
    passive: row ? row.is_disable === true : false
    // The listing of the committed seats: each tile names its seat, and the
    // roles of one seat share a colour (seats alternate between two).
    readonly property int seat: row && row.seat !== undefined ? row.seat : -1
    badge: seat >= 0 ? "جایگاه " + (seat + 1) : ""
    groupColor: seat % 2 === 0 ? Theme.amber : Theme.sand
    onClicked: Game.tap("base_scroll_rol", rowIndex, "")
}
