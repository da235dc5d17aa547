#pragma once

#include "anim/Curve.h"
#include "core/Color.h"

#include <string>
#include <vector>

namespace eng {

class SkeletonPose;

// Keys of one bone property, or of one slot's picture or colour, over time.
struct BoneTimeline {
    enum class Property { Rotate, Translate, Scale };
    struct Key {
        float time = 0;
        float x = 0; // angle for rotations
        float y = 0;
        Curve curve; // towards the next key
    };
    int bone = 0;
    Property property = Property::Rotate;
    std::vector<Key> keys; // by time
};

struct SlotAttachmentTimeline {
    struct Key {
        float time = 0;
        std::string attachment; // empty: nothing shown
    };
    int slot = 0;
    std::vector<Key> keys;
};

struct SlotColorTimeline {
    struct Key {
        float time = 0;
        Color4F color;
        Curve curve;
    };
    int slot = 0;
    std::vector<Key> keys;
};

// A named animation: its timelines, applied over the setup pose.
class Animation {
  public:
    std::string name;
    float duration = 0; // the time of the last key
    std::vector<BoneTimeline> bones;
    std::vector<SlotAttachmentTimeline> attachments;
    std::vector<SlotColorTimeline> colors;

    // Poses `pose` (already in its setup pose) at `time`; looping wraps the time into the
    // animation's duration. Before a timeline's first key the setup value stays.
    void apply(SkeletonPose& pose, float time, bool loop) const;
};

} // namespace eng
