// The store on disk under faults: a writer killed mid-write, a temporary file
// left behind, damaged files one after another, a folder where the file
// belongs, a folder that cannot be written and a full disk.
#include <csignal>
#include <random>

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/qt/qt_store.h"
#include "spin_until.h"
#include "store_writer.h"

namespace {

using ravi::qt::qt_store;

const std::string not_stored =
    "اطلاعات روی گوشی ذخیره نشد؛ شاید حافظه پر باشد یا پوشه ی برنامه قابل نوشتن نباشد. بازی بدون ذخیره ادامه دارد";

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The game on a store on disk, the rest of the platform headless.
struct game_on {
    explicit game_on(qt_store& s) : view{s, hp.sound, hp.clock, hp.random, hp.screen, hp.device, hp.log, hp.http} {}
    ravi::headless::headless_platform hp;
    ravi::platform view;
    ravi::game_ctrl g{view};
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& a : g.alerts.rows) out.push_back(a.txt_msg_alert.text);
        return out;
    }
    void five() {
        g.players = {"a", "b", "c", "d", "e"};
        g.players_pass.assign(5, "123");
    }
};

TEST(store_faults, a_writer_killed_at_any_moment_leaves_the_old_or_the_new_content) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    std::mt19937 rng(14);
    int32_t last = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QStringLiteral(RAVI_STORE_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted());
        QThread::usleep(500 + rng() % 15000);
        writer.kill();  // SIGKILL: no destructor, no flush, wherever it stood
        ASSERT_TRUE(writer.waitForFinished());

        const qt_store next_start(path);
        ASSERT_FALSE(next_start.set_aside());
        ASSERT_FALSE(next_start.unreadable());
        const int32_t gen = next_start.get_int("gen");
        ASSERT_GE(gen, last);  // never older than what the last start read
        if (gen > 0) {
            ASSERT_EQ(next_start.get_string("players"), ravi::test::generation_text(gen));
        }
        last = gen;
        // Nothing of a cut-off save is left beside the file.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_TRUE(files.isEmpty() || files == QStringList{QStringLiteral("store.json")}) << files.join(' ').toStdString();
    }
    EXPECT_GT(last, 0);  // the writer did get to write
}

TEST(store_faults, a_temporary_file_left_between_writing_and_renaming_is_removed_at_the_next_start) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    write_file(path, R"({"setting": 1})");
    const char* const left[] = {"store.json.Ab12Cd", "store.json.zzzzzz"};
    const char* const kept[] = {"store.json", "store.json.bad", "store.json.bad.2", "store.json.tmp",
                                "other.json.Ab12Cd", "store.json.Ab12Cd7"};
    for (const char* n : left) write_file(dir.filePath(QLatin1String(n)), "{\"setting\": ");
    for (const char* n : kept)
        if (QLatin1String(n) != QLatin1String("store.json")) write_file(dir.filePath(QLatin1String(n)), "x");
    const qt_store s(path);
    EXPECT_EQ(s.get_int("setting"), 1);
    QStringList want;
    for (const char* n : kept) want << QLatin1String(n);
    want.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), want);
}

TEST(store_faults, every_damaged_file_is_kept_beside_the_earlier_ones_and_the_message_says_where) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    const char* const damaged[] = {"{\"players\": ", "[1, 2]", ""};
    const char* const names[] = {"store.json.bad", "store.json.bad.2", "store.json.bad.3"};
    for (int i = 0; i < 3; ++i) {
        write_file(path, damaged[i]);
        qt_store s(path);
        ASSERT_TRUE(s.set_aside());
        EXPECT_EQ(s.set_aside_path(), dir.filePath(QLatin1String(names[i])));
        const std::string m = s.start_message();
        EXPECT_NE(m.find("خراب بود"), std::string::npos);
        EXPECT_NE(m.find("\u2066" + dir.filePath(QLatin1String(names[i])).toStdString() + "\u2069"), std::string::npos);
        s.set_int("setting", 1);
        EXPECT_TRUE(s.flush());
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read_all(dir.filePath(QLatin1String(names[i]))), QByteArray(damaged[i]));
    EXPECT_TRUE(qt_store(path).start_message().empty());  // the new file is sound
}

TEST(store_faults, a_folder_where_the_file_belongs_is_never_touched_and_the_game_goes_on_in_memory) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    ASSERT_TRUE(QDir().mkpath(path));
    write_file(path + QStringLiteral("/inside"), "mine");
    {
        qt_store s(path);
        EXPECT_TRUE(s.unreadable());
        EXPECT_NE(s.start_message().find("خوانده نشد"), std::string::npos);
        game_on app(s);
        app.g.start_up();
        EXPECT_EQ(app.alerts(), std::vector<std::string>{not_stored});
        EXPECT_TRUE(app.g.toggle_plpass.on);
        app.five();
        app.g.alerts.clear();
        app.g.save_players();
        EXPECT_EQ(app.alerts(), std::vector<std::string>{not_stored});
        EXPECT_EQ(app.g.players.size(), 5u);
        EXPECT_FALSE(s.flush());
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(read_all(path + QStringLiteral("/inside")), QByteArray("mine"));
}

TEST(store_faults, a_data_folder_that_cannot_be_written_is_said_and_the_game_goes_on_in_memory) {
    QTemporaryDir dir;
    // A file where the data folder belongs: nothing, not even root, can make the folder.
    write_file(dir.filePath(QStringLiteral("data")), "not a folder");
    std::vector<QString> paths = {dir.filePath(QStringLiteral("data/store.json"))};
    // A folder without write permission stops only those who are not root.
    if (geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        paths.push_back(locked + QStringLiteral("/store.json"));
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        qt_store s(path);
        EXPECT_TRUE(s.start_message().empty());  // nothing wrong with what was read
        game_on app(s);
        app.g.start_up();
        EXPECT_EQ(app.alerts(), std::vector<std::string>{not_stored});
        app.five();
        app.g.save_players();
        EXPECT_EQ(app.alerts(), (std::vector<std::string>{not_stored, not_stored}));
        EXPECT_EQ(s.get_string("players"), R"(["a","b","c","d","e"])");  // kept in memory for the next try
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(store_faults, a_full_disk_keeps_the_old_file_whole_and_the_next_write_after_it_goes_through) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    write_file(path, R"({"setting": 1, "players": "[\"old\"]"})");
    const QByteArray before = read_all(path);
    qt_store s(path);
    game_on app(s);
    app.g.start_up();
    ASSERT_TRUE(app.alerts().empty());
    app.five();
    app.g.players[0] = std::string(200 * 1024, 'x');  // more than the disk takes

    // The disk is "full" past 64 KB: a write beyond fails as on a full disk.
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = was;
    full.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    app.g.save_players();
    const bool flushed_while_full = s.flush();
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(app.alerts(), std::vector<std::string>{not_stored});
    EXPECT_FALSE(flushed_while_full);
    EXPECT_EQ(read_all(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("store.json")});
    // Room again: what stayed in memory reaches the disk.
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(qt_store(path).get_string("players").size(), 200 * 1024 + std::string(R"(["","b","c","d","e"])").size());
}

// A step's save is written behind the tap: the newest values win, and a
// flush, the end of the store or the next save waits for it or says how it went.
TEST(store_faults, a_steps_save_is_written_behind_the_tap_and_a_failed_one_is_said_at_the_next) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    {
        qt_store s(path);
        for (int i = 1; i <= 50; ++i) {
            s.set_int("gen", i);
            EXPECT_TRUE(s.flush_soon());
        }
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(qt_store(path).get_int("gen"), 50);
        s.set_int("gen", 51);
        EXPECT_TRUE(s.flush_soon());
    }
    EXPECT_EQ(qt_store(path).get_int("gen"), 51);  // the end of the store waited for it

    // A file where the data folder belongs: the write behind fails, and the next save says so.
    write_file(dir.filePath(QStringLiteral("data")), "not a folder");
    qt_store s(dir.filePath(QStringLiteral("data/store.json")));
    game_on app(s);
    app.five();
    s.set_int("gen", 1);
    s.flush_soon();
    ASSERT_TRUE(ravi::test::spin_until([&] { return !s.flush_soon(); }));
    EXPECT_FALSE(s.flush());  // tried again, and still no room
    EXPECT_EQ(s.get_int("gen"), 1);
    EXPECT_FALSE(app.g.flush_store_soon());
    EXPECT_EQ(app.alerts(), std::vector<std::string>{not_stored});
}

}  // namespace
