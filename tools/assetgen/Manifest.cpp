/*
 * Keeps the ordered list of the pack's files and turns an entry into bytes. full() lets each art
 * or file class add its entries through picture(), file() or text(). Only callbacks are stored, so
 * the drawing and writing wait until produce() is called on an entry.
 */
#include "Manifest.h"

#include "CommonArt.h"
#include "ConfigFiles.h"
#include "DressupArt.h"
#include "HairArt.h"
#include "MakeupArt.h"
#include "ParticleFiles.h"
#include "PngEncoder.h"
#include "SkeletonFiles.h"
#include "SoundFiles.h"
#include "SpaArt.h"

#include <stdexcept>

namespace assetgen {

const char* kindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Picture:
        return "picture";
    case AssetKind::Sound:
        return "sound";
    case AssetKind::Particle:
        return "particle";
    case AssetKind::Config:
        return "config";
    case AssetKind::SkeletonJson:
        return "skeleton";
    case AssetKind::SkeletonAtlas:
        return "atlas";
    }
    // Reached only by a value outside the enum; a new kind needs its own case above.
    return "?";
}

// A picture is drawn on a new canvas of the entry's size and encoded as PNG. The other kinds
// return bytes() and leave the font unused.
std::vector<std::uint8_t> AssetEntry::produce(LabelFont& font) const {
    if (kind == AssetKind::Picture) {
        Canvas canvas(width, height);
        draw(canvas, font);
        return PngEncoder::encode(canvas);
    }
    return bytes();
}

Manifest Manifest::full() {
    Manifest m;
    CommonArt::add(m);
    SpaArt::add(m);
    HairArt::add(m);
    MakeupArt::add(m);
    DressupArt::add(m);
    SkeletonFiles::add(m);
    ParticleFiles::add(m);
    SoundFiles::add(m);
    ConfigFiles::add(m);
    return m;
}

void Manifest::picture(std::string name, int width, int height, std::string note,
                       std::function<void(Canvas&, LabelFont&)> draw) {
    // Checked before name is moved from; it keeps names unique, so find() has at most one match.
    if (find(name) != nullptr) {
        throw std::logic_error("asset listed twice: " + name);
    }
    AssetEntry e;
    e.name = std::move(name);
    e.kind = AssetKind::Picture;
    e.width = width;
    e.height = height;
    e.note = std::move(note);
    e.draw = std::move(draw);
    entries_.push_back(std::move(e));
}

// kind must not be Picture: produce() would then call draw, which stays empty here.
void Manifest::file(std::string name, AssetKind kind, std::string note,
                    std::function<std::vector<std::uint8_t>()> bytes) {
    if (find(name) != nullptr) {
        throw std::logic_error("asset listed twice: " + name);
    }
    AssetEntry e;
    e.name = std::move(name);
    e.kind = kind;
    e.note = std::move(note);
    e.bytes = std::move(bytes);
    entries_.push_back(std::move(e));
}

void Manifest::text(std::string name, AssetKind kind, std::string note,
                    std::function<std::string()> text) {
    // Wraps the text callback in a byte callback, so the text too is built on demand. It is copied
    // without a terminating zero.
    file(std::move(name), kind, std::move(note), [text = std::move(text)] {
        const std::string s = text();
        return std::vector<std::uint8_t>(s.begin(), s.end());
    });
}

// Returns null for an unknown name. The pointer refers into entries_, so adding another entry can
// invalidate it.
const AssetEntry* Manifest::find(const std::string& name) const {
    for (const AssetEntry& e : entries_) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace assetgen
