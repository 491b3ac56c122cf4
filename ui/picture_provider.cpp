#include "ui/picture_provider.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/qt_log.h"

namespace ravi {

QString picture_provider::file_of(const QString& id) {
    return QStringLiteral(":/content/pictures/") + id + QStringLiteral(".svg");
}

QImage picture_provider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    QSvgRenderer svg(file_of(id));
    if (!svg.isValid()) {
        qCWarning(ravi_log) << "no picture" << id;
        return {};
    }
    const QSizeF drawn = svg.defaultSize();
    QSize out = drawn.toSize();
    if (requested.width() > 0 || requested.height() > 0) {
        // The whole box covered, the picture's own proportions kept: the
        // item then crops or fits it without scaling it up.
        const double sx = requested.width() > 0 ? requested.width() / drawn.width() : 0;
        const double sy = requested.height() > 0 ? requested.height() / drawn.height() : 0;
        const double s = std::max(sx, sy);
        out = QSize(std::max(1, static_cast<int>(std::lround(drawn.width() * s))),
                    std::max(1, static_cast<int>(std::lround(drawn.height() * s))));
    }
    QImage img(out, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // Painted through a second image over the same pixels: a painter
        // leaves its engine on the image it painted, and the scene graph's
        // copy of a picture would then never be freed.
        QImage canvas(img.bits(), img.width(), img.height(), img.bytesPerLine(), img.format());
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(out)));
    }
    if (size) *size = out;
    return img;
}

}  // namespace ravi
