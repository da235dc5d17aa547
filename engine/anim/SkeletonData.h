#pragma once

#include "anim/Animation.h"
#include "anim/Atlas.h"
#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Setup pose of a bone; lengths and positions already multiplied by the load scale.
// Rotations are in degrees counter-clockwise, as skeleton files write them.
struct BoneData {
    std::string name;
    int parent = -1; // always an earlier bone
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // shown in the setup pose; empty: none
    Color4F color;
    BlendFunc blend;
};

// A picture from the atlas on a bone. `corners` are its quad in the bone's space
// (bottom-left, bottom-right, top-left, top-right), the region's blank border accounted for.
struct RegionAttachment {
    std::string name;
    const AtlasRegion* region = nullptr; // owned by the skeleton's atlas
    Texture* texture = nullptr;          // the region's page; null when it is missing
    Color4F color;
    Vec2 corners[4];
};

// A skin maps (slot, attachment name) to its attachment.
using Skin = std::map<std::pair<int, std::string>, RegionAttachment>;

// Parsed skeleton: shared, read-only, by every node showing it (and kept by the game's
// skeleton cache). Keeps its atlas alive, since attachments point into it.
class SkeletonData : public Ref {
  public:
    std::string fileName;
    Ptr<Atlas> atlas;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // in draw order
    std::map<std::string, Skin> skins;
    std::vector<Animation> animations;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    // The attachment in the "default" skin; null when there is none.
    const RegionAttachment* attachment(int slot, const std::string& name) const;
};

} // namespace eng
