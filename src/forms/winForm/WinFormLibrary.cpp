#include "forms/winForm/WinFormLibrary.h"

#include "forms/winForm/PlainWinFormArt.h"
#include "logging/Logger.h"
#include "platform/display/ClipLibrary.h"

#include <optional>
#include <set>

namespace forms::winform {

namespace {

struct State {
    std::string folder = WinFormLibrary::DEFAULT_FOLDER;
    // Unset until the first read; null when the read failed.
    std::optional<platform::display::ClipLibraryPtr> library;
    std::set<std::string> missingReported;
};

State& state() {
    static State instance;
    return instance;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.common.components.winForm.WinFormLibrary");
    return instance;
}

const platform::display::ClipLibraryPtr& library() {
    State& s = state();
    if (!s.library) {
        std::string error;
        s.library = platform::display::ClipLibrary::load(s.folder, error);
        if (!*s.library) {
            logger()->severe("The message box art cannot be read, plain parts are drawn instead: " + error);
        }
    }
    return *s.library;
}

} // namespace

const std::string& WinFormLibrary::folder() {
    return state().folder;
}

void WinFormLibrary::setFolder(std::string folder) {
    State& s = state();
    s.folder = std::move(folder);
    s.library.reset();
    s.missingReported.clear();
}

platform::display::DisplayObjectPtr WinFormLibrary::create(const std::string& className) {
    const auto& art = library();
    if (art && art->hasClass(className)) {
        return art->create(className);
    }
    if (art && state().missingReported.insert(className).second) {
        logger()->severe("The message box art has no class " + className + ", a plain one is drawn instead");
    }
    return PlainWinFormArt::create(className);
}

void WinFormLibrary::drawInto(platform::display::DisplayObjectContainer& part, const std::string& className) {
    const auto instance =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(create(className));
    if (!instance) {
        return;
    }
    while (instance->numChildren() > 0) {
        part.addChild(instance->getChildAt(0));
    }
}

} // namespace forms::winform
