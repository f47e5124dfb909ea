/*
 * Serves sounds by name from a cache that fills on demand. A request joins the current sound
 * folder and the name into a path, looks that path up in one map shared by all callers, and reads
 * the file only on a miss.
 */
#include "games/quintel/GameSounds.h"

#include "foundation/logging/Logger.h"
#include "games/quintel/GameArt.h"

#include <fstream>
#include <map>
#include <sstream>

namespace quintel {

const std::array<const char*, 10> GameSounds::NAMES = {REEL_START,  STOP, JOKER[0], JOKER[1],    JOKER[2],
                                                       JOKER_BLEND, WIN,  BONUS,    BONUS_COUNT, WIN_X2};

namespace {

// By the path they were read from.
std::map<std::string, platform::sound::SoundPtr>& sounds() {
    static std::map<std::string, platform::sound::SoundPtr> instance;
    return instance;
}

// A file that fails to open yields an empty byte string, so the caller still gets a sound object,
// never null.
platform::sound::SoundPtr read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto sound = std::make_shared<platform::sound::Sound>(file ? bytes.str() : std::string());
    if (sound->length() <= 0) {
        static const auto logger = logging::Logger::getLogger("net.lumora.games.quintel.GameSounds");
        logger->severe("The Quintel sound " + path + " cannot be read, it stays silent");
    }
    return sound;
}

} // namespace

platform::sound::SoundPtr GameSounds::get(const std::string& name) {
    // The folder is part of the key, so after a folder change the same name is looked up afresh.
    const std::string path = GameArt::soundFolder() + "/" + name + ".wav";
    auto& known = sounds();
    auto found = known.find(path);
    if (found == known.end()) {
        // Silent results are stored too, so an unreadable file is tried and logged once per path,
        // not on every play.
        found = known.emplace(path, read(path)).first;
    }
    return found->second;
}

} // namespace quintel
