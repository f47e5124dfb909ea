#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

#include <memory>

namespace buttonstack {
class ButtonProxy;
class PanelController;
} // namespace buttonstack

namespace common::logic {

// The skip-win button: while the win presentation allows it, the panel's spin button becomes a
// button that cuts the presentation short. Only a game whose logic creator defines it has it.
class BrivaneSkipWinLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    explicit BrivaneSkipWinLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);
    ~BrivaneSkipWinLogic() override;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

private:
    void setPanelController(const std::shared_ptr<buttonstack::PanelController>& controller);
    void allowSkipWin(bool allowed);
    void onSkipWinClicked();

    bool skipWinEnabled = false;
    std::shared_ptr<buttonstack::PanelController> panelController;
    // Leaves the primary button's stack when it goes.
    std::unique_ptr<buttonstack::ButtonProxy> _skipWinButton;
};

} // namespace common::logic
