#include "ui/rows_model.h"

namespace ravi {

QVariant to_variant(const nlohmann::json& j, const name_isolator* names) {
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            QVariantMap m;
            for (auto it = j.begin(); it != j.end(); ++it) m.insert(QString::fromStdString(it.key()), to_variant(*it, names));
            return m;
        }
        case nlohmann::json::value_t::array: {
            QVariantList l;
            for (const auto& v : j) l.append(to_variant(v, names));
            return l;
        }
        case nlohmann::json::value_t::string: {
            const auto& t = j.get_ref<const std::string&>();
            return QString::fromStdString(names ? names->apply(t) : t);
        }
        case nlohmann::json::value_t::boolean: return j.get<bool>();
        case nlohmann::json::value_t::number_integer: return QVariant::fromValue(j.get<qint64>());
        case nlohmann::json::value_t::number_unsigned: return QVariant::fromValue(j.get<quint64>());
        case nlohmann::json::value_t::number_float: return j.get<double>();
        default: return {};
    }
}

rows_model::rows_model(container_base& c, QObject* parent, const name_isolator* names)
    : QAbstractListModel(parent), c_(c), names_(names) {
    rebuild();
}

void rows_model::rebuild() {
    version_ = c_.version;
    names_generation_ = names_ ? names_->generation() : 0;
    const size_t n = c_.size();
    json_.clear();
    rows_.clear();
    json_.reserve(n);
    rows_.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        json_.push_back(c_.row_json(i));
        rows_.push_back(to_variant(json_.back(), names_).toMap());
    }
}

int rows_model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant rows_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    if (role == row_role) return rows_[static_cast<size_t>(index.row())];
    if (role == row_index_role) return index.row();
    return {};
}

QHash<int, QByteArray> rows_model::roleNames() const { return {{row_role, "row"}, {row_index_role, "rowIndex"}}; }

QVariantMap rows_model::get(int i) const {
    return i >= 0 && i < count() ? rows_[static_cast<size_t>(i)] : QVariantMap();
}

bool rows_model::refresh() {
    // A name that now needs isolating may stand in rows that did not change.
    const bool names_moved = names_ && names_->generation() != names_generation_;
    // A list rebuilt with as many rows as before is shown as rows changed in
    // place: its view keeps its place and its items (a role grid does not
    // jump back to the top when a tile is tapped).
    if (c_.size() != json_.size() || names_moved) {
        const int before = count();
        beginResetModel();
        rebuild();
        endResetModel();
        if (count() != before) emit countChanged();
        return true;
    }
    // Lists are rebuilt rather than edited, but a row changed in place must still show.
    version_ = c_.version;
    bool changed = false;
    for (size_t i = 0; i < json_.size(); ++i) {
        auto j = c_.row_json(i);
        if (j == json_[i]) continue;
        json_[i] = std::move(j);
        rows_[i] = to_variant(json_[i], names_).toMap();
        const auto at = index(static_cast<int>(i));
        emit dataChanged(at, at, {row_role});
        changed = true;
    }
    return changed;
}

}  // namespace ravi
