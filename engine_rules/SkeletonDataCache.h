#pragma once

#include "core/Ref.h"

#include "anim/SkeletonData.h"
#include "scene/SkeletonNode.h"

#include <array>
#include <map>
#include <string>

// Parsed skeletons, kept for the whole run so a skeleton is parsed once however often its
// screen is rebuilt. Slots 1 to 100 hold the data (slot 0 is never used); the cache owns the
// data and the atlas it refers to, the nodes built from it only borrow them. The bookkeeping
// lives in the persisted settings store, under these keys:
//   "IsAppOpenFirsTime_Spine"           the slots were prepared in this run
//   "SpineIndex"                        next free slot
//   "SpineDataFlag_" + atlas            this skeleton is cached
//   "SpineDataIndexNumber_" + atlas     its slot
//   "SpineResetData"                    next free key of the list of parsed atlases, from 1000
//   "1000", "1001", ...                 the atlas names parsed in this run
class SkeletonDataCache {
  public:
    static constexpr int kSlots = 100;
    static constexpr int kFirstListKey = 1000;

    static SkeletonDataCache& instance();

    // At launch: forgets the skeletons the last run cached and restarts the bookkeeping.
    static void clearBookkeeping();

    // The data of a skeleton, parsed on first use in the run. Null when the atlas or the
    // skeleton file cannot be read (the reason is logged).
    eng::Ptr<eng::SkeletonData> dataFor(const std::string& jsonFile, const std::string& atlasFile,
                                        float scale);
    // A node showing the skeleton, on the cached data; without data when it cannot be read.
    eng::Ptr<eng::SkeletonNode> createNode(const std::string& jsonFile,
                                           const std::string& atlasFile, float scale);
    // The data in a slot (1 to kSlots), null when empty.
    eng::SkeletonData* slot(int index) const;

    // Drops every slot (the end of a run; tests).
    void reset();

  private:
    void prepareSlots();
    eng::Ptr<eng::SkeletonData> cached(const std::string& atlasFile) const;
    eng::Ptr<eng::SkeletonData> parse(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale) const;
    void remember(const std::string& atlasFile, eng::Ptr<eng::SkeletonData> data);

    std::array<eng::Ptr<eng::SkeletonData>, kSlots + 1> slots_;
    // Skeletons parsed after the slots ran out, by atlas: still owned here, never in a slot.
    std::map<std::string, eng::Ptr<eng::SkeletonData>> overflow_;
};
