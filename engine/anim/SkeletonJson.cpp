/*
 * Builds a shared skeleton from JSON text. The text is parsed under size, depth and value limits,
 * then a reader walks the tree and fills bones, slots, skins and animations, turning names into
 * indices as it goes. Optional values of the wrong kind fall back to defaults, while broken
 * references and bad colours throw a fault. Faults and JSON errors are caught in the parse
 * function, logged and returned as a message with a null skeleton, so a caller never receives a
 * half-filled one.
 */
#include "anim/SkeletonJson.h"

#include "io/FileUtils.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace eng {

namespace {

using Json = nlohmann::json;

// Also stands in when the JSON library reports an error without any text.
const char* const kReadError = "Error reading skeleton data file.";

// A fault in the file's content; caught at the top and reported with the file name.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// find on a value that is not an object returns end, so a wrong container acts like a missing key.
// A number too large for a float, such as 1e300, also gives the fallback.
float number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return fallback;
    }
    const float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

// A null or a number under the key counts as missing; an empty string is returned as it is.
std::string text(const Json& object, const char* key, const std::string& fallback = {}) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Returns a shared null value instead of failing, so lookups can be chained and the caller only
// has to test the kind it expects. The reference is valid as long as `object` is.
const Json& member(const Json& object, const char* key) {
    static const Json none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// The caller must make sure that two characters exist from `at`. "7f" gives 7 * 16 + 15 = 127, and
// a character that is not a hex digit gives -1.
int hexByte(const std::string& s, std::size_t at) {
    int v = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = s[i];
        v *= 16;
        if (c >= '0' && c <= '9') {
            v += c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v += c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v += c - 'A' + 10;
        } else {
            return -1;
        }
    }
    return v;
}

// "rrggbbaa" (or "rrggbb", opaque).
Color4F colour(const Json& object, const char* key) {
    const std::string s = text(object, key);
    // A missing colour is no fault and gives the default one.
    if (s.empty()) {
        return {};
    }
    if (s.size() != 8 && s.size() != 6) {
        throw Fault(std::string("bad colour \"") + s + "\"");
    }
    // Alpha starts at 1 and is overwritten only by a fourth pair: "ff8000" gives 1, about 0.5, 0
    // and 1.
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        const int v = hexByte(s, i * 2);
        if (v < 0) {
            throw Fault(std::string("bad colour \"") + s + "\"");
        }
        channel[i] = float(v) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

BlendFunc blendMode(const std::string& mode) {
    // Factors for pictures with premultiplied alpha, the convention sprites draw with.
    if (mode == "additive") {
        return {1, 1};
    }
    if (mode == "multiply") {
        return {774, 771};
    }
    if (mode == "screen") {
        return {1, 769};
    }
    // Reached for "normal" and for names not known here, so an unknown mode does not stop the
    // load.
    return BlendFunc{};
}

// "stepped", "linear", [cx1, cy1, cx2, cy2], or a number with "c2", "c3", "c4" beside it.
// Files of format 4 write bezier control points in time and value units instead; those
// are approximated by straight lines.
Curve curve(const Json& key, bool normalisedBeziers) {
    const Json& c = member(key, "curve");
    // Tested before the format check, because a stepped key means the same in both formats.
    if (c.is_string() && c.get<std::string>() == "stepped") {
        return Curve::stepped();
    }
    if (!normalisedBeziers) {
        return Curve::linear();
    }
    if (c.is_array() && c.size() == 4 &&
        std::all_of(c.begin(), c.end(), [](const Json& v) { return v.is_number(); })) {
        return Curve::bezier(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                             c[3].get<float>());
    }
    // The number is cx1 and the neighbours supply the rest: a lone 0.25 gives control points
    // (0.25, 0) and (1, 1).
    if (c.is_number()) {
        return Curve::bezier(c.get<float>(), number(key, "c2", 0), number(key, "c3", 1),
                             number(key, "c4", 1));
    }
    // Anything else, including an array that is not exactly four numbers, eases in a straight
    // line.
    return Curve::linear();
}

// Keys with equal times keep their file order. Times must not be NaN, which would break the
// ordering; number() guarantees that. Afterwards the last key has the latest time, which the
// duration updates rely on.
template <typename K> void sortByTime(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const K& a, const K& b) { return a.time < b.time; });
}

// Fills one skeleton from one document. The target must already have its file name and atlas, and
// must outlive the reader, which holds only a reference to it.
class Reader {
  public:
    Reader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    void read(const Json& root) {
        if (!root.is_object()) {
            throw Fault("the root is not an object");
        }
        // rfind with position 0 tests only the first character: "4.1" turns normalised beziers
        // off, while "3.8" or no version leaves them on. It must be set before any timeline is
        // read.
        normalisedBeziers_ = text(member(root, "skeleton"), "spine").rfind('4', 0) != 0;
        // The order matters: slots look up bones, skins look up slots, and animations look up
        // both.
        readBones(member(root, "bones"));
        readSlots(member(root, "slots"));
        readSkins(member(root, "skins"));
        const Json& animations = member(root, "animations");
        if (animations.is_object()) {
            for (const auto& [name, body] : animations.items()) {
                readAnimation(name, body);
            }
        }
    }

  private:
    void readBones(const Json& bones) {
        if (!bones.is_array()) {
            return;
        }
        for (const Json& b : bones) {
            BoneData bone;
            bone.name = text(b, "name");
            if (bone.name.empty()) {
                throw Fault("a bone has no name");
            }
            const std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // Searches only the bones read so far, so a parent listed later, or the bone
                // itself, is a fault. This keeps each parent index below its child's, so a single
                // forward pass can meet parents first.
                bone.parent = data_.findBone(parent);
                if (bone.parent < 0) {
                    throw Fault("bone " + bone.name + ": parent bone not found: " + parent);
                }
            }
            // The load scale applies to lengths and positions only; rotation and scale factors
            // have no length unit.
            bone.length = number(b, "length", 0) * scale_;
            bone.x = number(b, "x", 0) * scale_;
            bone.y = number(b, "y", 0) * scale_;
            bone.rotation = number(b, "rotation", 0);
            bone.scaleX = number(b, "scaleX", 1);
            bone.scaleY = number(b, "scaleY", 1);
            data_.bones.push_back(bone);
        }
    }

    void readSlots(const Json& slots) {
        if (!slots.is_array()) {
            return;
        }
        for (const Json& s : slots) {
            SlotData slot;
            slot.name = text(s, "name");
            if (slot.name.empty()) {
                throw Fault("a slot has no name");
            }
            const std::string bone = text(s, "bone");
            slot.bone = data_.findBone(bone);
            // A slot needs a bone, so a missing "bone" entry fails here just as an unknown name
            // does, unlike a bone's optional parent.
            if (slot.bone < 0) {
                throw Fault("slot " + slot.name + ": bone not found: " + bone);
            }
            slot.attachment = text(s, "attachment");
            slot.color = colour(s, "color");
            slot.blend = blendMode(text(s, "blend", "normal"));
            data_.slots.push_back(slot);
        }
    }

    void readSkins(const Json& skins) {
        // Skins come in two layouts: an object mapping skin names to slots, or an array of objects
        // that hold a "name" and an "attachments" object.
        if (skins.is_object()) {
            for (const auto& [name, slots] : skins.items()) {
                readSkin(name, slots);
            }
        } else if (skins.is_array()) {
            for (const Json& skin : skins) {
                readSkin(text(skin, "name"), member(skin, "attachments"));
            }
        }
    }

    void readSkin(const std::string& skinName, const Json& slots) {
        // Creates the skin even if its body turns out to be unusable. Array entries sharing a name
        // merge into one skin, and a later attachment replaces an earlier one with the same slot
        // and name.
        Skin& skin = data_.skins[skinName];
        if (!slots.is_object()) {
            return;
        }
        for (const auto& [slotName, attachments] : slots.items()) {
            const int slot = data_.findSlot(slotName);
            if (slot < 0) {
                throw Fault("skin " + skinName + ": slot not found: " + slotName);
            }
            if (!attachments.is_object()) {
                continue;
            }
            for (const auto& [name, a] : attachments.items()) {
                const std::string type = text(a, "type", "region");
                // Other kinds are logged and left out rather than failing the file, so looking one
                // up later finds nothing.
                if (type != "region") {
                    log("%s: %s attachment %s is not drawn", data_.fileName.c_str(), type.c_str(),
                        name.c_str());
                    continue;
                }
                skin[{slot, name}] = region(name, a);
            }
        }
    }

    RegionAttachment region(const std::string& name, const Json& a) {
        RegionAttachment att;
        att.name = name;
        // The atlas is searched by "path", then by "name", then by the attachment's own key; the
        // first of these that is present decides. The attachment is still stored under its key.
        const std::string path = text(a, "path", text(a, "name", name));
        att.region = data_.atlas->findRegion(path);
        if (!att.region) {
            throw Fault("region not found: " + path);
        }
        // The region and texture are plain pointers; the skeleton's own hold on the atlas keeps
        // the region valid.
        att.texture = data_.atlas->pageTexture(*att.region);
        att.color = colour(a, "color");

        const AtlasRegion& r = *att.region;
        // A missing size means the untrimmed picture's size, one unit per pixel before the load
        // scale.
        const float width = number(a, "width", r.original.width) * scale_;
        const float height = number(a, "height", r.original.height) * scale_;
        const float sx = number(a, "scaleX", 1), sy = number(a, "scaleY", 1);
        // The packed part is placed inside the picture's full rectangle, centred on the bone
        // point (x, y) and turned by the attachment's rotation.
        const float perPixelX = width / r.original.width * sx;
        const float perPixelY = height / r.original.height * sy;
        // With an original width of 100, offset 10, packed width 60 and load scale 0.5, the width
        // is 50 and a pixel is 0.5 units. So x0 is -25 + 5 = -20 and x1 is -20 + 30 = 10. A
        // negative scale puts x1 left of x0, which mirrors the picture.
        const float x0 = -width / 2 * sx + r.offset.x * perPixelX;
        const float y0 = -height / 2 * sy + r.offset.y * perPixelY;
        const float x1 = x0 + r.size.width * perPixelX;
        const float y1 = y0 + r.size.height * perPixelY;
        const float angle = number(a, "rotation", 0) * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(angle), sn = std::sin(angle);
        const float x = number(a, "x", 0) * scale_, y = number(a, "y", 0) * scale_;
        // The order must match the one documented for RegionAttachment::corners.
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        for (int i = 0; i < 4; ++i) {
            // Turn first, then shift. The other order would swing the bone offset around the bone
            // as well.
            att.corners[i] = {corners[i].x * cs - corners[i].y * sn + x,
                              corners[i].x * sn + corners[i].y * cs + y};
        }
        return att;
    }

    // Collects the timelines of one animation; its duration grows to the latest key time among
    // them. A body that is not an object still adds an empty animation, so the name can be found.
    void readAnimation(const std::string& name, const Json& body) {
        Animation animation;
        animation.name = name;
        const Json& bones = member(body, "bones");
        if (bones.is_object()) {
            for (const auto& [boneName, timelines] : bones.items()) {
                const int bone = data_.findBone(boneName);
                if (bone < 0) {
                    // An unknown bone rejects the whole file, not just this timeline.
                    throw Fault("animation " + name + ": bone not found: " + boneName);
                }
                readBoneTimelines(animation, bone, timelines);
            }
        }
        const Json& slots = member(body, "slots");
        if (slots.is_object()) {
            for (const auto& [slotName, timelines] : slots.items()) {
                const int slot = data_.findSlot(slotName);
                if (slot < 0) {
                    throw Fault("animation " + name + ": slot not found: " + slotName);
                }
                readSlotTimelines(animation, slot, timelines);
            }
        }
        data_.animations.push_back(std::move(animation));
    }

    void readBoneTimelines(Animation& animation, int bone, const Json& timelines) {
        using Property = BoneTimeline::Property;
        const std::pair<const char*, Property> kinds[] = {{"rotate", Property::Rotate},
                                                          {"translate", Property::Translate},
                                                          {"scale", Property::Scale}};
        // Timelines are stored in this fixed order, whatever the order in the file, and other
        // timeline names are ignored.
        for (const auto& [key, property] : kinds) {
            const Json& keys = member(timelines, key);
            // Empty lists must be skipped: taking the last key of an empty list below would be
            // undefined.
            if (!keys.is_array() || keys.empty()) {
                continue;
            }
            BoneTimeline timeline;
            timeline.bone = bone;
            timeline.property = property;
            // A missing component must leave the pose unchanged: 1 for a scale factor, 0 for an
            // offset.
            const float fallback = property == Property::Scale ? 1.0f : 0.0f;
            // Only translation is a length, so only it takes the load scale.
            const float unit = property == Property::Translate ? scale_ : 1.0f;
            for (const Json& k : keys) {
                BoneTimeline::Key key;
                key.time = number(k, "time", 0);
                if (property == Property::Rotate) {
                    // Accepts either key name for the rotation, with "angle" winning when both are
                    // numbers.
                    key.x = number(k, "angle", number(k, "value", 0));
                } else {
                    key.x = number(k, "x", fallback) * unit;
                    key.y = number(k, "y", fallback) * unit;
                }
                key.curve = curve(k, normalisedBeziers_);
                timeline.keys.push_back(key);
            }
            sortByTime(timeline.keys);
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
            animation.bones.push_back(std::move(timeline));
        }
    }

    // Attachment and colour keys become separate timelines, each added only if it has keys.
    void readSlotTimelines(Animation& animation, int slot, const Json& timelines) {
        const Json& attachments = member(timelines, "attachment");
        if (attachments.is_array() && !attachments.empty()) {
            SlotAttachmentTimeline timeline;
            timeline.slot = slot;
            for (const Json& k : attachments) {
                // A null or missing name is stored as an empty string. Attachment keys carry no
                // curve, since a name cannot be eased.
                timeline.keys.push_back({number(k, "time", 0), text(k, "name")});
            }
            sortByTime(timeline.keys);
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
            animation.attachments.push_back(std::move(timeline));
        }
        const Json& colours = member(timelines, "color");
        if (colours.is_array() && !colours.empty()) {
            SlotColorTimeline timeline;
            timeline.slot = slot;
            for (const Json& k : colours) {
                // A key without a colour gets the default one, but a malformed colour throws and
                // ends the load.
                timeline.keys.push_back(
                    {number(k, "time", 0), colour(k, "color"), curve(k, normalisedBeziers_)});
            }
            sortByTime(timeline.keys);
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
            animation.colors.push_back(std::move(timeline));
        }
    }

    SkeletonData& data_;
    float scale_;
    // Whether bezier control points are shares of time and value from 0 to 1; when false, curve()
    // draws those keys as straight lines.
    bool normalisedBeziers_ = true;
};

// The error as the caller sees it; the log line puts the file name in front.
SkeletonDataResult failure(const std::string& fileName, const std::string& message) {
    // The returned message has no file name, unlike the fault messages in parse(), which carry it
    // both in the log and in the result.
    log("%s: %s", fileName.c_str(), message.c_str());
    return {nullptr, message};
}

} // namespace

// The file is read before the atlas is looked at, so if both are missing the file error is the one
// reported.
SkeletonDataResult SkeletonJson::load(const std::string& fileName, Ptr<Atlas> atlas, float scale) {
    const auto contents = FileUtils::instance().readText(fileName);
    if (!contents) {
        log("missing file: %s", fileName.c_str());
        return {nullptr, kReadError};
    }
    return parse(*contents, fileName, std::move(atlas), scale);
}

SkeletonDataResult SkeletonJson::parse(const std::string& contents, const std::string& fileName,
                                       Ptr<Atlas> atlas, float scale) {
    // The reader uses the atlas without testing it, so a null one must stop here.
    if (!atlas) {
        return failure(fileName, "Error reading atlas file.");
    }
    // Checked before parsing, so an oversized text costs no parse work.
    if (contents.size() > kMaxBytes) {
        const std::string message = fileName + ": file is too large";
        log("%s", message.c_str());
        return {nullptr, message};
    }
    // Counts scalar values across the whole document; the callback below updates it by reference.
    std::size_t values = 0;
    // Stops the parse as soon as the document goes beyond a bound, before it costs more.
    const auto bounded = [&values](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // `depth` counts the containers already open around this one.
        if (opens && depth >= SkeletonJson::kMaxDepth) {
            throw Fault("nested deeper than " + std::to_string(SkeletonJson::kMaxDepth) +
                        " levels");
        }
        // Containers and keys raise other events and are not counted. Exactly kMaxValues values
        // still pass.
        if (event == Json::parse_event_t::value && ++values > SkeletonJson::kMaxValues) {
            throw Fault("more than " + std::to_string(SkeletonJson::kMaxValues) + " values");
        }
        // Returning false would make the parser discard the element; limits are enforced by
        // throwing instead.
        return true;
    };
    Json root;
    try {
        root = Json::parse(contents, bounded);
    } catch (const Fault& fault) {
        const std::string message = fileName + ": " + fault.what();
        log("%s", message.c_str());
        return {nullptr, message};
    } catch (const Json::exception& e) {
        const std::string message = e.what();
        return failure(fileName, message.empty() ? kReadError : message);
    }
    Ptr<SkeletonData> data = make<SkeletonData>();
    // File name and atlas must be set before reading starts: skipped attachments are logged with
    // the name, and regions are looked up in the atlas.
    data->fileName = fileName;
    data->atlas = std::move(atlas);
    try {
        // A NaN or infinite scale would spread into every position, so it is replaced by 1.
        Reader(*data, std::isfinite(scale) ? scale : 1.0f).read(root);
    } catch (const Fault& fault) {
        const std::string message = fileName + ": " + fault.what();
        log("%s", message.c_str());
        // The partly filled skeleton is released when `data` goes out of scope.
        return {nullptr, message};
    } catch (const Json::exception& e) {
        return failure(fileName, e.what());
    }
    // Success is a non-null skeleton with an empty message.
    return {data, {}};
}

} // namespace eng
