#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// Keeps the reel foreground; the free-game actions routed to it change nothing here.
class SlotCommonReelForeMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    SlotCommonReelForeMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void destroy() override;

protected:
    std::shared_ptr<online::mvc::client::interfaces::views::ViewBaseVexel> _gui;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
