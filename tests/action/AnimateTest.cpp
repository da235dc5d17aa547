#include "ActionTestFixture.h"

#include "platform/Log.h"
#include "scene/Sprite.h"

#include <string>
#include <vector>

namespace eng::test {
namespace {

// The pictures need not exist: a sprite remembers the name it was asked to show.
class AnimateTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        setLogSink(&quiet_);
        sprite_ = Sprite::create();
        scene_->addChild(sprite_.get());
    }
    void TearDown() override {
        sprite_ = nullptr;
        ActionTest::TearDown();
        setLogSink(nullptr);
    }

    std::string shown() const { return sprite_->fileName(); }

    RecordingLogSink quiet_;
    Ptr<Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameOnTimeAndLeavesTheLastOne) {
    // The blink of the hair salon's eyes: three pictures at 0.15 s each, once.
    sprite_->runAction(act::animate({"eye2.png", "eye1.png", "eye2b.png"}, 0.15f));
    frames(1);
    EXPECT_EQ(shown(), "eye2.png");
    frames(8);
    EXPECT_EQ(shown(), "eye1.png");
    frames(8);
    EXPECT_EQ(shown(), "eye1.png");
    frames(1);
    EXPECT_EQ(shown(), "eye2b.png");
    frames(8);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0);
    EXPECT_EQ(shown(), "eye2b.png");
    frames(30);
    EXPECT_EQ(shown(), "eye2b.png");
}

TEST_F(AnimateTest, LoopingAnimationCyclesWithoutDrift) {
    sprite_->runAction(act::animate({"a.png", "b.png"}, 0.1f, true));
    std::vector<std::string> seen;
    for (int i = 0; i < 599; ++i) {
        frames(1);
        if (seen.empty() || seen.back() != shown()) {
            seen.push_back(shown());
        }
    }
    // A picture change every 0.1 s; the 100th round ends exactly on frame 600.
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen.front(), "a.png");
    EXPECT_EQ(seen.back(), "b.png");
    frames(1);
    EXPECT_EQ(shown(), "a.png");
    EXPECT_EQ(sprite_->numberOfRunningActions(), 1);
}

TEST_F(AnimateTest, InASequenceTheNextPartSeesTheLastFrame) {
    std::string atEnd;
    sprite_->runAction(act::sequence(
        {act::animate({"one.png", "two.png"}, 0.05f), act::call([&] { atEnd = shown(); })}));
    frames(6);
    EXPECT_EQ(atEnd, "two.png");
}

TEST_F(AnimateTest, EmptyAnimationOrPlainNodeOnlyTakesItsTime) {
    // A strand with no pictures for its style still gets its forever animation.
    sprite_->runAction(act::animate({}, 0.1f, true));
    frames(5);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 1);
    EXPECT_EQ(shown(), "");

    auto node = addNode();
    node->runAction(act::animate({"x.png"}, 0.25f));
    frames(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

} // namespace
} // namespace eng::test
