/*
 * Builds the win dialog and the free-spin summary from the clip library, fills their texts by
 * child name and, for the dialog, plays it and clears it away. create only makes and fills a clip;
 * show adds it to a holder, starts the sound and the playback, and leaves removal and the done
 * call to the callback given to the player. The text helpers accept null, so a missing clip needs
 * no check before its texts are set.
 */
#include "slotgame/components/youwon/YouWon.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "reels/ui/KinoletPlayer.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

namespace components::youwon {

namespace {

void setText(const platform::display::DisplayObjectPtr& parent, const char* name, const std::string& text) {
    const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent);
    if (!container) {
        return;
    }
    // A child of this name that is not a text field is passed over like a missing one.
    if (const auto field =
            std::dynamic_pointer_cast<platform::display::TextField>(container->getChildByName(name))) {
        field->setText(text);
    }
}

platform::display::DisplayObjectPtr childOf(const platform::display::MovieClipPtr& clip, const char* name) {
    return clip ? clip->getChildByName(name) : nullptr;
}

} // namespace

const platform::sound::SoundPtr& YouWon::sound() {
    return common::view::GameSounds::get(LIBRARY, "YouWon");
}

platform::display::MovieClipPtr YouWonDialog::create(const std::string& heading,
                                                     const std::string& totalWin) {
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        common::view::GameArt::create(YouWon::LIBRARY, "YouWonDialog"));
    setText(clip, "heading", heading);
    setText(clip, "totalWin", totalWin);
    return clip;
}

platform::display::MovieClipPtr
YouWonDialog::show(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder,
                   const std::string& totalWin, std::function<void()> done, std::optional<double> duration,
                   const platform::sound::SoundPtr& sound) {
    auto clip = create(common::localization::BrivaneLocalization::translate("youWonHeading"), totalWin);
    // A missing holder is handled like missing art: done still runs, before show returns, so a
    // caller waiting on it is not left hanging.
    if (!clip || !holder) {
        if (done) {
            done();
        }
        return nullptr;
    }
    holder->addChild(clip);
    if (sound) {
        sound->play();
    }
    // A weak pointer, because the callback is handed to the player of this same clip: a strong one
    // could keep the clip alive through its own callback.
    const std::weak_ptr<platform::display::MovieClip> played = clip;
    auto end = [played, done = std::move(done)](const utils::Arguments&) {
        // The clip may already be gone or off its holder by now; done runs in either case, and
        // after the removal, so it finds the holder without this clip.
        if (const auto shown = played.lock(); shown && shown->parent()) {
            shown->parent()->removeChild(shown);
        }
        if (done) {
            done();
        }
    };
    if (duration) {
        ui::KinoletPlayer::playAtDuration(clip, *duration, std::move(end));
    } else {
        ui::KinoletPlayer::playAtFrameRate(clip, FRAME_RATE, std::move(end));
    }
    return clip;
}

void ValueInfo::fill(const platform::display::DisplayObjectPtr& row, const std::string& label,
                     const std::string& value) {
    setText(row, "label", label);
    setText(row, "value", value);
}

platform::display::MovieClipPtr FreeSpinSummary::create(const std::string& heading, const std::string& label0,
                                                        const std::string& value0, const std::string& label1,
                                                        const std::string& value1) {
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        common::view::GameArt::create(YouWon::LIBRARY, "FreeSpinSummary"));
    setText(clip, "heading", heading);
    // A missing row comes back from childOf as null, and fill then sets nothing.
    ValueInfo::fill(childOf(clip, "info0"), label0, value0);
    ValueInfo::fill(childOf(clip, "info1"), label1, value1);
    return clip;
}

} // namespace components::youwon
