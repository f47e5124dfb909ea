/*
 * Keeps the outcome of one load, good or bad, so that instances are made without rereading the
 * folder until setFolder clears it.
 */
#include "platform/display/ClipLibrarySource.h"

namespace platform::display {

ClipLibrarySource::ClipLibrarySource(std::string folder, Report cannotRead, Report lacksClass)
    : _folder(std::move(folder)), _cannotRead(std::move(cannotRead)), _lacksClass(std::move(lacksClass)) {}

void ClipLibrarySource::setFolder(std::string folder) {
    _folder = std::move(folder);
    _library.reset();
    _missingReported.clear();
}

const ClipLibraryPtr& ClipLibrarySource::library() {
    if (!_library) {
        std::string error;
        _library = ClipLibrary::load(_folder, error);
        // A failed load still fills the optional with null, so neither the read nor this report
        // repeats.
        if (!*_library && _cannotRead) {
            _cannotRead(error);
        }
    }
    return *_library;
}

DisplayObjectPtr ClipLibrarySource::create(const std::string& className) {
    const auto& art = library();
    if (!art) {
        return nullptr;
    }
    if (art->hasClass(className)) {
        return art->create(className);
    }
    // second is true only for a name new since setFolder, so later requests stay silent.
    if (_missingReported.insert(className).second && _lacksClass) {
        _lacksClass(className);
    }
    return nullptr;
}

} // namespace platform::display
