#include "ui/look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

#include "platform/qt/qt_log.h"
#include "ui/picture_provider.h"

namespace ravi {

namespace {
bool font_loaded = false;
}

QString prepare_look(QGuiApplication& app) {
    // Other styles draw no button backgrounds on the offscreen platform.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QString family;
    for (const char* file : {":/content/fonts/Vazirmatn-Regular.ttf", ":/content/fonts/Vazirmatn-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
        if (id >= 0 && family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    font_loaded = !family.isEmpty();
    if (font_loaded) {
        QFont f(family);
        f.setPointSizeF(app.font().pointSizeF());
        QGuiApplication::setFont(f);
    } else {
        qCWarning(ravi_log) << "Vazirmatn is not embedded; using" << app.font().family();
    }
    return QGuiApplication::font().family();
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
