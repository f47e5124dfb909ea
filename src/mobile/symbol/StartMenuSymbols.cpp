/*
 * Creates start menu display objects by class name from a clip library that is read from a folder
 * on first need. Folder, library and the names already reported missing live in one shared state,
 * which setFolder resets together.
 */
#include "mobile/symbol/StartMenuSymbols.h"

#include "logging/Logger.h"
#include "platform/display/ClipLibrary.h"

#include <optional>
#include <set>

namespace mobile::symbol {

namespace {

struct State {
    std::string folder = StartMenuSymbols::DEFAULT_FOLDER;
    // Unset until the first read; null when the read failed.
    std::optional<platform::display::ClipLibraryPtr> library;
    std::set<std::string> missingReported;
};

State& state() {
    static State instance;
    return instance;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.mobile.symbol.StartMenuSymbols");
    return instance;
}

const platform::display::ClipLibraryPtr& library() {
    State& s = state();
    // A failed read is stored as a null library, which still counts as set. So it is logged once
    // and not tried again until setFolder clears it.
    if (!s.library) {
        std::string error;
        s.library = platform::display::ClipLibrary::load(s.folder, error);
        if (!*s.library) {
            logger()->severe("The start menu art cannot be read: " + error);
        }
    }
    return *s.library;
}

} // namespace

const std::string& StartMenuSymbols::folder() {
    return state().folder;
}

void StartMenuSymbols::setFolder(std::string folder) {
    State& s = state();
    s.folder = std::move(folder);
    s.library.reset();
    // Names missing from the old folder may be reported again for the new one.
    s.missingReported.clear();
}

platform::display::DisplayObjectPtr StartMenuSymbols::create(const std::string& className) {
    const auto& art = library();
    if (art && art->hasClass(className)) {
        return art->create(className);
    }
    // insert tells whether the name is new, so each missing class is logged once per folder.
    if (art && state().missingReported.insert(className).second) {
        logger()->severe("The start menu art has no class " + className);
    }
    return nullptr;
}

} // namespace mobile::symbol
