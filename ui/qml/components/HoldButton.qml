import QtQuick
import Ravi

// Hold to confirm: pressing starts the game's fill, lifting the finger stops
// it. The bar `fillCtl` fills inside the button while it is held. Plain Qt
// Quick, like RButton.
Item {
    id: root
    property string ctl: ""
    property string text: ""
    property string fillCtl: ""
    property string tone: "danger"
    readonly property var control: ctl !== "" ? Game.control(ctl) : null
    readonly property var fillControl: fillCtl !== "" ? Game.control(fillCtl) : null
    readonly property real fill: fillControl ? Math.max(0, Math.min(1, fillControl.fill)) : 0
    property bool holding: false

    function lift() {
        if (!holding) return;
        holding = false;
        Game.release(ctl);
    }
    // A screen reader cannot hold: its press runs the whole hold, lifting
    // once the hold has done its work (the button goes) or its bar fell back.
    property bool heldForReader: false
    property real readerPeak: 0
    function holdForReader() {
        if (!enabled || holding || ctl === "") return;
        readerPeak = 0;
        heldForReader = true;
        holding = true;
        Game.press(ctl);
    }
    onFillChanged: {
        if (!heldForReader || !holding) return;
        if (fill > readerPeak) readerPeak = fill;
        else if (fill === 0 && readerPeak > 0) lift();
    }
    onHoldingChanged: if (!holding) heldForReader = false

    visible: control ? control.shown : true
    enabled: control ? control.interactable : true
    property real leftPadding: Theme.gap
    property real rightPadding: Theme.gap
    property real topPadding: 6
    property real bottomPadding: 6
    // Held down by a finger over it, or by the space key.
    readonly property bool down: area.containsPress || keyDown
    property bool keyDown: false
    implicitHeight: Theme.touch * 1.15
    implicitWidth: Math.max(Theme.touch * 3, label.implicitWidth + leftPadding + rightPadding)
    activeFocusOnTab: true

    function hold() {
        holding = true;
        Game.press(ctl);
    }
    // The space key holds it as a finger does.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Select) {
            event.accepted = true;
            keyDown = true;
            hold();
        }
    }
    Keys.onReleased: (event) => {
        if ((event.key === Qt.Key_Space || event.key === Qt.Key_Select) && keyDown) {
            event.accepted = true;
            keyDown = false;
            lift();
        }
    }
    onActiveFocusChanged: if (!activeFocus && keyDown) {
        keyDown = false;
        lift();
    }
    // A hold that ends by the button going away still ends the fill.
    onVisibleChanged: if (!visible) lift()
    Component.onDestruction: lift()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: "برای تایید، یک ثانیه نگه دارید"
    Accessible.focusable: true
    Accessible.onPressAction: holdForReader()

    Rectangle {
        anchors.fill: parent
        radius: Math.min(Theme.radius, height / 2)
        color: root.tone === "danger" ? "#4a1820" : Theme.nightDeep
        border.width: Theme.line
        border.color: root.down ? Theme.amber : (root.tone === "danger" ? Theme.crimson : Theme.nightLine)
        opacity: root.enabled ? 1 : 0.45
        clip: true

        // Fills from the reading start, the right.
        Rectangle {
            readonly property string ctl: root.fillCtl
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "پر شدن دکمه"
            visible: root.fillControl ? root.fillControl.shown : true
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * root.fill
            radius: parent.radius
            color: root.tone === "danger" ? Theme.crimson : Theme.teal
        }
        Rectangle {
            visible: root.fill > 0
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.line
            height: Theme.px(10)
            width: (parent.width - 2 * Theme.line) * root.fill
            radius: height / 2
            color: Theme.amber
        }
    }

    Text {
        id: label
        x: root.leftPadding
        y: root.topPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)
        height: Math.max(0, root.height - root.topPadding - root.bottomPadding)
        text: Theme.rtl(root.text)
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: {
            root.forceActiveFocus(Qt.MouseFocusReason);
            root.hold();
        }
        onReleased: root.lift()
        onCanceled: root.lift()
        Accessible.ignored: true
    }
}
