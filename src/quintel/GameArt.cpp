#include "quintel/GameArt.h"

#include "logging/Logger.h"
#include "platform/display/ClipLibrarySource.h"

namespace quintel {

namespace {

struct State {
    platform::display::ClipLibrarySource source{GameArt::DEFAULT_FOLDER};
    std::string soundFolder = GameArt::DEFAULT_SOUND_FOLDER;
};

State& state() {
    static State instance;
    return instance;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.games.quintel.GameArt");
    return instance;
}

} // namespace

const std::string& GameArt::folder() {
    return state().source.folder();
}

void GameArt::setFolder(std::string folder) {
    state().source.setFolder(std::move(folder));
}

const std::string& GameArt::soundFolder() {
    return state().soundFolder;
}

void GameArt::setSoundFolder(std::string folder) {
    state().soundFolder = std::move(folder);
}

platform::display::ClipLibraryPtr GameArt::library() {
    std::string error;
    auto art = state().source.library(error);
    if (!art && !error.empty()) {
        logger()->severe("The Quintel art cannot be read: " + error);
    }
    return art;
}

platform::display::DisplayObjectPtr GameArt::create(const std::string& className) {
    const auto art = library();
    if (art && art->hasClass(className)) {
        return art->create(className);
    }
    if (art) {
        reportMissing(className);
    }
    return std::make_shared<platform::display::MovieClip>();
}

void GameArt::drawInto(platform::display::DisplayObjectContainer& part, const std::string& className) {
    platform::display::ClipLibrarySource::moveChildren(create(className), part);
}

platform::display::MovieClipPtr GameArt::clip(const platform::display::DisplayObjectContainer& container,
                                              const std::string& name) {
    return child<platform::display::MovieClip>(container, name);
}

void GameArt::reportMissing(const std::string& what) {
    if (state().source.firstMiss(what)) {
        logger()->severe("The Quintel art has no " + what + ", an empty clip stands in");
    }
}

} // namespace quintel
