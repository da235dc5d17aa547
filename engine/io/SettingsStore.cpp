/*
 * Keeps typed settings in a map and exchanges them with a property-list file. open must come
 * first: it fills the map and sets whether flush may write, and close undoes both. Getters turn
 * the stored value into a PlistValue and use its conversions, so a key can be read as another
 * type. Changes reach the disk only when flush rewrites the whole file.
 */
#include "io/SettingsStore.h"

#include "io/PropertyList.h"
#include "platform/Log.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Digits are chosen for float, so 0.1f is stored as "0.1"; widened to double first it would be
// "0.10000000149011612".
std::string floatText(float f) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, result.ptr);
}

// The value as a property-list scalar, so reads across types use the same conversions as the
// configuration files.
PlistValue asPlist(const SettingsStore::Value& value) {
    // A type added to Value needs an operator here and a case in open.
    struct Visitor {
        PlistValue operator()(bool b) const { return PlistValue::boolean(b); }
        PlistValue operator()(int i) const { return PlistValue::integer(i); }
        PlistValue operator()(float f) const {
            return PlistValue::fromText(PlistValue::Kind::Real, floatText(f));
        }
        PlistValue operator()(const std::string& s) const { return PlistValue::string(s); }
    };
    return std::visit(Visitor{}, value);
}

// With "s.plist.corrupt" and "s.plist.corrupt.1" taken the result is "s.plist.corrupt.2", so files
// set aside earlier are kept.
std::string asidePath(const std::string& path) {
    std::string candidate = path + ".corrupt";
    std::error_code ec;
    // A name that cannot even be examined ends the search: the rename then fails and says why.
    for (int n = 1; fs::exists(candidate, ec); ++n) {
        candidate = path + ".corrupt." + std::to_string(n);
    }
    return candidate;
}

} // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::open(const std::string& path) {
    close();
    path_ = path;
    mayWrite_ = true;
    std::error_code ec;
    // Only a file known to be absent counts as a fresh start. If the check itself fails, reading
    // goes on and reports the fault.
    if (!fs::exists(path, ec) && !ec) {
        return true;
    }
    PlistResult result = readPlistPath(path);
    std::string fault = result.error;
    if (fault.empty() && result.value.kind() != PlistValue::Kind::Dict) {
        fault = path + ": the root value is not a dict";
    }
    if (fault.empty()) {
        for (const auto& [key, value] : result.value.asDict()) {
            // The kind in the file decides the stored type. Values skipped here are not in the
            // map, so the next flush leaves them out.
            switch (value.kind()) {
            case PlistValue::Kind::Boolean:
                entries_[key] = value.asBool();
                break;
            case PlistValue::Kind::Integer:
                entries_[key] = value.asInt();
                break;
            case PlistValue::Kind::Real:
                entries_[key] = value.asFloat();
                break;
            case PlistValue::Kind::String:
                entries_[key] = value.asString();
                break;
            default:
                log("settings store %s: key \"%s\" has a value of no settings type, ignored",
                    path.c_str(), key.c_str());
            }
        }
        return true;
    }
    // The bad file must leave its path before a flush can replace it. After a successful rename
    // mayWrite_ stays true and flush creates a new file there.
    const std::string aside = asidePath(path);
    fs::rename(path, aside, ec);
    if (ec) {
        // Overwriting it would lose whatever it holds: keep the settings in memory only.
        mayWrite_ = false;
        log("settings store unreadable (%s); cannot move it to %s (%s), settings will not be "
            "saved",
            fault.c_str(), aside.c_str(), ec.message().c_str());
    } else {
        log("settings store unreadable (%s); moved to %s, starting empty", fault.c_str(),
            aside.c_str());
    }
    return false;
}

// Changes not yet flushed are lost, also when open calls this.
void SettingsStore::close() {
    path_.clear();
    entries_.clear();
    mayWrite_ = false;
}

bool SettingsStore::getBool(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && asPlist(it->second).asBool();
}

// A stored 2.7f becomes the Real text "2.7" and reads as 2; a stored string "12abc" reads as 12.
int SettingsStore::getInt(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? 0 : asPlist(it->second).asInt();
}

float SettingsStore::getFloat(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? 0.0f : asPlist(it->second).asFloat();
}

std::string SettingsStore::getString(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? std::string() : asPlist(it->second).asString();
}

const char* SettingsStore::typeName(const Value& value) {
    // The order must follow the alternatives of Value, as index() selects the name.
    static const char* const names[] = {"bool", "int", "float", "string"};
    return names[value.index()];
}

bool SettingsStore::flush() {
    if (!mayWrite_) {
        return false;
    }
    PlistValue root = PlistValue::dict({});
    auto& dict = root.mutableDict();
    for (const auto& [key, value] : entries_) {
        dict.emplace(key, asPlist(value));
    }
    std::string error;
    if (!writePlistFile(root, path_, error)) {
        log("settings store not saved: %s", error.c_str());
        return false;
    }
    return true;
}

} // namespace eng
