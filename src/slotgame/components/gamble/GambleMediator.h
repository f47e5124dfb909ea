#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundChannel.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "reels/ui/ButtonController.h"
#include "slotgame/buttonstack/ButtonProxy.h"
#include "slotgame/buttonstack/ButtonStack.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/GambleResultModel.h"
#include "slotgame/components/gamble/IGambleGui.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace components::gamble {

// Shows the red/black gamble inside the panel: the amounts, the colour buttons, the rolling card
// and the result lights; the panel's primary button collects while an offer is up.
class GambleMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    // Seconds until an offer left alone collects by itself.
    static constexpr double GAMBLE_AUTO_COLLECT_TIME = 60;
    static constexpr double BLINK_INTERVAL = 0.2;
    static constexpr double CHOICE_ANIMATION_TIME = 0.4;
    static constexpr double RESULT_ANIMATION_TIME = 1.75;
    // The page controls of the two colour buttons.
    static constexpr std::uint32_t RED_CONTROL_ID = 5;
    static constexpr std::uint32_t BLACK_CONTROL_ID = 6;

    GambleMediator();
    ~GambleMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The light shown: a GambleResult value, or -1 for none.
    std::int32_t blinkIdx() const { return _blinkIdx; }

private:
    void setUp(const std::shared_ptr<buttonstack::PanelController>& panelController);
    void showOffer(const common::models::GambleOfferModel& offer);
    void showChoice(std::int32_t gambleKey);
    void showResult(const common::models::GambleResultModel& result);
    void hide();
    void close();

    void putControlsAway();
    void setLightState(std::int32_t light);
    void blink();
    void stopOffer();
    void stopRoll();
    void stopIcons();
    void playIcon(const platform::display::MovieClipPtr& button, bool fromMiddle);
    void listenForKeys();
    void onKeyDown(const platform::events::EventPtr& event);

    void colourPressed(std::int32_t gambleKey);
    void collectPressed();
    // A call after the delay, timed on the target; none once this mediator is gone.
    void later(const platform::ObjectPtr& target, double seconds, std::function<void()> call);
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);

    std::shared_ptr<IGambleGui> gui;
    std::shared_ptr<buttonstack::PanelController> panelController;
    std::shared_ptr<buttonstack::ButtonProxy> collectButton;
    std::shared_ptr<ui::ButtonController> gambleRedButton;
    std::shared_ptr<ui::ButtonController> gambleBlackButton;
    std::unique_ptr<ui::AutoSizeTextFieldController> _winText;
    std::unique_ptr<ui::AutoSizeTextFieldController> _looseText;
    std::int32_t _blinkIdx = 0;
    platform::sound::SoundChannelPtr _rollChannel;
    // The target of the mediator's own delays, and the token that tells a delay it is gone.
    platform::ObjectPtr _self = std::make_shared<platform::Object>();
    platform::events::Subscriptions _listeners;
    platform::events::Subscriptions _stageListeners;
};

} // namespace components::gamble
