/*
 * Gathers the texts and starting values handed to an options screen in plain public fields.
 * Nothing checks or reports a change, so fill the model before passing it on.
 */
#pragma once

#include "gui/client/interfaces/gui/StreamQuality.h"
#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::gui {

// The labels and start values of the options screen. Labels start empty.
class OptionsScreenModel : public platform::Object {
public:
    // A label left unset reaches the screen as an empty string; no fallback text exists here.
    std::string CancelText;
    std::string ConfirmText;
    std::string ChooseAvatarText;
    std::string PlaySoundText;
    std::string PlayAmbienceSoundText;
    std::string PlayLiveStreamSoundText;
    std::string PlayLiveFeedText;
    std::string LiveFeedQualityText;
    std::string LiveFeedQualityHighText;
    std::string LiveFeedQualityLowText;
    std::string DecisionStrategyText;
    std::string DecisionStrategyStandText;
    std::string DecisionStrategyHouseRuleText;
    std::string AutomaticStreamSwitchingText;

    // An untouched model starts with all sounds, the live feed and automatic switching on, high
    // quality and strategy 0.
    bool PlaySound = true;
    bool PlayAmbienceSound = true;
    bool PlayLiveStreamSound = true;
    bool PlayLiveFeed = true;
    // A StreamQuality word.
    std::string LiveFeedQuality = StreamQuality::High;
    bool AutomaticStreamSwitching = true;
    int DecisionStrategy = 0;

    std::string className() const override { return "OptionsScreenModel"; }
};

using OptionsScreenModelPtr = std::shared_ptr<OptionsScreenModel>;

} // namespace client::interfaces::gui
