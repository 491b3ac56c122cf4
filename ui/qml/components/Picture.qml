import QtQuick
import Ravi

// A picture of the content by its id, rendered at its drawn size so the SVG
// stays sharp. With `ctl` it shows an image control of the game.
Image {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    property string pic: control ? control.pic : ""

    visible: control ? control.shown : true
    source: pic !== "" ? Game.picUrl(pic) : ""
    sourceSize.width: Math.max(1, Math.round(width))
    sourceSize.height: Math.max(1, Math.round(height))
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "تصویر"
}
