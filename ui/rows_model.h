#pragma once
// The rows of one list container as a QML model. Each row is offered as one
// map of its fields, exactly as the driver dumps them ({"txt_name": "-1 Ali",
// "index": 0}), under the role `row`, with its position under `rowIndex`.

#include <cstdint>
#include <vector>

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>

#include "core/controls.h"
#include "ui/bidi.h"

namespace ravi {

// A JSON value as QML sees it: objects as maps, arrays as lists; with an
// isolator, the names in its texts isolated.
QVariant to_variant(const nlohmann::json& j, const name_isolator* names = nullptr);

class rows_model : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameRows)
    QML_UNCREATABLE("rows come from Game.control(name).rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum roles { row_role = Qt::UserRole + 1, row_index_role };

    explicit rows_model(container_base& c, QObject* parent = nullptr, const name_isolator* names = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    Q_INVOKABLE QVariantMap get(int i) const;

    // Brings the model in line with the container: a reset when the rows were
    // rebuilt, a change signal for a row that changed in place. True when
    // anything changed.
    bool refresh();

signals:
    void countChanged();

private:
    void rebuild();
    container_base& c_;
    const name_isolator* names_;
    uint64_t names_generation_ = 0;
    uint64_t version_ = 0;
    std::vector<nlohmann::json> json_;
    std::vector<QVariantMap> rows_;
};

}  // namespace ravi
