import QtQuick

// A screen made only when the game first asks for it and kept from then on:
// start-up pays for home alone, and a screen shown again comes back at once
// with whatever it held (a scroll position, a half-typed name). Give the
// screen as `source`, a file: a type named inline would be loaded, with all
// it imports, together with the file that names it.
Loader {
    id: root
    // True while the screen is wanted; the first true makes it.
    property bool when: false
    // A small screen may be given inline instead.
    default property Component screen: null
    property bool made: false
    // Made ahead, a little between frames, once the app is in use: at step
    // `ahead` of Theme.madeAhead (0: never). Its first showing is then of a
    // screen already there.
    property int ahead: 0

    anchors.fill: parent
    sourceComponent: screen
    active: when || made || (ahead > 0 && Theme.madeAhead >= ahead)
    // Wanted now: made at once, or what was being made ahead finished on the spot.
    asynchronous: !when
    // A screen being made ahead is in the scene before its bindings are
    // set (it would show, whole or half made): nothing shows until it is ready.
    visible: status === Loader.Ready
    onLoaded: made = true
}
