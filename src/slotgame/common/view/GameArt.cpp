/*
 * Loads clip libraries by name, keeps them until the folder is set anew, and makes instances of
 * their classes. The create functions and drawInto reach a library through library(), which reads
 * it on the first request and then answers from the shared state. A missing library or class comes
 * out as null or an empty clip, plus a log entry. The state is shared without a lock, so calls
 * belong on one thread.
 */
#include "slotgame/common/view/GameArt.h"

#include "foundation/logging/Logger.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "slotgame/common/view/LocalContent.h"

#include <map>
#include <optional>
#include <set>

namespace common::view {

namespace {

struct State {
    // Unset until setFolder is called; from then on it wins over the content location.
    std::optional<std::string> folder;
    // A library is null when its read failed.
    std::map<std::string, platform::display::ClipLibraryPtr> libraries;
    // Keys already logged: a library name such as "help", or library and class such as
    // "help.HelpPaylines".
    std::set<std::string> reported;
};

State& state() {
    static State instance;
    return instance;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.online.brivane.common.view.GameArt");
    return instance;
}

void reportOnce(const std::string& key, const std::string& text) {
    if (state().reported.insert(key).second) {
        logger()->severe(text);
    }
}

// The reference points into the map, whose entries stay in place when others are added, so it
// holds until setFolder clears the map.
const platform::display::ClipLibraryPtr& library(const std::string& name) {
    State& s = state();
    auto found = s.libraries.find(name);
    if (found == s.libraries.end()) {
        std::string error;
        auto read = platform::display::ClipLibrary::load(GameArt::folder() + "/" + name, error);
        if (!read) {
            reportOnce(name,
                       "The art library " + name + " cannot be read, its views are drawn empty: " + error);
        }
        // A null result is stored too, so a failed read is not tried again before setFolder.
        found = s.libraries.emplace(name, std::move(read)).first;
    }
    return found->second;
}

} // namespace

std::string GameArt::folder() {
    const State& s = state();
    if (s.folder) {
        return *s.folder;
    }
    const std::optional<std::string> content = localContentFolder();
    return content ? *content + "/art" : std::string("assets/art");
}

void GameArt::setFolder(std::string folder) {
    State& s = state();
    s.folder = std::move(folder);
    // Both caches go together: libraries of the old folder must not be served, and a failure in
    // the new one must be logged again.
    s.libraries.clear();
    s.reported.clear();
}

platform::display::DisplayObjectPtr GameArt::create(const std::string& libraryName,
                                                    const std::string& className) {
    const auto& art = library(libraryName);
    if (!art) {
        return nullptr;
    }
    if (!art->hasClass(className)) {
        reportOnce(libraryName + "." + className,
                   "The art library " + libraryName + " has no class " + className + ", it is drawn empty");
        return nullptr;
    }
    return art->create(className);
}

platform::display::DisplayObjectPtr GameArt::createOrEmpty(const std::string& libraryName,
                                                           const std::string& className) {
    if (auto instance = create(libraryName, className)) {
        return instance;
    }
    return std::make_shared<platform::display::MovieClip>();
}

slot::animation::GraphicClass GameArt::graphicClass(const std::string& libraryName,
                                                    const std::string& className) {
    // The names are copied into the function, which may outlive the caller's strings. The library
    // is looked up at each call, so an instance made after setFolder comes from the new folder.
    return [libraryName, className] { return createOrEmpty(libraryName, className); };
}

platform::display::BitmapDataPtr GameArt::createBitmapData(const std::string& libraryName,
                                                           const std::string& className) {
    const auto& art = library(libraryName);
    if (!art) {
        return nullptr;
    }
    auto data = art->createBitmapData(className);
    if (!data) {
        // The key is the same as in create, so a class missed by both is logged once, with the
        // text of the first miss.
        reportOnce(libraryName + "." + className,
                   "The art library " + libraryName + " has no bitmap " + className + ", it is drawn empty");
    }
    return data;
}

void GameArt::drawInto(platform::display::DisplayObjectContainer& part, const std::string& libraryName,
                       const std::string& className) {
    const auto instance =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(create(libraryName, className));
    // Null also for an instance that is not a container; the part then stays as it is.
    if (!instance) {
        return;
    }
    // The loop counts on addChild taking the child from its former parent: index 0 is then the
    // next child each time, the order is kept and the count falls to zero.
    while (instance->numChildren() > 0) {
        part.addChild(instance->getChildAt(0));
    }
}

} // namespace common::view
