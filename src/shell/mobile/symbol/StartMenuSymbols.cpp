/*
 * Keeps one art source for the whole process and makes the start menu's symbols from it. The
 * folder calls and create all work on that same source, so a folder set at any place applies to
 * every later create.
 */
#include "shell/mobile/symbol/StartMenuSymbols.h"

#include "foundation/logging/Logger.h"
#include "platform/display/ClipLibrarySource.h"

namespace mobile::symbol {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.mobile.symbol.StartMenuSymbols");
    return instance;
}

// Built on first use with the default folder. Its two callbacks only log; the caller learns of a
// failure from the null that create returns.
platform::display::ClipLibrarySource& source() {
    static platform::display::ClipLibrarySource art(
        StartMenuSymbols::DEFAULT_FOLDER,
        [](const std::string& error) { logger()->severe("The start menu art cannot be read: " + error); },
        [](const std::string& className) {
            logger()->severe("The start menu art has no class " + className);
        });
    return art;
}

} // namespace

const std::string& StartMenuSymbols::folder() {
    return source().folder();
}

void StartMenuSymbols::setFolder(std::string folder) {
    source().setFolder(std::move(folder));
}

platform::display::DisplayObjectPtr StartMenuSymbols::create(const std::string& className) {
    return source().create(className);
}

} // namespace mobile::symbol
