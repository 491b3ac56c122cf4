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
    onClicked: Game.tap("base_scroll_rol", rowIndex, "")
}
