/*
 * Poses a skeleton at a given time. Animation::apply() wraps the time if looping, then runs the
 * bone, attachment and colour timelines in turn; each finds the key in force, blends towards the
 * next one where its kind allows, and writes the result into the pose. Results are computed from
 * the setup data and the keys, not from the previous frame, so times may be applied in any order.
 */
#include "anim/Animation.h"

#include "anim/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Index of the last key at or before `time`; -1 before the first key.
template <typename K> int keyAt(const std::vector<K>& keys, float time) {
    // Needs keys sorted by time. Of several keys at the same time the last wins: for times 0, 1,
    // 1, 2 and time 1 the result is index 2.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const K& k) { return t < k.time; });
    return int(after - keys.begin()) - 1;
}

// Share of the way from key i to key i + 1 at `time`, eased by key i's curve.
template <typename K> float eased(const std::vector<K>& keys, int i, float time) {
    const K& a = keys[std::size_t(i)];
    const K& b = keys[std::size_t(i) + 1];
    const float span = b.time - a.time;
    // Key i + 1 must exist, which callers check first. The span test keeps the division from
    // dividing by zero.
    return a.curve.apply(span > 0 ? (time - a.time) / span : 1.0f);
}

// The shorter way round between two angles in degrees.
float angleStep(float from, float to) {
    // From 170 to -170 the difference -340 becomes 20, so the bone turns across the 180 mark and
    // not back through 0.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    return d;
}

void applyBone(const BoneTimeline& t, SkeletonPose& pose, float time) {
    const int i = keyAt(t.keys, time);
    if (i < 0) {
        return;
    }
    const auto& k = t.keys[std::size_t(i)];
    float x = k.x, y = k.y;
    // Past the last key there is nothing to blend with, so its value holds.
    if (std::size_t(i) + 1 < t.keys.size()) {
        const auto& next = t.keys[std::size_t(i) + 1];
        const float p = eased(t.keys, i, time);
        x +=
            (t.property == BoneTimeline::Property::Rotate ? angleStep(k.x, next.x) : next.x - k.x) *
            p;
        y += (next.y - k.y) * p;
    }
    // Keys are relative to the setup pose: rotation and position are added to it, scale multiplies
    // it, so a scale key of 1 means unchanged.
    const BoneData& setup = pose.data().bones[std::size_t(t.bone)];
    SkeletonPose::Bone& bone = pose.bones()[std::size_t(t.bone)];
    switch (t.property) {
    case BoneTimeline::Property::Rotate:
        bone.rotation = setup.rotation + x;
        break;
    case BoneTimeline::Property::Translate:
        bone.x = setup.x + x;
        bone.y = setup.y + y;
        break;
    case BoneTimeline::Property::Scale:
        bone.scaleX = setup.scaleX * x;
        bone.scaleY = setup.scaleY * y;
        break;
    }
}

void applyAttachment(const SlotAttachmentTimeline& t, SkeletonPose& pose, float time) {
    const int i = keyAt(t.keys, time);
    if (i >= 0) {
        // Names cannot be blended, so the picture switches at the key's time.
        pose.slots()[std::size_t(t.slot)].attachment = t.keys[std::size_t(i)].attachment;
    }
}

void applyColor(const SlotColorTimeline& t, SkeletonPose& pose, float time) {
    const int i = keyAt(t.keys, time);
    if (i < 0) {
        return;
    }
    Color4F c = t.keys[std::size_t(i)].color;
    if (std::size_t(i) + 1 < t.keys.size()) {
        const Color4F& n = t.keys[std::size_t(i) + 1].color;
        const float p = eased(t.keys, i, time);
        c = {c.r + (n.r - c.r) * p, c.g + (n.g - c.g) * p, c.b + (n.b - c.b) * p,
             c.a + (n.a - c.a) * p};
    }
    pose.slots()[std::size_t(t.slot)].color = c;
}

} // namespace

void Animation::apply(SkeletonPose& pose, float time, bool loop) const {
    if (loop && duration > 0) {
        // A time equal to the duration wraps to 0, so a loop shows its first frame there, not its
        // last.
        time = std::fmod(time, duration);
    }
    for (const BoneTimeline& t : bones) {
        applyBone(t, pose, time);
    }
    for (const SlotAttachmentTimeline& t : attachments) {
        applyAttachment(t, pose, time);
    }
    for (const SlotColorTimeline& t : colors) {
        applyColor(t, pose, time);
    }
}

} // namespace eng
