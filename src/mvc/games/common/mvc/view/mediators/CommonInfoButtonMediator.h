#pragma once

#include "mvc/games/common/mvc/view/impl/CommonInfoButton.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::mediators {

// Hands the bet limits of UPDATE_INFO_BUTTON_ACTION to its info button.
class CommonInfoButtonMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    CommonInfoButtonMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    std::shared_ptr<impl::CommonInfoButton> _gui;
    std::shared_ptr<logging::Logger> _logger;
};

// The hook of games that mark fun play on screen; the common layer only logs.
class CommonFreePlayMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    CommonFreePlayMediator();
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void freePlayState(const std::string& freePlayText);

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::mediators
