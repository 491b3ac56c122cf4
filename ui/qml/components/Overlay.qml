import QtQuick
import Ravi

// A panel over the screen. While shown it takes every touch when the game's
// table says it blocks, so nothing under it can be reached. Covered by a
// panel over it, it hides: what lies under a panel is never offered (to a
// screen reader either) and never seen by whoever holds the phone.
Item {
    id: root
    property string ctl: ""
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    property color backdrop: Theme.backdrop
    // A band at the top left undimmed (the game's phase hint shows through).
    property real topGap: 0
    default property alias content: body.data

    anchors.fill: parent
    visible: control ? control.shown && !control.covered : false

    MouseArea {
        anchors.fill: parent
        enabled: root.control ? root.control.blocks : false
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: root.topGap
        color: root.backdrop
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: root.topGap
    }

    Accessible.role: Accessible.Pane
}
