import QtQuick
import Ravi

// A role or seat tile: picture, Persian name and, when chosen, a check mark.
// Plain Qt Quick, like RButton.
Item {
    id: root
    property string pic: ""
    property string name: ""
    property bool chosen: false
    property bool passive: false   // shown for reading only
    // A small caption over the picture (the seat a listed role sits in), and
    // a tint shared by the tiles of one seat, so a merged seat reads as one.
    property string badge: ""
    property color groupColor: "transparent"

    // Held down by a finger over it, or by the space key.
    readonly property bool down: area.containsPress || keyDown
    property bool keyDown: false
    // The focus ring shows only for focus that came from the keyboard.
    property bool keyFocus: false

    signal clicked()

    activeFocusOnTab: true
    onActiveFocusChanged: {
        keyFocus = activeFocus && !area.pressed;
        if (!activeFocus) keyDown = false;
    }
    // Space presses it and lifting the key taps it, as with a button.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Select) {
            event.accepted = true;
            keyDown = true;
        }
    }
    Keys.onReleased: (event) => {
        if ((event.key === Qt.Key_Space || event.key === Qt.Key_Select) && keyDown) {
            event.accepted = true;
            keyDown = false;
            root.clicked();
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: (chosen ? name + "، انتخاب شده" : name) + (badge !== "" ? "، " + badge : "")
    Accessible.focusable: true
    // A screen reader's press is a tap.
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.chosen ? "#4df2b557" : (root.down && !root.passive ? "#33ffffff" : Theme.card)
        border.width: root.chosen || root.badge !== "" ? Theme.px(8) : Theme.line
        border.color: root.chosen ? Theme.amber : (root.badge !== "" ? root.groupColor
                                                   : (root.activeFocus && root.keyFocus ? Theme.sand : Theme.nightLine))
    }

    Picture {
        id: picture
        pic: root.pic
        // A grid of them: drawn off the main thread, each as it is ready.
        asynchronous: true
        anchors.top: parent.top
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.gap, parent.height - nameText.height - 3 * Theme.gap)
        height: width
        Accessible.ignored: true
    }
    RText {
        id: nameText
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapSmall
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gapSmall
        plain: root.name
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody
        font.bold: true
        // One line in every tile, so all pictures come out the same size.
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.fontSmall * 0.8)
        Accessible.ignored: true
    }
    Rectangle {
        visible: root.badge !== ""
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gapSmall
        width: seatText.implicitWidth + 2 * Theme.gapSmall
        height: seatText.implicitHeight + Theme.px(6)
        radius: height / 2
        color: root.groupColor
        RText {
            id: seatText
            anchors.centerIn: parent
            plain: root.badge
            font.pixelSize: Theme.fontSmall
            font.bold: true
            color: Theme.textOnLight
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
    Rectangle {
        visible: root.chosen
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: Theme.gapSmall
        width: Theme.px(84)
        height: width
        radius: width / 2
        color: Theme.amber
        Glyph {
            anchors.centerIn: parent
            width: parent.width * 0.7
            height: width
            kind: "check"
            color: Theme.textOnLight
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // Taking focus first ends an edit in progress, so its text reaches
        // the game before the tile's tap.
        onPressed: {
            root.keyFocus = false;
            root.forceActiveFocus(Qt.MouseFocusReason);
        }
        onClicked: root.clicked()
        Accessible.ignored: true
    }
}
