import QtQuick

// A screen made only when the game first asks for it and kept from then on:
// start-up pays for home alone, and a screen shown again comes back at once
// with whatever it held (a scroll position, a half-typed name).
Loader {
    id: root
    // True while the screen is wanted; the first true makes it.
    property bool when: false
    default property Component screen
    property bool made: false

    anchors.fill: parent
    sourceComponent: screen
    active: when || made
    onLoaded: made = true
}
