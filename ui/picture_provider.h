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

    // Starts drawing a picture on a worker thread, for a request still to
    // come of exactly that id and size (the first frame's): the request then
    // takes it, waiting for it if need be. drop_prepared() lets go of those
    // never asked for.
    static void prepare(const QString& id, const QSize& requested);
    static void drop_prepared();

    // The file behind a picture id.
    static QString file_of(const QString& id);

private:
    // The SVG drawn at the size asked for (null when there is no such picture).
    static QImage draw(const QString& id, const QSize& requested);
};

}  // namespace ravi
