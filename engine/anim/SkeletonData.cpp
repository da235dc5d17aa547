/*
 * Looks up parts of a loaded skeleton by name with linear searches, giving an index or a pointer
 * into its containers. Such a pointer holds only while the container is left unchanged.
 */
#include "anim/SkeletonData.h"

#include <algorithm>

namespace eng {

namespace {

// With duplicate names the first one wins; -1 means not found.
template <typename T> int indexByName(const std::vector<T>& items, const std::string& name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& t) { return t.name == name; });
    return it == items.end() ? -1 : int(it - items.begin());
}

} // namespace

int SkeletonData::findBone(const std::string& name) const {
    return indexByName(bones, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexByName(slots, name);
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    const int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[std::size_t(i)];
}

const RegionAttachment* SkeletonData::attachment(int slot, const std::string& name) const {
    const auto skin = skins.find("default");
    if (skin == skins.end()) {
        return nullptr;
    }
    // Slot and name must both match; other skins are not tried.
    const auto it = skin->second.find({slot, name});
    return it == skin->second.end() ? nullptr : &it->second;
}

} // namespace eng
