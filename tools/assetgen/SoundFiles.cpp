/*
 * Registers the sound files in the manifest, with bytes that WavSynth makes from a kind and a
 * seed. Named sounds come from a table and take their row number as the seed; the category chimes
 * follow with seeds from 100 upwards. Names are passed on exactly as written, so the spaces before
 * ".mp3" and the unusual spellings are part of the key.
 */
#include "SoundFiles.h"

#include "WavSynth.h"

#include <string>
#include <utility>

namespace assetgen {

namespace {

using Kind = WavSynth::Kind;

// Supplies the manifest note for a kind. The switch has no default, so compilers can warn when a
// new kind is left out; a value that matches no case gets an empty note.
const char* describe(Kind kind) {
    switch (kind) {
    case Kind::Click:
        return "tap";
    case Kind::Chime:
        return "chime";
    case Kind::Voice:
        return "voice stand-in (neutral tone)";
    case Kind::Hiss:
        return "soft noise";
    case Kind::Buzz:
        return "machine hum";
    case Kind::Music:
        return "looping music";
    }
    return "";
}

} // namespace

void SoundFiles::add(Manifest& m) {
    const std::pair<const char*, Kind> sounds[] = {
        // Navigation and music.
        {"Other button.mp3", Kind::Click},
        {"VANTRELLE.mp3", Kind::Voice},
        {"MAIN SCREEN.mp3", Kind::Music},
        {"LEVEL SCREEN.mp3", Kind::Music},
        {"particleSound.mp3", Kind::Chime},
        {"particle.mp3", Kind::Chime},
        {"PARTICLE 1.mp3", Kind::Chime},
        // Instruction voices.
        {"TIME TO VISIT THE SALON.mp3", Kind::Voice},
        {"I NEED SPA TREATMENT.mp3", Kind::Voice},
        {"IT'S TIME TO GET READY.mp3", Kind::Voice},
        {"I NEED TO GET DRESS UP FOR THE PARTY .mp3", Kind::Voice},
        // Praise.
        {"MV GOOD 1 .mp3", Kind::Voice},
        {"MV FANTASTIC .mp3", Kind::Voice},
        {"MV GREAT CHOICE .mp3", Kind::Voice},
        {"MV GREAT JOB .mp3", Kind::Voice},
        {"MV I JUST LOVED IT .mp3", Kind::Voice},
        {"MV THAT'S BEAUTIFUL .mp3", Kind::Voice},
        {"MV IT'S BEAUTIFUL .mp3", Kind::Voice},
        {"MV THIS LOOKS EXCELLENT .mp3", Kind::Voice},
        {"MV WOW THIS 1 LOOKS BEAUTIFUL .mp3", Kind::Voice},
        {"GREAT FACE MASK .mp3", Kind::Voice},
        {"LOVE THE SHOWER .mp3", Kind::Voice},
        {"I LOVE THIS FACE MASK .mp3", Kind::Voice},
        {"THAT'S WONDERFUL.mp3", Kind::Voice},
        {"SO REFRESHING .mp3", Kind::Voice},
        {"THAT'S MUCH BETER .mp3", Kind::Voice},
        {"I AM SURE STEAM WILL HELP ME .mp3", Kind::Voice},
        // Spa tools.
        {"SV_tap_button.mp3", Kind::Click},
        {"SV_shower.mp3", Kind::Hiss},
        {"SV_steam_machine.mp3", Kind::Buzz},
        {"SV_spray.mp3", Kind::Hiss},
        {"SV_cucumber_pick_out.mp3", Kind::Click},
        {"SV_cucumber_put.mp3", Kind::Click},
        {"SV_bluemask.mp3", Kind::Hiss},
        {"SV_green_mask.mp3", Kind::Hiss},
        {"SV_pimple_remove.mp3", Kind::Click},
        {"SV_plucker.mp3", Kind::Click},
        {"SV_dark_circle_remove.mp3", Kind::Chime},
        {"SV_towel_drag.mp3", Kind::Hiss},
        // Hair salon tools.
        {"HV_tap button.mp3", Kind::Click},
        {"HV_shampoo rub.mp3", Kind::Hiss},
        {"HV_towel.mp3", Kind::Hiss},
        {"HV_shower.mp3", Kind::Hiss},
        {"HV_hair restoration.mp3", Kind::Chime},
        {"HV_comb.mp3", Kind::Hiss},
        {"HV_Blower.mp3", Kind::Hiss},
        {"HV_scissor cut.mp3", Kind::Click},
        {"HV_hair trimmer.mp3", Kind::Buzz},
        {"HV_hair straightener.mp3", Kind::Buzz},
        {"HV_hair design machine sound.mp3", Kind::Buzz},
        {"HV_razer.mp3", Kind::Buzz},
        {"HV_spray.mp3", Kind::Hiss},
        // Makeup and dress-up panels.
        {"MV_Tap_Button.mp3", Kind::Click},
    };
    // The seed is the row's position, so inserting or reordering rows changes the seeds of the
    // rows after it, while appending at the end leaves the existing ones alone. Up to 100 rows
    // stay clear of the category seeds.
    unsigned seed = 0;
    for (const auto& [name, kind] : sounds) {
        // Plain copies for the callback to capture, so it needs nothing from the local table once
        // add has returned.
        const Kind k = kind;
        const unsigned s = seed++;
        m.file(name, AssetKind::Sound, describe(k), [k, s] { return WavSynth::make(k, s); });
    }
    // Category sounds: makeup counts its categories from 0, dress-up from 1.
    for (int i = 0; i < 8; ++i) {
        // Gives MV_MainPanel_Sound0.mp3 to MV_MainPanel_Sound7.mp3 the seeds 100 to 107. i is
        // captured by value, because the loop variable changes and then goes away.
        m.file("MV_MainPanel_Sound" + std::to_string(i) + ".mp3", AssetKind::Sound,
               "category chime",
               [i] { return WavSynth::make(Kind::Chime, 100 + static_cast<unsigned>(i)); });
    }
}

} // namespace assetgen
