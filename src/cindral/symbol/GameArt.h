#pragma once

#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayObject.h"

#include <string>

namespace cindral::symbol {

// The clip library "cindral" and the folder of the game's sounds: below the content base
// location when that is a local folder, else the defaults. The library is read on first use; a
// class the art lacks is logged once and stands in as an empty clip, so the game runs on.
class GameArt final {
public:
    static constexpr const char* DEFAULT_FOLDER = "assets/art/cindral";
    static constexpr const char* DEFAULT_SOUND_FOLDER = "assets/sounds/cindral";

    GameArt() = delete;

    static const std::string& folder();
    // Where the library is read from; a library read from elsewhere is dropped.
    static void setFolder(std::string folder);
    static const std::string& soundFolder();
    static void setSoundFolder(std::string folder);

    // Null when the library cannot be read.
    static platform::display::ClipLibraryPtr library();
    // A new instance of the class; never null.
    static platform::display::DisplayObjectPtr create(const std::string& className);
};

} // namespace cindral::symbol
