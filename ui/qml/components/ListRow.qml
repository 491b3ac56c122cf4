import QtQuick
import Ravi

// One row of a list: a rounded strip with room for a text and buttons.
Rectangle {
    id: root
    default property alias content: body.data
    property real padding: Theme.gap
    implicitHeight: Theme.touch
    radius: Theme.radiusSmall
    color: "#1fffffff"
    border.width: Theme.line
    border.color: "#2effffff"
    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        anchors.topMargin: Theme.gapSmall
        anchors.bottomMargin: Theme.gapSmall
    }
}
