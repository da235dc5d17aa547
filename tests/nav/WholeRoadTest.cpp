// The whole road played by the headless runner on the generated pack: nothing the game asks
// for may be missing from it.

#include "SimRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// What the run asked for and did not find in `pack`: every "missing file" line of the log,
// and every sound it played that is not a file of the pack (the runner's recording audio
// never opens its files, so it cannot say so itself).
std::vector<std::string> missingFrom(const json& dump, const fs::path& pack) {
    if (!dump.is_object()) {
        return {"no state dump"};
    }
    std::vector<std::string> missing;
    for (const json& line : dump["log"]) {
        if (line.get<std::string>().find("missing file") != std::string::npos) {
            missing.push_back(line);
        }
    }
    std::set<std::string> sounds;
    for (const json& event : dump["audio_events"]) {
        if (event["op"] == "playEffect" || event["op"] == "playMusic") {
            sounds.insert(event["file"].get<std::string>());
        }
    }
    for (const std::string& sound : sounds) {
        if (!fs::is_regular_file(pack / sound)) {
            missing.push_back("sound not in the pack: " + sound);
        }
    }
    return missing;
}

SimRun walkTheRoad(const fs::path& pack) {
    return SimRun({.script = "whole_road.sim", .options = {"--pack", pack.string()}});
}

TEST(WholeRoadTest, EveryScreenFindsEveryFileItAsksFor) {
    const SimRun run = walkTheRoad(VANTRELLE_ASSET_DIR);
    ASSERT_EQ(run.status(), 0) << run.errors();
    const json dump = run.dump("road.json");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(missingFrom(dump, VANTRELLE_ASSET_DIR), std::vector<std::string>());
    // The road did reach what it claims to walk: the share, and every activity twice.
    const auto logged = [&](const std::string& line) {
        return std::count(dump["log"].begin(), dump["log"].end(), line);
    };
    EXPECT_EQ(logged("Image Captured Successfully"), 1);
    EXPECT_EQ(logged("NEXT"), 3);
    for (const char* activity : {"Vantrelle_HairSalon", "Vantrelle_SpaView", "Vantrelle_MakeUpView",
                                 "Vantrelle_DressupView"}) {
        long reports = 0;
        for (const json& call : dump["bridge"]) {
            reports += call["method"] == "sendScreen" && call["args"][0] == activity;
        }
        EXPECT_EQ(reports, 2) << activity;
    }
}

TEST(WholeRoadTest, APackWithoutAPictureOrASoundIsCaught) {
    const fs::path pack =
        fs::temp_directory_path() / ("vantrelle-thin-pack-" + std::to_string(::getpid()));
    fs::remove_all(pack);
    fs::copy(VANTRELLE_ASSET_DIR, pack, fs::copy_options::recursive);
    // A face part deep in the spa and a voice of the dress-up screen.
    fs::remove(pack / "SV_Eye_Back.png");
    fs::remove(pack / "I NEED TO GET DRESS UP FOR THE PARTY .mp3");

    const SimRun run = walkTheRoad(pack);
    const std::vector<std::string> missing = missingFrom(run.dump("road.json"), pack);
    fs::remove_all(pack);
    ASSERT_EQ(run.status(), 0) << run.errors();
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "missing file: SV_Eye_Back.png",
                           "sound not in the pack: I NEED TO GET DRESS UP FOR THE PARTY .mp3"}));
}

} // namespace
