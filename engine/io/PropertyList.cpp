/*
 * Turns XML property lists into trees of PlistValue and back into text. A read resolves a name to
 * a path, loads the text, lets pugixml build nodes, and then Reader walks them recursively; a
 * fault at one stage ends the read with an error string. PlistValue keeps numbers and dates as
 * text and converts them when an accessor is called. Arrays and dicts sit behind shared pointers,
 * so copies are cheap and the mutable accessors detach a shared container first. Writing walks the
 * tree into one string, which AtomicFile stores.
 */
#include "io/PropertyList.h"

#include "io/AtomicFile.h"
#include "io/Base64.h"
#include "io/FileUtils.h"
#include "platform/Log.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <utility>

namespace eng {
namespace {

const PlistValue kNone;
const PlistValue::Array kEmptyArray;
const PlistValue::Dict kEmptyDict;
const std::vector<std::uint8_t> kEmptyBytes;

// atoi's reading (leading blanks, a sign, digits up to the first other character), but
// saturating instead of undefined on overflow.
int textToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at 2147483648 in each round keeps the next multiplication inside long long,
        // however many digits follow. "-99999999999" stops there and negates to exactly INT_MIN;
        // without the sign the last line lowers it to INT_MAX.
        if (value > -static_cast<long long>(INT_MIN)) {
            value = -static_cast<long long>(INT_MIN);
        }
    }
    if (negative) {
        value = -value;
    }
    return value > INT_MAX ? INT_MAX : int(value);
}

// Reads a numeric prefix, so "2.5px" gives 2.5 and "abc" gives 0.0. "nan" and "inf" parse too,
// hence the checks in doubleToInt.
double textToDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Truncates toward zero, -3.9 to -3. NaN and out-of-range values are caught first because
// converting them to int is undefined.
int doubleToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= double(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= double(INT_MIN)) {
        return INT_MIN;
    }
    return int(v);
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// ---- reading ----

std::string textOf(const pugi::xml_node& node) {
    std::string text;
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

bool isElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

// One walk over a document. The first fault fills error, after which the container loops return at
// once and the partial tree is discarded by parsePlist. The name is a reference and must outlive
// the reader.
struct Reader {
    const std::string& name;
    std::string error;
    std::size_t values = 0;

    // Depth counts open containers with the root as 1, so 256 levels pass and the 257th fails.
    // This bounds the recursion, and so the stack.
    bool tooDeep(int depth) {
        if (depth > kPlistMaxDepth) {
            error = name + ": nested deeper than " + std::to_string(kPlistMaxDepth) + " levels";
            return true;
        }
        return false;
    }

    PlistValue value(const pugi::xml_node& node, int depth) {
        // Counted before the tag is examined, so unknown elements and values without a key use up
        // the limit too; keys do not.
        if (++values > kPlistMaxValues) {
            if (error.empty()) {
                error = name + ": more than " + std::to_string(kPlistMaxValues) + " values";
            }
            return PlistValue();
        }
        const std::string tag = node.name();
        if (tag == "dict") {
            return dict(node, depth + 1);
        }
        if (tag == "array") {
            return array(node, depth + 1);
        }
        if (tag == "string") {
            return PlistValue::string(textOf(node));
        }
        if (tag == "integer" || tag == "real") {
            return PlistValue::fromText(tag == "integer" ? PlistValue::Kind::Integer
                                                         : PlistValue::Kind::Real,
                                        trimmed(textOf(node)));
        }
        if (tag == "true" || tag == "false") {
            return PlistValue::boolean(tag == "true");
        }
        if (tag == "data") {
            auto bytes = Base64::decode(textOf(node));
            return PlistValue::data(bytes ? std::move(*bytes) : std::vector<std::uint8_t>{});
        }
        if (tag == "date") {
            return PlistValue::fromText(PlistValue::Kind::Date, trimmed(textOf(node)));
        }
        return PlistValue();
    }

    PlistValue dict(const pugi::xml_node& node, int depth) {
        PlistValue result = PlistValue::dict({});
        if (tooDeep(depth)) {
            return result;
        }
        auto& entries = result.mutableDict();
        // Holds the key until the next value element. For key a, key b, integer 1 the result is
        // just b = 1; a value with no key waiting is parsed but dropped.
        std::optional<std::string> key;
        for (const auto& child : node.children()) {
            if (!isElement(child)) {
                continue;
            }
            if (std::string(child.name()) == "key") {
                key = textOf(child);
                continue;
            }
            PlistValue v = value(child, depth);
            if (!error.empty()) {
                return result;
            }
            if (key) {
                // The last of repeated keys wins. The reset is needed because moving the string
                // out leaves the optional engaged, and a following value without a key would be
                // filed too.
                entries.insert_or_assign(std::move(*key), std::move(v));
                key.reset();
            }
        }
        return result;
    }

    PlistValue array(const pugi::xml_node& node, int depth) {
        PlistValue result = PlistValue::array({});
        if (tooDeep(depth)) {
            return result;
        }
        auto& items = result.mutableArray();
        for (const auto& child : node.children()) {
            if (!isElement(child)) {
                continue;
            }
            items.push_back(value(child, depth));
            if (!error.empty()) {
                return result;
            }
        }
        return result;
    }
};

// ---- writing ----

void escapeInto(std::string& out, const std::string& text) {
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control characters; the unsigned copy prevents that.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            // Control characters (and CR, which XML would fold into LF) as references.
            if ((u < 0x20 && c != '\t' && c != '\n') || u == 0x7f) {
                out += "&#" + std::to_string(u) + ";";
            } else {
                out += c;
            }
        }
    }
}

void element(std::string& out, int indent, const char* tag, const std::string& text) {
    out.append(std::size_t(indent), '\t');
    out += '<';
    out += tag;
    out += '>';
    escapeInto(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void writeValue(std::string& out, const PlistValue& v, int indent) {
    using Kind = PlistValue::Kind;
    switch (v.kind()) {
    // None has no element of its own, so it is written as an empty string element and reads back
    // as String.
    case Kind::None:
    case Kind::String:
        element(out, indent, "string", v.asString());
        return;
    case Kind::Integer:
        element(out, indent, "integer", v.asString());
        return;
    case Kind::Real:
        element(out, indent, "real", v.asString());
        return;
    case Kind::Boolean:
        out.append(std::size_t(indent), '\t');
        out += v.asBool() ? "<true/>\n" : "<false/>\n";
        return;
    case Kind::Data:
        element(out, indent, "data", Base64::encode(v.asData()));
        return;
    case Kind::Date:
        element(out, indent, "date", v.asString());
        return;
    case Kind::Array:
        out.append(std::size_t(indent), '\t');
        out += "<array>\n";
        for (const auto& item : v.asArray()) {
            writeValue(out, item, indent + 1);
        }
        out.append(std::size_t(indent), '\t');
        out += "</array>\n";
        return;
    case Kind::Dict:
        out.append(std::size_t(indent), '\t');
        out += "<dict>\n";
        for (const auto& [key, item] : v.asDict()) {
            element(out, indent + 1, "key", key);
            writeValue(out, item, indent + 1);
        }
        out.append(std::size_t(indent), '\t');
        out += "</dict>\n";
        return;
    }
}

// Gives the shortest text that reads back as the same double, 0.1 as "0.1", whatever the locale.
// 64 bytes are enough for any double in that form, so result.ec needs no check.
std::string realText(double v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

// ---- PlistValue ----

PlistValue PlistValue::string(std::string s) {
    PlistValue v;
    v.kind_ = Kind::String;
    v.text_ = std::move(s);
    return v;
}

PlistValue PlistValue::integer(std::int64_t i) {
    PlistValue v;
    v.kind_ = Kind::Integer;
    v.text_ = std::to_string(i);
    return v;
}

PlistValue PlistValue::real(double d) {
    PlistValue v;
    v.kind_ = Kind::Real;
    v.text_ = realText(d);
    return v;
}

PlistValue PlistValue::boolean(bool b) {
    PlistValue v;
    v.kind_ = Kind::Boolean;
    v.text_ = b ? "true" : "false";
    return v;
}

PlistValue PlistValue::data(std::vector<std::uint8_t> bytes) {
    PlistValue v;
    v.kind_ = Kind::Data;
    v.bytes_ = std::move(bytes);
    return v;
}

PlistValue PlistValue::date(std::string iso8601) {
    PlistValue v;
    v.kind_ = Kind::Date;
    v.text_ = std::move(iso8601);
    return v;
}

PlistValue PlistValue::array(Array items) {
    PlistValue v;
    v.kind_ = Kind::Array;
    v.array_ = std::make_shared<Array>(std::move(items));
    return v;
}

PlistValue PlistValue::dict(Dict entries) {
    PlistValue v;
    v.kind_ = Kind::Dict;
    v.dict_ = std::make_shared<Dict>(std::move(entries));
    return v;
}

// The text is not validated; a Real holding "abc" reads as 0.0. Boolean gives None here, which
// keeps boolean text to the exact "true" or "false" that the accessors compare with.
PlistValue PlistValue::fromText(Kind kind, std::string text) {
    PlistValue v;
    if (kind == Kind::String || kind == Kind::Integer || kind == Kind::Real || kind == Kind::Date) {
        v.kind_ = kind;
        v.text_ = std::move(text);
    }
    return v;
}

std::string PlistValue::asString() const {
    switch (kind_) {
    case Kind::String:
    case Kind::Integer:
    case Kind::Real:
    case Kind::Boolean:
    case Kind::Date:
        return text_;
    default:
        return {};
    }
}

// The kind selects the parser, not the text: "1e3" gives 1 as String or Integer, where reading
// stops at the e, but 1000 as Real.
int PlistValue::asInt() const {
    switch (kind_) {
    case Kind::String:
    case Kind::Integer:
        return textToInt(text_);
    case Kind::Real:
        return doubleToInt(textToDouble(text_));
    case Kind::Boolean:
        return text_ == "true" ? 1 : 0;
    default:
        return 0;
    }
}

double PlistValue::asDouble() const {
    switch (kind_) {
    case Kind::String:
    case Kind::Integer:
    case Kind::Real:
        return textToDouble(text_);
    case Kind::Boolean:
        return text_ == "true" ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

float PlistValue::asFloat() const {
    return float(asDouble());
}

// A String must match "true" or "yes" whole, without trimming; otherwise its numeric prefix
// decides, so "2" is true and "no" is false. Integer text is read as a double here, so "0.5" is
// true although asInt gives 0.
bool PlistValue::asBool() const {
    switch (kind_) {
    case Kind::Boolean:
        return text_ == "true";
    case Kind::String:
        if (equalsIgnoringCase(text_, "true") || equalsIgnoringCase(text_, "yes")) {
            return true;
        }
        return textToDouble(text_) != 0.0;
    case Kind::Integer:
    case Kind::Real:
        return textToDouble(text_) != 0.0;
    default:
        return false;
    }
}

const std::vector<std::uint8_t>& PlistValue::asData() const {
    return kind_ == Kind::Data ? bytes_ : kEmptyBytes;
}

const PlistValue::Array& PlistValue::asArray() const {
    return kind_ == Kind::Array ? *array_ : kEmptyArray;
}

const PlistValue::Dict& PlistValue::asDict() const {
    return kind_ == Kind::Dict ? *dict_ : kEmptyDict;
}

// Copied values share one container, so one with a second owner is cloned before the caller edits
// it. The clone is one level deep; nested containers stay shared until their own mutable call. Do
// not copy the value while using the returned reference: later writes through it would show in the
// copy.
PlistValue::Array& PlistValue::mutableArray() {
    if (kind_ != Kind::Array) {
        *this = array({});
    } else if (array_.use_count() > 1) {
        array_ = std::make_shared<Array>(*array_);
    }
    return *array_;
}

PlistValue::Dict& PlistValue::mutableDict() {
    if (kind_ != Kind::Dict) {
        *this = dict({});
    } else if (dict_.use_count() > 1) {
        dict_ = std::make_shared<Dict>(*dict_);
    }
    return *dict_;
}

// Misses share one None, so lookups chain: without "a", v["a"]["b"] is None too. A stored None
// looks the same; contains tells them apart.
const PlistValue& PlistValue::operator[](const std::string& key) const {
    if (kind_ != Kind::Dict) {
        return kNone;
    }
    const auto it = dict_->find(key);
    return it == dict_->end() ? kNone : it->second;
}

bool PlistValue::contains(const std::string& key) const {
    return kind_ == Kind::Dict && dict_->contains(key);
}

// ---- reading and writing documents ----

PlistResult parsePlist(const std::string& xml, const std::string& nameForErrors) {
    PlistResult result;
    if (xml.size() > kPlistMaxBytes) {
        result.error = nameForErrors + ": larger than " + std::to_string(kPlistMaxBytes) + " bytes";
        return result;
    }
    pugi::xml_document doc;
    // The extra flag keeps blanks that are an element's only content; by default pugixml would
    // read a string of two spaces as empty.
    const auto parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        result.error = nameForErrors + ": malformed XML at byte " + std::to_string(parsed.offset) +
                       ": " + parsed.description();
        return result;
    }
    pugi::xml_node root = doc.document_element();
    // The plist wrapper is optional. Its first child element is the root value and later ones are
    // ignored; an empty wrapper leaves a null node for the check below.
    if (std::string(root.name()) == "plist") {
        pugi::xml_node inner;
        for (const auto& child : root.children()) {
            if (isElement(child)) {
                inner = child;
                break;
            }
        }
        root = inner;
    }
    if (!root) {
        result.error = nameForErrors + ": holds no value";
        return result;
    }
    Reader reader{nameForErrors, {}};
    PlistValue value = reader.value(root, 0);
    if (!reader.error.empty()) {
        result.error = reader.error;
        return result;
    }
    result.value = std::move(value);
    return result;
}

// The size is asked first so an oversized file is refused before it is loaded. Every error
// returned here starts with path, which readPlistFile relies on.
PlistResult readPlistPath(const std::string& path) {
    PlistResult result;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        result.error = path + ": cannot read: " + ec.message();
        return result;
    }
    if (size > kPlistMaxBytes) {
        result.error = path + ": larger than " + std::to_string(kPlistMaxBytes) + " bytes";
        return result;
    }
    const auto text = FileUtils::readTextAt(path);
    if (!text) {
        result.error = path + ": cannot read";
        return result;
    }
    return parsePlist(*text, path);
}

PlistResult readPlistFile(const std::string& name) {
    const std::string path = FileUtils::instance().fullPath(name);
    if (path.empty()) {
        log("missing file: %s", name.c_str());
        return PlistResult{{}, "missing file: " + name};
    }
    PlistResult result = readPlistPath(path);
    // Cutting path.size() characters leaves the fault: "/data/a.plist: cannot read" for the name
    // "a.plist" becomes "a.plist: cannot read".
    if (!result.ok()) {
        // Name the file as the game asked for it, not by where it was found.
        result.error = name + result.error.substr(path.size());
    }
    return result;
}

PlistValue::Dict readPlistDict(const std::string& name) {
    PlistResult result = readPlistFile(name);
    if (!result.ok()) {
        // A missing file was already logged by readPlistFile, so its prefix is matched to avoid a
        // second line; both texts must stay the same.
        if (result.error.rfind("missing file: ", 0) != 0) {
            log("%s", result.error.c_str());
        }
        return {};
    }
    if (result.value.kind() != PlistValue::Kind::Dict) {
        log("%s: the root value is not a dict", name.c_str());
        return {};
    }
    return result.value.asDict();
}

std::string writePlist(const PlistValue& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

// Does not log; the fault goes to the caller in error, as SettingsStore::flush needs for its own
// message.
bool writePlistFile(const PlistValue& root, const std::string& fullPath, std::string& error) {
    return AtomicFile::write(fullPath, writePlist(root), error);
}

bool writePlistFile(const PlistValue& root, const std::string& fullPath) {
    std::string error;
    if (!writePlistFile(root, fullPath, error)) {
        log("%s", error.c_str());
        return false;
    }
    return true;
}

} // namespace eng
