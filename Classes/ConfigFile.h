#pragma once

#include "core/Math.h"
#include "io/PropertyList.h"

#include <set>
#include <string>

// One of the activity configuration files: its root dictionary as last loaded, and the value
// rules the readers share. A file that cannot be used leaves an empty root, so every lookup
// falls back to the reader's defaults.
class ConfigFile {
  public:
    explicit ConfigFile(std::string name) : name_(std::move(name)) {}

    // Reads the file again through the search path and replaces the root. A missing file logs
    // "missing file: NAME"; a malformed file or a root that is not a dictionary logs an error
    // naming the file and the fault. Returns whether a root dictionary was loaded.
    bool load();

    const eng::PlistValue& root() const { return root_; }

    // The far-away point where a part whose entry is missing goes: out of sight.
    static constexpr eng::Vec2 kOutOfSight{10000, 10000};

    // Files in design units ("PosX" / "PosY"), converted to window points at every call.
    // The root entry `name`; out of sight (and reported) when the file lacks it.
    eng::Vec2 objectPosition(const char* name);
    // The number of keys of `list`/"PosX", whatever their names; 0 when absent.
    int listCount(const char* list) const;
    // Item `item` of `list`, looked up by its decimal key in "PosX" and "PosY"; a missing
    // key reads as 0, a missing list or sub-dictionary puts the item out of sight.
    eng::Vec2 listPosition(const char* list, int item);

    // `parent`/`key` when it is a dictionary, otherwise a None value.
    static const eng::PlistValue& dictAt(const eng::PlistValue& parent, const std::string& key);

    // Whole number as the layout files mean it: integers, and texts read the way atoi reads
    // them ("12.9" is 12, "" is 0).
    static int wholeNumber(const eng::PlistValue& value);
    // A flag: true / false, or a text where "", "0" and "false" are false and any other text
    // true; numbers are true when not zero; absent is false.
    static bool flag(const eng::PlistValue& value);
    // "PositionX" / "PositionY" of `position` as whole numbers, unconverted.
    static eng::Vec2 wholeNumberPosition(const eng::PlistValue& position);

  private:
    // Logs that `what` is absent from the file, once per load.
    void reportMissing(const std::string& what);

    std::string name_;
    eng::PlistValue root_;
    std::set<std::string> reportedMissing_;
};
