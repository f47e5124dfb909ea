#pragma once

#include "gui/client/interfaces/gui/FunctionsBarConfigurationModel.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace client::interfaces::gui {

// The contract of an outside functions bar component, besides IConfigurableComponent.
class IFunctionsBar {
public:
    virtual ~IFunctionsBar() = default;
    // The first localization service gives the bar its texts.
    virtual void configure(const std::shared_ptr<localization::ILocalizationServices>& localization,
                           const std::shared_ptr<FunctionsBarConfigurationModel>& model = nullptr) = 0;
    virtual void disableButton(const std::string& id) = 0;
    virtual void enableButton(const std::string& id) = 0;
    // The listener receives the bar's button events.
    virtual platform::events::ListenerId addButtonEventListener(platform::events::Listener listener) = 0;
    virtual void removeButtonEventListener(platform::events::ListenerId listener) = 0;
    virtual void stopContent() = 0;
};

} // namespace client::interfaces::gui
