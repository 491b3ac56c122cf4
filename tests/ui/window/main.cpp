// The views in a real window on an X display (tests/ui/window/with_display.sh
// starts a virtual one): real mouse and keyboard input through XTEST.
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include "ui/look.h"

Q_IMPORT_QML_PLUGIN(RaviPlugin)

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    // One thread draws and handles input: what a step sees is what was drawn.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ravi"));
    app.setApplicationName(QStringLiteral("ravi-window-tests"));
    ravi::prepare_look(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
