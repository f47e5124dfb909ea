#include "platform/display/ClipLibrarySource.h"

namespace platform::display {

void ClipLibrarySource::setFolder(std::string folder) {
    _folder = std::move(folder);
    _library.reset();
    _missing.clear();
}

ClipLibraryPtr ClipLibrarySource::library(std::string& error) {
    if (!_library) {
        _library = ClipLibrary::load(_folder, error);
    }
    return *_library;
}

void ClipLibrarySource::moveChildren(const DisplayObjectPtr& instance, DisplayObjectContainer& part) {
    const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(instance);
    if (!container) {
        return;
    }
    while (container->numChildren() > 0) {
        part.addChild(container->getChildAt(0));
    }
}

} // namespace platform::display
