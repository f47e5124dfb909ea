#pragma once

#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <memory>

namespace games::common::mvc::view::mediators {

// The credit meter's caption: "CASH:" or "CREDITS:" after the display mode is set or toggled;
// until then the element keeps its drawn text.
class CommonCreditMeterLabelMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    static constexpr const char* CASH_TEXT = "CASH:";
    static constexpr const char* CREDITS_TEXT = "CREDITS:";

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

protected:
    virtual void updateDisplay();

    std::shared_ptr<online::mvc::client::interfaces::views::ITextGui> _gui;
    bool _useCredits = false;
};

// The win meter's caption: "WIN:" in either display mode.
class CommonWinMeterLabelMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    static constexpr const char* WIN_TEXT = "WIN:";

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

protected:
    std::shared_ptr<online::mvc::client::interfaces::views::ITextGui> _gui;
};

} // namespace games::common::mvc::view::mediators
