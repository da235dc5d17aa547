#pragma once

#include "Canvas.h"
#include "LabelFont.h"
#include "Shape.h"

#include <functional>
#include <string>

namespace assetgen {

// The pictures of the makeup and dress-up items: what an item looks like on the character
// and as a small icon on its thumbnail. Category numbers count from 0, items from 1
// (item 0 is the neutral look).
class ItemArt {
  public:
    // The item as worn, drawn on a picture that the game centres on `placed` (design point).
    static void makeupPicture(Canvas& c, int category, int item, Point placed);
    static void dressupPicture(Canvas& c, int category, int item, Point placed);
    // A small picture of the item around `centre` (picture coordinates).
    static void makeupIcon(Canvas& c, int category, int item, Point centre, float scale);
    static void dressupIcon(Canvas& c, int category, int item, Point centre, float scale);
    // A thumbnail card: the icon, or a crossed circle for the "nothing" item, and a label.
    static void thumbnail(Canvas& c, LabelFont& font, bool nothing, const std::string& label,
                          const std::function<void(Canvas&)>& icon);
};

} // namespace assetgen
