import QtQuick
import Ravi

// A rounded night-blue card.
Rectangle {
    property bool strong: false
    radius: Theme.radius
    color: strong ? Theme.cardStrong : Theme.card
    border.width: Theme.line
    border.color: Theme.nightLine
}
