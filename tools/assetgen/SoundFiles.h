#pragma once

#include "Manifest.h"

namespace assetgen {

// Every sound the game plays: WAV bodies under the names the game asks for (the player
// detects the format from the content, so ".mp3" names play).
class SoundFiles {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
