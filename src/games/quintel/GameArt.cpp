#include "games/quintel/GameArt.h"

#include "foundation/logging/Logger.h"
#include "platform/display/ClipLibrarySource.h"
#include "slotgame/common/view/LocalContent.h"

#include <optional>
#include <set>

namespace quintel {

namespace {

// Below the content base location when that is a folder of this machine, else the default.
std::string underContent(const char* folder, const char* fallback) {
    const std::optional<std::string> content = common::view::localContentFolder();
    return content ? *content + "/" + folder : std::string(fallback);
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.games.quintel.GameArt");
    return instance;
}

// Logs the first time the art is found to lack `what` since its folder was set.
void reportOnce(const std::string& what);

// Made on first use, after the start options have set the content base location.
struct State {
    platform::display::ClipLibrarySource source{
        underContent("art/quintel", GameArt::DEFAULT_FOLDER),
        [](const std::string& error) { logger()->severe("The Quintel art cannot be read: " + error); },
        [](const std::string& className) { reportOnce(className); }};
    std::string soundFolder = underContent("sounds/quintel", GameArt::DEFAULT_SOUND_FOLDER);
    // What the art was found to lack since its folder was set, each reported once.
    std::set<std::string> missing;
};

State& state() {
    static State instance;
    return instance;
}

void reportOnce(const std::string& what) {
    if (state().missing.insert(what).second) {
        logger()->severe("The Quintel art has no " + what + ", an empty clip stands in");
    }
}

// Gives the part the children of the instance, in their order.
void moveChildren(const platform::display::DisplayObjectPtr& instance,
                  platform::display::DisplayObjectContainer& part) {
    const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(instance);
    if (!container) {
        return;
    }
    while (container->numChildren() > 0) {
        part.addChild(container->getChildAt(0));
    }
}

} // namespace

const std::string& GameArt::folder() {
    return state().source.folder();
}

void GameArt::setFolder(std::string folder) {
    state().source.setFolder(std::move(folder));
    state().missing.clear();
}

const std::string& GameArt::soundFolder() {
    return state().soundFolder;
}

void GameArt::setSoundFolder(std::string folder) {
    state().soundFolder = std::move(folder);
}

platform::display::ClipLibraryPtr GameArt::library() {
    return state().source.library();
}

platform::display::DisplayObjectPtr GameArt::create(const std::string& className) {
    if (auto instance = state().source.create(className)) {
        return instance;
    }
    return std::make_shared<platform::display::MovieClip>();
}

void GameArt::drawInto(platform::display::DisplayObjectContainer& part, const std::string& className) {
    moveChildren(create(className), part);
}

platform::display::MovieClipPtr GameArt::clip(const platform::display::DisplayObjectContainer& container,
                                              const std::string& name) {
    return child<platform::display::MovieClip>(container, name);
}

void GameArt::reportMissing(const std::string& what) {
    reportOnce(what);
}

} // namespace quintel
