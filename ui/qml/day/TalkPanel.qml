import QtQuick
import QtQuick.Layouts
import Ravi

// The talk round: who speaks, a countdown big enough to read across the
// table, the challenge countdown, and the round's controls.
Overlay {
    id: root
    ctl: "panel_talk"
    Accessible.name: "نوبت صحبت"
    backdrop: "#a6170f0a"

    readonly property var talkTimer: Game.control("txt_timer_talk")
    readonly property var chaleshTimer: Game.control("txt_timer_chalesh")
    // Which countdown runs, read off the labels as they change: a challenge
    // freezes the talk label and counts its own; a talk start resets the talk
    // label. The buttons say it at once as well (a restart may not change a label).
    property bool challengeLive: false
    property string lastTalk: talkTimer.text
    property string lastChalesh: chaleshTimer.text
    property bool talkEnded: false
    property bool chaleshEnded: false
    // The large countdown has counted down to 0 (not merely reset to it).
    readonly property bool ended: challengeLive ? chaleshEnded : talkEnded
    onEndedChanged: if (ended && visible) pulse.restart()
    // Before a speaker starts the label reads 0 too: drawn quiet, so it is
    // never taken for time that ran out.
    readonly property bool idle: !challengeLive && !ended && (talkTimer.text === "0" || talkTimer.text === "")

    Connections {
        target: root.talkTimer
        function onTextChanged() {
            const t = root.talkTimer.text;
            root.talkEnded = root.lastTalk === "1" && t === "0";
            root.lastTalk = t;
            root.challengeLive = false;
        }
    }
    Connections {
        target: root.chaleshTimer
        function onTextChanged() {
            const t = root.chaleshTimer.text;
            root.chaleshEnded = root.lastChalesh === "1" && t === "0";
            // A challenge counts from its length; a round's start resets the label to 0.
            if (t !== "" && (t !== "0" || root.chaleshEnded)) root.challengeLive = true;
            root.lastChalesh = t;
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.px(80)
        spacing: Theme.gap

        RText {
            ctl: "txt_name_pl_talk"
            // The heading is built with its brackets in visual order; the bidi
            // algorithm mirrors them again, so swap them back for display.
            text: Theme.rtl(plain.replace(/[()]/g, (c) => c === "(" ? ")" : "("))
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.sand
            Accessible.role: Accessible.Heading
        }

        Item {
            id: dialArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                id: dial
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height, Theme.px(760))
                height: width
                radius: width / 2
                color: root.ended ? "#c0400d18" : "#66141a42"
                border.width: root.idle ? Theme.px(6) : Theme.px(14)
                border.color: root.ended ? Theme.crimson : root.idle ? Theme.nightLine
                                                         : (root.challengeLive ? Theme.teal : Theme.amber)

                RText {
                    id: seconds
                    // The countdown that runs (or ran last) is the large one.
                    ctl: root.challengeLive ? "txt_timer_chalesh" : "txt_timer_talk"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -dial.height * 0.04
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Math.round(dial.height * (root.idle ? 0.3 : 0.5))
                    font.bold: true
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontLarge
                    color: root.ended ? "#ffb3ba" : root.idle ? Theme.textMuted : (root.challengeLive ? "#9fe3d8" : Theme.amber)
                    Accessible.name: (root.challengeLive ? "زمان چالش: " : "زمان صحبت: ") + plain + " ثانیه"
                }
                RText {
                    anchors.top: seconds.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.topMargin: -dial.height * 0.06
                    plain: root.ended ? "وقت تمام شد" : (root.challengeLive ? "ثانیه‌ی چالش" : "ثانیه")
                    font.pixelSize: Math.round(dial.height * 0.07)
                    font.bold: root.ended
                    color: root.ended ? "#ffd7db" : Theme.textMuted
                    Accessible.ignored: true
                }

                // Reaching 0 is seen as well as heard: a short pulse.
                SequentialAnimation {
                    id: pulse
                    loops: 3
                    NumberAnimation { target: dial; property: "scale"; to: 1.08; duration: 160; easing.type: Easing.OutQuad }
                    NumberAnimation { target: dial; property: "scale"; to: 1.0; duration: 220; easing.type: Easing.InQuad }
                }
            }
        }

        // The other countdown, small: the frozen talk seconds during a
        // challenge, the challenge's otherwise. Empty in a round without challenges.
        Rectangle {
            id: other
            readonly property var timer: Game.control(root.challengeLive ? "txt_timer_talk" : "txt_timer_chalesh")
            visible: root.chaleshTimer.text !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(640)
            Layout.preferredHeight: Theme.px(170)
            radius: Theme.radius
            color: root.challengeLive ? "#4d3d478c" : "#4d1f7468"
            border.width: Theme.line
            border.color: root.challengeLive ? Theme.amberDeep : Theme.teal

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                spacing: Theme.gap
                RText {
                    Layout.fillWidth: true
                    plain: root.challengeLive ? "صحبت" : "چالش"
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    color: root.challengeLive ? Theme.amber : "#9fe3d8"
                    Accessible.ignored: true
                }
                RText {
                    ctl: root.challengeLive ? "txt_timer_talk" : "txt_timer_chalesh"
                    font.pixelSize: Theme.px(110)
                    font.bold: true
                    wrapMode: Text.NoWrap
                    color: Theme.text
                    Accessible.name: (root.challengeLive ? "زمان صحبت: " : "زمان چالش: ") + plain + " ثانیه"
                }
            }
        }

        // Two halves, or the talk key alone in a round without challenges. A
        // Row, not a RowLayout: the layout kept the old widths until its next
        // change when the challenge key came back (up to a second later).
        Row {
            id: keys
            Layout.fillWidth: true
            spacing: Theme.gap
            readonly property real half: Math.floor((width - spacing) / 2)
            RButton {
                ctl: "btn_talk"
                onClicked: { root.challengeLive = false; root.talkEnded = false; }
                width: challenge.visible ? keys.width - keys.spacing - challenge.width : keys.width
                text: "شروع صحبت"
                glyph: "play"
                fontSize: Theme.fontLarge
            }
            RButton {
                id: challenge
                ctl: "btn_chalesh"
                width: keys.half
                text: "چالش"
                tone: "teal"
                fontSize: Theme.fontLarge
                onClicked: { root.challengeLive = true; root.chaleshEnded = false; }
            }
        }
        RButton {
            ctl: "btn_next_talk"
            onClicked: { root.challengeLive = false; root.talkEnded = false; }
            Layout.fillWidth: true
            text: "نفر بعدی"
            glyph: "next"
            tone: "secondary"
            fontSize: Theme.fontLarge
        }
        RButton {
            ctl: "btn_start_gun"
            Layout.fillWidth: true
            text: "شلیک با تفنگ"
            tone: "danger"
        }
    }
}
