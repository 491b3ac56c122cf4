import QtQuick

// The thin bar at the reading end of a list that shows how far it is
// scrolled: it shows while the list moves or the bar is held, and fades
// out a moment after. Dragging it scrolls the list; a press beside its
// handle brings the handle there. Declared inside the list it belongs to,
// `ScrollHint { flickable: list }`, it moves itself onto the list's own frame,
// over the rows.
Item {
    id: root
    required property Flickable flickable

    parent: flickable
    width: 10
    height: flickable.height
    x: LayoutMirroring.enabled ? 0 : flickable.width - width

    readonly property real pad: 2
    readonly property real span: Math.max(0, height - 2 * pad)
    // How far down the list is seen (0..1) and how much of it is in sight.
    readonly property real position: flickable.visibleArea.yPosition
    readonly property real size: Math.max(0, Math.min(1, flickable.visibleArea.heightRatio))
    // The handle is never shorter than it is wide.
    readonly property real minimumSize: height > 0 ? width / height : 0
    readonly property bool shrunk: minimumSize > size && size !== 1
    readonly property real handlePos0: shrunk ? position / (1 - size) * (1 - minimumSize) : position
    readonly property real handleSize: Math.max(0, Math.min(Math.max(size, minimumSize) + Math.min(0, handlePos0),
                                                            Math.max(0, 1 - handlePos0)))
    readonly property real handlePos: Math.max(0, Math.min(handlePos0, Math.max(0, 1 - handleSize)))
    readonly property bool active: flickable.movingVertically || area.pressed || area.containsMouse

    // A place on the bar as a position of the list: a shrunk list's handle
    // is drawn longer than its share, so it travels a shorter way.
    function logical(p) { return minimumSize > size && minimumSize !== 1 ? p * (1 - size) / (1 - minimumSize) : p }
    function positionAt(y) { return logical(span > 0 ? (y - pad) / span : 0) }
    function scrollTo(p) {
        const pos = Math.max(0, Math.min(p, 1 - size));
        const ratio = flickable.visibleArea.heightRatio;
        if (ratio > 0 && pos !== position) flickable.contentY += (pos - position) * flickable.height / ratio;
    }

    // On the accessibility bus it is the scroll bar it always was.
    Accessible.role: Accessible.ScrollBar
    Accessible.focusable: true

    Rectangle {
        id: handle
        x: root.pad
        y: root.pad + root.handlePos * root.span
        width: root.width - 2 * root.pad
        height: root.handleSize * root.span
        radius: width / 2
        color: area.pressed ? "#353637" : "#bdbdbd"
        opacity: 0

        states: State {
            name: "active"
            when: root.active && root.size < 1
            PropertyChanges { handle.opacity: 0.75 }
        }
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: handle; property: "opacity"; duration: 200; to: 0 }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // A mouse over it shows it where the platform hovers (the linter of Qt 6.4
        // takes styleHints for a plain object).
        hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type
        preventStealing: true
        // Where on the handle it was taken (as a position), so a drag keeps that spot under the finger.
        property real offset: 0
        Accessible.ignored: true
        onPressed: (mouse) => {
            offset = root.positionAt(mouse.y) - root.position;
            const taken = Math.max(root.size, root.logical(root.minimumSize));
            if (offset < 0 || offset > taken) offset = taken / 2;
            root.scrollTo(root.positionAt(mouse.y) - offset);
        }
        onPositionChanged: (mouse) => { if (pressed) root.scrollTo(root.positionAt(mouse.y) - offset) }
        onReleased: (mouse) => {
            root.scrollTo(root.positionAt(mouse.y) - offset);
            offset = 0;
        }
    }
}
