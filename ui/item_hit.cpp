/*
 * Walks the item tree recursively to find items and works out where they lie in the scene.
 * topmost_at() goes from front to back and answers the first item that would take a left press;
 * row_delegate() looks for a row, scrolls if it must, and looks again.
 */
#include "ui/item_hit.h"

#include <algorithm>

#include <QQuickItem>

namespace ravi {

QString ctl_of(const QQuickItem* it) {
    const QVariant v = it->property("ctl");
    return v.isValid() ? v.toString() : QString();
}

void collect(QQuickItem* item, const std::function<void(QQuickItem*)>& f) {
    f(item);
    for (auto* k : item->childItems()) collect(k, f);
}

bool inside(const QQuickItem* it, const QQuickItem* ancestor) {
    for (; it; it = it->parentItem())
        if (it == ancestor) return true;
    return false;
}

QRectF scene_rect(const QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); }

QRectF drawn_rect(const QQuickItem* it) {
    QRectF r = scene_rect(it);
    // An item at y 80, 100 high, under a clipping ancestor that ends at 100 keeps a strip 20 high;
    // no overlap leaves an empty rectangle.
    for (const QQuickItem* p = it->parentItem(); p; p = p->parentItem())
        if (p->clip()) r &= scene_rect(p);
    return r;
}

QQuickItem* topmost_at(QQuickItem* at, QPointF scene) {
    if (!at->isVisible() || !at->isEnabled() || at->opacity() <= 0.01) return nullptr;
    const QPointF local = at->mapFromScene(scene);
    const bool within = local.x() >= 0 && local.y() >= 0 && local.x() < at->width() && local.y() < at->height();
    // Without clipping, children may stick out of their parent, so they are searched even when the
    // point misses it.
    if (at->clip() && !within) return nullptr;
    auto kids = at->childItems();
    // Later children with the same z lie on top.
    std::stable_sort(kids.begin(), kids.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    // Children A, B, C with z 0, 1, 0 sort to A, C, B and are tried as B, C, A.
    for (auto it = kids.crbegin(); it != kids.crend(); ++it)
        if (QQuickItem* hit = topmost_at(*it, scene)) return hit;
    // A text takes a press only on a link, and passes every other one on.
    const bool passes_on = at->inherits("QQuickText") && at->property("hoveredLink").toString().isEmpty() &&
                           at->property("textFormat").toInt() != Qt::RichText;
    if (within && !passes_on && (at->acceptedMouseButtons() & Qt::LeftButton)) return at;
    return nullptr;
}

namespace {
QQuickItem* shown_row(QQuickItem* at, QQuickItem* view, int row) {
    if (!at->isVisible()) return nullptr;
    if (at != view) {
        const QVariant ri = at->property("rowIndex");
        // The validity test matters for row 0: a missing property would convert to 0 and match.
        if (ri.isValid() && ri.toInt() == row) return at;
    }
    for (QQuickItem* k : at->childItems())
        if (QQuickItem* found = shown_row(k, view, row)) return found;
    return nullptr;
}
}  // namespace

QQuickItem* row_delegate(QQuickItem* view, size_t row, const std::function<void()>& settle) {
    const int r = static_cast<int>(row);
    QQuickItem* found = shown_row(view, view, r);
    if (!found && view->metaObject()->indexOfMethod("positionViewAtIndex(int,int)") >= 0) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, r), Q_ARG(int, 4));
        // The delegate of a row out of sight may not exist until the view has handled the scroll,
        // so settling comes before the second search.
        settle();
        found = shown_row(view, view, r);
    }
    return found;
}

}  // namespace ravi
