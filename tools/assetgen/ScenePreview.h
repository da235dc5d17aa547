#pragma once

#include "LabelFont.h"
#include "Manifest.h"

#include <string>

namespace assetgen {

// Lays the pack's pictures out as a screen shows them (design positions, anchors, scales,
// rotations and tints, without the screens' own stretching), so a person can check that
// face parts, hair and panels line up without running the game.
class ScenePreview {
  public:
    // Known scenes: "spa", "hair", "makeup", "dressup", and "sheetN", page N of a contact
    // sheet of the small pictures (buttons, tools, thumbnails). Throws std::runtime_error for
    // another name or a picture missing from the manifest.
    static Canvas render(const Manifest& manifest, LabelFont& font, const std::string& scene);
};

} // namespace assetgen
