#pragma once

#include "RoadFixture.h"
#include "scene/Layer.h"
#include "scene/Node.h"
#include "scene/Scene.h"

// The game launched on the generated pack; a test opens an activity screen straight after
// the launch and drives it frame by frame through the runtime.
class FrameFixture : public RoadFixture {
  protected:
    void SetUp() override {
        RoadFixture::SetUp();
        std::filesystem::create_directories(overrideFolder());
    }

    // Files put here are found before the pack's own.
    std::filesystem::path overrideFolder() const { return folder_ / "override"; }

    void launch(int width = 768, int height = 1024) {
        start({overrideFolder().string(), VANTRELLE_ASSET_DIR}, width, height);
        frames(1);
    }

    // Replaces the running scene at once (no transition) and runs the hand-over frame.
    template <typename Screen> Screen* open() {
        eng::Director::instance().replaceScene(Screen::scene());
        frames(1);
        return runningScreen<Screen>();
    }

    template <typename Screen> static Screen* runningScreen() {
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene || scene->childCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<Screen*>(scene->children().front());
    }

  public:
    // The window point at the middle of a node's picture.
    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Size size = node.contentSize();
        return node.toWorldSpace({size.width / 2, size.height / 2});
    }

    // Frames until the transition that is running has ended (at most `limit`); the count.
    static int framesUntilNoTransition(int limit) {
        for (int i = 1; i <= limit; ++i) {
            GameRuntime::frame();
            if (dump()["transition"].is_null()) {
                return i;
            }
        }
        return -1;
    }

    // Frames until `name` runs on its own, any transition to it over (at most `limit`); the
    // count, or -1.
    static int framesUntilShown(const std::string& name, int limit) {
        for (int i = 1; i <= limit; ++i) {
            GameRuntime::frame();
            const json d = dump();
            if (d["transition"].is_null() && d["screen"] == name) {
                return i;
            }
        }
        return -1;
    }

    // The buttons of the settings panel in a dumped scene that a finger could find: visible
    // and inside the window.
    static std::vector<json> reachablePanelButtons(const json& scene) {
        std::vector<json> found;
        std::function<void(const json&, bool)> walk = [&](const json& n, bool inPanel) {
            inPanel = inPanel || n["class"] == "SettingPanel";
            if (inPanel && n["type"] == "MenuItem" && n["visible"] == true) {
                const json& box = n["box"];
                const float x = box[0], y = box[1], w = box[2], h = box[3];
                if (w > 0 && h > 0 && x < 768 && y < 1024 && x + w > 0 && y + h > 0) {
                    found.push_back(n);
                }
            }
            for (const json& child : n["children"]) {
                walk(child, inPanel);
            }
        };
        walk(scene, false);
        return found;
    }
};
