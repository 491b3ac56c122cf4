import QtQuick
import QtQuick.Controls.Basic
import Ravi

// Hold to confirm: pressing starts the game's fill, lifting the finger stops
// it. The bar `fillCtl` fills inside the button while it is held.
Button {
    id: root
    property string ctl: ""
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
    implicitHeight: Theme.touch * 1.15
    implicitWidth: Math.max(Theme.touch * 3, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: true

    onPressed: {
        forceActiveFocus();
        holding = true;
        Game.press(ctl);
    }
    onReleased: lift()
    onCanceled: lift()
    // A hold that ends by the button going away still ends the fill.
    onVisibleChanged: if (!visible) lift()
    Component.onDestruction: lift()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: "برای تایید، یک ثانیه نگه دارید"
    Accessible.onPressAction: holdForReader()

    background: Rectangle {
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

    contentItem: Text {
        text: Theme.rtl(root.text)
        font: root.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
}
