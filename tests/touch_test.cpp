// A finger on a touch screen places a labelling piece exactly as the mouse
// does: a real window on a virtual display, touch events synthesized.
#include "support/helpers.h"
#include "support/real_run.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(Touch, AFingerDragsAPieceOntoItsTarget) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    AppFolder folder;
    QString said = runOnDisplay(qEnvironmentVariable("TOUCH_PROBE"), {folder.path()});
    EXPECT_TRUE(said.contains("after wrong: score=0 press=1")) << said.toStdString();
    EXPECT_TRUE(said.contains("after right: score=5 press=0 target=0 auto=0 other=0"))
        << said.toStdString();
}

} // namespace
