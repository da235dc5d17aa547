/*
 * Loads a property list and answers lookups in it without failing: what is absent turns into a
 * None value, a zero or a far-away point. load must run first, since the lookups read the root_ it
 * leaves behind. The position readers report absent entries through reportMissing and pass found
 * ones through designToWindow, while the static helpers apply the value rules to entries a reader
 * already holds.
 */
#include "ConfigFile.h"

#include "DesignUnits.h"
#include "io/FileUtils.h"
#include "platform/Log.h"

namespace {

const eng::PlistValue kNone;

} // namespace

bool ConfigFile::load() {
    // Emptied before reading, so a failed load leaves no values from the previous one.
    root_ = eng::PlistValue();
    reportedMissing_.clear();
    eng::PlistResult result = eng::readPlistFile(name_);
    if (!result.ok()) {
        // A file that is not found has already been logged by the reader.
        if (eng::FileUtils::instance().exists(name_)) {
            eng::log("error: %s", result.error.c_str());
        }
        return false;
    }
    if (result.value.kind() != eng::PlistValue::Kind::Dict) {
        eng::log("error: %s: the root is not a dictionary", name_.c_str());
        return false;
    }
    root_ = std::move(result.value);
    return true;
}

void ConfigFile::reportMissing(const std::string& what) {
    if (reportedMissing_.insert(what).second) {
        eng::log("error: %s: no entry \"%s\"", name_.c_str(), what.c_str());
    }
}

const eng::PlistValue& ConfigFile::dictAt(const eng::PlistValue& parent, const std::string& key) {
    const eng::PlistValue& value = parent[key];
    // A reference is returned, so the fallback has to be an object that outlives the call.
    return value.kind() == eng::PlistValue::Kind::Dict ? value : kNone;
}

int ConfigFile::wholeNumber(const eng::PlistValue& value) {
    return value.asInt();
}

bool ConfigFile::flag(const eng::PlistValue& value) {
    using Kind = eng::PlistValue::Kind;
    switch (value.kind()) {
    case Kind::Boolean:
    case Kind::Integer:
    case Kind::Real:
        return value.asBool();
    case Kind::String: {
        const std::string text = value.asString();
        // The match is exact: "False", "no" and "0.0" count as true.
        return !(text.empty() || text == "0" || text == "false");
    }
    default:
        return false;
    }
}

eng::Vec2 ConfigFile::wholeNumberPosition(const eng::PlistValue& position) {
    return {float(wholeNumber(position["PositionX"])), float(wholeNumber(position["PositionY"]))};
}

eng::Vec2 ConfigFile::objectPosition(const char* name) {
    // A std::string cannot be built from a null pointer, so null becomes the empty key.
    const std::string key = name ? name : "";
    const eng::PlistValue& entry = dictAt(root_, key);
    if (entry.isNone()) {
        reportMissing(key);
        return kOutOfSight;
    }
    return designToWindow(entry["PosX"].asFloat(), entry["PosY"].asFloat());
}

int ConfigFile::listCount(const char* list) const {
    // Keys "0" and "5" give 2: the result is the number of keys, not the highest one plus one.
    return int(dictAt(dictAt(root_, list ? list : ""), "PosX").asDict().size());
}

eng::Vec2 ConfigFile::listPosition(const char* list, int item) {
    const std::string listName = list ? list : "";
    const eng::PlistValue& entry = dictAt(root_, listName);
    if (entry.isNone()) {
        reportMissing(listName);
        return kOutOfSight;
    }
    const eng::PlistValue& xs = dictAt(entry, "PosX");
    const eng::PlistValue& ys = dictAt(entry, "PosY");
    // When both are absent, PosX is the one reported.
    if (xs.isNone() || ys.isNone()) {
        reportMissing(listName + (xs.isNone() ? "/PosX" : "/PosY"));
        return kOutOfSight;
    }
    const std::string key = std::to_string(item);
    return designToWindow(xs[key].asFloat(), ys[key].asFloat());
}
