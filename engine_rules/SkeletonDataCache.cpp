/*
 * Hands out parsed skeletons by atlas file name, so a later request in the same run gets the data
 * parsed for the first one. dataFor() prepares the slots if this run has not done so, looks the
 * atlas up, and on a miss parses the files and remembers the result. The data sits in memory while
 * its flags, slot numbers and counters sit in the settings store, so the two must stay in step.
 * clearBookkeeping() therefore has to run at launch, before the first dataFor(), or the last run's
 * counters would be applied to an empty slot array.
 */
#include "SkeletonDataCache.h"

#include "anim/Atlas.h"
#include "anim/SkeletonJson.h"
#include "io/SettingsStore.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

const std::string kFlagPrefix = "SpineDataFlag_";
const std::string kSlotPrefix = "SpineDataIndexNumber_";

void storeAndFlush(const std::string& key, int value) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt(key, value);
    store.flush();
}

// Pass a std::string, not a literal, to store text: a const char* converts to bool more readily
// than to std::string and would land here.
void storeAndFlush(const std::string& key, bool value) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(key, value);
    store.flush();
}

void storeAndFlush(const std::string& key, const std::string& value) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setString(key, value);
    store.flush();
}

} // namespace

SkeletonDataCache& SkeletonDataCache::instance() {
    static SkeletonDataCache cache;
    return cache;
}

// Walks the list of atlas names to switch off their flags, since the store is read by key and the
// names are not known otherwise. The slots in memory are left alone; the false flag written at the
// end makes the next dataFor() empty them.
void SkeletonDataCache::clearBookkeeping() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    int last = store.getInt("SpineResetData");
    // A run caches at most kSlots skeletons, so a larger count is a damaged store; the
    // names beyond it were never written.
    if (last > kFirstListKey + kSlots) {
        eng::log("SpineResetData %d is beyond the %d cache slots; clearing %d to %d", last, kSlots,
                 kFirstListKey, kFirstListKey + kSlots);
        last = kFirstListKey + kSlots;
    }
    for (int n = kFirstListKey; n <= last; ++n) {
        const std::string atlas = store.getString(std::to_string(n));
        eng::log("%s", atlas.c_str());
        storeAndFlush(kFlagPrefix + atlas, false);
    }
    storeAndFlush("SpineIndex", 1);
    storeAndFlush("IsAppOpenFirsTime_Spine", false);
    storeAndFlush("SpineResetData", kFirstListKey);
}

eng::SkeletonData* SkeletonDataCache::slot(int index) const {
    return index >= 1 && index <= kSlots ? slots_[index].get() : nullptr;
}

eng::Ptr<eng::SkeletonNode> SkeletonDataCache::createNode(const std::string& jsonFile,
                                                          const std::string& atlasFile,
                                                          float scale) {
    return eng::SkeletonNode::create(jsonFile, dataFor(jsonFile, atlasFile, scale));
}

// Only the atlas name is the key: jsonFile and scale count when the data is parsed, not on a hit.
// A failed parse is not remembered, so the next request reads the files again.
eng::Ptr<eng::SkeletonData> SkeletonDataCache::dataFor(const std::string& jsonFile,
                                                       const std::string& atlasFile, float scale) {
    if (!eng::SettingsStore::instance().getBool("IsAppOpenFirsTime_Spine")) {
        prepareSlots();
    }
    if (eng::Ptr<eng::SkeletonData> data = cached(atlasFile)) {
        return data;
    }
    eng::Ptr<eng::SkeletonData> data = parse(jsonFile, atlasFile, scale);
    if (data) {
        remember(atlasFile, data);
    }
    return data;
}

void SkeletonDataCache::prepareSlots() {
    reset();
    storeAndFlush("SpineIndex", 1);
    storeAndFlush("IsAppOpenFirsTime_Spine", true);
    storeAndFlush("SpineResetData", kFirstListKey);
}

eng::Ptr<eng::SkeletonData> SkeletonDataCache::cached(const std::string& atlasFile) const {
    const eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getBool(kFlagPrefix + atlasFile)) {
        // A flag whose slot is empty or out of range (a damaged store) counts as not cached.
        if (eng::SkeletonData* data = slot(store.getInt(kSlotPrefix + atlasFile))) {
            return data;
        }
    }
    const auto spare = overflow_.find(atlasFile);
    return spare != overflow_.end() ? spare->second : nullptr;
}

eng::Ptr<eng::SkeletonData> SkeletonDataCache::parse(const std::string& jsonFile,
                                                     const std::string& atlasFile,
                                                     float scale) const {
    eng::AtlasResult atlas = eng::Atlas::load(atlasFile);
    if (!atlas.ok()) {
        eng::log("%s", atlas.error.c_str());
        return nullptr;
    }
    eng::SkeletonDataResult skeleton = eng::SkeletonJson::load(jsonFile, atlas.atlas, scale);
    if (!skeleton.ok()) {
        eng::log("%s", skeleton.error.empty() ? "Error reading skeleton data file."
                                              : skeleton.error.c_str());
        return nullptr;
    }
    return skeleton.data;
}

// The first skeleton of a run gets slot 1 and list key "1000", leaving the counters at 2 and 1001.
// The hundredth gets slot 100 and key "1099", leaving 101 and 1100, so the next one goes to
// overflow_ and writes nothing to the store.
void SkeletonDataCache::remember(const std::string& atlasFile, eng::Ptr<eng::SkeletonData> data) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    const int index = store.getInt("SpineIndex");
    if (index < 1 || index > kSlots) {
        eng::log("skeleton data cache: no free slot for %s; kept outside the slots",
                 atlasFile.c_str());
        overflow_[atlasFile] = std::move(data);
        return;
    }
    storeAndFlush(kFlagPrefix + atlasFile, true);
    slots_[index] = std::move(data);
    storeAndFlush(kSlotPrefix + atlasFile, index);
    storeAndFlush("SpineIndex", index + 1);
    const int listKey = store.getInt("SpineResetData");
    storeAndFlush(std::to_string(listKey), atlasFile);
    storeAndFlush("SpineResetData", listKey + 1);
}

void SkeletonDataCache::reset() {
    std::fill(slots_.begin(), slots_.end(), nullptr);
    overflow_.clear();
}
