#pragma once

#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionErrorGuard.h"
#include "mvc/online/mvc/client/interfaces/content/IMvcContent.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicC.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logging {
class Logger;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace games::common::mvc::actions {
class CommonActionsCreator;
}
namespace games::common::mvc::logic {
class CommonLogicCreator;
}
namespace games::common::mvc::view {
class CommonViewsCreator;
}
namespace client::interfaces::gui {
class IGuiServices;
}

namespace games::common::mvc::content {

// The base of every game content and the joint between the host and the framework: it has its
// layer's creators fill the registries, takes part in dispatch as the logic "MVCContentListener",
// loads the content's texts, starts component loading and the start-up chain, reports the game
// configured on the root clip and mirrors every meter update to the host as "moneyInfoChanged".
class MvcContent : public virtual online::mvc::client::interfaces::content::IMvcContent,
                   public online::mvc::client::interfaces::logic::ILogicC,
                   public platform::events::EventDispatcher {
public:
    using ActionsFactoryPtr = std::shared_ptr<online::mvc::client::interfaces::actions::IActionsFactory>;
    using LogicFactoryPtr = std::shared_ptr<online::mvc::client::interfaces::logic::ILogicFactory>;
    using ViewsFactoryPtr = std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory>;
    using ServiceFactoryPtr = std::shared_ptr<::client::interfaces::service::IServiceFactory>;
    using ContentInfoPtr = std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>;

    static constexpr const char* MVC_CONTENT_LOCALIZATION_CLASS_NAME = "mvcContent";
    static constexpr const char* MVC_CONTENT_LOCALIZATION_PATH =
        "Init/resources/net/lumora/online/base/localization/";
    static constexpr const char* MVC_CONTENT_LISTENER = "MVCContentListener";

    // The root clip is held weakly: it owns its content.
    explicit MvcContent(const std::shared_ptr<platform::display::DisplayObjectContainer>& mainMovie);
    ~MvcContent() override;

    void startContent(const ServiceFactoryPtr& serviceFactory) override;
    void stopContent() override;
    std::int32_t getContentWidth() const override { return 800; }
    std::int32_t getContentHeight() const override { return 600; }
    ServiceFactoryPtr getServiceFactory() const override { return _serviceFactory; }
    void setContentInfo(const ContentInfoPtr& info) override { _contentInfo = info; }
    ContentInfoPtr ContentInfo() const override { return _contentInfo; }
    void notifyContentAboutDisconnect() override;
    std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel>
    getFrameworkConfiguration() const override;

    void startMVC(const LogicFactoryPtr& logicFactory, const ViewsFactoryPtr& viewsFactory,
                  const ActionsFactoryPtr& actionsFactory) override;
    std::optional<std::string> getContentName() const override;

    // As the external logic "MVCContentListener"; it takes no service.
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override {}
    void setService(online::mvc::client::interfaces::logic::InjectedService) override {}
    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override;
    platform::ObjectPtr readProperty(const std::string&) const override { return nullptr; }

    const ActionsFactoryPtr& ActionsFactoryRef() const { return _actionsFactory; }
    std::string className() const override { return "MvcContent"; }

protected:
    // The creator classes of the layer; each level names its own.
    virtual std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const;
    virtual std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const;
    virtual std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const;

    virtual void addLocalizationFiles();
    virtual void startLoadingGame(const LogicFactoryPtr& logicFactory, const ViewsFactoryPtr& viewsFactory,
                                  const ActionsFactoryPtr& actionsFactory);
    virtual void addComponentsToLoad();
    virtual void allComponentsLoaded();
    virtual void initialized();
    virtual void dispatchConfigurationCompleteEvent();
    // Fills a chat set-up with the chat server of the launch information, then says it is ready.
    virtual void handleContentInfoRequest(const platform::ObjectPtr& model);
    // Reports a start-up step that cannot complete, once, so the host stops waiting.
    virtual void dispatchConfigurationErrorEvent(const std::string& reason);

    std::shared_ptr<platform::display::DisplayObjectContainer> mainMovie() const { return _mainMovie.lock(); }

    support::MvcLocalization _mvcLocalization;
    // The component requests; none or empty loads nothing.
    std::shared_ptr<platform::List> _componentsToLoad;

private:
    void listenToLocalizationService();
    void onLocalizationSchemaLoaded();
    void onTextFileLoaded();
    void loadComponents();
    void mirrorMeter(const platform::ObjectPtr& model);
    void checkGameConfiguration(const platform::ObjectPtr& model);
    void routeToSelf();
    std::shared_ptr<::client::interfaces::gui::IGuiServices> guiServices() const;

    std::shared_ptr<logging::Logger> _logger;
    std::weak_ptr<platform::display::DisplayObjectContainer> _mainMovie;
    ServiceFactoryPtr _serviceFactory;
    ContentInfoPtr _contentInfo;
    LogicFactoryPtr _logicFactory;
    ViewsFactoryPtr _viewsFactory;
    ActionsFactoryPtr _actionsFactory;
    std::weak_ptr<::client::interfaces::localization::ILocalizationServices2> _localizationService;
    platform::events::ListenerId _schemaListener = 0;
    platform::events::Subscriptions _subscriptions;
    bool _configurationReported = false;
    std::optional<online::mvc::client::interfaces::actions::ActionErrorGuard::HandlerId> _errorHandler;
};

} // namespace games::common::mvc::content
