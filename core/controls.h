#pragma once
// The controls of the game as plain values. Operations change them; the views
// and the driver only read them and call operations.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace ravi {

struct panel {
    bool shown = false;
};

struct label {
    std::string text;
    bool shown = true;
};

struct button {
    bool shown = true;
    bool interactable = true;
};

struct image {
    bool shown = true;
    std::string pic;
};

struct fill_bar {
    bool shown = true;
    std::string pic;
    double fill = 0;
    // Kept in tenths so ten steps of 0.1 land exactly on 1.
    void set(double v) { fill = std::clamp(std::round(v * 1000.0) / 1000.0, 0.0, 1.0); }
    // One step of a hold-to-confirm: raise by 0.1 while below 1; true once it was full.
    bool step() {
        if (fill >= 1) return true;
        set(fill + 0.1);
        return false;
    }
};

struct toggle {
    bool on = false;
};

struct text_input {
    std::string text;
};

// What every list container offers the views and the driver, whatever its rows.
class container_base {
public:
    virtual ~container_base() = default;
    virtual size_t size() const = 0;
    virtual nlohmann::json row_json(size_t i) const = 0;
    virtual std::string row_caption(size_t i) const = 0;
    // Runs the row's operation `op` ("" is the row's tap). False when the row
    // has no such operation or the index is past the end.
    virtual bool invoke(size_t i, std::string_view op) = 0;
    // The operations a person can reach on row i ("" is the row's tap).
    virtual std::vector<std::string_view> row_ops(size_t i) const = 0;
    // The operations its kind of row has, in any state ("" is the row's tap).
    virtual std::vector<std::string_view> kind_ops() const = 0;
    // Bumped at every change, so a view can tell that the rows were rebuilt.
    uint64_t version = 0;
};

template <class T> struct is_variant : std::false_type {};
template <class... Ts> struct is_variant<std::variant<Ts...>> : std::true_type {};

// Rows are plain structs with to_json(), caption() and call(op).
template <class Row>
class container : public container_base {
public:
    std::vector<Row> rows;

    void clear() { rows.clear(); ++version; }
    Row& add(Row r) { rows.push_back(std::move(r)); ++version; return rows.back(); }
    void erase(size_t i) { if (i < rows.size()) { rows.erase(rows.begin() + static_cast<long>(i)); ++version; } }

    size_t size() const override { return rows.size(); }
    nlohmann::json row_json(size_t i) const override {
        return i < rows.size() ? visit(rows[i], [](const auto& r) { return r.to_json(); }) : nlohmann::json();
    }
    std::string row_caption(size_t i) const override {
        return i < rows.size() ? visit(rows[i], [](const auto& r) { return std::string(r.caption()); }) : std::string();
    }
    std::vector<std::string_view> row_ops(size_t i) const override {
        return i < rows.size() ? visit(rows[i], [](const auto& r) { return r.ops(); }) : std::vector<std::string_view>{};
    }
    std::vector<std::string_view> kind_ops() const override {
        std::vector<std::string_view> out{""};
        auto add = [&out](const auto& r) {
            for (auto op : r.ops())
                if (std::find(out.begin(), out.end(), op) == out.end()) out.push_back(op);
        };
        if constexpr (is_variant<Row>::value)
            [&]<size_t... I>(std::index_sequence<I...>) { (add(std::variant_alternative_t<I, Row>{}), ...); }(
                std::make_index_sequence<std::variant_size_v<Row>>{});
        else
            add(Row{});
        return out;
    }
    bool invoke(size_t i, std::string_view op) override {
        if (i >= rows.size()) return false;
        Row copy = rows[i];  // the operation may rebuild this container
        return visit_mut(copy, [op](auto& r) { return r.call(op); });
    }

private:
    template <class R, class F> static auto visit(const R& r, F f) {
        if constexpr (is_variant<R>::value) return std::visit(f, r); else return f(r);
    }
    template <class R, class F> static auto visit_mut(R& r, F f) {
        if constexpr (is_variant<R>::value) return std::visit(f, r); else return f(r);
    }
};

}  // namespace ravi
