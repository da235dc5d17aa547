#pragma once

#include "anim/SkeletonData.h"
#include "anim/SkeletonPose.h"
#include "scene/Node.h"

#include <memory>
#include <string>

namespace eng {

// Shows a skeleton and plays one of its animations. The parsed data is shared, never owned
// alone: the game's skeleton cache may hand the same data to many nodes. Without data
// (its files failed to load) the node draws nothing and ignores animation requests.
// The node's origin is the skeleton's origin; it has no content size.
class SkeletonNode : public Node {
  public:
    // `fileName` is the skeleton's JSON file, kept for the state dump even without data.
    static Ptr<SkeletonNode> create(const std::string& fileName, Ptr<SkeletonData> data);

    NodeType type() const override { return NodeType::Skeleton; }
    const std::string& fileName() const { return fileName_; }
    SkeletonData* data() const { return data_.get(); }

    // Plays the named animation from its start. An unknown name logs a line and leaves the
    // setup pose; returns whether it plays.
    bool setAnimation(const std::string& name, bool loop);
    // Empty when none plays.
    const std::string& animationName() const { return animationName_; }
    float animationTime() const { return time_; }

    // The pose now (null without data): bone transforms in the node's space.
    const SkeletonPose* pose() const { return pose_.get(); }
    // A bone's transform in the node's space; identity for an unknown bone.
    Affine boneTransform(const std::string& bone) const;

    void update(float dt) override;
    void draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
              Color3 color) const override;

  private:
    SkeletonNode(std::string fileName, Ptr<SkeletonData> data);
    void applyPose(float time);

    std::string fileName_;
    Ptr<SkeletonData> data_;
    std::unique_ptr<SkeletonPose> pose_;
    const Animation* animation_ = nullptr;
    std::string animationName_;
    bool loop_ = false;
    float time_ = 0;
};

} // namespace eng
