/*
 * Declares the shared base of mediators that show a separately loaded component, with the
 * placeholder, the component and the logger open to subclasses.
 */
#pragma once

#include "mvc/games/common/mvc/view/impl/CommonComponentPlaceHolder.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/display/DisplayObject.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::mediators {

// Puts each loaded component into its placeholder; a subclass chooses the components it takes.
class CommonComponentMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    CommonComponentMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

protected:
    // Called only with a non-null component. An override that skips the base version has to set
    // _component and fill the placeholder itself, as the chat mediator does.
    virtual void componentLoaded(const platform::display::DisplayObjectPtr& component);

    std::shared_ptr<impl::CommonComponentPlaceHolder> _gui;
    platform::display::DisplayObjectPtr _component;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::mediators
