#pragma once

#include "mvc/online/mvc/client/interfaces/views/IUpDownButtonGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// The lines button or the bet-per-line button, a stepper of two parts told apart by the
// element's id: it shows the value the logics set and steps lines or bet per line on a press.
class SlotCommonUpDownMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    using UpDownPtr = std::shared_ptr<online::mvc::client::interfaces::views::IUpDownButtonGui>;

    SlotCommonUpDownMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroyGui() override;
    const UpDownPtr& UpDownButtonRef() const { return _gui; }

protected:
    virtual void upSelected(const platform::events::EventPtr& event);
    virtual void downSelected(const platform::events::EventPtr& event);
    virtual void invokeLinesUp();
    virtual void invokeLinesDown();
    virtual void invokeBetUp();
    virtual void invokeBetDown();
    virtual void addButtonsEventListeners();
    virtual void removeButtonsEventListeners();
    virtual void buttonUpSound() {}
    virtual void buttonDownSound() {}

private:
    void showLabel(const std::string& buttonId, const platform::ObjectPtr& model);
    bool isPlacedAs(const std::string& placementField) const;

    UpDownPtr _gui;
    platform::events::Subscriptions _clicks;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
