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
    // Every change of the size or the source renders the SVG again, so the
    // two are set here together, the size first, and no picture is asked
    // for before the item has its size. Only a picture on screen holds its
    // pixels: a screen kept for later lets its pictures go while it is
    // hidden (`visible` is false under a hidden screen too); the image cache
    // keeps a few let go of at hand, and drops them after a while.
    readonly property size drawn: Qt.size(Math.round(width), Math.round(height))
    function place() {
        sourceSize = drawn;
        source = visible && pic !== "" && drawn.width > 0 && drawn.height > 0 ? Game.picUrl(pic) : "";
    }
    onDrawnChanged: place()
    onPicChanged: place()
    onVisibleChanged: place()
    Component.onCompleted: place()
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "تصویر"
}
