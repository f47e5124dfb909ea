#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velkara::view {

// One reel's spin motion: launch, move and swing, distances in rows, durations in seconds.
struct SpinMotion {
    double launchDuration;
    double launchHeight;
    std::optional<double> launchFrequency;
    double distance;
    double acceleratingDuration;
    // Only the reference reel holds for a set time; the others take over its speed.
    std::optional<double> holdingDuration;
    double swingDuration;
    double swingFrequency;
};

// What a Dravosk game view draws and plays, by the names of its art and sounds, and the numbers
// that time and place it. The game views share their steps and differ in this.
struct GameLook {
    std::string library;

    // Children of the game clip.
    std::array<std::string, 3> reelHolders;
    std::array<std::string, 3> winHolders;
    std::string darkLineHolder;
    std::string lineHolder;
    std::string sideButtonHolder;
    std::string winplan;
    std::string winX2Long;
    std::string youWonPlaceHolder;
    // Children of the win plan: the fields by symbol id and the two info lines.
    std::array<std::string, 9> fields;
    std::string infoBonusGame;
    std::string infoScatterWinX2;

    // Classes of the art.
    std::string backgroundNormal;
    std::string backgroundBonus;
    // Under every win clip; none where empty.
    std::string winBackgroundNormal;
    std::string winBackgroundBonus;
    std::string lineFill;
    std::string lineFillDark;
    std::string sideButtonLeft;
    std::string sideButtonRight;
    // By picture index: the ids 0 to 8, then the scatter of reels 1 to 3.
    std::array<std::string, 12> pictures;
    std::array<std::string, 12> winClips;
    // The middle reel's scatter clip that shows the doubled scatter.
    std::string scatterX2Clip;

    // Sounds.
    std::vector<std::string> spinSounds;
    std::vector<std::string> freeSpinSounds;
    std::array<std::string, 3> jokerSounds;
    std::array<std::string, 3> scatterSounds;
    // Played at every reel stop; none where empty.
    std::string stopSound;
    std::string bonusStart;
    std::string countUp;
    std::string scatterX2;
    std::string winX2;
    // By symbol id 0 to 9.
    std::array<std::string, 10> winSounds;

    // Seconds a line win of the symbol id shows; none: until its clips have played once.
    std::array<std::optional<double>, 10> lineWinDurations;
    double reelWinFrameRate;
    double symbolHeight;
    double lineEndingLength;
    std::array<SpinMotion, 3> normalSpin;
    std::array<SpinMotion, 3> shakingSpin;
};

} // namespace velkara::view
