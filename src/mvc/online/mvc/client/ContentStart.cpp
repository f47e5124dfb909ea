/*
 * Starts one game's content for the host and gathers what the host keeps afterwards. The service
 * factory and the content are prepared first, then the content is started, and content of the MVC
 * kind also gets the framework factories.
 */
#include "mvc/online/mvc/client/ContentStart.h"

#include "foundation/client/interfaces/framework/FrameworkConfigurationModel.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/content/IMvcContent.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"

namespace online::mvc::client {

ContentStart
ContentStart::run(const std::shared_ptr<interfaces::content::IContent>& content,
                  const std::shared_ptr<::client::interfaces::service::IServiceFactory>& serviceFactory,
                  const std::shared_ptr<::client::interfaces::gui::IGuiServices>& guiServices,
                  const std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>& contentInfo,
                  const std::shared_ptr<platform::display::DisplayObjectContainer>& rootClip) {
    ContentStart start;
    // Set before startContent, so the services are in place when the content receives the factory.
    serviceFactory->setGuiServices(guiServices);
    content->setContentInfo(contentInfo);
    content->startContent(serviceFactory);
    // Other content fails the cast, and the three pointers in start.factories stay null.
    if (auto mvcContent = std::dynamic_pointer_cast<interfaces::content::IMvcContent>(content)) {
        start.factories = FrameworkFactories::create(serviceFactory, rootClip);
        mvcContent->startMVC(start.factories.logicFactory, start.factories.viewsFactory,
                             start.factories.actionsFactory);
    }
    // Read after both start calls, so the content can settle its size and configuration while
    // starting.
    start.contentWidth = content->getContentWidth();
    start.contentHeight = content->getContentHeight();
    start.frameworkConfiguration = content->getFrameworkConfiguration();
    return start;
}

} // namespace online::mvc::client
