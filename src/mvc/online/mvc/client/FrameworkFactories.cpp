/*
 * Builds the three framework factories of one game start and links them. The action registry comes
 * first because the other two take it when they are made, which is why its own links to them are
 * set last.
 */
#include "mvc/online/mvc/client/FrameworkFactories.h"

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"

namespace online::mvc::client {

FrameworkFactories FrameworkFactories::create(
    const std::shared_ptr<::client::interfaces::service::IServiceFactory>& serviceFactory,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& mainClip) {
    // Done before any factory is made, so none of them meets slot values from an earlier game.
    interfaces::ClassSlots::resetAll();
    FrameworkFactories factories;
    factories.actionsFactory = std::make_shared<actions::ActionsFactory>();
    factories.logicFactory = logic::LogicFactoryC::create(factories.actionsFactory, serviceFactory);
    factories.viewsFactory = std::make_shared<views::ViewsFactory>(factories.actionsFactory, mainClip);
    factories.actionsFactory->setLogicFactory(factories.logicFactory);
    factories.actionsFactory->setViewsFactory(factories.viewsFactory);
    return factories;
}

} // namespace online::mvc::client
