#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// One value of a property list. Scalars keep the text they were read from, so the game's
// conversions (text to integer as atoi does, text to float as atof does) see what the file
// held.
class PlistValue {
  public:
    enum class Kind { None, String, Integer, Real, Boolean, Data, Date, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;
    static PlistValue string(std::string s);
    static PlistValue integer(std::int64_t v);
    static PlistValue real(double v);
    static PlistValue boolean(bool v);
    static PlistValue data(std::vector<std::uint8_t> bytes);
    static PlistValue date(std::string iso8601);
    static PlistValue array(Array items);
    static PlistValue dict(Dict entries);
    // A scalar (String, Integer, Real, Date) holding `text` as a file held it; other kinds
    // give None.
    static PlistValue fromText(Kind kind, std::string text);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }

    // Conversions between scalar kinds: a string reads as integer like atoi and as a real
    // like atof (an integer out of range saturates); a real reads as integer by truncation;
    // a boolean reads as 1 / 0 and as the text "true" / "false"; numbers read as their
    // decimal text. Data, containers and None read as "", 0, 0.0, false.
    std::string asString() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // "true", "YES" and non-zero numbers are true (case-insensitive); anything else false.
    bool asBool() const;
    const std::vector<std::uint8_t>& asData() const;

    const Array& asArray() const; // empty unless an array
    const Dict& asDict() const;   // empty unless a dict
    Array& mutableArray();        // turns the value into an array when it is not one
    Dict& mutableDict();          // turns the value into a dict when it is not one

    // Dictionary lookup; a missing key (or a non-dict) gives a None value.
    const PlistValue& operator[](const std::string& key) const;
    bool contains(const std::string& key) const;

  private:
    Kind kind_ = Kind::None;
    std::string text_;
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<Array> array_;
    std::shared_ptr<Dict> dict_;
};

// Bounds on what a reader accepts; beyond them the read fails with an error, so a hostile
// file can take neither unbounded memory nor an unbounded stack.
constexpr std::size_t kPlistMaxBytes = 8u << 20;
constexpr int kPlistMaxDepth = 256;               // nested arrays and dicts
constexpr std::size_t kPlistMaxValues = 1u << 18; // values of every kind in one document

struct PlistResult {
    PlistValue value;  // None on failure
    std::string error; // empty on success; names the file and the fault otherwise
    bool ok() const { return error.empty(); }
};

// Reads a property list (XML form) from the search path. Every failure (missing file,
// malformed XML, too deep or too large) is an error naming the file; nothing throws. A file
// that is not found also logs "missing file: NAME"; other faults are left to the caller.
// Within a readable document the reader is lenient: an unknown element reads as None, a key
// without a value is dropped, bad base64 reads as empty data, a repeated key keeps the last.
PlistResult readPlistFile(const std::string& name);
// The same for a path as it stands (no search path, no log line).
PlistResult readPlistPath(const std::string& path);
PlistResult parsePlist(const std::string& xml, const std::string& nameForErrors);
// Reads a file whose root must be a dict. On any failure logs the error and returns an
// empty dict.
PlistValue::Dict readPlistDict(const std::string& name);

std::string writePlist(const PlistValue& root);
// Writes atomically (temporary file, then rename). Returns false and logs on failure.
bool writePlistFile(const PlistValue& root, const std::string& fullPath);
bool writePlistFile(const PlistValue& root, const std::string& fullPath, std::string& error);

} // namespace eng
