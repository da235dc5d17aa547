/*
 * Sets up what the action tests share: a running scene, a way to advance time by a fixed number of
 * Director ticks, and a node that reports its own destruction through a flag.
 */
#pragma once

#include "action/Actions.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <gtest/gtest.h>

namespace eng::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A running scene on a fresh Director, driven in fixed 1/60 s frames.
class ActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        // The Director lets go first, while scene_ may still hold the scene.
        Director::instance().reset();
        scene_ = nullptr;
    }

    Ptr<Node> addNode(Node* parent = nullptr) {
        // The caller's Ptr is a second reference beside the parent's, so the node outlives its
        // removal.
        Ptr<Node> node = Node::create();
        (parent ? parent : scene_.get())->addChild(node.get());
        return node;
    }
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            Director::instance().tick(dt);
        }
    }

    Ptr<Scene> scene_;
};

// Tells when it is destroyed.
class ProbeNode : public Node {
  public:
    // The flag is written from the destructor, so it must outlive the node.
    explicit ProbeNode(bool* destroyed) : destroyed_(destroyed) {}
    ~ProbeNode() override { *destroyed_ = true; }

  private:
    bool* destroyed_;
};

} // namespace eng::test
