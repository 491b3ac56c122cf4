import QtQuick
import Ravi

// The game panel: the vote underneath, the game's own panels stacked over it
// in the order of the control table, and over all of them the header with
// the way home and the phase hint.
Item {
    id: root
    anchors.fill: parent
    readonly property string ctl: "panel_game"
    // Hidden under a panel that covers it: nothing of it is offered there.
    visible: Game.control(ctl).shown && !Game.control(ctl).covered
    Accessible.role: Accessible.Pane
    Accessible.name: "بازی"

    function shown(name) { return Game.control(name).shown }

    // Below this line the game's panels draw; the header above stays readable.
    readonly property real bandHeight: header.y + header.height + Theme.gapSmall

    // The vote under the game's own panels: hidden while any of them lies over it.
    readonly property bool covered: Game.control("content_night").covered

    Lazy {
        ahead: 10
        when: root.visible && !root.covered
        visible: status === Loader.Ready && !root.covered
        source: "../day/VoteView.qml"
        onLoaded: {
            item.topGap = Qt.binding(() => root.bandHeight);
            item.bottomGap = Qt.binding(() => Theme.px(70));
        }
    }

    Lazy {
        ahead: 12
        when: root.shown("panel_prompt_vote")
        source: "../day/VotePrompt.qml"
    }
    Lazy {
        ahead: 11
        when: root.shown("panel_talk")
        source: "../day/TalkPanel.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    Lazy {
        ahead: 9
        when: root.shown("panel_show_rol")
        source: "RevealPanel.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    // The night round; its action sheet lies inside it.
    Lazy {
        ahead: 13
        when: root.shown("panel_act_night") && !root.shown("btn_next_result_night")
        source: "../night/NightPanel.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    // The night's result takes the night screen over once the night is worked out.
    Lazy {
        ahead: 14
        when: root.shown("panel_act_night") && root.shown("btn_next_result_night")
        source: "../result/ResultPanel.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    Lazy {
        ahead: 15
        when: root.shown("panel_gun")
        source: "../guns/GunPanel.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    Lazy {
        ahead: 16
        when: root.shown("panel_alert_gun")
        source: "../guns/GunPrompt.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    Lazy {
        ahead: 17
        when: root.shown("panel_lastcard")
        source: "../cards/LastCardPanel.qml"
        onLoaded: item.topGap = Qt.binding(() => root.bandHeight)
    }
    Lazy {
        ahead: 18
        when: root.shown("panel_game_end")
        source: "../day/EndPanel.qml"
        onLoaded: item.headerHeight = Qt.binding(() => root.bandHeight)
    }

    // Declared last, so it lies over every panel of the game: home is always in reach.
    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(60)
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        height: Math.max(home.height, banner.visible ? banner.height : 0)

        // At the reading start, where the other screens keep their way home.
        RButton {
            id: home
            ctl: "btn_home_game"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: "home"
            glyphOnly: true
            round: true
            tone: "secondary"
            fontSize: Theme.fontTitle
            implicitWidth: Theme.touchSmall
            implicitHeight: Theme.touchSmall
            text: "صفحه‌ی اصلی"
        }

        Card {
            id: banner
            visible: hint.plain !== ""
            anchors.left: home.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            height: hint.implicitHeight + 2 * Theme.gap
            color: "#e6231c3a"
            border.color: Theme.amberDeep

            // Large when the hint fits on one line beside the home button,
            // a size smaller (and wrapped, if need be) when it does not.
            TextMetrics {
                id: oneLine
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.bold: true
                text: hint.text
            }
            RText {
                id: hint
                ctl: "txt_hint_game"
                anchors.fill: parent
                anchors.margins: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: oneLine.advanceWidth <= width ? Theme.fontLarge : Theme.fontBody
                font.bold: true
                color: Theme.sand
                Accessible.role: Accessible.Heading
            }
        }
    }
}
