/*
 * Checks the JSON state dump: its set of keys, how floats are printed, how scene nodes and written
 * files are described, and that odd bytes do not break it. Most tests launch the game, bring it
 * into a known state, run frames and parse what stateJson() returns. The last one hands a
 * hand-made dump straight to StateDump::text.
 */
#include "StateDump.h"
#include "GameFixture.h"
#include "audio/AudioEngine.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/SkeletonNode.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <fstream>

using nlohmann::json;

namespace {

using StateDumpTest = GameFixture;

// A screen layer as the game's screens are: a layer with a class name.
class NamedLayer : public eng::Layer {
  public:
    // The dump reports this name as the current screen.
    std::string className() const override { return "Level_Selection"; }
};

TEST_F(StateDumpTest, HasEveryKeyOfTheContractAfterALaunch) {
    launch();
    frames(3);
    const json dump = json::parse(GameRuntime::stateJson());
    for (const char* key :
         {"frame", "time", "screen", "transition", "touch_enabled", "back_enabled", "globals",
          "settings", "scene", "audio", "audio_events", "bridge", "log", "files"}) {
        EXPECT_TRUE(dump.contains(key)) << key;
    }
    // Exactly the three frames run above, so the launch itself must not count one.
    EXPECT_EQ(dump["frame"], 3);
    // The key is there even when no transition is running; its value is then null rather than left
    // out.
    EXPECT_TRUE(dump["transition"].is_null());
    const json& globals = dump["globals"];
    EXPECT_EQ(globals["I5_Height"], 88);
    EXPECT_EQ(globals["isIphone5"], true);
    EXPECT_EQ(globals["My_ScreenSize"], json::parse("[768.0, 1024.0]"));
    EXPECT_EQ(globals["MakeupIteamDefault"].size(), 50u);
    EXPECT_EQ(globals["DressupIteamDefault"].size(), 50u);
    EXPECT_EQ(dump["settings"]["SpineResetData"], 1000);
    EXPECT_EQ(dump["settings"]["Ad_Gravity_Bottom"], true);
    EXPECT_EQ(dump["bridge"][0]["method"], "call_multilang");
    EXPECT_EQ(dump["bridge"][0]["args"], json::parse(R"(["13"])"));
    EXPECT_EQ(dump["scene"]["type"], "Scene");
    EXPECT_EQ(dump["scene"]["anchor"], json::parse("[0.5, 1.0]"));
    for (const char* key : {"music", "music_volume", "effects_volume", "effects"}) {
        EXPECT_TRUE(dump["audio"].contains(key)) << key;
    }
}

TEST_F(StateDumpTest, FloatsPrintAsTheEngineHoldsThem) {
    launch();
    GameRuntime::bannerRoomReported("89");
    frames(30);
    // The raw text is searched, because parsing would hide how many digits were printed.
    // 0.90999997 is the nearest float below 0.91, so rounding to two decimals or printing it as a
    // double would both fail here.
    const std::string text = GameRuntime::stateJson();
    EXPECT_NE(text.find(R"("Scale_Ratio":0.90999997)"), std::string::npos);
    EXPECT_NE(text.find(R"("scale":[1.0,0.90999997])"), std::string::npos);
}

TEST_F(StateDumpTest, NamesTheScreenLayerAndDescribesItsNodes) {
    launch();
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<NamedLayer> layer = eng::make<NamedLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // The picture does not load, yet the node must still appear in the dump with its texture name
    // and a content size of 0 x 0.
    eng::Ptr<eng::Sprite> sprite = eng::Sprite::create("LS_Missing.png");
    sprite->setPosition(100, 200);
    sprite->setTag(1001);
    layer->addChild(sprite, 3);
    // Created without an atlas; the dump still names the skeleton's JSON file as its texture.
    layer->addChild(eng::SkeletonNode::create("Charector.json", nullptr), 4);
    eng::Director::instance().replaceScene(scene);
    // Runs one frame so that the dump is taken with the new scene in place.
    frames(1);

    const json dump = json::parse(GameRuntime::stateJson());
    EXPECT_EQ(dump["screen"], "Level_Selection");
    EXPECT_EQ(dump["touch_enabled"], true);
    EXPECT_EQ(dump["back_enabled"], false);
    // The path goes from the scene to its only child, the layer, and then to the layer's first
    // child, the sprite with z 3. The skeleton follows with z 4.
    const json& node = dump["scene"]["children"][0]["children"][0];
    EXPECT_EQ(node["type"], "Sprite");
    // A plain engine node has no class name of its own, so the field is null; only the layer above
    // supplies one.
    EXPECT_TRUE(node["class"].is_null());
    EXPECT_EQ(node["tag"], 1001);
    EXPECT_EQ(node["z"], 3);
    EXPECT_EQ(node["texture"], "LS_Missing.png");
    EXPECT_EQ(node["position"], json::parse("[100.0, 200.0]"));
    EXPECT_EQ(node["content_size"], json::parse("[0.0, 0.0]"));
    EXPECT_EQ(node["children"], json::array());
    const json& skeleton = dump["scene"]["children"][0]["children"][1];
    EXPECT_EQ(skeleton["type"], "Skeleton");
    EXPECT_EQ(skeleton["texture"], "Charector.json");
}

TEST_F(StateDumpTest, ListsWhatTheGameWroteWithTheFormatFromTheContent) {
    launch();
    const auto writable = folder_ / "writable";
    // Four signature bytes plus the ten characters of " jpeg body" make the 14 bytes expected
    // below. The content starts like a JPEG although the name ends in .png, so the format cannot
    // come from the extension.
    std::ofstream(writable / "Image_Save.png", std::ios::binary) << "\xff\xd8\xff\xe0 jpeg body";
    std::ofstream(writable / "notes.txt") << "x";
    GameRuntime::stop();

    // The settings store in the writable folder is the engine's, not the game's.
    GameRuntime::Setup setup;
    // The store now lives in the same folder as the game's files, and the expected list must not
    // mention it.
    setup.settingsPath = (writable / "settings.plist").string();
    setup.writablePath = writable.string();
    setup.echoLog = false;
    GameRuntime::start(setup);
    const json dump = json::parse(GameRuntime::stateJson());
    // Whole-array equality also fixes the order and rules out extra entries.
    EXPECT_EQ(dump["files"], json::parse(R"([
        {"name": "Image_Save.png", "bytes": 14, "format": "jpeg"},
        {"name": "notes.txt", "bytes": 1, "format": "other"}])"));
}

TEST(StateDumpText, BytesThatAreNotUtf8DoNotBreakTheDump) {
    // The byte 0xff never occurs in valid UTF-8, and the JSON library throws on such a string when
    // it serializes with its default settings.
    nlohmann::ordered_json dump = {{"log", {std::string("bad \xff byte")}}};
    EXPECT_NO_THROW(json::parse(StateDump::text(dump)));
}

} // namespace
