// The store's file holding, under a key of the game, a JSON value that no
// setter writes: the game reads it as damaged, says so in Persian, and the
// file is left byte for byte as it was.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/headless/scripted_services.h"
#include "platform/qt/qt_store.h"
#include "services/components.h"

namespace {

using ravi::qt::qt_store;

// These texts are compared whole with what the game shows, so a changed word or space in the
// game's message must be changed here too.
const char* const bad_options = "بخشی از تنظیمات ذخیره شده خوانا نبود و به جای آن مقدار پیش فرض به کار رفت";
const char* const bad_names = "فهرست ذخیره شده ی بازیکنان معتبر نیست و بارگذاری نشد";
const char* const bad_codes = "رمزهای ذخیره شده ی بازیکنان کامل نیست و فهرست بارگذاری نشد";
const char* const bad_set = "نقش های ذخیره شده معتبر نیست و بارگذاری نشد";
const char* const bad_sign_up = "اطلاعات ورود ذخیره شده خوانا نبود؛ لطفا دوباره وارد شوید";

// Every key the game stores, each with what it holds when all is well.
QJsonObject good_store() {
    // The names, codes and role entries agree in number, five of each, so damage put under one key
    // is the sole fault in the file. The three lists are JSON inside a text, since the store's
    // setters know just numbers and texts.
    return QJsonObject{
        {"setting", 1},
        {"toggle_lastcard", 0},
        {"toggle_plpass", 0},
        {"toggle_taktirandaz_first_shot", 1},
        {"players", R"(["a","b","c","d","e"])"},
        {"playerspass", R"(["111","222","333","444","555"])"},
        {"rols", R"([{"nm_rol":[0]},{"nm_rol":[9]},{"nm_rol":[16]},{"nm_rol":[17]},{"nm_rol":[18]}])"},
        {"singup", 1},
        {"email", "a@b.c"},
        {"name", "A"},
    };
}

// What each key says when it is damaged; "" when nothing shows it.
struct key_row {
    const char* key;
    // Picks the value of the wrong kind for this key: the text "1" where a number belongs, the
    // number 5 where a text belongs.
    bool integer;
    // For singup this is looked for in the sign-in text; for the other keys it is looked for among
    // the game's alerts.
    const char* alert;
};
// The same ten keys as in good_store; a key added there needs a row here to be tested.
const key_row keys[] = {
    {"setting", true, bad_options},
    {"toggle_lastcard", true, bad_options},
    {"toggle_plpass", true, bad_options},
    {"toggle_taktirandaz_first_shot", true, bad_options},
    {"players", false, bad_names},
    {"playerspass", false, bad_codes},
    {"rols", false, bad_set},
    {"singup", true, bad_sign_up},
    {"email", false, ""},
    {"name", false, ""},
};

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ten keys with nine values each make 90 runs, each on a fresh folder and a fresh game.
TEST(store_file, a_value_of_a_kind_no_setter_writes_is_damage_and_stays_in_the_file) {
    // The numbers fail in different ways: 1.5 is in range but not whole, while 2147483648 is whole
    // but one past the largest 32-bit integer, 2147483647. The two of size 1e300 are far outside
    // on either side.
    const QJsonValue bad_values[] = {
        QJsonArray{1}, QJsonObject{{"a", 1}}, true, QJsonValue::Null, 1.5, 1e300, -1e300, 2147483648.0,
    };
    for (const auto& k : keys) {
        std::vector<QJsonValue> values(std::begin(bad_values), std::end(bad_values));
        // A text where a number belongs, and a number where a text belongs.
        values.push_back(k.integer ? QJsonValue(QStringLiteral("1")) : QJsonValue(5));
        for (const QJsonValue& v : values) {
            {
                // A JSON document holds an array or an object at its top, so the bare value is
                // wrapped in an array to be printed: "setting [1.5]".
                SCOPED_TRACE(std::string(k.key) + " " + QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString());
                QTemporaryDir dir;
                const QString path = dir.filePath(QStringLiteral("store.json"));
                QJsonObject o = good_store();
                // Insert replaces the good value under the key and leaves the other nine as they
                // were.
                o.insert(QLatin1String(k.key), v);
                {
                    // The file is closed at the end of this scope, so its bytes are on disk before
                    // they are read back.
                    QFile f(path);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(QJsonDocument(o).toJson());
                }
                const QByteArray before = read_all(path);
                {
                    // This scope ends the store before the file is compared, so a save made at its
                    // end would show up too.
                    qt_store store(path);
                    // One bad value does not make the whole file damaged: it still parses, so it
                    // is not moved away.
                    EXPECT_FALSE(store.set_aside());
                    ravi::headless::headless_platform hp;
                    hp.device.android = true;
                    ravi::platform view{store, hp.sound, hp.clock, hp.random, hp.screen, hp.device, hp.log, hp.http};
                    ravi::game_ctrl g(view);
                    ravi::headless::scripted_services svc;
                    ravi::services::deploy_settings settings;
                    settings.set("web_client_id", "123456789012-0a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p.apps.googleusercontent.com");
                    ravi::services::components sv(view, g.sched, svc.view, settings);
                    g.start_up();
                    sv.start();
                    const std::string key = k.key;
                    // Names and codes are read together by one load, so damage to either is met
                    // here; the options and the sign-in flag need no more than the two starts
                    // above.
                    if (key == "players" || key == "playerspass") g.load_players();
                    if (key == "rols") g.load_rol();

                    std::vector<std::string> shown;
                    for (const auto& a : g.alerts.rows) shown.push_back(a.txt_msg_alert.text);
                    if (key == "singup") {
                        EXPECT_EQ(sv.google.txt_alert.text, k.alert);
                        EXPECT_TRUE(shown.empty());
                    } else if (*k.alert) {
                        // Equal to a list of one: the message comes once, with no second alert
                        // beside it.
                        EXPECT_EQ(shown, std::vector<std::string>{k.alert});
                    } else {
                        EXPECT_TRUE(shown.empty());
                    }
                    // Nothing is loaded by halves: when just the codes are damaged, the good names
                    // must not enter the roster either.
                    EXPECT_EQ(g.players.empty(), true);
                    EXPECT_TRUE(g.selected_rols_game.empty());
                }
                EXPECT_EQ(read_all(path), before);
            }
        }
    }
}

}  // namespace
