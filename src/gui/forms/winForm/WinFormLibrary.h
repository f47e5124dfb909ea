#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace forms::winform {

// The clip library "winform" that the message box and its parts are drawn from. It is read on
// first use; when it cannot be read, or lacks a class, the error is logged once and a plain
// stand-in with the same named children is drawn instead, so a dialog can still be read and
// answered.
class WinFormLibrary {
public:
    static constexpr const char* DEFAULT_FOLDER = "assets/art/winform";

    static const std::string& folder();
    // Where the library is read from; a library read from elsewhere is dropped.
    static void setFolder(std::string folder);

    // A new instance of the class with its named children.
    static platform::display::DisplayObjectPtr create(const std::string& className);
    // Gives the part the children of a new instance of the class, in their order, for parts whose
    // own code runs on the library's art.
    static void drawInto(platform::display::DisplayObjectContainer& part, const std::string& className);
    // A new part drawn from the library class of its own class name.
    template <typename Part> static std::shared_ptr<Part> drawn() {
        auto part = std::make_shared<Part>();
        drawInto(*part, part->className());
        return part;
    }
};

} // namespace forms::winform
