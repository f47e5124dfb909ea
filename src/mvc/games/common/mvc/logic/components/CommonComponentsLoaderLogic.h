#pragma once

#include "gui/client/interfaces/gui/IDisplayDrawing.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <cstdint>
#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic::components {

// Hands each requested component to the GUI services, counts the loads still open and reports
// every component that arrives and then the end of all of them as actions. The count is never
// reset: requests of a later list add to it.
class CommonComponentsLoaderLogic : public online::mvc::client::interfaces::logic::LogicBaseC,
                                    public client::interfaces::gui::IDisplayDrawing,
                                    public std::enable_shared_from_this<CommonComponentsLoaderLogic> {
public:
    explicit CommonComponentsLoaderLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void componentLoaded(const platform::display::DisplayObjectPtr& child) override;

private:
    void load(const platform::ObjectPtr& entry);
    void raise(const std::string& actionId, const platform::ObjectPtr& model);

    std::int32_t _openLoads = 0;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic::components
