#pragma once

#include "core/Math.h"
#include "io/PropertyList.h"

#include <string>

// The layout file of a panel screen (makeup, dress-up): the root and the four dictionaries
// the screen reads, held until the next load. Values are whole numbers and positions are
// handed out as stored. Whatever is absent answers a default, so the screen places the part
// out of sight or leaves it empty.
class PanelLayoutFile {
  public:
    // Where a category's picture or button goes when its entry lacks it.
    static constexpr eng::Vec2 kPictureOutOfSight{10000, 10000000};

    // Names of the file and of its main and sub dictionaries ("Labels" sits in the sub one).
    PanelLayoutFile(std::string fileName, std::string mainKey, std::string subKey);

    // Reads the file again and replaces everything held; on failure nothing stays held.
    // A loaded file that lacks one of the dictionaries is logged. Returns whether the file
    // gave a root dictionary.
    bool load();

    int mainNumber(const char* key) const;
    eng::Vec2 mainPosition(const char* name) const;
    eng::Vec2 subPosition(const char* name) const;
    eng::Vec2 characterPosition(const char* name) const;
    // Values of the category's entry "Label<category>", category from 0.
    int labelNumber(int category, const char* key) const;
    eng::Vec2 labelPosition(int category, const char* key) const;
    bool labelFlag(int category, const char* key) const;

  private:
    const eng::PlistValue& required(const eng::PlistValue& parent, const std::string& parentName,
                                    const std::string& key) const;
    const eng::PlistValue& label(int category) const;

    std::string fileName_;
    std::string mainKey_;
    std::string subKey_;
    eng::PlistValue root_;
    eng::PlistValue main_;
    eng::PlistValue characterSetup_;
    eng::PlistValue sub_;
    eng::PlistValue labels_;
};
