#pragma once

#include "games/pyrelle/model/Constants.h"
#include "games/pyrelle/symbol/GameSound.h"
#include "platform/sound/SilentSoundOutput.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pyrelle::testing {

// Points the game at the shipped art and sounds.
inline void useShippedArt() {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
}

// The strips of the local game server's Pyrelle configuration with its 27 paylines.
class PyrelleStrips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    PyrelleStrips() {
        // The server's order: the middle, top and bottom rows and the two diagonals first.
        _lines = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}, {0, 0, 1}, {0, 0, 2},
                  {0, 1, 0}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {1, 0, 0}, {1, 0, 1},
                  {1, 0, 2}, {1, 1, 0}, {1, 1, 2}, {1, 2, 0}, {1, 2, 1}, {1, 2, 2}, {2, 0, 0},
                  {2, 0, 1}, {2, 0, 2}, {2, 1, 1}, {2, 1, 2}, {2, 2, 0}, {2, 2, 1}};
    }

    std::int32_t numReels() const override { return 3; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return model::Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

    // The symbol shown on the floor when the reel stops at the position.
    std::int32_t shown(std::int32_t reel, std::int32_t position, std::int32_t floor) const {
        const auto& strip = _strips[static_cast<std::size_t>(reel)];
        return strip[static_cast<std::size_t>((position + floor) % static_cast<std::int32_t>(strip.size()))];
    }
    std::int32_t length(std::int32_t reel) const {
        return static_cast<std::int32_t>(_strips[static_cast<std::size_t>(reel)].size());
    }

private:
    std::vector<slot::model::ReelStrip> _strips = {
        {7, 9, 2, 3, 2, 8, 6, 3, 0, 8, 1, 5, 1, 3, 4, 1, 9, 6, 1, 3, 4, 7, 2, 1, 5, 4, 5, 4, 2, 0, 6},
        {0, 7, 4, 6, 1, 5, 4, 6, 1, 5, 1, 3, 2, 9, 0, 5, 4, 9, 7, 1, 2, 6, 4, 2, 3, 8, 3, 1, 3, 2, 8},
        {6, 2, 4, 7, 9, 3, 1, 8, 1, 0, 3, 2, 1, 6, 4, 2, 9, 5, 3, 0, 3, 7, 1, 2, 5, 8, 4, 6, 5, 4, 1}};
    std::vector<std::vector<std::int32_t>> _lines;
};

// Names every game sound that is started; each still completes after its real length.
class RecordingSoundOutput : public platform::sound::SilentSoundOutput {
public:
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int loops,
                                          double volume) override {
        for (const char* name : symbol::GameSound::names()) {
            if (&sound == symbol::GameSound::get(name).get()) {
                played.push_back(name);
            }
        }
        return SilentSoundOutput::play(sound, loops, volume);
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
};

} // namespace pyrelle::testing
