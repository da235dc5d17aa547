/*
 * Checks which message box a caller gets: the process-wide recording one by default, or the one a
 * host installs until it is removed.
 */
#include "platform/MessageBox.h"
#include "platform/RecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, GameReachesTheServiceTheHostInstalled) {
    auto& fallback = eng::RecordingMessageBox::instance();
    fallback.clear();
    eng::MessageBox::current().show("AdColony ad Available", "AdColony ad Available");
    ASSERT_EQ(fallback.shown().size(), 1u);
    EXPECT_EQ(fallback.shown()[0].title, "AdColony ad Available");

    eng::RecordingMessageBox host;
    eng::MessageBox::setCurrent(&host);
    eng::MessageBox::current().show("t", "AdColony Video Compelte");
    // Passing null brings the default back, and must happen before the local host goes out of
    // scope.
    eng::MessageBox::setCurrent(nullptr);
    ASSERT_EQ(host.shown().size(), 1u);
    EXPECT_EQ(host.shown()[0].message, "AdColony Video Compelte");
    EXPECT_EQ(fallback.shown().size(), 1u);
    EXPECT_EQ(&eng::MessageBox::current(), &fallback);
}

} // namespace
