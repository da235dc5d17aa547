#pragma once

#include <map>
#include <string>
#include <variant>

namespace eng {

// The game's persisted key-value settings. Values live in memory; flush() writes them as a
// property-list dict through a temporary file and a rename, so a crash leaves the old or the
// new file, never a torn one. A key never written reads false, 0, 0.0 or "". Reading a key
// with another type than it was written with converts (text as atoi / atof would).
class SettingsStore {
  public:
    using Value = std::variant<bool, int, float, std::string>;

    // The store the game uses; the host opens it on its file before the game starts.
    static SettingsStore& instance();

    // Loads `path`. A missing file starts an empty store. A file that cannot be read or
    // parsed is logged with its path and moved aside to "<path>.corrupt" (or ".corrupt.N"
    // when that is taken) so nothing is lost, and the store starts empty. Returns false when
    // the file had to be set aside. A leftover temporary file of an interrupted flush is
    // ignored; the last complete store is what opens.
    bool open(const std::string& path);
    // Forgets the file and every value (the next flush writes nothing).
    void close();
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value) { entries_[key] = value; }
    void setInt(const std::string& key, int value) { entries_[key] = value; }
    void setFloat(const std::string& key, float value) { entries_[key] = value; }
    void setString(const std::string& key, std::string value) { entries_[key] = std::move(value); }

    bool contains(const std::string& key) const { return entries_.contains(key); }
    // Every key with its value and type, sorted by key (for the state dump).
    const std::map<std::string, Value>& entries() const { return entries_; }
    // "bool", "int", "float" or "string".
    static const char* typeName(const Value& value);

    // Writes the file. False (and logged) when it cannot be written, when no file is open, or
    // when the old file could not be set aside and must not be overwritten.
    bool flush();

  private:
    std::string path_;
    std::map<std::string, Value> entries_;
    bool mayWrite_ = false;
};

} // namespace eng
