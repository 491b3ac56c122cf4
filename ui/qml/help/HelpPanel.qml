import QtQuick
import QtQuick.Layouts
import Ravi

// How a game goes and what every role of the catalogue does.
Overlay {
    id: root
    ctl: "panel_help"
    Accessible.name: "راهنمای بازی"

    readonly property var phases: [
        { title: "پیش از بازی", body: "در بخش بازیکنان نام هر نفر را وارد کنید؛ هر بازیکن همان لحظه یک رمز سه‌رقمی برای خودش می‌گذارد. در بخش نقش‌ها به تعداد بازیکنان نقش انتخاب کنید؛ چند نقش از یک تیم را می‌شود در یک جایگاه با هم ادغام کرد. سپس «بازی جدید» را بزنید، تنظیمات را ببینید و بازی را شروع کنید." },
        { title: "آشنایی با نقش", body: "گوشی دست‌به‌دست می‌چرخد. هر بازیکن با رمز خودش نقشش را می‌بیند و گوشی را به نفر بعدی می‌دهد." },
        { title: "روز معارفه", body: "هر بازیکن یک نوبت صحبت می‌کند، با زمان‌سنج و بدون چالش." },
        { title: "شب اول: آشنایی مافیا", body: "نقش‌ها دوباره به همه نشان داده می‌شود و هر عضو مافیا یارانش را هم می‌بیند. هر نفر چند ثانیه صبر می‌کند تا کسی از روی زمان چیزی نفهمد." },
        { title: "روز با چالش", body: "یک دور صحبت با زمان‌سنج. گوینده می‌تواند به دیگری چالش بدهد که زمان جداگانه‌ی خودش را دارد. دارنده‌ی تفنگ هم در همین روز می‌تواند شلیک کند." },
        { title: "رای خروج", body: "جمع رای می‌دهد و گرداننده نام کسی را که باید برود می‌زند و تایید می‌کند، یا دکمه‌ی «کسی خارج نشود» را یک ثانیه نگه می‌دارد. بازیکنی که می‌رود، اگر این گزینه روشن باشد، یک کارت حرکت آخر می‌کشد. وقتی فقط سه نفر مانده‌اند یک نفر حتماً باید برود و همان رای، بازی را تمام می‌کند." },
        { title: "شب", body: "هر بازیکن زنده به نوبت گوشی را می‌گیرد، رمزش را می‌زند، هدفش را انتخاب می‌کند و کار نقشش را انجام می‌دهد. شهروند ساده هم باید گوشی را بگیرد تا کسی از نوبت‌ها چیزی نفهمد." },
        { title: "مرور شب", body: "دور دوم شب با همان ترتیب: کارگاه جواب استعلامش را می‌بیند، گروگان‌ها و دستبندخورده‌ها کارشان باطل می‌شود، دارنده‌ی تفنگ باخبر می‌شود و بیشتر انتخاب‌ها را می‌شود عوض کرد." },
        { title: "نتیجه‌ی شب", body: "کشته‌های دیشب اعلام می‌شوند. شهر در هر بازی دو بار می‌تواند بپرسد چند مافیا و چند شهروند تا حالا بیرون رفته‌اند. بعد روز تازه شروع می‌شود." },
        { title: "پایان بازی", body: "وقتی مافیایی نمانده باشد شهر برنده است؛ وقتی تعداد مافیاها به تعداد شهروندان برسد مافیا برنده است. در پایان نقش همه و همه‌ی اتفاق‌های بازی نشان داده می‌شود." },
        { title: "کارت‌های حرکت آخر", body: "سکوت بره ها: یک نفر در دور صحبت بعدی نوبت ندارد. دست بند: یک نفر در شب بعد دستبند می‌خورد و کار شبش باطل می‌شود. افشای هویت: نقش بازیکنِ خارج‌شده اعلام می‌شود. تغییر چهره: یک نفر تیمش عوض می‌شود؛ مافیا شهروند ساده می‌شود و شهروند مافیای ساده، و پیش از شب بعد نقش‌ها دوباره نشان داده می‌شود. ذهن زیبا: بازیکنِ خارج‌شده حدس می‌زند نقشی که کارت نام می‌برد دست کیست؛ اگر درست بگوید، او به جایش بیرون می‌رود و خودش به بازی برمی‌گردد." }
    ]

    readonly property var roles: [
        { name: "پدرخوانده", pic: "role_godfather", mafia: true, body: "سردسته‌ی مافیا؛ شلیک شب را او می‌زند. تا چند شب (بنا بر تنظیمات) جواب استعلام کارگاه درباره‌ی او منفی است. از اولین تیر تک تیر انداز جان سالم به در می‌برد و تیر تکاور به او کارگر نیست." },
        { name: "مذاکره کننده", pic: "role_goodman", mafia: true, body: "شب با یک بازیکن مذاکره می‌کند؛ اگر او شهروند ساده باشد به مافیا می‌پیوندد. اگر مافیا همان شب شلیک یا ناتویی کند، مذاکره انجام نمی‌شود." },
        { name: "ناتو", pic: "role_nato", mafia: true, body: "شب نقش یک بازیکن را حدس می‌زند؛ اگر درست باشد آن بازیکن بی هیچ نجاتی بیرون می‌رود. شلیک مافیا در همان شب ناتویی را باطل می‌کند." },
        { name: "جوکر", pic: "role_joker", mafia: true, body: "شب جواب استعلام کارگاه را درباره‌ی یک نفر برعکس می‌کند. یک نفر را دو شب پشت سر هم نمی‌تواند جوکر کند." },
        { name: "گروگان گیر", pic: "role_gerogangir", mafia: true, body: "شب یک شهروند را گروگان می‌گیرد و کار شبِ او باطل می‌شود، مگر نگهبان از گروگان یا از خودِ گروگان گیر محافظت کرده باشد. یار خودش را، و یک نفر را دو شب پشت سر هم، نمی‌تواند گروگان بگیرد." },
        { name: "دکتر لکتور", pic: "role_dr_lektor", mafia: true, body: "دکتر مافیا؛ هر شب یک عضو مافیا را از تیر تک تیر انداز و تکاور نجات می‌دهد. خودش را فقط یک بار در هر بازی." },
        { name: "مافیا ساده1", pic: "role_simplemafia1", mafia: true, body: "عضو مافیا بدون توانایی ویژه؛ شب با یارانش هم‌فکری می‌کند و برای شلیک پیشنهاد می‌دهد." },
        { name: "مافیا ساده2", pic: "role_simplemafia2", mafia: true, body: "مثل مافیا ساده1: عضو مافیا بدون توانایی ویژه." },
        { name: "مافیا ساده3", pic: "role_simplemafia3", mafia: true, body: "مثل مافیا ساده1. شهروندی که با مذاکره یا کارت به مافیا بپیوندد هم مافیای ساده می‌شود." },
        { name: "دکتر", pic: "role_doctor", mafia: false, body: "هر شب یک نفر را از شلیک مافیا نجات می‌دهد. خودش را فقط یک بار در هر بازی." },
        { name: "کارگاه", pic: "role_kargah", mafia: false, body: "هر شب از یک نفر استعلام می‌گیرد که مافیاست یا نه و جواب را در مرور شب می‌بیند. جوکر و پدرخوانده می‌توانند جوابش را گمراه‌کننده کنند." },
        { name: "نگهبان", pic: "role_negahban", mafia: false, body: "هر شب یک نفر را از گروگان گیر محافظت می‌کند؛ یک نفر را دو شب پشت سر هم نه. یک جان اضافه دارد." },
        { name: "تک تیر انداز", pic: "role_taktirandaz", mafia: false, body: "شب به یک نفر شلیک می‌کند و بعد از اولین تیرش دیگر تیری ندارد (اگر در تنظیمات تیر داشته باشد؛ شب اول فقط با اجازه‌ی تنظیمات). اگر به شهروند بزند، تیر به خودش برمی‌گردد." },
        { name: "تکاور", pic: "role_takavar", mafia: false, body: "شب یک نفر را نشان می‌کند؛ اگر مافیا همان شب به او شلیک کند، به جای مردن به هدفش شلیک می‌کند. اگر هدفش شهروند باشد خودش آسیب می‌بیند." },
        { name: "تفنگدار", pic: "role_gunner", mafia: false, body: "شب یک تفنگ جنگی و یک تفنگ مشقی به بازیکنان می‌دهد. دارنده فردای آن شب، هنگام صحبت‌ها، شلیک می‌کند: تیر جنگی هدف را بیرون می‌کند و مشقی بی‌اثر است. هر تفنگ یک بار در بازی شلیک می‌شود. تفنگ جنگی را به خودش نمی‌تواند بدهد." },
        { name: "ذره پوش", pic: "role_zerehpoosh", mafia: false, body: "زره دارد: یک بار از شلیک شب، رای خروج یا تیر روز جان به در می‌برد و از آن پس شهروند ساده است." },
        { name: "شهروند ساده1", pic: "role_citizen1", mafia: false, body: "شهروند بدون توانایی ویژه؛ با استدلال و رای، مافیا را پیدا می‌کند. مذاکره‌ی مافیا می‌تواند او را به مافیا ببرد." },
        { name: "شهروند ساده2", pic: "role_citizen2", mafia: false, body: "مثل شهروند ساده1." },
        { name: "شهروند ساده3", pic: "role_citizen3", mafia: false, body: "مثل شهروند ساده1." },
        { name: "شهروند ساده4", pic: "role_citizen4", mafia: false, body: "مثل شهروند ساده1. ذره پوشی که زرهش را از دست بدهد هم شهروند ساده4 می‌شود." }
    ]

    component Heading: RText {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.amber
        Accessible.role: Accessible.Heading
    }

    Card {
        strong: true
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.px(90)
        anchors.bottomMargin: Theme.px(90)

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            RText {
                Layout.fillWidth: true
                plain: "راهنمای بازی"
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.amber
                Accessible.role: Accessible.Heading
            }

            Flickable {
                id: flick
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: body.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollHint { flickable: flick }

                ColumnLayout {
                    id: body
                    // Room for the scroll bar, which sits on the left in a mirrored layout.
                    x: Theme.gap
                    width: flick.width - Theme.gap
                    spacing: Theme.gapSmall

                    RText {
                        Layout.fillWidth: true
                        plain: "مافیا بازی دو تیم است: مافیا که همدیگر را می‌شناسند و شهر که نمی‌داند مافیا کیست. روزها همه صحبت و رای می‌دهند، شب‌ها هر نقش کار خودش را می‌کند. راوی جای گرداننده را می‌گیرد: نوبت‌ها، زمان‌ها و نتیجه‌ی شب را خودش نگه می‌دارد و گوشی میان بازیکنان دست‌به‌دست می‌شود."
                        color: Theme.sand
                    }

                    Heading { plain: "مراحل بازی" }
                    Repeater {
                        model: root.phases
                        delegate: ColumnLayout {
                            id: phase
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: Theme.px(6)
                            RText {
                                Layout.fillWidth: true
                                plain: phase.modelData.title
                                font.bold: true
                                color: Theme.sand
                            }
                            RText {
                                Layout.fillWidth: true
                                plain: phase.modelData.body
                                font.pixelSize: Theme.fontSmall
                                color: Theme.text
                            }
                        }
                    }

                    Heading { plain: "نقش‌ها" }
                    Repeater {
                        model: root.roles
                        delegate: RowLayout {
                            id: role
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.gapSmall
                            spacing: Theme.gap
                            Picture {
                                pic: role.modelData.pic
                                asynchronous: true
                                Layout.preferredWidth: Theme.px(130)
                                Layout.preferredHeight: Theme.px(130)
                                Layout.alignment: Qt.AlignTop
                                Accessible.ignored: true
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.px(4)
                                RText {
                                    Layout.fillWidth: true
                                    plain: role.modelData.name + (role.modelData.mafia ? " (مافیا)" : " (شهر)")
                                    font.bold: true
                                    color: role.modelData.mafia ? "#f08a95" : "#7fd8c9"
                                }
                                RText {
                                    Layout.fillWidth: true
                                    plain: role.modelData.body
                                    font.pixelSize: Theme.fontSmall
                                }
                            }
                        }
                    }
                }
            }

            RButton {
                ctl: "btn_close_help"
                Layout.fillWidth: true
                text: "بستن راهنما"
                tone: "secondary"
            }
        }
    }
}
