#pragma once

#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

#include <memory>
#include <string>

namespace quintel {

// The clip library "quintel" that the game is drawn from, and the folder of its sounds: below
// the content base location when that is a local folder, else the defaults. The library is read
// on first use. A class or child that the art lacks is logged once and stands
// in as an empty clip, so that the game runs on, showing less.
class GameArt final {
public:
    static constexpr const char* DEFAULT_FOLDER = "assets/art/quintel";
    static constexpr const char* DEFAULT_SOUND_FOLDER = "assets/sounds/quintel";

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
    // Gives the part the children of a new one-frame instance of the class, in their order.
    static void drawInto(platform::display::DisplayObjectContainer& part, const std::string& className);
    // The named child of the container as a clip; a stand-in when it is missing or no clip.
    static platform::display::MovieClipPtr clip(const platform::display::DisplayObjectContainer& container,
                                                const std::string& name);
    // The named child of the container; a stand-in container when it is missing.
    template <typename T>
    static std::shared_ptr<T> child(const platform::display::DisplayObjectContainer& container,
                                    const std::string& name) {
        if (auto found = std::dynamic_pointer_cast<T>(container.getChildByName(name))) {
            return found;
        }
        reportMissing(container.name() + "." + name);
        auto standIn = std::make_shared<T>();
        standIn->setName(name);
        return standIn;
    }

private:
    static void reportMissing(const std::string& what);
};

} // namespace quintel
