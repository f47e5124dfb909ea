/*
 * Keeps one source of Cindral clips and one sound folder for the whole process, in a State built
 * on first access. That step reads CONTENT_LOCATION once; a later change of it moves neither
 * folder, only the two setters do. Clip requests go to the source, and its errors go to the log.
 */
#include "cindral/symbol/GameArt.h"

#include "logging/Logger.h"
#include "params/MobileParameter.h"
#include "platform/display/ClipLibrarySource.h"
#include "platform/display/MovieClip.h"

namespace cindral::symbol {

namespace {

// Below the content base location when that is a folder of this machine, else the default.
std::string underContent(const char* folder, const char* fallback) {
    // The location "/data" with "art/cindral" gives "/data/art/cindral". The search from position
    // 0 tests for a prefix only.
    const std::string& location = params::MobileParameter::CONTENT_LOCATION;
    if (location.empty() || location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0) {
        return fallback;
    }
    return location + "/" + folder;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.games.cindral.GameArt");
    return instance;
}

// Made on first use, after the start options have set the content base location.
struct State {
    platform::display::ClipLibrarySource source{
        underContent("art/cindral", GameArt::DEFAULT_FOLDER),
        [](const std::string& error) { logger()->severe("The Cindral art cannot be read: " + error); },
        [](const std::string& className) {
            logger()->severe("The Cindral art has no " + className + ", an empty clip stands in");
        }};
    std::string soundFolder = underContent("sounds/cindral", GameArt::DEFAULT_SOUND_FOLDER);
};

State& state() {
    static State instance;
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
    // Sounds looks its files up by full path, so the next request already uses the new folder,
    // while sounds handed out before stay as they are.
    state().soundFolder = std::move(folder);
}

platform::display::ClipLibraryPtr GameArt::library() {
    return state().source.library();
}

platform::display::DisplayObjectPtr GameArt::create(const std::string& className) {
    // The source may give null; the empty clip lets callers use the result unchecked.
    if (auto instance = state().source.create(className)) {
        return instance;
    }
    return std::make_shared<platform::display::MovieClip>();
}

} // namespace cindral::symbol
