#pragma once

#include "input/Touch.h"
#include "scene/Node.h"

#include <vector>

namespace eng {

// A window-sized node that can take touches and the back key. Like a scene, its origin sits
// at its position and it scales and rotates about its anchor point (default the centre).
// Both inputs start off; they reach the layer only while it is in the running scene.
class Layer : public Node {
  public:
    static Ptr<Layer> create();

    NodeType type() const override { return NodeType::Layer; }

    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBackKeyEnabled(bool on) { backKeyEnabled_ = on; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // The set holds the one touch that changed (multi-touch is never on).
    virtual void onTouchesBegan(const std::vector<Touch>& touches);
    virtual void onTouchesMoved(const std::vector<Touch>& touches);
    virtual void onTouchesEnded(const std::vector<Touch>& touches);
    virtual void onTouchesCancelled(const std::vector<Touch>& touches);
    virtual void onBackKey();

  protected:
    Layer();

  private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

} // namespace eng
