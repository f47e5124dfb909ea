/*
 * Runs the pay table's two idle cycles as chains of timers, in which the end of one step starts
 * the next. The highlight goes from playHighlight through the fade to restHighlight and back; the
 * badge alternates between playBadge and restBadge. A run flag for each cycle decides whether a
 * rest leads to another round, and the constructor enters both cycles at their rest. Parts that
 * the art lacks stay null and their cycle does nothing.
 */
#include "games/halvane/symbol/Winplan.h"

#include "games/halvane/symbol/WinplanNames.h"
#include "platform/tween/CurrentTweenEngine.h"

namespace halvane::symbol {

namespace {

platform::display::MovieClipPtr stoppedClip(const platform::display::MovieClipPtr& parent, const char* name) {
    // A null parent and a child that is no movie clip both give null, which callers take as a
    // missing part.
    auto clip = parent ? std::dynamic_pointer_cast<platform::display::MovieClip>(parent->getChildByName(name))
                       : nullptr;
    if (clip) {
        clip->gotoAndStop(1);
    }
    return clip;
}

platform::tween::TweenEngine& tweens() {
    return platform::tween::CurrentTweenEngine::get();
}

} // namespace

Winplan::Winplan(platform::display::MovieClipPtr clip) : _clip(std::move(clip)) {
    for (std::size_t id = 0; id < _rows.size(); ++id) {
        if (auto row = stoppedClip(_clip, WinplanNames::ROWS[id])) {
            _rows[id] = std::make_unique<WinplanSymbol>(std::move(row));
        }
    }
    _winX2Animation = stoppedClip(_clip, WinplanNames::WIN_X2_ANIMATION);
    _winplanAnimation = stoppedClip(_clip, WinplanNames::WINPLAN_ANIMATION);
    // The still may be a movie clip, which is held at frame 1, or another kind of display object,
    // which the second lookup takes without the cast.
    if (auto still = stoppedClip(_clip, WinplanNames::WIN_X2_ANIMATION_SLOW_WIN)) {
        _winX2AnimationSlowWin = still;
    } else if (_clip) {
        _winX2AnimationSlowWin = _clip->getChildByName(WinplanNames::WIN_X2_ANIMATION_SLOW_WIN);
    }
    if (_winX2AnimationSlowWin) {
        _winX2AnimationSlowWin->setVisible(false);
    }
    // The fade takes 3 * 1.5 = 4.5 and ends in restHighlight, which hides the clip and waits 3 *
    // 0.2 = 0.6 before the next round.
    _fade.to = {{"alpha", 0}};
    _fade.time = delayWinPlanAnimation * 1.5;
    _fade.transition = platform::tween::Easing::linear;
    _fade.onComplete = [this] { restHighlight(); };
    restBadge();
    restHighlight();
}

Winplan::~Winplan() {
    // A game torn down after its loop's engine has no pending steps left to cancel.
    if (!platform::tween::CurrentTweenEngine::installed()) {
        return;
    }
    // The callbacks hold a bare this, and the display list may keep the clips alive longer than
    // this object, so their timers must go here.
    for (const auto& clip : {_winplanAnimation, _winX2Animation}) {
        if (clip) {
            tweens().removeAllTweens(*clip);
        }
    }
}

const WinplanSymbol* Winplan::row(int id) const {
    return id >= 0 && id < static_cast<int>(_rows.size()) ? _rows[static_cast<std::size_t>(id)].get()
                                                          : nullptr;
}

void Winplan::doWinplanAnimation(bool start) {
    _winPlanAnimationRun = start;
    if (!_winplanAnimation) {
        return;
    }
    // Removing the old steps first keeps a second start from running two cycles on one clip.
    tweens().removeAllTweens(*_winplanAnimation);
    if (start) {
        playHighlight();
    } else {
        _winplanAnimation->gotoAndStop(1);
    }
}

void Winplan::doWinX2Animation(bool start) {
    _winX2Run = start;
    if (!_winX2Animation) {
        return;
    }
    tweens().removeAllTweens(*_winX2Animation);
    if (start) {
        playBadge();
    } else {
        _winX2Animation->gotoAndStop(1);
    }
}

void Winplan::playWinX2AnimationSlowWin(bool start) {
    if (_winX2AnimationSlowWin) {
        _winX2AnimationSlowWin->setVisible(start);
    }
}

void Winplan::playHighlight() {
    // The last round left the clip hidden and faded to alpha 0, so both are restored before it
    // plays.
    _winplanAnimation->setVisible(true);
    _winplanAnimation->setAlpha(1);
    playOnce(_winplanAnimation, frameRateWinplanAnimation, [this] { tweens().addTween(_winplanAnimation, _fade); });
}

void Winplan::restHighlight() {
    if (!_winplanAnimation) {
        return;
    }
    _winplanAnimation->setVisible(false);
    if (_winPlanAnimationRun) {
        tweens().delayedCall(_winplanAnimation, delayWinPlanAnimation * 0.2, [this] {
            // The flag is read when the rest begins and again when it ends, so that a cycle
            // switched off in between stays off.
            if (_winPlanAnimationRun) {
                playHighlight();
            }
        });
    }
}

void Winplan::playBadge() {
    playOnce(_winX2Animation, frameRateWinX2Animation, [this] { restBadge(); });
}

void Winplan::restBadge() {
    if (_winX2Animation && _winX2Run) {
        tweens().delayedCall(_winX2Animation, delayX2Animation, [this] {
            if (_winX2Run) {
                playBadge();
            }
        });
    }
}

void Winplan::playOnce(const platform::display::MovieClipPtr& clip, double rate, std::function<void()> then) {
    clip->gotoAndStop(1);
    // Frame 1 is already showing, so 11 frames need 10 steps, which at rate 5 take a time of 2. A
    // clip of one frame still gets one step, so that `then` is called after a pause and not at
    // once.
    const int steps = clip->totalFrames() - 1;
    platform::tween::Caller caller;
    caller.count = std::max(steps, 1);
    caller.time = std::max(steps, 1) / rate;
    // The engine calls a caller only while its target, this clip, is alive.
    caller.onUpdate = [c = clip.get()] {
        if (c->currentFrame() < c->totalFrames()) {
            c->gotoAndStop(c->currentFrame() + 1);
        }
    };
    caller.onComplete = std::move(then);
    tweens().addCaller(clip, std::move(caller));
}

} // namespace halvane::symbol
