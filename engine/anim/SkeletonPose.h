#pragma once

#include "anim/SkeletonData.h"
#include "core/Color.h"
#include "core/Math.h"

#include <string>
#include <vector>

namespace eng {

// The changing state of one skeleton: each bone's local values and world transform (in the
// skeleton's space, y up) and each slot's picture and colour.
class SkeletonPose {
  public:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Affine world;
    };
    struct Slot {
        std::string attachment;
        Color4F color;
    };

    explicit SkeletonPose(Ptr<SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void setToSetupPose();
    // Parents first, as the bones are ordered.
    void updateWorldTransforms();
    // The attachment a slot shows now; null when it shows none.
    const RegionAttachment* attachment(int slot) const;

  private:
    Ptr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

} // namespace eng
