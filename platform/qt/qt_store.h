#pragma once
// The persistent key-value store on Qt: one JSON object in a file under the
// app's data location. JSON keeps the kind of each value, so an integer reads
// back as an integer and a string as a string. (QSettings in Qt 6.4 does save
// ini files through QSaveFile as long as atomicSyncRequired() stays true, but
// an ini file stores 1 and "1" alike, so it cannot say which kind was written.)
// Every save goes through QSaveFile: the new file is written
// beside the old one and renamed over it on commit, so a crash mid-write
// leaves the previous file whole. A temporary file that a kill left between
// the two is removed at the next start.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <QJsonValue>
#include <QMap>
#include <QString>

#include "core/platform.h"

namespace ravi::qt {

class qt_store : public kv_store {
public:
    // `path` is the JSON file; it need not exist yet.
    explicit qt_store(QString path);
    ~qt_store() override;
    qt_store(const qt_store&) = delete;
    qt_store& operator=(const qt_store&) = delete;

    // <AppDataLocation>/store.json
    static QString default_path();

    bool has_key(const std::string& key) const override;
    stored_kind kind(const std::string& key) const override;
    // A value of the other kind reads as 0 / "", like a key never written.
    int32_t get_int(const std::string& key) const override;
    std::string get_string(const std::string& key) const override;
    void set_int(const std::string& key, int32_t value) override;
    void set_string(const std::string& key, const std::string& value) override;
    void remove_key(const std::string& key) override;
    // Writes the file when anything changed since the last flush. False when
    // it could not (a full disk, a folder that cannot be written, a folder
    // where the file belongs, a file that could not be read at start).
    bool flush() override;
    // The same file written by a thread of its own, the newest values
    // replacing any still waiting; flush() and the destructor wait for it.
    bool flush_soon() override;

    bool dirty() const { return dirty_; }
    // The file on disk held no store at start and was set aside: as .bad, or
    // .bad.2, .bad.3 ... when earlier copies are there, so none is lost.
    bool set_aside() const { return set_aside_; }
    const QString& set_aside_path() const { return set_aside_path_; }
    // The file is there but could not be read (a folder, no permission): it
    // is never written over, and the game goes on in memory.
    bool unreadable() const { return unreadable_; }
    const QString& path() const { return path_; }
    // What to tell the person at start about the file, in Persian; empty when all is well.
    std::string start_message() const;

private:
    void load();
    void remove_stale_temporaries() const;
    void write_behind();
    QString path_;
    // Each value on its own, not in one QJsonObject: a QJsonObject keeps the
    // text of a value written over in its buffer, so the running game's
    // save, written after every step, made it grow game after game.
    using values = QMap<QString, QJsonValue>;
    values values_;
    bool dirty_ = false;
    bool set_aside_ = false;
    bool unreadable_ = false;
    QString set_aside_path_;

    // The writer behind: what waits for it, whether it is writing, and how its last write went.
    std::mutex m_;
    std::condition_variable cv_;
    std::optional<values> waiting_;
    bool writing_ = false;
    bool behind_ok_ = true;
    bool stop_ = false;
    std::thread writer_;
};

}  // namespace ravi::qt
