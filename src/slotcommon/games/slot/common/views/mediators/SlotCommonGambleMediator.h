#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

namespace games::slot::common::views::mediators {

// The generic slot layer never gambles: every offer is declined at once with its game id.
class SlotCommonGambleMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    // Kept for a gambling subclass; nothing here reads them.
    bool _useCredits = false;
    double _denom = 1;
};

} // namespace games::slot::common::views::mediators
