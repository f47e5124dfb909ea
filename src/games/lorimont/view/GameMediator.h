#pragma once

#include "games/lorimont/view/WinplanElement.h"
#include "games/velkara/view/GameMediator.h"

#include <vector>

namespace lorimont::view {

// The Lorimont game view: Velkara's steps with Lorimont's art and sounds, its number clips for
// the free-game counter, a plate that the logo clip brings in and takes away, and a short doubled
// win that ends the doubled scatter.
class GameMediator : public velkara::view::GameMediator {
public:
    static constexpr const char* LIBRARY = "lorimont";
    // Frames per second.
    static constexpr double SHORT_WIN_X2_FRAME_RATE = 20;
    static constexpr double SHOW_HIDE_BONUS_GAMES_PLATE_FRAMERATE = 60;
    static constexpr double LOGO_FRAME_RATE = 30;
    static constexpr int CLICKS = 5;

    static constexpr const char* WIN_X2_SHORT = "winX2Short";
    static constexpr const char* LOGO_FREE_GAMES = "logoFreeGames";
    static constexpr const char* LOGO = "logoFreeGames.logo";
    static constexpr const char* FREE_GAMES_TEXT = "logoFreeGames.freeGamesText";
    static constexpr const char* DONE_COUNTER = "logoFreeGames.freeGamesText.doneCounter";
    static constexpr const char* TOTAL_COUNTER = "logoFreeGames.freeGamesText.totalCounter";
    static constexpr const char* CLICK = "click";

    static const velkara::view::GameLook& lorimontLook();

    GameMediator();

protected:
    void initClip() override;
    void setFieldValue(std::int32_t id, const std::string& value) override;
    void lightField(std::int32_t id, bool on) override;
    void showCounter() override;
    void presentFreeGamesWon() override;
    void afterScatterWinX2() override;
    std::int32_t scatterX2Loops() const override { return 1; }
    void leaveFreeGameDisplay() override;

private:
    // A number clip showing the number: frame number + 1.
    void showNumber(const char* clip, std::int32_t number);

    std::vector<WinplanElement> _elements;
};

} // namespace lorimont::view
