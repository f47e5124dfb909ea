#pragma once

#include "foundation/client/interfaces/service/IServiceFactory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::service {

// The factory of one connection: it owns the transport, the event services and one instance of
// each service, each made on its first request. A protocol service registers itself with the
// transport when it is made, so the first one asked for also makes the transport.
class ServiceFactory : public interfaces::service::IServiceFactory,
                       public std::enable_shared_from_this<ServiceFactory> {
public:
    ServiceFactory();

    std::shared_ptr<interfaces::event::IEventServices> getEventServices() override;
    std::shared_ptr<interfaces::money::IMoneyServices> getMoneyService() override;
    std::shared_ptr<interfaces::user::IUserServices> getUserService() override;
    std::shared_ptr<interfaces::lobby::ILobbyServices> getLobbyService() override;
    std::shared_ptr<interfaces::communication::ICommunicationServices> getCommunicationService() override;
    std::shared_ptr<interfaces::transport::ITransportServices> getTransportService() override;
    std::shared_ptr<interfaces::betting::IBettingServices> getBettingService() override;
    std::shared_ptr<interfaces::general::IGeneralServices> getGeneralService() override;
    std::shared_ptr<interfaces::game::IGameServices> getGameService() override;
    std::shared_ptr<interfaces::gui::IGuiServices> getGuiServices() override;
    void setGuiServices(const std::shared_ptr<interfaces::gui::IGuiServices>& guiServices) override;
    std::shared_ptr<interfaces::chat::IChatServices> getChatService() override;
    std::shared_ptr<interfaces::localization::ILocalizationServices> getLocalizationService() override;
    std::shared_ptr<interfaces::localization::ILocalizationServices2> getLocalizationService2() override;
    std::shared_ptr<interfaces::chatGUI::IChatGUIServices> getChatGUIService() override;
    std::shared_ptr<interfaces::card::ICardServices> getCardServices() override;
    std::shared_ptr<interfaces::decision::IDecisionService> getDecisionServices() override;
    // Forgets every service but the schema-driven localization service: its compiled schema
    // and loaded texts serve the next content of this factory too.
    void stopContent() override;
    void resetTransportService() override;
    std::shared_ptr<interfaces::storage::IStorageServices> getStorageServices() override;

    // The running number of this factory, for the log lines.
    std::int32_t uid() const { return _uid; }

private:
    template <typename Service, typename Make>
    std::shared_ptr<Service> lazily(std::shared_ptr<Service>& slot, const char* kind, Make make);
    std::shared_ptr<IServiceFactory> self();

    static std::int32_t counter;
    std::int32_t _uid;

    std::shared_ptr<interfaces::user::IUserServices> _userService;
    std::shared_ptr<interfaces::event::IEventServices> _eventService;
    std::shared_ptr<interfaces::money::IMoneyServices> _moneyService;
    std::shared_ptr<interfaces::lobby::ILobbyServices> _lobbyService;
    std::shared_ptr<interfaces::communication::ICommunicationServices> _commService;
    std::shared_ptr<interfaces::transport::ITransportServices> _transportservice;
    std::shared_ptr<interfaces::betting::IBettingServices> _bettingservice;
    std::shared_ptr<interfaces::general::IGeneralServices> _generalservice;
    std::shared_ptr<interfaces::game::IGameServices> _gameService;
    std::shared_ptr<interfaces::gui::IGuiServices> _guiservice;
    std::shared_ptr<interfaces::chat::IChatServices> _chatService;
    std::shared_ptr<interfaces::chatGUI::IChatGUIServices> _chatGUIService;
    std::shared_ptr<interfaces::card::ICardServices> _cardService;
    std::shared_ptr<interfaces::decision::IDecisionService> _decisionService;
    std::shared_ptr<interfaces::localization::ILocalizationServices> _localizationService;
    std::shared_ptr<interfaces::localization::ILocalizationServices2> _localizationService2;
    std::shared_ptr<interfaces::storage::IStorageServices> _storageService;
};

} // namespace client::service
