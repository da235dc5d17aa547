/*
 * Keeps the current state of a skeleton and turns local bone values into world matrices.
 * Construction sizes the bone and slot arrays from the skeleton data, then applies the setup pose.
 * Later edits to a bone reach its `world` only when updateWorldTransforms() runs again.
 */
#include "anim/SkeletonPose.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

SkeletonPose::SkeletonPose(Ptr<SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
}

void SkeletonPose::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, Affine::identity()};
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = {data_->slots[i].attachment, data_->slots[i].color};
    }
    updateWorldTransforms();
}

void SkeletonPose::updateWorldTransforms() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        // Counter-clockwise degrees, then the bone's scale along its own axes.
        const float r = b.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        const Affine local{cs * b.scaleX, sn * b.scaleX, -sn * b.scaleY, cs * b.scaleY, b.x, b.y};
        const int parent = data_->bones[i].parent;
        // A negative index marks a root. The parent's `world` must already be refreshed in this
        // pass, so parents need lower indices than their children.
        b.world = parent < 0 ? local : bones_[std::size_t(parent)].world * local;
    }
}

const RegionAttachment* SkeletonPose::attachment(int slot) const {
    const std::string& name = slots_[std::size_t(slot)].attachment;
    return name.empty() ? nullptr : data_->attachment(slot, name);
}

} // namespace eng
