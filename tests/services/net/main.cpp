// The HTTP client and the services' protocols over real HTTP and TLS, against
// local servers; one Qt application object for all of them.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ravi"));
    app.setApplicationName(QStringLiteral("ravi-net-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
