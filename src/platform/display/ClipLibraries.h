#pragma once

#include "platform/display/ClipLibrary.h"

#include <map>
#include <string>
#include <vector>

namespace platform::display {

// The art libraries of the content, found by library name; a class is looked up by library
// and class name, so two libraries may each have a class of the same name.
class ClipLibraries {
public:
    // Loads every folder of artDir that holds a library.json. Returns one text per library that
    // could not be loaded (the others are kept), or per missing artDir.
    std::vector<std::string> loadAll(const std::string& artDir);
    // Replaces a library of the same name.
    void add(ClipLibraryPtr library);

    ClipLibraryPtr find(const std::string& library) const;
    // Null for an unknown library or class.
    DisplayObjectPtr create(const std::string& library, const std::string& className) const;

private:
    std::map<std::string, ClipLibraryPtr> _libraries;
};

} // namespace platform::display
