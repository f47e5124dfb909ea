#pragma once

#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// The total bet or the total payout field, told apart by the element's id: shows the totals the
// logics send, in credits of the denomination or in cash.
class SlotCommonInterfaceCreditsMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    SlotCommonInterfaceCreditsMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    // The amount text as the field shows it in the current display mode.
    virtual std::string calculateDisplayValue(const std::string& val) const;

    std::shared_ptr<online::mvc::client::interfaces::views::ITextGui> _gui;
    bool _useCredits = false;
    double _denom = 1;

private:
    // Shows the amount when the element is the one placed by the placement field.
    void showTotal(const std::string& placementId, const platform::ObjectPtr& model);

    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
