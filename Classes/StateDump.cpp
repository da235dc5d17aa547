/*
 * Turns the running game into one JSON document: scene tree, globals, settings, audio, Java calls,
 * log lines and written files. build gathers the sections from the helpers above it, reading the
 * engine's shared objects directly and the recorders through the pointers in Sources, where a null
 * pointer yields an empty section. Floats pass through number so that they print briefly, and text
 * turns the finished document into a string. The screen named in the dump is the one the player
 * sees, which during a transition has to be worked out by shownScene.
 */
#include "StateDump.h"

#include "Globals.h"
#include "RecordingJavaHost.h"
#include "RoundFadeTransition.h"
#include "audio/RecordingAudioEngine.h"
#include "io/SettingsStore.h"
#include "platform/Log.h"
#include "scene/Layer.h"
#include "scene/MenuItemImage.h"
#include "scene/ParticleSystem.h"
#include "scene/SkeletonNode.h"
#include "scene/Sprite.h"
#include "scene/TransitionScene.h"
#include "time/Director.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <variant>

using nlohmann::ordered_json;

namespace {

ordered_json pair(float a, float b) {
    return ordered_json::array({StateDump::number(a), StateDump::number(b)});
}

// Writes a missing name as null, so that a reader need not treat an empty string as a special
// case.
ordered_json textOrNull(const std::string& s) {
    return s.empty() ? ordered_json() : ordered_json(s);
}

std::string textureName(const eng::Node& node) {
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) {
        return sprite->fileName();
    }
    if (auto* item = dynamic_cast<const eng::MenuItemImage*>(&node)) {
        return item->normalImageName();
    }
    if (auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node)) {
        return particles->fileName();
    }
    if (auto* skeleton = dynamic_cast<const eng::SkeletonNode*>(&node)) {
        return skeleton->fileName();
    }
    // Nodes of other kinds have no picture to name; node() turns this empty string into null.
    return {};
}

// The content rectangle taken through the node's full transform, as an axis-aligned box.
ordered_json windowBox(const eng::Node& node) {
    const eng::Affine toWorld = node.nodeToWorld();
    const eng::Size size = node.contentSize();
    // All four corners are needed, because under rotation any of them may become the outermost. A
    // node of 100 by 50 turned by a quarter comes out 50 wide and 100 high. The result is ordered
    // as left, bottom, width, height.
    const eng::Vec2 corners[] = {toWorld.apply({0, 0}), toWorld.apply({size.width, 0}),
                                 toWorld.apply({0, size.height}),
                                 toWorld.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const eng::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return ordered_json::array({StateDump::number(minX), StateDump::number(minY),
                                StateDump::number(maxX - minX), StateDump::number(maxY - minY)});
}

const eng::Layer* screenLayer(const eng::Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    for (const eng::Node* child : scene->children()) {
        // The first child with a class name settles the search: if it is not a Layer the answer is
        // null, and later children are not tried.
        if (!child->className().empty()) {
            return dynamic_cast<const eng::Layer*>(child);
        }
    }
    return nullptr;
}

// While a transition runs, the running scene is the transition itself, so the screen must be
// looked up in one of the two scenes it joins. Any other scene, null included, is returned as it
// is.
const eng::Scene* shownScene(const eng::Scene* scene) {
    auto* transition = dynamic_cast<const eng::TransitionScene*>(scene);
    if (!transition) {
        return scene;
    }
    // In general the incoming scene counts as shown from the halfway point, so a transition of 1.5
    // seconds changes over at 0.75. A RoundFadeTransition knows whether it has swapped, and its
    // answer replaces this estimate.
    bool swapped = transition->elapsed() >= transition->duration() / 2;
    if (auto* roundFade = dynamic_cast<const RoundFadeTransition*>(transition)) {
        swapped = roundFade->hasSwapped();
    }
    return swapped ? transition->incoming() : transition->outgoing();
}

// Gives null outside a transition, which lets a reader tell a settled screen from one that is
// still changing.
ordered_json transitionOf(const eng::Scene* scene) {
    auto* transition = dynamic_cast<const eng::TransitionScene*>(scene);
    if (!transition) {
        return nullptr;
    }
    return {{"kind", transition->kind()},
            {"duration", StateDump::number(transition->duration())},
            {"elapsed", StateDump::number(transition->elapsed())},
            {"incoming", textOrNull(StateDump::screenOf(transition->incoming()))}};
}

ordered_json intArray(const int* values, int count) {
    ordered_json out = ordered_json::array();
    for (int i = 0; i < count; ++i) {
        out.push_back(values[i]);
    }
    return out;
}

ordered_json globals() {
    return {{"whichLevel", whichLevel},
            {"musicBG", musicBG},
            {"musicVocal", musicVocal},
            {"isIphone", isIphone},
            {"isIphone5", isIphone5},
            {"I5_Height", I5_Height},
            {"myScaleX", StateDump::number(myScaleX)},
            {"myScaleY", StateDump::number(myScaleY)},
            {"ScalePixels", StateDump::number(ScalePixels)},
            {"My_ScreenSize", pair(My_ScreenSize.width, My_ScreenSize.height)},
            {"MakeupIteamDefault", intArray(MakeupIteamDefault, kItemChoiceCount)},
            {"DressupIteamDefault", intArray(DressupIteamDefault, kItemChoiceCount)}};
}

ordered_json settings() {
    ordered_json out = ordered_json::object();
    for (const auto& [key, value] : eng::SettingsStore::instance().entries()) {
        std::visit(
            [&out, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Floats need the short decimal form from number; the other value types are stored
                // in their own JSON type.
                if constexpr (std::is_same_v<T, float>) {
                    out[key] = StateDump::number(v);
                } else {
                    out[key] = v;
                }
            },
            value);
    }
    return out;
}

ordered_json audio(const eng::RecordingAudioEngine* audio) {
    // The keys are laid out with nulls first, so the section has the same shape when there is no
    // audio engine or no music.
    ordered_json out = {{"music", nullptr},
                        {"music_volume", nullptr},
                        {"effects_volume", nullptr},
                        {"effects", ordered_json::array()}};
    if (!audio) {
        return out;
    }
    if (const auto& music = audio->music()) {
        out["music"] = {{"file", music->file},
                        {"loop", music->loop},
                        {"state", eng::RecordingAudioEngine::stateName(music->state)}};
    }
    out["music_volume"] = StateDump::number(audio->backgroundMusicVolume());
    out["effects_volume"] = StateDump::number(audio->effectsVolume());
    for (const auto& effect : audio->loopingEffects()) {
        out["effects"].push_back({{"id", effect.id}, {"file", effect.file}, {"loop", effect.loop}});
    }
    return out;
}

ordered_json audioEvents(const eng::RecordingAudioEngine* audio) {
    ordered_json out = ordered_json::array();
    if (!audio) {
        return out;
    }
    for (const auto& event : audio->events()) {
        ordered_json e = {{"frame", event.frame},
                          {"op", event.op},
                          {"file", event.file},
                          {"id", event.id},
                          {"loop", event.loop}};
        // The volume key appears only in events that carry a volume.
        if (event.volume) {
            e["volume"] = StateDump::number(*event.volume);
        }
        out.push_back(std::move(e));
    }
    return out;
}

ordered_json bridge(const RecordingJavaHost* host) {
    ordered_json out = ordered_json::array();
    if (!host) {
        return out;
    }
    for (const auto& call : host->calls()) {
        out.push_back({{"frame", call.frame},
                       {"class", call.className},
                       {"method", call.method},
                       {"signature", call.signature},
                       {"args", call.args}});
    }
    return out;
}

// Judges a file by its leading bytes, not by its extension. PNG needs all eight bytes to match and
// JPEG only three, so a file of five bytes can still be "jpeg". An empty or unreadable file is
// "other".
const char* formatOf(const std::filesystem::path& file) {
    unsigned char head[8] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const auto got = in.gcount();
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got == 8 && std::equal(head, head + 8, kPng)) {
        return "png";
    }
    if (got >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
        return "jpeg";
    }
    return "other";
}

ordered_json files(const StateDump::Sources& sources) {
    ordered_json out = ordered_json::array();
    std::error_code ec;
    // No path, or a path that is not a directory, gives an empty list. Passing ec keeps the
    // directory test from throwing.
    if (sources.writablePath.empty() || !std::filesystem::is_directory(sources.writablePath, ec)) {
        return out;
    }
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(sources.writablePath, ec)) {
        if (!entry.is_regular_file(ec)) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        // Names are compared by prefix, so an entry "save" also leaves out "save.bak".
        const bool engineFile =
            std::any_of(sources.engineFiles.begin(), sources.engineFiles.end(),
                        [&name](const std::string& kept) { return name.starts_with(kept); });
        if (!engineFile) {
            found.push_back(entry.path());
        }
    }
    // The order of a directory listing is unspecified; sorting makes two dumps of the same files
    // agree.
    std::sort(found.begin(), found.end());
    for (const auto& path : found) {
        out.push_back({{"name", path.filename().string()},
                       {"bytes", std::filesystem::file_size(path, ec)},
                       {"format", formatOf(path)}});
    }
    return out;
}

} // namespace

ordered_json StateDump::number(float value) {
    // JSON has no way to write infinity or NaN, so these become null.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    char text[32];
    // to_chars finds the shortest text that still reads back as the same float, and parsing it as
    // a double keeps that short form: 0.1f is written as 0.1, where a plain widening would give
    // 0.10000000149011612. One byte is held back for the terminator that strtod needs.
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return ordered_json(std::strtod(text, nullptr));
}

// Returns an empty string when there is no scene or no screen layer in it.
std::string StateDump::screenOf(const eng::Scene* scene) {
    const eng::Layer* layer = screenLayer(shownScene(scene));
    return layer ? layer->className() : std::string();
}

// Describes a node and, by calling itself, everything below it, keeping the order of children().
// The box is in window coordinates, whereas position and scale are the node's own values relative
// to its parent.
ordered_json StateDump::node(const eng::Node& n) {
    ordered_json children = ordered_json::array();
    for (const eng::Node* child : n.children()) {
        children.push_back(node(*child));
    }
    const eng::Color3 color = n.color();
    return {{"type", eng::nodeTypeName(n.type())},
            {"class", textOrNull(n.className())},
            {"tag", n.tag()},
            {"z", n.zOrder()},
            {"texture", textOrNull(textureName(n))},
            {"position", pair(n.position().x, n.position().y)},
            {"anchor", pair(n.anchorPoint().x, n.anchorPoint().y)},
            {"scale", pair(n.scaleX(), n.scaleY())},
            {"rotation", number(n.rotation())},
            {"opacity", n.opacity()},
            {"color", ordered_json::array({color.r, color.g, color.b})},
            {"visible", n.isVisible()},
            {"content_size", pair(n.contentSize().width, n.contentSize().height)},
            {"box", windowBox(n)},
            {"actions", n.numberOfRunningActions()},
            {"children", std::move(children)}};
}

ordered_json StateDump::build(const Sources& sources) {
    const eng::Director& director = eng::Director::instance();
    const eng::Scene* running = director.runningScene();
    // The screen name and the two input flags come from the layer on show, while the scene section
    // below starts at the running scene. During a transition these differ, as the tree then begins
    // at the transition.
    const eng::Layer* layer = screenLayer(shownScene(running));

    // The JSON type keeps keys in the order of insertion, so the assignments below fix the order
    // of the output.
    ordered_json dump;
    dump["frame"] = director.frameCount();
    dump["time"] = director.totalTime();
    dump["screen"] = layer ? ordered_json(layer->className()) : ordered_json();
    dump["transition"] = transitionOf(running);
    // Without a layer both flags are false, and the screen above is null.
    dump["touch_enabled"] = layer && layer->isTouchEnabled();
    dump["back_enabled"] = layer && layer->isBackKeyEnabled();
    dump["globals"] = globals();
    dump["settings"] = settings();
    dump["scene"] = running ? node(*running) : ordered_json();
    dump["audio"] = audio(sources.audio);
    dump["audio_events"] = audioEvents(sources.audio);
    dump["bridge"] = bridge(sources.bridge);
    dump["log"] = sources.log ? ordered_json(sources.log->lines()) : ordered_json::array();
    dump["files"] = files(sources);
    return dump;
}

std::string StateDump::text(const ordered_json& dump) {
    // Writes everything on one line and leaves non-ASCII characters unescaped. Invalid UTF-8,
    // which a log line or file name may contain, is replaced; the default handler would throw and
    // lose the whole dump.
    return dump.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}
