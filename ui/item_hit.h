#pragma once
// Which item a touch goes to, for the tools that tap the real window (the
// screens probe, the window tests) and must know what a finger would hit.
#include <cstddef>
#include <functional>

#include <QPointF>

class QQuickItem;

namespace ravi {

// The topmost visible, enabled item under a scene point that takes mouse
// buttons, as the window's own delivery finds it; null when none does.
QQuickItem* topmost_at(QQuickItem* at, QPointF scene);

// The shown delegate of row `row` (its `rowIndex`) inside a list's item. A
// list makes only the rows in sight: it is scrolled there first, and
// `settle` lets the view catch up. Null when no such row is shown.
QQuickItem* row_delegate(QQuickItem* view, size_t row, const std::function<void()>& settle);

}  // namespace ravi
