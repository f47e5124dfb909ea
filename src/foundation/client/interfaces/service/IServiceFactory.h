#pragma once

#include <memory>

namespace client::interfaces {
namespace betting {
class IBettingServices;
}
namespace card {
class ICardServices;
}
namespace chat {
class IChatServices;
}
namespace chatGUI {
class IChatGUIServices;
}
namespace communication {
class ICommunicationServices;
}
namespace decision {
class IDecisionService;
}
namespace event {
class IEventServices;
}
namespace game {
class IGameServices;
}
namespace general {
class IGeneralServices;
}
namespace gui {
class IGuiServices;
}
namespace lobby {
class ILobbyServices;
}
namespace localization {
class ILocalizationServices;
class ILocalizationServices2;
} // namespace localization
namespace money {
class IMoneyServices;
}
namespace storage {
class IStorageServices;
}
namespace transport {
class ITransportServices;
}
namespace user {
class IUserServices;
}
} // namespace client::interfaces

namespace client::interfaces::service {

// Everything that belongs to one connection to a game server; each service is made on its
// first request and the same instance is given for every later one.
class IServiceFactory {
public:
    virtual ~IServiceFactory() = default;

    virtual std::shared_ptr<event::IEventServices> getEventServices() = 0;
    virtual std::shared_ptr<money::IMoneyServices> getMoneyService() = 0;
    virtual std::shared_ptr<user::IUserServices> getUserService() = 0;
    virtual std::shared_ptr<lobby::ILobbyServices> getLobbyService() = 0;
    virtual std::shared_ptr<communication::ICommunicationServices> getCommunicationService() = 0;
    // Of the kind that the setting TransportType names when it is first asked for.
    virtual std::shared_ptr<transport::ITransportServices> getTransportService() = 0;
    virtual std::shared_ptr<betting::IBettingServices> getBettingService() = 0;
    virtual std::shared_ptr<general::IGeneralServices> getGeneralService() = 0;
    virtual std::shared_ptr<game::IGameServices> getGameService() = 0;
    // Never made here: what setGuiServices stored, or none.
    virtual std::shared_ptr<gui::IGuiServices> getGuiServices() = 0;
    virtual void setGuiServices(const std::shared_ptr<gui::IGuiServices>& guiServices) = 0;
    virtual std::shared_ptr<chat::IChatServices> getChatService() = 0;
    virtual std::shared_ptr<localization::ILocalizationServices> getLocalizationService() = 0;
    virtual std::shared_ptr<localization::ILocalizationServices2> getLocalizationService2() = 0;
    virtual std::shared_ptr<chatGUI::IChatGUIServices> getChatGUIService() = 0;
    virtual std::shared_ptr<card::ICardServices> getCardServices() = 0;
    virtual std::shared_ptr<decision::IDecisionService> getDecisionServices() = 0;
    // Forgets the transport and the services (not stopped), so that each is made anew.
    virtual void stopContent() = 0;
    // Forgets the transport only.
    virtual void resetTransportService() = 0;
    virtual std::shared_ptr<storage::IStorageServices> getStorageServices() = 0;
};

} // namespace client::interfaces::service
