// One application object for every test here; offscreen unless told otherwise.
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include "ui/look.h"

Q_IMPORT_QML_PLUGIN(RaviPlugin)

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ravi"));
    app.setApplicationName(QStringLiteral("ravi-reliability-tests"));
    ravi::prepare_look(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
