#pragma once

#include "platform/display/ClipLibrary.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace platform::display {

// A clip library read from its folder on first use, and read again after the folder changes.
// What it cannot give is reported once: the library when it cannot be read, and each class the
// library lacks.
class ClipLibrarySource {
public:
    using Report = std::function<void(const std::string& what)>;

    // cannotRead gets the reason, lacksClass the class name.
    ClipLibrarySource(std::string folder, Report cannotRead, Report lacksClass);

    const std::string& folder() const { return _folder; }
    void setFolder(std::string folder);
    // Null when the library cannot be read.
    const ClipLibraryPtr& library();
    // A new instance with its named children; null when the library cannot be read or lacks
    // the class.
    DisplayObjectPtr create(const std::string& className);

private:
    std::string _folder;
    Report _cannotRead;
    Report _lacksClass;
    // Unset until the first read; null when the read failed.
    std::optional<ClipLibraryPtr> _library;
    std::set<std::string> _missingReported;
};

} // namespace platform::display
