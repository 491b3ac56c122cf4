/*
 * Draws one small symbol, picked by name, as lines and filled shapes scaled to the item's width
 * and height. The setters drop an equal value; otherwise they store it, schedule a repaint and
 * emit the change signal. The repaint later runs paint(), which reads the stored fields afresh and
 * tries the name against a chain of cases. A name that matches none leaves the item blank.
 */
#include "ui/glyph_item.h"

#include <algorithm>
#include <initializer_list>

#include <QPainter>
#include <QPainterPath>

namespace ravi {

glyph_item::glyph_item(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Decoration only: the control that holds it says what it is.
    setAcceptedMouseButtons(Qt::NoButton);
}

void glyph_item::set_kind(const QString& k) {
    if (k == kind_) return;
    kind_ = k;
    update();
    emit kindChanged();
}

void glyph_item::set_color(const QColor& c) {
    if (c == color_) return;
    color_ = c;
    update();
    emit colorChanged();
}

void glyph_item::set_stroke(qreal s) {
    if (qFuzzyCompare(s, stroke_)) return;
    stroke_ = s;
    update();
    emit strokeChanged();
}

void glyph_item::paint(QPainter* p) {
    const qreal w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    p->setRenderHint(QPainter::Antialiasing);
    // A negative stroke takes 11% of the width but at least 2: a 40 pixel item gets 4.4, a 16
    // pixel one gets 2 rather than 1.76. A stroke of exactly 0 is kept, and QPainter draws that
    // one pixel wide.
    QPen pen(color_, stroke_ >= 0 ? stroke_ : std::max<qreal>(2, w * 0.11));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);

    // Points as fractions of the size, x and y in turn.
    const auto line = [&](std::initializer_list<qreal> pts) {
        QPainterPath path;
        auto it = pts.begin();
        path.moveTo(it[0] * w, it[1] * h);
        // Needs at least one pair; a last number without a partner is skipped. On a 100 by 100
        // item the "up" list starts at (20, 65) and goes on to (50, 35) and (80, 65).
        for (it += 2; it + 1 < pts.end(); it += 2) path.lineTo(it[0] * w, it[1] * h);
        p->drawPath(path);
    };
    const auto fill = [&](const QPainterPath& path) {
        // Saved and restored so that the outline pen is back for a stroke that follows a filled
        // shape, such as the slash of eyeoff.
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(color_);
        p->drawPath(path);
        p->restore();
    };

    const QString& k = kind_;
    if (k == u"up") {
        line({0.2, 0.65, 0.5, 0.35, 0.8, 0.65});
    } else if (k == u"down") {
        line({0.2, 0.35, 0.5, 0.65, 0.8, 0.35});
    } else if (k == u"close") {
        line({0.25, 0.25, 0.75, 0.75});
        line({0.75, 0.25, 0.25, 0.75});
    } else if (k == u"check") {
        line({0.2, 0.52, 0.42, 0.74, 0.8, 0.3});
    } else if (k == u"plus") {
        line({0.5, 0.2, 0.5, 0.8});
        line({0.2, 0.5, 0.8, 0.5});
    } else if (k == u"next") {
        line({0.62, 0.22, 0.34, 0.5, 0.62, 0.78});  // points left: onward in RTL
    } else if (k == u"back") {
        // erase key: a tag pointing left with a cross
        line({0.08, 0.5, 0.32, 0.22, 0.9, 0.22, 0.9, 0.78, 0.32, 0.78, 0.08, 0.5});
        line({0.46, 0.36, 0.72, 0.64});
        line({0.72, 0.36, 0.46, 0.64});
    } else if (k == u"eye" || k == u"eyeoff") {
        QPainterPath lid;
        lid.moveTo(0.08 * w, 0.5 * h);
        // A quadratic curve gets only halfway to its control point: the upper lid peaks at 0.275
        // of the height, not at 0.05.
        lid.quadTo(0.5 * w, 0.05 * h, 0.92 * w, 0.5 * h);
        lid.quadTo(0.5 * w, 0.95 * h, 0.08 * w, 0.5 * h);
        p->drawPath(lid);
        QPainterPath pupil;
        // Both radii come from the width, so the pupil stays round in an item that is not square.
        pupil.addEllipse(QPointF(0.5 * w, 0.5 * h), 0.13 * w, 0.13 * w);
        fill(pupil);
        if (k == u"eyeoff") line({0.18, 0.15, 0.82, 0.85});
    } else if (k == u"home") {
        line({0.15, 0.5, 0.5, 0.18, 0.85, 0.5});
        line({0.26, 0.42, 0.26, 0.82, 0.74, 0.82, 0.74, 0.42});
    } else if (k == u"play") {
        QPainterPath tri;
        tri.moveTo(0.7 * w, 0.2 * h);
        tri.lineTo(0.28 * w, 0.5 * h);
        tri.lineTo(0.7 * w, 0.8 * h);
        tri.closeSubpath();
        fill(tri);
    } else if (k == u"list") {
        line({0.25, 0.28, 0.8, 0.28});
        line({0.25, 0.5, 0.8, 0.5});
        line({0.25, 0.72, 0.8, 0.72});
    } else if (k == u"trash") {
        line({0.18, 0.26, 0.82, 0.26});
        line({0.4, 0.26, 0.42, 0.14, 0.58, 0.14, 0.6, 0.26});
        line({0.26, 0.26, 0.32, 0.86, 0.68, 0.86, 0.74, 0.26});
    } else if (k == u"save") {
        line({0.5, 0.15, 0.5, 0.62});
        line({0.3, 0.44, 0.5, 0.64, 0.7, 0.44});
        line({0.18, 0.7, 0.18, 0.85, 0.82, 0.85, 0.82, 0.7});
    } else if (k == u"load") {
        line({0.5, 0.64, 0.5, 0.17});
        line({0.3, 0.36, 0.5, 0.16, 0.7, 0.36});
        line({0.18, 0.7, 0.18, 0.85, 0.82, 0.85, 0.82, 0.7});
    } else if (k == u"heart") {
        QPainterPath heart;
        heart.moveTo(0.5 * w, 0.84 * h);
        // The two curves mirror each other about the middle, 0.05 with 0.95 and 0.12 with 0.88, so
        // a change to one needs the same in the other.
        heart.cubicTo(0.05 * w, 0.55 * h, 0.12 * w, 0.12 * h, 0.5 * w, 0.32 * h);
        heart.cubicTo(0.88 * w, 0.12 * h, 0.95 * w, 0.55 * h, 0.5 * w, 0.84 * h);
        fill(heart);
    }
}

}  // namespace ravi
