import QtQuick
import Ravi

// A picture of the content by its id, rendered at its drawn size so the SVG
// stays sharp.
Image {
    property string pic: ""
    source: pic !== "" ? Game.picUrl(pic) : ""
    sourceSize.width: Math.max(1, Math.round(width))
    sourceSize.height: Math.max(1, Math.round(height))
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
}
