#pragma once
// The content's pictures for QML, as `image://ravi/ID`: the SVG
// qrc:/content/pictures/ID.svg drawn at the size asked for. Drawing them
// here rather than through the image plugins spares the first picture of
// every start the scan of all image format plugins. Safe to call from the
// image reader thread (asynchronous pictures).

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace ravi {

class picture_provider : public QQuickImageProvider {
public:
    static constexpr const char* name = "ravi";

    picture_provider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

    // The file behind a picture id.
    static QString file_of(const QString& id);
};

}  // namespace ravi
