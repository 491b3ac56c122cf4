#include "ui/look.h"

#include <future>
#include <thread>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <dlfcn.h>
#endif

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>

#include "platform/qt/qt_log.h"
#include "ui/picture_provider.h"

namespace ravi {

namespace {
bool font_loaded = false;
// The font's family once registered, empty when it could not be.
QString registered_family;
std::thread font_worker;
// The system's font configuration, being read since start_font_config().
std::shared_future<void> font_config;

void register_font() {
    for (const char* file : {":/content/fonts/Vazirmatn-Regular.ttf", ":/content/fonts/Vazirmatn-Bold.ttf"}) {
        // Read in place from the program's resources (stored uncompressed),
        // which outlive every use of the font, rather than copied to the heap.
        const QResource res{QString::fromLatin1(file)};
        const QByteArray data = res.isValid() && res.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(res.data()), res.size())
                                    : QByteArray();
        const int id = data.isEmpty() ? QFontDatabase::addApplicationFont(QLatin1String(file))
                                      : QFontDatabase::addApplicationFontFromData(data);
        if (id >= 0 && registered_family.isEmpty()) registered_family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    // Registering empties the font database; filled again here, it is not
    // filled on the main thread by the first text laid out.
    (void)QFontDatabase::families();
}
}  // namespace

void start_font_config() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (font_config.valid()) return;
    // fontconfig is loaded with Qt GUI; Qt's font database starts by reading
    // its configuration (some fifty XML files) unless that is done already.
    using init_fn = int (*)();
    const auto init = reinterpret_cast<init_fn>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return;
    std::packaged_task<void()> task([init] { init(); });
    font_config = task.get_future().share();
    std::thread(std::move(task)).detach();
#endif
}

void start_look() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Registering the font reads the system's font configuration first: a
    // few milliseconds the main thread spends meanwhile on everything else.
    // The font database may be used from any thread.
    if (!font_worker.joinable()) font_worker = std::thread([config = font_config] {
        if (config.valid()) config.wait();
        register_font();
    });
}

QString finish_look(QGuiApplication& app) {
    if (font_worker.joinable()) font_worker.join();
    font_loaded = !registered_family.isEmpty();
    if (font_loaded) {
        QFont f(registered_family);
        f.setPointSizeF(app.font().pointSizeF());
        QGuiApplication::setFont(f);
    } else {
        qCWarning(ravi_log) << "Vazirmatn is not embedded; using" << app.font().family();
    }
    return QGuiApplication::font().family();
}

QString prepare_look(QGuiApplication& app) {
    start_look();
    return finish_look(app);
}

bool vazirmatn_loaded() { return font_loaded; }

QUrl main_view_url() { return QUrl(QStringLiteral("qrc:/Ravi/Main.qml")); }

}  // namespace ravi

namespace ravi {

void prepare_engine(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QLatin1String(picture_provider::name), new picture_provider);
}

}  // namespace ravi
