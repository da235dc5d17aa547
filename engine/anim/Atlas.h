#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "io/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

struct AtlasPage {
    std::string name;     // picture file, found beside the atlas file
    Size size;            // as the atlas says; the picture's own size when it gives none
    Ptr<Texture> texture; // null when the picture is missing (the region draws nothing)
};

// A packed picture inside a page. `size` is the packed picture upright; a rotated region
// lies in the page turned a quarter clockwise, so it covers size.height x size.width there.
// `original` is the picture's size before its blank border was cut off, and `offset` where
// the packed part sits in it (from the bottom left).
struct AtlasRegion {
    std::string name;
    int page = 0;
    bool rotate = false;
    Vec2 xy; // top-left corner in the page, pixels, y down
    Size size;
    Size original;
    Vec2 offset;
    int index = -1;
    // Texture coordinates of the upright picture's corners: bottom-left, bottom-right,
    // top-left, top-right (the order of QuadVertices).
    Vec2 uv[4];
};

struct AtlasResult;

// A text atlas as texture packers write it: pages (picture name, size:, format:, filter:,
// repeat:) each followed by its regions (rotate:, xy:, size:, orig:, offset:, index:).
class Atlas : public Ref {
  public:
    // Every failure gives the error "Error reading atlas file." and logs a line naming the
    // file and the fault (a missing file logs "missing file: NAME").
    static AtlasResult load(const std::string& fileName);
    static AtlasResult parse(const std::string& text, const std::string& fileName);

    const std::string& fileName() const { return fileName_; }
    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    // Null when no region has the name.
    const AtlasRegion* findRegion(const std::string& name) const;
    Texture* pageTexture(const AtlasRegion& region) const;

  private:
    std::string fileName_;
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::map<std::string, std::size_t> byName_;
};

struct AtlasResult {
    Ptr<Atlas> atlas; // null on failure
    std::string error;
    bool ok() const { return bool(atlas); }
};

} // namespace eng
