#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/display/Point.h"
#include "platform/events/EventDispatcher.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonAnimateSymbolsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFillReelsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonReel.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonReelSymbol.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonSpinAnim.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// Controls one reel of the generic slot view: fills it with symbols, spins and stops it with one
// spin animation per game id, and reports its stop to the logics. A game's subclass supplies the
// symbol elements, the spin animation class and the spin sounds.
class SlotCommonReelMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    using ElementClasses = std::vector<online::mvc::client::interfaces::views::GuiClassPtr>;

    SlotCommonReelMediator();
    ~SlotCommonReelMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    const std::shared_ptr<impl::SlotCommonReel>& ReelInstance() const { return _reel; }
    const std::shared_ptr<platform::List>& SymbolMap() const { return _symbolMap; }

    void fillTheReel(const actions::model::SlotCommonFillReelsModel& fillReelModel);
    virtual std::shared_ptr<impl::SlotCommonReelSymbol> getSymbolInstance(const std::string& symbolName);
    virtual platform::display::Point
    getSymbolPosition(int symbolNumber, const impl::SlotCommonReelSymbol& symbol, int symbolsCount) const;
    // Destroys and removes every child of the reel, the spin animation included.
    void destroyAllReelSymbols();

protected:
    const ElementClasses& SpinAnimations() const { return _spinAnimations; }
    void setSpinAnimations(ElementClasses classes) { _spinAnimations = std::move(classes); }

    virtual void
    configureSpinning(const actions::model::SlotCommonSpinReelModel& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData);
    virtual void startSpinning(const actions::model::SlotCommonSpinReelModel& spinModel);
    virtual void stopSpinning(const actions::model::SlotCommonSpinReelModel& model);
    // Runs once the spin animation stands still.
    virtual void reelStoppedCallback();
    virtual void startSymbolAnimation(const actions::model::SlotCommonAnimateSymbolsModel& model);
    virtual void stopSymbolAnimation();
    virtual void stopSymbolAnimationEvent(const platform::events::EventPtr& event);
    virtual void playSpinSound() {}
    virtual void stopSpinSound() {}

    std::shared_ptr<impl::SlotCommonReel> _reel;
    std::shared_ptr<platform::List> _symbolMap = std::make_shared<platform::List>();
    std::vector<std::string> _stopReelSymbols;
    std::string _gameId;
    bool _stopRejectedOption = false;
    std::string _spinSoundStopReelId = "Reel0";
    std::map<std::string, std::shared_ptr<impl::SlotCommonSpinAnim>> _spinAnim_Instance;
    std::shared_ptr<platform::loop::Timer> _symbolAnimationTimer;
    ElementClasses _spinAnimations;

private:
    bool isOwnReel(const std::optional<std::string>& reelId) const;
    // A rejected wager ends the game once, when the last reel of the view has stopped.
    void reportRejectedStop();
    bool isSiblingOf(const SlotCommonReelMediator& other) const;

    bool _stoppedAfterRejection = false;
    // Every symbol animation timer started since the animations last ended: a second start does
    // not cancel the first, whichever runs out first ends them all.
    std::vector<std::shared_ptr<platform::loop::Timer>> _startedTimers;
    platform::events::Subscriptions _timerListener;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
