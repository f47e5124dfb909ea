/*
 * Hands out Cindral sounds by name, reading a file on the first request for its path and sharing
 * the same Sound object afterwards. A sound that could not be read is kept too, so it is logged
 * once and not tried again under that path.
 */
#include "cindral/symbol/Sounds.h"

#include "cindral/symbol/GameArt.h"
#include "logging/Logger.h"

#include <fstream>
#include <map>
#include <sstream>

namespace cindral::symbol {

namespace {

// By the path they were read from, so that a changed sound folder reads its own files.
std::map<std::string, platform::sound::SoundPtr>& sounds() {
    static std::map<std::string, platform::sound::SoundPtr> instance;
    return instance;
}

platform::sound::SoundPtr read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // A file that did not open gives no bytes, and the length test below then reports it together
    // with files that hold no sound.
    auto sound = std::make_shared<platform::sound::Sound>(file ? bytes.str() : std::string());
    if (sound->length() <= 0) {
        static const auto logger = logging::Logger::getLogger("net.lumora.games.cindral.Sounds");
        logger->severe("The Cindral sound " + path + " cannot be read, it stays silent");
    }
    return sound;
}

} // namespace

platform::sound::SoundPtr Sounds::get(const std::string& name) {
    const std::string path = GameArt::soundFolder() + "/" + name + ".wav";
    auto& known = sounds();
    auto found = known.find(path);
    if (found == known.end()) {
        found = known.emplace(path, read(path)).first;
    }
    return found->second;
}

} // namespace cindral::symbol
