/*
 * Loads art folders as libraries and keeps them by name for lookup and creation. A folder that
 * fails adds an error text while the rest still load.
 */
#include "platform/display/ClipLibraries.h"

#include <algorithm>
#include <filesystem>

namespace platform::display {

std::vector<std::string> ClipLibraries::loadAll(const std::string& artDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::error_code failure;
    fs::directory_iterator entries(artDir, failure);
    if (failure) {
        errors.push_back(artDir + ": " + failure.message());
        return errors;
    }
    std::vector<fs::path> folders;
    for (const auto& entry : entries) {
        if (entry.is_directory() && fs::exists(entry.path() / "library.json")) {
            folders.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable which library wins when two
    // share a name, namely the last.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        std::string error;
        if (auto library = ClipLibrary::load(folder.string(), error)) {
            add(std::move(library));
        } else {
            errors.push_back(error);
        }
    }
    return errors;
}

void ClipLibraries::add(ClipLibraryPtr library) {
    if (library) {
        // std::move is just a cast here, so name() is still read from a full pointer; the
        // assignment empties it.
        _libraries[library->name()] = std::move(library);
    }
}

ClipLibraryPtr ClipLibraries::find(const std::string& library) const {
    const auto found = _libraries.find(library);
    return found == _libraries.end() ? nullptr : found->second;
}

DisplayObjectPtr ClipLibraries::create(const std::string& library, const std::string& className) const {
    const auto found = find(library);
    return found ? found->create(className) : nullptr;
}

} // namespace platform::display
