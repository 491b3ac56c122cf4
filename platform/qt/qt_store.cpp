#include "platform/qt/qt_store.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/qt/qt_log.h"

namespace ravi::qt {

namespace {
QString key_of(const std::string& key) { return QString::fromStdString(key); }
}  // namespace

qt_store::qt_store(QString path) : path_(std::move(path)) { load(); }

qt_store::~qt_store() { flush(); }

QString qt_store::default_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/store.json");
}

void qt_store::load() {
    QFile f(path_);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(ravi_log) << "store: cannot read" << path_;
        return;
    }
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(f.readAll(), &err);
    f.close();
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        values_ = doc.object();
        return;
    }
    // Keep the unreadable file for whoever wants to look at it rather than
    // overwriting it at the next save.
    const QString bad = path_ + QStringLiteral(".bad");
    QFile::remove(bad);
    QFile::rename(path_, bad);
    set_aside_ = true;
    qCWarning(ravi_log) << "store: unreadable file moved to" << bad;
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

void qt_store::flush() {
    if (!dirty_) return;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile f(path_);
    f.setDirectWriteFallback(false);  // all or nothing, never a half-written file
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(ravi_log) << "store: cannot write" << path_ << f.errorString();
        return;
    }
    f.write(QJsonDocument(values_).toJson(QJsonDocument::Indented));
    if (!f.commit()) {
        qCWarning(ravi_log) << "store: save failed" << path_ << f.errorString();
        return;
    }
    dirty_ = false;
}

}  // namespace ravi::qt
