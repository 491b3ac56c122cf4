#include "platform/qt/qt_store.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/qt/qt_log.h"

namespace ravi::qt {

namespace {
QString key_of(const std::string& key) { return QString::fromStdString(key); }

// The whole store into its file, or nothing: false when it could not be written.
bool write_file(const QString& path, const QMap<QString, QJsonValue>& values) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    f.setDirectWriteFallback(false);  // all or nothing, never a half-written file
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(ravi_log) << "store: cannot write" << path << f.errorString();
        return false;
    }
    QJsonObject all;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) all.insert(it.key(), it.value());
    const QByteArray text = QJsonDocument(all).toJson(QJsonDocument::Indented);
    // A short write (a full disk) leaves the old file; commit() refuses after a failed write.
    if (f.write(text) != text.size() || !f.commit()) {
        qCWarning(ravi_log) << "store: save failed" << path << f.errorString();
        return false;  // the temporary file goes with f
    }
    return true;
}
}  // namespace

qt_store::qt_store(QString path) : path_(std::move(path)) { load(); }

qt_store::~qt_store() {
    flush();
    if (writer_.joinable()) {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        writer_.join();
    }
}

QString qt_store::default_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/store.json");
}

// QSaveFile writes beside the file under its name and six letters or digits
// (store.json.Ab12Cd) and renames that over the file on commit. Where the
// file system offers no unnamed temporary file, a kill between the two
// leaves it behind.
void qt_store::remove_stale_temporaries() const {
    const QFileInfo file(path_);
    // The store's name, a dot and six letters or digits (QSaveFile's
    // temporaries). Checked by hand: a regular expression would load and
    // compile the regex engine on every start.
    const QString prefix = file.fileName() + QLatin1Char('.');
    const auto is_temporary = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
        return std::all_of(name.cbegin() + prefix.size(), name.cend(), [](QChar c) {
            return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        });
    };
    const QDir dir = file.absoluteDir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!is_temporary(name)) continue;
        if (QFile::remove(dir.filePath(name))) qCInfo(ravi_log) << "store: removed a save cut off mid-way:" << name;
    }
}

void qt_store::load() {
    remove_stale_temporaries();
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) return;
    QFile f(path_);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        // Written over, whatever it holds would be lost: the game goes on in memory.
        unreadable_ = true;
        qCWarning(ravi_log) << "store: cannot read" << path_ << f.errorString();
        return;
    }
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(f.readAll(), &err);
    const bool read_whole = f.error() == QFileDevice::NoError;
    f.close();
    if (!read_whole) {
        unreadable_ = true;
        qCWarning(ravi_log) << "store: read failed" << path_ << f.errorString();
        return;
    }
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        const QJsonObject all = doc.object();
        for (auto it = all.constBegin(); it != all.constEnd(); ++it) values_.insert(it.key(), it.value());
        return;
    }
    // Keep the damaged file for whoever wants to look at it, beside every
    // earlier one, rather than overwriting it at the next save.
    QString bad = path_ + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(bad) || QFileInfo(bad).isSymLink(); ++n)
        bad = path_ + QStringLiteral(".bad.") + QString::number(n);
    if (!QFile::rename(path_, bad)) {
        unreadable_ = true;
        qCWarning(ravi_log) << "store: damaged file could not be set aside" << path_;
        return;
    }
    set_aside_ = true;
    set_aside_path_ = bad;
    qCWarning(ravi_log) << "store: damaged file moved to" << bad;
}

std::string qt_store::start_message() const {
    // The path is Latin in a right-to-left line: it stands in an isolate of its own.
    const auto where = [](const QString& p) { return "\u2066" + QDir::toNativeSeparators(p).toStdString() + "\u2069"; };
    if (set_aside_)
        return "اطلاعات ذخیره شده ی برنامه خراب بود و کنار گذاشته شد؛ بازیکنان و نقش ها را دوباره ذخیره کنید. نسخه ی خراب: " +
               where(set_aside_path_);
    if (unreadable_)
        return "اطلاعات ذخیره شده ی برنامه خوانده نشد و دست نخورده ماند؛ بازی بدون ذخیره ادامه دارد. پرونده: " + where(path_);
    return {};
}

bool qt_store::has_key(const std::string& key) const { return values_.contains(key_of(key)); }

namespace {
// Only a whole number in range is an integer; anything else was not written
// by set_int. The range is tested before any conversion: converting a double
// outside the target's range (1e300) is undefined.
bool is_int32(const QJsonValue& v) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    return d >= INT32_MIN && d <= INT32_MAX && d == std::trunc(d);
}
}  // namespace

stored_kind qt_store::kind(const std::string& key) const {
    const auto it = values_.constFind(key_of(key));
    if (it == values_.constEnd()) return stored_kind::none;
    const QJsonValue v = it.value();
    if (v.isString()) return stored_kind::string;
    return is_int32(v) ? stored_kind::integer : stored_kind::other;
}

int32_t qt_store::get_int(const std::string& key) const {
    const QJsonValue v = values_.value(key_of(key));
    return is_int32(v) ? static_cast<int32_t>(v.toDouble()) : 0;
}

std::string qt_store::get_string(const std::string& key) const {
    const QJsonValue v = values_.value(key_of(key));
    return v.isString() ? v.toString().toStdString() : std::string();
}

void qt_store::set_int(const std::string& key, int32_t value) {
    values_.insert(key_of(key), static_cast<double>(value));
    dirty_ = true;
}

void qt_store::set_string(const std::string& key, const std::string& value) {
    values_.insert(key_of(key), QString::fromStdString(value));
    dirty_ = true;
}

void qt_store::remove_key(const std::string& key) {
    if (!values_.contains(key_of(key))) return;
    values_.remove(key_of(key));
    dirty_ = true;
}

bool qt_store::flush() {
    bool behind_failed = false;
    {
        // What waits for the writer is older than the values here: they are written now instead.
        std::unique_lock lock(m_);
        if (waiting_) dirty_ = true;
        waiting_.reset();
        cv_.wait(lock, [this] { return !writing_; });
        behind_failed = !behind_ok_;
    }
    if (!dirty_ && !behind_failed) return true;
    if (unreadable_) return false;
    const bool ok = write_file(path_, values_);
    {
        std::lock_guard lock(m_);
        behind_ok_ = ok;
    }
    if (ok) dirty_ = false;
    return ok;
}

bool qt_store::flush_soon() {
    if (unreadable_) return false;
    std::unique_lock lock(m_);
    const bool ok = behind_ok_;
    if (!dirty_ && ok) return true;
    // A copy of the values costs a reference: they are shared until the next change.
    waiting_ = values_;
    dirty_ = false;
    lock.unlock();
    if (!writer_.joinable()) writer_ = std::thread([this] { write_behind(); });
    cv_.notify_all();
    return ok;
}

void qt_store::write_behind() {
    std::unique_lock lock(m_);
    for (;;) {
        cv_.wait(lock, [this] { return stop_ || waiting_; });
        if (!waiting_) return;
        const values all = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        const bool ok = write_file(path_, all);
        lock.lock();
        writing_ = false;
        behind_ok_ = ok;
        cv_.notify_all();
    }
}

}  // namespace ravi::qt
