import QtQuick
import QtQuick.Layouts
import Ravi

// The sign-in gate: covers the whole app until a sign-in with a Google
// account has succeeded once on this device.
Overlay {
    id: root
    ctl: "google_singin.panel_must_signin"
    backdrop: Theme.nightDeep
    Accessible.name: "ورود به راوی"

    Picture {
        anchors.fill: parent
        pic: "bg_0"
        fillMode: Image.PreserveAspectCrop
        opacity: 0.35
        Accessible.ignored: true
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(300)
            Layout.preferredHeight: Theme.px(300)
            pic: "ravi"
            Accessible.name: "راوی"
        }
        RText {
            Layout.fillWidth: true
            plain: "به راوی خوش آمدید"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.amber
            Accessible.role: Accessible.Heading
        }
        RText {
            Layout.fillWidth: true
            plain: "برای شروع، یک بار با حساب گوگل خود وارد شوید. این کار فقط همین یک بار لازم است."
            horizontalAlignment: Text.AlignHCenter
            color: Theme.sand
        }
        RButton {
            ctl: "google_singin.btn_singin"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: "ورود با حساب Google"
            tone: "primary"
        }
        Card {
            Layout.fillWidth: true
            visible: status.plain !== ""
            implicitHeight: status.implicitHeight + 2 * Theme.gap
            RText {
                id: status
                ctl: "google_singin.txt_alert"
                anchors.fill: parent
                anchors.margins: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.sand
            }
        }
    }
}
