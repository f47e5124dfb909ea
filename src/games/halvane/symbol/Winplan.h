#pragma once

#include "games/halvane/symbol/WinplanSymbol.h"
#include "games/halvanelib/Constants.h"
#include "platform/tween/TweenEngine.h"

#include <array>
#include <memory>

namespace halvane::symbol {

// The pay table clip with its eight rows and two idle cycles: the highlight plays, fades out,
// rests hidden and plays again; the doubled-win badge plays and plays again after a pause. The
// cycles run from the start; their steps are timers bound to their clips, so that stopping a
// cycle, or the pay table going away, cancels what it still had to do.
class Winplan {
public:
    static constexpr double delayWinPlanAnimation = 3;
    static constexpr double delayX2Animation = 3;
    static constexpr double frameRateWinplanAnimation = 5;
    static constexpr double frameRateWinX2Animation = 5;

    // Needs the tween engine of the current loop.
    explicit Winplan(platform::display::MovieClipPtr clip);
    ~Winplan();
    Winplan(const Winplan&) = delete;
    Winplan& operator=(const Winplan&) = delete;

    const platform::display::MovieClipPtr& clip() const { return _clip; }
    // The row of a symbol id 0 to 7; none outside.
    const WinplanSymbol* row(int id) const;

    void doWinplanAnimation(bool start = true);
    void doWinX2Animation(bool start = true);
    void playWinX2AnimationSlowWin(bool start = true);

    bool winPlanAnimationRun() const { return _winPlanAnimationRun; }
    bool winX2Run() const { return _winX2Run; }

private:
    void playHighlight();
    void restHighlight();
    void playBadge();
    void restBadge();
    // Plays the clip once from frame 1 at the rate, then calls `then`.
    void playOnce(const platform::display::MovieClipPtr& clip, double rate, std::function<void()> then);

    platform::display::MovieClipPtr _clip;
    std::array<std::unique_ptr<WinplanSymbol>, halvanelib::Constants::NUM_WIN_SYMBOLS> _rows;
    platform::display::MovieClipPtr _winplanAnimation;
    platform::display::MovieClipPtr _winX2Animation;
    platform::display::DisplayObjectPtr _winX2AnimationSlowWin;
    // The highlight's fade, made once: the cycles run for as long as the game, and each step
    // they take is a kept tween started again.
    platform::tween::Tween _fade;
    bool _winPlanAnimationRun = true;
    bool _winX2Run = true;
};

} // namespace halvane::symbol
