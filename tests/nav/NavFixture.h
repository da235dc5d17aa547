#pragma once

#include "RoadFixture.h"

#include <optional>

// The game launched on the generated asset pack, from its splash screen on.
class NavFixture : public RoadFixture {
  protected:
    void SetUp() override {
        RoadFixture::SetUp();
        beforeStart();
        start(searchPaths());
    }

    // For fixtures that need more than the logic (a GL context) before the launch.
    virtual void beforeStart() {}
    virtual std::vector<std::string> searchPaths() const { return {VANTRELLE_ASSET_DIR}; }

  public:
    static std::vector<json> nodesShowing(const std::string& texture) {
        return nodes([&](const json& n) { return n["texture"] == texture; });
    }
    static std::optional<json> nodeShowing(const std::string& texture) {
        const auto found = nodesShowing(texture);
        return found.empty() ? std::nullopt : std::optional<json>(found.front());
    }
    // The centre of a node's box in window points.
    static eng::Vec2 centreOf(const std::string& texture) {
        const auto node = nodeShowing(texture);
        EXPECT_TRUE(node.has_value()) << texture << " is not on screen";
        if (!node) {
            return {};
        }
        const json& box = (*node)["box"];
        return {box[0].get<float>() + box[2].get<float>() / 2,
                box[1].get<float>() + box[3].get<float>() / 2};
    }
    static void tapNode(const std::string& texture) { tap(centreOf(texture)); }

    // Frames until the running screen is `name` (at most `limit`); the count, or -1.
    static int framesUntilScreen(const std::string& name, int limit) {
        for (int i = 1; i <= limit; ++i) {
            GameRuntime::frame();
            if (screen() == name) {
                return i;
            }
        }
        return -1;
    }

    // From launch to a title screen that takes touches.
    void openTitle() {
        tapNode("play_portrait.png");
        ASSERT_EQ(screen(), "Main_Screen");
        wait(2.0);
    }
    // From launch to a level selection that takes touches.
    void openLevelSelection() {
        openTitle();
        tapNode("MS_1_0.png");
        ASSERT_GT(framesUntilScreen("Level_Selection", 240), 0);
        while (!dump()["transition"].is_null()) {
            frames(1);
        }
        wait(2.0);
    }
};
