/*
 * Plays a skeleton animation and draws each slot's attached picture as a quad. setAnimation picks
 * the animation and poses the skeleton; update advances the time and poses it again; draw only
 * reads the resulting pose. The animation pointer comes from the shared data, which data_ keeps
 * alive for as long as the node exists.
 */
#include "scene/SkeletonNode.h"

#include "platform/Log.h"
#include "render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

std::uint8_t toByte(float unit) {
    return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Ptr<SkeletonNode> SkeletonNode::create(const std::string& fileName, Ptr<SkeletonData> data) {
    Ptr<SkeletonNode> node(new SkeletonNode(fileName, std::move(data)));
    node->scheduleUpdate();
    return node;
}

SkeletonNode::SkeletonNode(std::string fileName, Ptr<SkeletonData> data)
    : fileName_(std::move(fileName)), data_(std::move(data)) {
    // pose_ exists exactly when data_ does, so the other methods test just one of them before
    // using both.
    if (data_) {
        pose_ = std::make_unique<SkeletonPose>(data_);
    }
}

bool SkeletonNode::setAnimation(const std::string& name, bool loop) {
    if (!data_) {
        return false;
    }
    const Animation* animation = data_->findAnimation(name);
    // Failure returns before any member changes, so an animation already playing goes on.
    if (!animation) {
        log("%s: animation not found: %s", fileName_.c_str(), name.c_str());
        return false;
    }
    animation_ = animation;
    animationName_ = name;
    loop_ = loop;
    time_ = 0;
    // Poses at once, so a draw before the next update already shows the first frame.
    applyPose(0);
    return true;
}

Affine SkeletonNode::boneTransform(const std::string& bone) const {
    const int i = data_ ? data_->findBone(bone) : -1;
    return i < 0 ? Affine::identity() : pose_->bones()[std::size_t(i)].world;
}

void SkeletonNode::update(float dt) {
    // The negated test also rejects NaN. An infinite step would turn time_ into NaN through fmod.
    if (!animation_ || !(dt > 0) || !std::isfinite(dt)) {
        return;
    }
    time_ += dt;
    if (loop_ && animation_->duration > 0) {
        // Kept within one cycle so a long run loses no float precision.
        time_ = std::fmod(time_, animation_->duration);
    }
    applyPose(time_);
}

void SkeletonNode::applyPose(float time) {
    // Starting from the setup pose keeps values of the previous frame or animation from lingering
    // where this one sets nothing. World transforms come last because they depend on the finished
    // local ones.
    pose_->setToSetupPose();
    animation_->apply(*pose_, time, loop_);
    pose_->updateWorldTransforms();
}

void SkeletonNode::draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
                        Color3 color) const {
    if (!pose_) {
        return;
    }
    const auto& slots = data_->slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const RegionAttachment* att = pose_->attachment(int(i));
        if (!att || !att->texture) {
            continue;
        }
        // Corners go from bone space to node space, then to world space.
        const Affine bone = toWorld * pose_->bones()[std::size_t(slots[i].bone)].world;
        const Color4F& slot = pose_->slots()[i].color;
        QuadVertices q;
        for (int c = 0; c < 4; ++c) {
            q.position[c] = bone.apply(att->corners[c]);
            q.uv[c] = att->region->uv[c];
        }
        // Node, slot and attachment colours multiply: 255 with 0.5 and 0.5 gives 0.25, stored as
        // 64.
        q.color = {toByte(float(color.r) / 255.0f * slot.r * att->color.r),
                   toByte(float(color.g) / 255.0f * slot.g * att->color.g),
                   toByte(float(color.b) / 255.0f * slot.b * att->color.b),
                   toByte(float(opacity) / 255.0f * slot.a * att->color.a)};
        queue.addQuad(att->texture, q, slots[i].blend);
    }
}

} // namespace eng
