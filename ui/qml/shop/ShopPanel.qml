import QtQuick
import QtQuick.Layouts
import Ravi

// Donations: the store's products with their prices (one already owned
// cannot be bought again), a rewarded video, and the maker's links.
Overlay {
    id: root
    ctl: "shop_mngr.panel_donate"
    readonly property var products: Game.control("shop_mngr.myskus")
    Accessible.name: "حمایت از راوی"

    Card {
        strong: true
        anchors.fill: parent
        anchors.margins: Theme.margin

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapSmall
                Glyph {
                    Layout.preferredWidth: Theme.px(90)
                    Layout.preferredHeight: Theme.px(90)
                    kind: "heart"
                    color: Theme.crimson
                }
                RText {
                    plain: "حمایت از راوی"
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    color: Theme.amber
                    wrapMode: Text.NoWrap
                    Accessible.role: Accessible.Heading
                }
            }
            RText {
                Layout.fillWidth: true
                plain: "راوی رایگان می‌ماند. اگر دوست دارید، از ساخت و نگهداری‌اش حمایت کنید؛ خرید چیزی را در بازی عوض نمی‌کند."
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
                color: Theme.sand
            }

            ListView {
                id: list
                readonly property string ctl: "shop_mngr.myskus"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: Theme.touch
                clip: true
                spacing: Theme.gapSmall
                model: root.products.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: list }
                delegate: ProductDelegate {
                    width: ListView.view.width
                }
                Accessible.role: Accessible.List
                Accessible.name: "محصولات حمایت"

                RText {
                    anchors.fill: parent
                    visible: list.count === 0
                    plain: "فروشگاه در دسترس نیست."
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                }
            }

            NativeBanner {
                Layout.fillWidth: true
            }

            RButton {
                ctl: "ads_work.btn_reward_video"
                Layout.fillWidth: true
                text: "تماشای یک ویدیوی تبلیغاتی"
                glyph: "play"
                tone: "teal"
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall
                RButton {
                    ctl: "shop_mngr.btn_help_buy"
                    Layout.fillWidth: true
                    text: "راهنمای خرید"
                    tone: "quiet"
                    fontSize: Theme.fontSmall
                }
                RButton {
                    ctl: "shop_mngr.btn_othergame"
                    Layout.fillWidth: true
                    text: "برنامه‌های دیگر"
                    tone: "quiet"
                    fontSize: Theme.fontSmall
                }
                RButton {
                    ctl: "shop_mngr.btn_telegram"
                    Layout.fillWidth: true
                    text: "تلگرام"
                    tone: "quiet"
                    fontSize: Theme.fontSmall
                }
            }
            RButton {
                ctl: "shop_mngr.btn_close_donate"
                Layout.fillWidth: true
                text: "بستن"
                tone: "secondary"
            }
        }
    }
}
