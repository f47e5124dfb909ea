/*
 * Declares a mediator that holds the wording of the two money messages and shows them in the same
 * text element as the texts sent by callers.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// The game information line: what the logics want the player to read, and the money check.
class SlotCommonGameInfoMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    // Shown on NOT_ENOUGH_MONEY_ACTION; PRESS_SPIN_TEXT takes its place on ENOUGH_MONEY_ACTION.
    static constexpr const char* NOT_ENOUGH_CREDITS_TEXT = "Not enough credits to play!";
    static constexpr const char* PRESS_SPIN_TEXT = "Press SPIN to start new game!";

    SlotCommonGameInfoMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    void show(const std::string& text);

    // Null until setGuiInstance gets a text element, and again after it gets a wrong one; text
    // sent meanwhile is dropped, not queued.
    std::shared_ptr<online::mvc::client::interfaces::views::ITextGui> _gui;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
