#pragma once

#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayObjectContainer.h"

#include <optional>
#include <set>
#include <string>

namespace platform::display {

// A clip library read from its folder on first use and kept until the folder changes; it
// remembers what was already found missing, so that its owner reports each fault once.
class ClipLibrarySource {
public:
    explicit ClipLibrarySource(std::string folder) : _folder(std::move(folder)) {}

    const std::string& folder() const { return _folder; }
    // Drops the library read from the old folder and what was found missing in it.
    void setFolder(std::string folder);

    // Null when it cannot be read; `error` then holds the reason, on the first read only.
    ClipLibraryPtr library(std::string& error);
    // True the first time `what` is named since the folder was set.
    bool firstMiss(const std::string& what) { return _missing.insert(what).second; }

    // Gives the part the children of the instance, in their order (the instance of a one-frame
    // class, for parts whose own code runs on the library's art).
    static void moveChildren(const DisplayObjectPtr& instance, DisplayObjectContainer& part);

private:
    std::string _folder;
    // Unset until the first read; null when the read failed.
    std::optional<ClipLibraryPtr> _library;
    std::set<std::string> _missing;
};

} // namespace platform::display
