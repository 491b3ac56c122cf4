import QtQuick
import Ravi

// Where the standard banner sits: a strip along the bottom of the screen,
// there only while the SDK shows a banner (it draws the ad itself). The rest
// of the screen stays as it is and takes its touches.
Item {
    id: root
    readonly property string ctl: "ads_work.standard_banner"
    visible: Game.control(ctl).shown

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.px(160)
        color: Theme.cardStrong
        border.width: Theme.line
        border.color: Theme.nightLine
        Accessible.role: Accessible.Pane
        Accessible.name: "آگهی"

        RText {
            anchors.centerIn: parent
            plain: "آگهی"
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
