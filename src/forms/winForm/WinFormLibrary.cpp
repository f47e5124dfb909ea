/*
 * Supplies message box parts by class name from an art library and falls back to parts drawn in
 * code when the library or the class is absent. One source, created on first use, serves all
 * callers, so changing the folder affects every later request.
 */
#include "forms/winForm/WinFormLibrary.h"

#include "forms/winForm/PlainWinFormArt.h"
#include "logging/Logger.h"
#include "platform/display/ClipLibrarySource.h"

namespace forms::winform {

namespace {

platform::display::ClipLibrarySource& source() {
    static platform::display::ClipLibrarySource instance(WinFormLibrary::DEFAULT_FOLDER);
    return instance;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.common.components.winForm.WinFormLibrary");
    return instance;
}

// May give null, which callers must handle; it is logged only when the source also reports an
// error text.
platform::display::ClipLibraryPtr library() {
    std::string error;
    auto art = source().library(error);
    if (!art && !error.empty()) {
        logger()->severe("The message box art cannot be read, plain parts are drawn instead: " + error);
    }
    return art;
}

} // namespace

const std::string& WinFormLibrary::folder() {
    return source().folder();
}

void WinFormLibrary::setFolder(std::string folder) {
    source().setFolder(std::move(folder));
}

platform::display::DisplayObjectPtr WinFormLibrary::create(const std::string& className) {
    const auto art = library();
    if (art && art->hasClass(className)) {
        return art->create(className);
    }
    // Reached with a loaded library only when the class is absent from it; a library that failed
    // to load has already been dealt with in library().
    if (art && source().firstMiss(className)) {
        logger()->severe("The message box art has no class " + className + ", a plain one is drawn instead");
    }
    return PlainWinFormArt::create(className);
}

void WinFormLibrary::drawInto(platform::display::DisplayObjectContainer& part, const std::string& className) {
    // Only the children move over, so the part keeps its own C++ type whichever source drew them.
    platform::display::ClipLibrarySource::moveChildren(create(className), part);
}

} // namespace forms::winform
