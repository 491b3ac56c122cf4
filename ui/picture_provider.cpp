#include "ui/picture_provider.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include "platform/qt/qt_log.h"

namespace ravi {

QString picture_provider::file_of(const QString& id) {
    return QStringLiteral(":/content/pictures/") + id + QStringLiteral(".svg");
}

namespace {
bool is_opaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

// Pictures being drawn ahead (prepare()), by id and size asked for.
struct prepared_picture {
    QString id;
    QSize requested;
    std::shared_future<QImage> image;
};
std::mutex prepared_mutex;
std::vector<prepared_picture> prepared;
}  // namespace

void picture_provider::prepare(const QString& id, const QSize& requested) {
    const std::lock_guard<std::mutex> lock(prepared_mutex);
    // On a thread of Qt's own pool: the painter then fills its spans there
    // in place, rather than handing every long span out to more threads
    // made for it and waiting for them.
    auto task = std::make_shared<std::packaged_task<QImage()>>([id, requested] { return draw(id, requested); });
    prepared.push_back({id, requested, task->get_future().share()});
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

void picture_provider::drop_prepared() {
    std::vector<prepared_picture> left;
    {
        const std::lock_guard<std::mutex> lock(prepared_mutex);
        left.swap(prepared);
    }
    for (const auto& p : left) p.image.wait();
}

QImage picture_provider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    std::shared_future<QImage> ahead;
    {
        const std::lock_guard<std::mutex> lock(prepared_mutex);
        const auto it = std::find_if(prepared.begin(), prepared.end(),
                                     [&](const prepared_picture& p) { return p.id == id && p.requested == requested; });
        if (it != prepared.end()) {
            ahead = it->image;
            prepared.erase(it);
        }
    }
    const QImage img = ahead.valid() ? ahead.get() : draw(id, requested);
    if (size && !img.isNull()) *size = img.size();
    return img;
}

QImage picture_provider::draw(const QString& id, const QSize& requested) {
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
    // A picture with no see-through pixel (a background) is handed over as
    // opaque: the scene graph then copies it rather than blends it, and
    // draws nothing it covers.
    if (is_opaque(img)) img.reinterpretAsFormat(QImage::Format_RGB32);
    return img;
}

}  // namespace ravi
