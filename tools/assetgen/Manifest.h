#pragma once

#include "Canvas.h"
#include "LabelFont.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

enum class AssetKind { Picture, Sound, Particle, Config, SkeletonJson, SkeletonAtlas };

const char* kindName(AssetKind kind);

// One file of the pack: its name, what it is, and how to make its bytes.
struct AssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Picture;
    int width = 0, height = 0; // pictures only
    std::string note;          // what it shows, for the README table and for people
    std::function<void(Canvas&, LabelFont&)> draw;    // pictures
    std::function<std::vector<std::uint8_t>()> bytes; // everything else

    std::vector<std::uint8_t> produce(LabelFont& font) const;
};

// The single list of every file that the game loads by name.
class Manifest {
  public:
    // Everything the game needs, in a fixed order.
    static Manifest full();

    void picture(std::string name, int width, int height, std::string note,
                 std::function<void(Canvas&, LabelFont&)> draw);
    void file(std::string name, AssetKind kind, std::string note,
              std::function<std::vector<std::uint8_t>()> bytes);
    void text(std::string name, AssetKind kind, std::string note,
              std::function<std::string()> text);

    const std::vector<AssetEntry>& entries() const { return entries_; }
    const AssetEntry* find(const std::string& name) const;

  private:
    std::vector<AssetEntry> entries_;
};

} // namespace assetgen
