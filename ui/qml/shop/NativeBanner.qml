import QtQuick
import QtQuick.Layouts
import Ravi

// Where the native banner's four views sit: its picture, headline, call to
// action and body, filled by the advertising SDK. Hidden until an ad fills them.
Rectangle {
    id: root
    readonly property var control: Game.control("ads_work.native_banner")
    visible: control.shown
    implicitHeight: visible ? layout.implicitHeight + 2 * Theme.gapSmall : 0
    radius: Theme.radiusSmall
    color: "#14ffffff"
    border.width: Theme.line
    border.color: Theme.nightLine
    Accessible.role: Accessible.Pane
    Accessible.name: "آگهی"

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        spacing: Theme.gapSmall

        // The SDK draws its own picture into this place; here it is only marked.
        Rectangle {
            readonly property string ctl: "ads_work.adImage_native_banner"
            Layout.preferredWidth: Theme.px(220)
            Layout.preferredHeight: Theme.px(124)
            radius: Theme.radiusSmall
            color: Theme.nightSoft
            Glyph {
                anchors.centerIn: parent
                width: parent.height / 2
                height: width
                kind: "play"
                color: Theme.textMuted
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            RText {
                ctl: "ads_work.adHeadline_native_banner"
                Layout.fillWidth: true
                font.bold: true
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            RText {
                ctl: "ads_work.adBody_native_banner"
                Layout.fillWidth: true
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Rectangle {
            Layout.preferredHeight: Theme.touchSmall * 0.7
            Layout.preferredWidth: cta.implicitWidth + 2 * Theme.gap
            radius: height / 2
            color: Theme.teal
            RText {
                id: cta
                ctl: "ads_work.adCallToAction_native_banner"
                anchors.centerIn: parent
                font.pixelSize: Theme.fontSmall
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
    }
}
