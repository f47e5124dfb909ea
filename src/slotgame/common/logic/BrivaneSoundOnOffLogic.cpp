/*
 * Toggles the global mixer between volume 0 and 1 and reports the result as ON_SOUND_CHANGED; at
 * INIT_STAGE it only reports, so the panel starts with the true state.
 */
#include "slotgame/common/logic/BrivaneSoundOnOffLogic.h"

#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "platform/sound/SoundMixer.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace common::logic {

using actions::BrivaneActionCreator;

void BrivaneSoundOnOffLogic::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                          const online::mvc::client::interfaces::actions::InjectedData*) {
    auto& mixer = platform::sound::SoundMixer::instance();
    if (actionId == BrivaneActionCreator::TOGGLE_SOUND) {
        // The mixer's volume is the only state. Anything above 0 counts as on: 0.4 goes to 0, and
        // the next toggle gives 1, not 0.4.
        const bool on = mixer.volume() == 0;
        mixer.setVolume(on ? 1 : 0);
        reportSound(on);
    } else if (actionId == BrivaneActionCreator::INIT_STAGE) {
        reportSound(mixer.volume() > 0);
    }
}

void BrivaneSoundOnOffLogic::reportSound(bool on) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), BrivaneActionCreator::ON_SOUND_CHANGED,
                                           std::make_shared<platform::Flag>(on));
}

} // namespace common::logic
