#pragma once
// What every view test opens with: the real views on the headless platform,
// started, with each screen it passes through saved under shots/.
#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>

#include <gtest/gtest.h>

#include "ui/headless_view.h"

namespace ravi::test {

struct view_fixture : ::testing::Test {
    headless_view v;
    game_ctrl& g = v.g;

    void SetUp() override {
        QDir().mkpath(QStringLiteral(RAVI_SHOTS_DIR));
        ASSERT_TRUE(v.start()) << v.error().toStdString();
    }
    void shot(const char* name) {
        EXPECT_TRUE(v.shot(QStringLiteral(RAVI_SHOTS_DIR "/%1.png").arg(QLatin1String(name)))) << name;
    }
    // The item showing control `ctl`; it must be there and visible.
    QQuickItem* shown_item(const char* ctl) {
        QCoreApplication::processEvents();
        QQuickItem* it = v.item_for(QLatin1String(ctl));
        EXPECT_NE(it, nullptr) << ctl;
        if (it) {
            EXPECT_TRUE(it->isVisible()) << ctl;
        }
        return it;
    }
};

}  // namespace ravi::test
