#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/sound/SoundChannel.h"
#include "reels/slot/animation/IReelWindowDisplayAdapter.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/SpinController.h"
#include "reels/ui/StopSoundGuard.h"
#include "reels/utils/MultiFunction.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/HelpButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace common::view {

// The base of every game view's mediator: answers the win presentation's reset hand-shake,
// gives the views one call for the moment a win starts to show, and cuts a running
// presentation short. A game view times its steps on tweenOwner(), so that they all go at once.
class GameMediatorBase : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

protected:
    void onResetWinPresentation(const std::shared_ptr<models::WinPresentationModel>& model);
    // The answer after backgroundWinResetDuration, timed on this mediator.
    virtual void resetBackgroundWinPresentation();
    virtual void resetWinPresentation();
    void resetWinPresentationDone();

    // UPDATE_WIN_METER, DISABLE_ONE_SHOT_START and ENABLE_SKIP_WIN, in this order.
    void setWinToPanel();
    void updateWinMeter();
    void startSkipWin();
    void disableOneShotStart();
    void enableSkipWin();

    // Removes every timed call and tween of this mediator, takes off what the win cells of the
    // registered windows show (their runs end without a done callback), then runs cancelCommand.
    virtual void abortCurrentWinPresentation();
    // A window whose win-cell animations an abort takes away; held weakly.
    void addWinCellWindow(const std::shared_ptr<slot::animation::IReelWindowDisplayAdapter>& window);

    std::unique_ptr<ui::StopSoundGuard>
    createSoundGuard(platform::sound::SoundChannelPtr soundChannel = nullptr);

    // The operator's switch for the help bubbles.
    bool showHelpEnabled() const;
    // Shows the payline help pointing at (x, y) of the place holder; nothing with help off.
    void initPaylineHelp(const std::shared_ptr<platform::display::DisplayObjectContainer>& placeHolder,
                         double x = 0, double y = 0);
    // Takes the payline help away when it is shown.
    void deactivatePaylineHelp();

    // The target of this mediator's timed calls and tweens.
    const platform::ObjectPtr& tweenOwner() const { return _tweenOwner; }
    bool cancelCommandInvoked() const { return _cancelCommandInvoked; }
    // Sends the action, with no model, through the views factory.
    void raise(const std::string& actionId);
    // Tells the logic that the view has shown what it was asked to.
    void presentationDone();
    // Whether the presentation under way replays the wins behind a gamble.
    bool isBackgroundWin() const;
    // A call after the delay, timed on tweenOwner(), so that an abort or the replay's end cancels it.
    void later(double seconds, std::function<void()> call);
    // The call, dropped once this mediator is gone or destroyed.
    std::function<void()> whileAlive(std::function<void()> call);
    // Moves the reels to the result and stops them, then gives the stop symbols the result;
    // nothing without a controller or a result.
    static void stopReels(slot::spin::SpinController* reels, slot::model::StopSymbolSet& stops,
                          const models::StopSpinningModel& model);
    // Ends the round with the layer's typed error for an impossible state that a timed step of
    // the view found: the error guard logs it and the round's handler shows its popup and goes
    // back to idle, as for an error out of an action handler.
    void fail(const std::string& text);

    // Seconds before a replay behind a gamble starts again.
    double backgroundWinResetDuration = 1;
    // None before the first reset.
    std::shared_ptr<models::WinPresentationModel> winPresentationModel;
    const std::shared_ptr<utils::MultiFunction<>> cancelCommand = std::make_shared<utils::MultiFunction<>>();

private:
    platform::ObjectPtr _tweenOwner = std::make_shared<platform::Object>();
    bool _cancelCommandInvoked = false;
    bool _destroyed = false;
    std::vector<std::weak_ptr<slot::animation::IReelWindowDisplayAdapter>> _winCellWindows;
    std::unique_ptr<HelpButton> _paylineHelp;
};

} // namespace common::view
