#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/animation/GraphicClass.h"

#include <string>

namespace common::view {

// The clip libraries of the slot game layer's views, read on first use from the art folder of
// the content location (a local folder given on the command line), else from "assets/art". A
// library that cannot be read, or lacks a class, is logged once; its views are then drawn empty.
class GameArt {
public:
    static std::string folder();
    // Reads the libraries from there from now on; for tests and a content moved at run time.
    static void setFolder(std::string folder);

    // A new instance of the class with its named children, or none.
    static platform::display::DisplayObjectPtr create(const std::string& library,
                                                      const std::string& className);
    // A new instance of the class, or a new empty clip where the art has none.
    static platform::display::DisplayObjectPtr createOrEmpty(const std::string& library,
                                                             const std::string& className);
    // Makes new instances of the class, each an empty clip where the art has none.
    static slot::animation::GraphicClass graphicClass(const std::string& library,
                                                      const std::string& className);
    // The pixels of a bitmap class of the library, or none.
    static platform::display::BitmapDataPtr createBitmapData(const std::string& library,
                                                             const std::string& className);
    // Gives the part the children of a new instance of the class, in their order, for views whose
    // own class is drawn from the library's art.
    static void drawInto(platform::display::DisplayObjectContainer& part, const std::string& library,
                         const std::string& className);
};

} // namespace common::view
