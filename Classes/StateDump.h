#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace eng {
class Node;
class RecordingAudioEngine;
class RecordingLogSink;
class Scene;
} // namespace eng
class RecordingJavaHost;

// The game's state as the headless runner's contract describes it: the running scene's node
// tree, the globals, the settings, and what was played, called, logged and written. Every key
// is always present; a missing source gives an empty array or null.
class StateDump {
  public:
    struct Sources {
        const RecordingJavaHost* bridge = nullptr;
        const eng::RecordingLogSink* log = nullptr;
        const eng::RecordingAudioEngine* audio = nullptr;
        std::string writablePath;
        // Files of the writable folder that the engine keeps, not the game (the settings
        // store); entries starting with one of these names are left out.
        std::vector<std::string> engineFiles;
    };

    static nlohmann::ordered_json build(const Sources& sources);
    static nlohmann::ordered_json node(const eng::Node& node);
    // The game class of the layer the player sees in `scene` (during a transition: the
    // outgoing screen until the swap, then the incoming one); empty when there is none.
    static std::string screenOf(const eng::Scene* scene);
    // Compact JSON text; bytes that are not UTF-8 are replaced rather than failing.
    static std::string text(const nlohmann::ordered_json& dump);
    // A float as JSON: the shortest decimal that reads back as the same float.
    static nlohmann::ordered_json number(float value);
};
