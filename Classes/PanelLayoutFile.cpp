/*
 * Reads a panel's layout file once and answers lookups from the dictionaries it keeps. load()
 * fills them, and the getters then pass through ConfigFile for numbers, flags and positions.
 * Before a successful load, the getters work on empty values and give defaults.
 */
#include "PanelLayoutFile.h"

#include "ConfigFile.h"
#include "platform/Log.h"

namespace {

// The fallback applies only when the position's dictionary is absent. A null name is replaced
// first, since building a std::string from null is undefined.
eng::Vec2 positionOr(const eng::PlistValue& parent, const char* name, eng::Vec2 fallback) {
    const eng::PlistValue& position = ConfigFile::dictAt(parent, name ? name : "");
    return position.isNone() ? fallback : ConfigFile::wholeNumberPosition(position);
}

} // namespace

PanelLayoutFile::PanelLayoutFile(std::string fileName, std::string mainKey, std::string subKey)
    : fileName_(std::move(fileName)), mainKey_(std::move(mainKey)), subKey_(std::move(subKey)) {}

bool PanelLayoutFile::load() {
    // Cleared before reading, because the early return below would otherwise leave the previous
    // file's values in place.
    root_ = main_ = characterSetup_ = sub_ = labels_ = eng::PlistValue();
    ConfigFile file(fileName_);
    if (!file.load()) {
        return false;
    }
    root_ = file.root();
    main_ = required(root_, "the root", mainKey_);
    characterSetup_ = required(root_, "the root", "CharacterSetup");
    sub_ = required(root_, "the root", subKey_);
    // Labels are looked for only inside an existing sub dictionary, so a missing one logs a single
    // error instead of two.
    if (!sub_.isNone()) {
        labels_ = required(sub_, subKey_, "Labels");
    }
    return true;
}

// Logs but does not stop the load: the empty value is returned and load() still reports success.
const eng::PlistValue& PanelLayoutFile::required(const eng::PlistValue& parent,
                                                 const std::string& parentName,
                                                 const std::string& key) const {
    const eng::PlistValue& value = ConfigFile::dictAt(parent, key);
    if (value.isNone()) {
        eng::log("error: %s: no \"%s\" dictionary in %s", fileName_.c_str(), key.c_str(),
                 parentName.c_str());
    }
    return value;
}

// The number is used unshifted, so category 3 reads "Label3".
const eng::PlistValue& PanelLayoutFile::label(int category) const {
    return ConfigFile::dictAt(labels_, "Label" + std::to_string(category));
}

int PanelLayoutFile::mainNumber(const char* key) const {
    return ConfigFile::wholeNumber(main_[key ? key : ""]);
}

eng::Vec2 PanelLayoutFile::mainPosition(const char* name) const {
    return positionOr(main_, name, ConfigFile::kOutOfSight);
}

eng::Vec2 PanelLayoutFile::subPosition(const char* name) const {
    return positionOr(sub_, name, ConfigFile::kOutOfSight);
}

eng::Vec2 PanelLayoutFile::characterPosition(const char* name) const {
    return positionOr(characterSetup_, name, ConfigFile::kOutOfSight);
}

int PanelLayoutFile::labelNumber(int category, const char* key) const {
    return ConfigFile::wholeNumber(label(category)[key ? key : ""]);
}

// Falls back to kPictureOutOfSight, not to the kOutOfSight used by the other position getters.
eng::Vec2 PanelLayoutFile::labelPosition(int category, const char* key) const {
    return positionOr(label(category), key, kPictureOutOfSight);
}

bool PanelLayoutFile::labelFlag(int category, const char* key) const {
    return ConfigFile::flag(label(category)[key ? key : ""]);
}
