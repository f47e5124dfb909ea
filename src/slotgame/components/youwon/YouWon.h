#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/Sound.h"

#include <functional>
#include <optional>
#include <string>

namespace components::youwon {

// The drawn clips played after a feature or a free-game series, from the clip library
// "gamebase", and the sound played with them. A clip the art lacks is none; a missing text field
// is skipped.
class YouWon {
public:
    static constexpr const char* LIBRARY = "gamebase";

    // The you-won sound.
    static const platform::sound::SoundPtr& sound();
};

// Texts "heading" and "totalWin"; played through at FRAME_RATE.
class YouWonDialog {
public:
    static constexpr double FRAME_RATE = 30;

    static platform::display::MovieClipPtr create(const std::string& heading, const std::string& totalWin);
    // The dialog as the games show it: heading "youWonHeading", the win's points text, put into
    // the holder with the sound, played from its first frame at FRAME_RATE (or over `duration`
    // seconds), then removed and `done` called. Removing the clip's tweens (KinoletPlayer::stop)
    // ends it without a call. None when the art has no dialog: `done` is then called at once.
    static platform::display::MovieClipPtr
    show(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder,
         const std::string& totalWin, std::function<void()> done = {},
         std::optional<double> duration = std::nullopt,
         const platform::sound::SoundPtr& sound = YouWon::sound());
};

// A row of the summary: texts "label" and "value".
class ValueInfo {
public:
    static void fill(const platform::display::DisplayObjectPtr& row, const std::string& label,
                     const std::string& value);
};

// Text "heading" and the rows "info0" and "info1"; played once at FRAME_RATE.
class FreeSpinSummary {
public:
    static constexpr double FRAME_RATE = 20;

    static platform::display::MovieClipPtr create(const std::string& heading, const std::string& label0,
                                                  const std::string& value0, const std::string& label1,
                                                  const std::string& value1);
};

} // namespace components::youwon
