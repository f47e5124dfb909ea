/*
 * Supplies message box parts by class name, from one art source shared by all callers, with
 * PlainWinFormArt as the fallback. Problems with the art are logged as severe, and the request
 * goes on to the plain part.
 */
#include "gui/forms/winForm/WinFormLibrary.h"

#include "foundation/logging/Logger.h"
#include "gui/forms/winForm/PlainWinFormArt.h"
#include "platform/display/ClipLibrarySource.h"

namespace forms::winform {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.common.components.winForm.WinFormLibrary");
    return instance;
}

platform::display::ClipLibrarySource& source() {
    // Built on first use with the default folder, even when that first use is setFolder().
    static platform::display::ClipLibrarySource art(
        WinFormLibrary::DEFAULT_FOLDER,
        [](const std::string& error) {
            logger()->severe("The message box art cannot be read, plain parts are drawn instead: " + error);
        },
        [](const std::string& className) {
            logger()->severe("The message box art has no class " + className +
                             ", a plain one is drawn instead");
        });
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
    // A null result from the source is what leads to the plain part.
    if (auto drawn = source().create(className)) {
        return drawn;
    }
    return PlainWinFormArt::create(className);
}

void WinFormLibrary::drawInto(platform::display::DisplayObjectContainer& part, const std::string& className) {
    const auto instance =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(create(className));
    // With no part, or one that is no container, the target stays as it was.
    if (!instance) {
        return;
    }
    while (instance->numChildren() > 0) {
        // Adding a child to the target takes it out of the instance, so index 0 is the next one
        // each time and the loop ends; the stacking order is kept.
        part.addChild(instance->getChildAt(0));
    }
}

} // namespace forms::winform
