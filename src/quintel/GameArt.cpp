/*
 * Gives access to the art library and the sound folder, both held in one state shared by the whole
 * process. Creating a clip goes through library, which asks the source and logs a read error. When
 * the library or the class is absent, callers get an empty clip, so they need no null test for
 * that case.
 */
#include "quintel/GameArt.h"

#include "logging/Logger.h"
#include "params/MobileParameter.h"
#include "platform/display/ClipLibrarySource.h"

namespace quintel {

namespace {

// Below the content base location when that is a folder of this machine, else the default.
std::string underContent(const char* folder, const char* fallback) {
    // A location of "/data/content" with the folder "art/quintel" gives
    // "/data/content/art/quintel". An empty location, or one that starts with an http or https
    // scheme, gives the fallback.
    const std::string& location = params::MobileParameter::CONTENT_LOCATION;
    if (location.empty() || location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0) {
        return fallback;
    }
    return location + "/" + folder;
}

// Made on first use, after the start options have set the content base location.
struct State {
    platform::display::ClipLibrarySource source{underContent("art/quintel", GameArt::DEFAULT_FOLDER)};
    std::string soundFolder = underContent("sounds/quintel", GameArt::DEFAULT_SOUND_FOLDER);
};

State& state() {
    // The content location is read once, when this is first built. A later change to it has no
    // effect here; the folders then change only through the setters.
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
    // This refers to the shared string itself, so a later setSoundFolder shows through it. Copy it
    // to keep the old value.
    return state().soundFolder;
}

void GameArt::setSoundFolder(std::string folder) {
    state().soundFolder = std::move(folder);
}

platform::display::ClipLibraryPtr GameArt::library() {
    std::string error;
    auto art = state().source.library(error);
    // A null library without an error text is passed on silently.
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
    // Without a library the class is not reported, since the cause lies in the library and library
    // handles that logging.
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
    // The source decides whether this miss is logged; the caller gets its empty clip either way.
    if (state().source.firstMiss(what)) {
        logger()->severe("The Quintel art has no " + what + ", an empty clip stands in");
    }
}

} // namespace quintel
