/*
 * Checks that formatted log calls reach the installed sink as one whole line each, in call order,
 * including a 5000-character line and an empty one.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, LinesGoToTheInstalledSinkInOrder) {
    eng::RecordingLogSink sink;
    eng::setLogSink(&sink);
    eng::log("ccp(POSX*%3.0f, POSY*%3.0f)", 12.0, 345.6);
    eng::logTagged("GoogleAnalytics", "TAG NO : %d", 7);
    const std::string longText(5000, 'x');
    eng::log("%s", longText.c_str());
    eng::log("%s", "");
    eng::setLogSink(nullptr);
    eng::log("to stderr, not recorded");
    // Five calls were made, but the last came after the sink was removed, so four lines remain.
    ASSERT_EQ(sink.lines().size(), 4u);
    EXPECT_EQ(sink.lines()[0], "ccp(POSX* 12, POSY*346)");
    EXPECT_EQ(sink.lines()[1], "GoogleAnalytics: TAG NO : 7");
    EXPECT_EQ(sink.lines()[2], longText);
    EXPECT_EQ(sink.lines()[3], "");
}

} // namespace
