import QtQuick

// A screen made only when the game first asks for it: start-up pays for home
// alone. Give the screen as `source`, a file: a type named inline would be
// loaded, with all it imports, together with the file that names it.
//
// A screen of a `phase` ("setup": the players, the roles, the options, the
// deal; "game": the game's own screens) is kept while its phase lasts, so
// it comes back at once, as it was; when the other phase begins (Theme.phase)
// it is let go, and made again (ahead, see below) when its phase comes back.
// What a person would miss lives in the game, not in a screen: the texts
// typed (a field hands its text over as its edit ends: the tap on the way
// out takes the focus), the game's state. A screen of "both" phases goes
// at every change and is made again in the new one; a screen of no phase
// is kept from its first showing on.
Loader {
    id: root
    // True while the screen is wanted; the first true makes it.
    property bool when: false
    // A small screen may be given inline instead.
    default property Component screen: null
    property bool made: false
    // "setup", "game", "both" or "" (kept).
    property string phase: ""
    // Made ahead, a little between frames, once the app is in use: at step
    // `ahead` of Theme.madeAhead (0: never). Its first showing is then of a
    // screen already there. The first of the game's screens are made ahead
    // in the setup too (Theme.setupSteps), so that a game starts at once;
    // the setup's only in the setup.
    property int ahead: 0
    readonly property bool aheadNow: ahead > 0 && Theme.madeAhead >= ahead &&
                                     (phase !== "setup" || Theme.phase === "setup")

    anchors.fill: parent
    sourceComponent: screen
    active: when || made || aheadNow
    // Wanted now: made at once, or what was being made ahead finished on the spot.
    asynchronous: !when
    // A screen being made ahead is in the scene before its bindings are
    // set (it would show, whole or half made): nothing shows until it is ready.
    visible: status === Loader.Ready
    onLoaded: made = true
    // Let go, a screen leaves its file too, so its types can go from the engine.
    property url file
    Component.onCompleted: {
        file = source;
        source = Qt.binding(() => root.active ? root.file : "");
    }
    // Theme.madeAhead starts again from 0 at the same moment. A screen shown
    // right then is of the new phase too (the code panel at a game's start).
    Connections {
        target: Theme
        enabled: root.phase !== ""
        function onPhaseChanged() {
            if (root.phase !== Theme.phase && !root.when) root.made = false;
        }
    }
}
