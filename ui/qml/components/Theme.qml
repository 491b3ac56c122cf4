pragma Singleton
import QtQuick

// Palette, type and sizes of the whole app. Everything is drawn for a
// 1080 px wide portrait screen and scaled to the real window from here.
QtObject {
    // Main.qml opens its window at this size and keeps these equal to it.
    // Starting equal spares laying every screen out twice at start-up.
    property real windowWidth: 450
    property real windowHeight: 900

    // Width decides; a window much shorter than 1:2 is held back by its
    // height so nothing falls off the bottom.
    readonly property real scale: Math.max(0.2, Math.min(windowWidth / 1080, windowHeight / 1920))
    function px(v) { return Math.round(v * scale) }

    // The screens' width: the whole window on a phone, a readable column
    // (a third wider than a phone's) centred on a wide window.
    readonly property real columnWidth: Math.min(windowWidth, Math.round(1440 * scale))

    // Night turns (the night round, its review and result): Main.qml sets it.
    // What shows over the night screen then stays dark and quiet, so a
    // player acting at the table does not light the room.
    property bool nightMode: false

    // Counts up, one screen at a time, once a first screen has been opened
    // from home (Main.qml), and from 0 again at every change of `phase`: the
    // screens are made ahead in that order (Lazy.ahead), none before, so
    // start-up and an untouched app pay nothing for them.
    property int madeAhead: 0
    readonly property int aheadSteps: 18
    // In the setup the count stops here: its own screens and the first of a
    // game's (the page, the code panel, the reveal). The rest of the game's
    // are made once it runs, after the setup's have gone, so the two sets
    // never stand in the heap side by side.
    readonly property int setupSteps: 9
    // "setup" or "game" (a game runs, on home too): Main.qml sets it a
    // moment after the change, and the screens of the other phase go (Lazy).
    property string phase: "setup"

    readonly property string fontFamily: "Vazirmatn"

    // Night: deep indigo and navy.
    readonly property color nightDeep: "#0a0f26"
    readonly property color night: "#141a42"
    readonly property color nightSoft: "#232b66"
    readonly property color nightLine: "#3d478c"
    // Day: warm amber and sand.
    readonly property color amber: "#f2b557"
    readonly property color amberDeep: "#d48f2c"
    readonly property color sand: "#f7e8c9"
    // The two sides.
    readonly property color crimson: "#b7404d"
    readonly property color crimsonDeep: "#8c2c38"
    readonly property color teal: "#2e9d8e"
    readonly property color tealDeep: "#1f7468"

    readonly property color text: "#f8f2e4"
    readonly property color textMuted: "#c2bfdc"
    readonly property color textOnLight: "#24190a"
    readonly property color card: "#e6141a42"
    readonly property color cardStrong: "#f5101535"
    readonly property color backdrop: "#b3050818"

    // Sizes in window pixels.
    readonly property real margin: px(56)
    readonly property real gap: px(28)
    readonly property real gapSmall: px(14)
    readonly property real radius: px(40)
    readonly property real radiusSmall: px(24)
    readonly property real touch: px(150)
    readonly property real touchSmall: px(140)
    readonly property real line: Math.max(1, px(4))

    readonly property real fontSmall: px(38)
    readonly property real fontBody: px(46)
    readonly property real fontLarge: px(58)
    readonly property real fontTitle: px(76)
    readonly property real fontDisplay: px(150)
    readonly property real fontHuge: px(400)

    // Right-to-left paragraph even when the text opens with a Latin word.
    function rtl(s) { return s && s.length > 0 ? "\u200F" + s : "" }
}
