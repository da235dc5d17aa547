/*
 * Reads a text atlas into pages and named regions with ready texture coordinates. load() fetches
 * the text and hands it to parse(), which runs a line-by-line parser and then builds the name
 * lookup. The parser keeps track of whether it is inside a page or a region; closing a region
 * checks it, and closing a page loads its picture and computes the coordinates of its regions. The
 * first fault ends the parse and is logged, while the caller gets a fixed error text and no atlas.
 */
#include "anim/Atlas.h"

#include "io/FileUtils.h"
#include "io/TextureCache.h"
#include "platform/Log.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <utility>

namespace eng {

namespace {

const char* const kAtlasError = "Error reading atlas file.";

std::string trim(const std::string& s) {
    // Stripping the carriage return lets files with Windows line ends parse the same way.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "a, b, c" as integers; nullopt when any part is not a whole number.
std::optional<std::vector<int>> integers(const std::string& value) {
    std::vector<int> out;
    std::stringstream parts(value);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const std::string t = trim(part);
        int v = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The end check refuses trailing characters such as "12px", and numbers too large for an
        // int fail through ec. An empty value has no parts and yields an empty list, so callers
        // must check the count.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
            return std::nullopt;
        }
        out.push_back(v);
    }
    return out;
}

std::string besideFile(const std::string& file, const std::string& name) {
    // For "ui/hud.atlas" and "hud.png" this gives "ui/hud.png"; without a slash the name is used
    // as it is.
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

void computeUvs(AtlasRegion& r, Size page) {
    // A rotated region swaps its sides in the page. An upright 30 x 20 picture at (10, 10) covers
    // 20 x 30 there, so on a 100 x 200 page u runs from 0.1 to 0.3 and v from 0.05 to 0.2.
    const float w = r.rotate ? r.size.height : r.size.width;
    const float h = r.rotate ? r.size.width : r.size.height;
    const float u = r.xy.x / page.width, v = r.xy.y / page.height;
    const float u2 = (r.xy.x + w) / page.width, v2 = (r.xy.y + h) / page.height;
    if (r.rotate) {
        // Turned a quarter clockwise: the upright left edge lies along the page's top.
        r.uv[0] = {u, v};
        r.uv[1] = {u, v2};
        r.uv[2] = {u2, v};
        r.uv[3] = {u2, v2};
    } else {
        r.uv[0] = {u, v2};
        r.uv[1] = {u2, v2};
        r.uv[2] = {u, v};
        r.uv[3] = {u2, v};
    }
}

// Appends to the caller's vectors through references, so both must outlive the parser. After a
// fault they may hold half-read entries, and the caller has to discard them.
class AtlasParser {
  public:
    AtlasParser(std::string fileName, std::vector<AtlasPage>& pages,
                std::vector<AtlasRegion>& regions)
        : fileName_(std::move(fileName)), pages_(pages), regions_(regions) {}

    // Empty on success, otherwise the fault with its line number.
    std::string run(const std::string& text) {
        std::stringstream lines(text);
        std::string raw;
        while (std::getline(lines, raw)) {
            ++lineNumber_;
            const std::string line = trim(raw);
            // A blank line closes the page, so the next name starts a new one. Further blank lines
            // do nothing, as no page is open then.
            std::string fault = line.empty() ? endPage() : parseLine(line);
            if (!fault.empty()) {
                return fault + " (line " + std::to_string(lineNumber_) + ")";
            }
        }
        // The last page may end with the text and no blank line, so it is closed here too.
        std::string fault = endPage();
        if (fault.empty() && pages_.empty()) {
            fault = "no pages";
        }
        return fault;
    }

  private:
    std::string parseLine(const std::string& line) {
        // The colon alone tells a property from a name, so a page or region name cannot contain
        // one.
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            // A new name ends the region before it, which must be checked while it is still the
            // last in regions_ and the seen flags still describe it.
            std::string fault = endRegion();
            if (!fault.empty()) {
                return fault;
            }
            if (!inPage_) {
                pages_.push_back({line, {}, nullptr});
                inPage_ = true;
            } else {
                AtlasRegion region;
                region.name = line;
                // Regions refer to their page by index because pages_ may reallocate as it grows.
                region.page = int(pages_.size()) - 1;
                regions_.push_back(region);
                inRegion_ = true;
                seenXy_ = seenSize_ = seenOrig_ = false;
            }
            return {};
        }
        if (!inPage_) {
            return "a property before any page name";
        }
        const std::string key = trim(line.substr(0, colon));
        const std::string value = trim(line.substr(colon + 1));
        return inRegion_ ? regionProperty(key, value) : pageProperty(key, value);
    }

    std::string pageProperty(const std::string& key, const std::string& value) {
        if (key == "size") {
            const auto v = integers(value);
            if (!v || v->size() != 2 || (*v)[0] <= 0 || (*v)[1] <= 0) {
                return "bad page size \"" + value + "\"";
            }
            pages_.back().size = Size(float((*v)[0]), float((*v)[1]));
        }
        // format, filter, repeat and the like only matter to a GPU upload we do not tune.
        return {};
    }

    std::string regionProperty(const std::string& key, const std::string& value) {
        AtlasRegion& r = regions_.back();
        if (key == "rotate") {
            if (value == "true" || value == "90") {
                r.rotate = true;
            } else if (value == "false" || value == "0") {
                r.rotate = false;
            } else {
                return "unsupported rotate \"" + value + "\" for region " + r.name;
            }
            return {};
        }
        if (key == "index") {
            const auto v = integers(value);
            if (!v || v->size() != 1) {
                return "bad index \"" + value + "\" for region " + r.name;
            }
            r.index = (*v)[0];
            return {};
        }
        // The count doubles as a key test: 4 is reached only by "bounds" and "offsets", which the
        // next condition relies on to let them through.
        const std::size_t count = (key == "bounds" || key == "offsets") ? 4 : 2;
        if (key != "xy" && key != "size" && key != "orig" && key != "offset" && count != 4) {
            return {}; // split, pad and other nine-patch data: not drawn here
        }
        const auto v = integers(value);
        if (!v || v->size() != count) {
            return "bad " + key + " \"" + value + "\" for region " + r.name;
        }
        const auto& n = *v;
        if (key == "xy" || key == "bounds") {
            r.xy = Vec2(float(n[0]), float(n[1]));
            seenXy_ = true;
        }
        if (key == "size" || key == "bounds") {
            // The size is the last two numbers: n[0] and n[1] for "size", n[2] and n[3] for
            // "bounds", whose first two are the position.
            r.size = Size(float(n[count - 2]), float(n[count - 1]));
            seenSize_ = true;
        }
        if (key == "orig") {
            r.original = Size(float(n[0]), float(n[1]));
            seenOrig_ = true;
        }
        if (key == "offset" || key == "offsets") {
            r.offset = Vec2(float(n[0]), float(n[1]));
        }
        if (key == "offsets") {
            r.original = Size(float(n[2]), float(n[3]));
            seenOrig_ = true;
        }
        return {};
    }

    std::string endRegion() {
        if (!inRegion_) {
            return {};
        }
        inRegion_ = false;
        AtlasRegion& r = regions_.back();
        if (!seenXy_ || !seenSize_ || r.size.width <= 0 || r.size.height <= 0) {
            return "region " + r.name + " has no position or size";
        }
        // Without an original size the picture counts as untrimmed, so the packed size is the
        // whole size.
        if (!seenOrig_) {
            r.original = r.size;
        }
        return {};
    }

    std::string endPage() {
        // The open region goes first, so its size has been checked before coordinates are computed
        // from it.
        std::string fault = endRegion();
        if (!fault.empty() || !inPage_) {
            return fault;
        }
        inPage_ = false;
        AtlasPage& page = pages_.back();
        page.texture = TextureCache::instance().get(besideFile(fileName_, page.name));
        // The picture's own size is used when the text gave none. A missing picture is tolerated
        // if the text did give a size; without either the page is a fault, which also keeps
        // computeUvs() from dividing by zero.
        if (page.size.width <= 0 && page.texture) {
            page.size = page.texture->size();
        }
        if (page.size.width <= 0 || page.size.height <= 0) {
            return "page " + page.name + " has no size";
        }
        for (AtlasRegion& r : regions_) {
            // Only the page just closed, the last one, is handled; regions of earlier pages got
            // their coordinates when those pages closed.
            if (r.page == int(pages_.size()) - 1) {
                computeUvs(r, page.size);
            }
        }
        return {};
    }

    std::string fileName_;
    std::vector<AtlasPage>& pages_;
    std::vector<AtlasRegion>& regions_;
    int lineNumber_ = 0;
    bool inPage_ = false;
    bool inRegion_ = false;
    bool seenXy_ = false, seenSize_ = false, seenOrig_ = false;
};

} // namespace

AtlasResult Atlas::load(const std::string& fileName) {
    const auto text = FileUtils::instance().readText(fileName);
    if (!text) {
        log("missing file: %s", fileName.c_str());
        return {nullptr, kAtlasError};
    }
    return parse(*text, fileName);
}

AtlasResult Atlas::parse(const std::string& text, const std::string& fileName) {
    Ptr<Atlas> atlas = make<Atlas>();
    atlas->fileName_ = fileName;
    AtlasParser parser(fileName, atlas->pages_, atlas->regions_);
    // Some editors start text files with a UTF-8 byte order mark; it is not part of a name.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    if (const std::string fault = parser.run(bom ? text.substr(3) : text); !fault.empty()) {
        log("%s: %s", fileName.c_str(), fault.c_str());
        return {nullptr, kAtlasError};
    }
    // Indexed once parsing is done and regions_ no longer changes, so the stored positions stay
    // right.
    for (std::size_t i = 0; i < atlas->regions_.size(); ++i) {
        atlas->byName_.emplace(atlas->regions_[i].name, i); // the first of a name wins
    }
    return {atlas, {}};
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto it = byName_.find(name);
    // The pointer leads into this atlas's own vector, so it is valid only while the atlas lives.
    return it == byName_.end() ? nullptr : &regions_[it->second];
}

Texture* Atlas::pageTexture(const AtlasRegion& region) const {
    // The region must come from this atlas, since its page number is used as an index without a
    // check. The result is null for a page whose picture is missing, and the atlas keeps ownership
    // of the texture.
    return pages_[std::size_t(region.page)].texture.get();
}

} // namespace eng
