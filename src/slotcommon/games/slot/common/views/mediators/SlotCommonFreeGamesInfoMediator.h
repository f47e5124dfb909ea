#pragma once

#include "mvc/online/mvc/client/interfaces/views/IFreeGamesInfoGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <cstdint>
#include <memory>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// The free-games panel: shown while free games run, counting the games played and won; free
// games won again during free games add to the total.
class SlotCommonFreeGamesInfoMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    SlotCommonFreeGamesInfoMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroyGui() override { _gui.reset(); }

protected:
    std::shared_ptr<online::mvc::client::interfaces::views::IFreeGamesInfoGui> _gui;
    // Free games won since free games last ended.
    std::int32_t _fgWon = 0;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
