#pragma once
// Finding items in the real window, and which one a touch goes to, for the
// tools that tap it (the screens probe, the window tests).
#include <cstddef>
#include <functional>

#include <QPointF>
#include <QRectF>
#include <QString>

class QQuickItem;

namespace ravi {

// The control an item shows (its `ctl`), or empty.
QString ctl_of(const QQuickItem* it);
// Calls f on `item` and everything under it, parents first.
void collect(QQuickItem* item, const std::function<void(QQuickItem*)>& f);
// `it` is `ancestor` or lies under it.
bool inside(const QQuickItem* it, const QQuickItem* ancestor);
QRectF scene_rect(const QQuickItem* it);
// The part of an item that is drawn: its rectangle cut by every clipping ancestor.
QRectF drawn_rect(const QQuickItem* it);

// The topmost visible, enabled item under a scene point that takes mouse
// buttons, as the window's own delivery finds it; null when none does.
QQuickItem* topmost_at(QQuickItem* at, QPointF scene);

// The shown delegate of row `row` (its `rowIndex`) inside a list's item. A
// list makes only the rows in sight: it is scrolled there first, and
// `settle` lets the view catch up. Null when no such row is shown.
QQuickItem* row_delegate(QQuickItem* view, size_t row, const std::function<void()>& settle);

}  // namespace ravi
