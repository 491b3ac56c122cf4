#pragma once
// Which item a touch goes to, for the tools that tap the real window (the
// screens probe, the window tests) and must know what a finger would hit.
#include <QPointF>

class QQuickItem;

namespace ravi {

// The topmost visible, enabled item under a scene point that takes mouse
// buttons, as the window's own delivery finds it; null when none does.
QQuickItem* topmost_at(QQuickItem* at, QPointF scene);

}  // namespace ravi
