/*
 * Hands out sounds by library and name from one shared cache. get builds the key, reads the file
 * through readFile on the first request and keeps the Sound for later ones. folder() decides where
 * the files lie, with a folder given to setFolder coming first.
 */
#include "slotgame/common/view/GameSounds.h"

#include "foundation/logging/Logger.h"
#include "slotgame/common/view/LocalContent.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace common::view {

namespace {

struct State {
    std::optional<std::string> folder;
    std::map<std::string, platform::sound::SoundPtr> sounds;
};

State& state() {
    static State instance;
    return instance;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.brivane.common.view.GameSounds");
    return instance;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        logger()->severe("The sound " + path + " cannot be read, it plays as silence");
        // Empty bytes still make a Sound, which get stores, so the file is neither read nor logged
        // again until setFolder.
        return {};
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

std::string GameSounds::folder() {
    const State& s = state();
    if (s.folder) {
        return *s.folder;
    }
    const std::optional<std::string> content = localContentFolder();
    return content ? *content + "/sounds" : std::string("assets/sounds");
}

void GameSounds::setFolder(std::string folder) {
    State& s = state();
    s.folder = std::move(folder);
    // References returned by get end here; a copied shared pointer keeps its sound alive.
    s.sounds.clear();
}

const platform::sound::SoundPtr& GameSounds::get(const std::string& library, const std::string& name) {
    auto& sounds = state().sounds;
    // Library "help" and name "open" give the key "help/open" and, with no other folder in force,
    // the file "assets/sounds/help/open.wav".
    const std::string key = library + "/" + name;
    auto found = sounds.find(key);
    if (found == sounds.end()) {
        found =
            sounds
                .emplace(key,
                         std::make_shared<platform::sound::Sound>(readFile(folder() + "/" + key + ".wav")))
                .first;
    }
    return found->second;
}

} // namespace common::view
