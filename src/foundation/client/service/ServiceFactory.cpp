/*
 * Makes a factory's services on first request and keeps them, so later requests get the same
 * object. Most kinds come from the creators that the app's start-up supplies; event services and
 * storage are built here, and the GUI services are handed in from outside. Emptying a slot is how
 * a service is renewed: the next request builds another one.
 */
#include "foundation/client/service/ServiceFactory.h"

#include "foundation/client/event/EventServices.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/storage/StorageService.h"
#include "foundation/logging/Logger.h"

namespace client::service {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.service.ServiceFactory");
    return *instance;
}

ServiceCreators& creators() {
    return ServiceCreators::instance();
}

// An unset base path becomes an empty string, since the localization creators take plain text.
std::string basePath() {
    return settings::VariableHolder::getInstance().BaseContentPath().value_or("");
}

} // namespace

std::int32_t ServiceFactory::counter = 0;

// Numbers run from 0 in order of construction, so the log can tell factories apart.
ServiceFactory::ServiceFactory() : _uid(counter++) {
    logger().fine("ServiceFactory created. uid = " + std::to_string(_uid));
}

// The slot is filled before anything else may ask again: a service's constructor can ask this
// factory for other services, and only a slot still empty is filled then.
template <typename Service, typename Make>
std::shared_ptr<Service> ServiceFactory::lazily(std::shared_ptr<Service>& slot, const char* kind, Make make) {
    if (!slot) {
        auto made = make();
        // The slot stays empty on failure, so each later request tries again and warns again, and
        // succeeds once a creator has been set.
        if (!made) {
            logger().warning(std::string("No ") + kind + " can be created: none is provided to this app.");
            return nullptr;
        }
        // Checked again because make() may have come back here through the new service's
        // constructor. The inner call has then filled the slot; the outer object is dropped, and
        // both callers get the inner one.
        if (!slot) {
            slot = std::move(made);
        }
    }
    return slot;
}

// Needs a shared_ptr that already owns the factory, so getters that pass it on cannot build their
// service from the factory's constructor. A service should hold the result weakly, as BaseService
// does: a strong reference would form a cycle with the slot that holds the service.
std::shared_ptr<interfaces::service::IServiceFactory> ServiceFactory::self() {
    return shared_from_this();
}

std::shared_ptr<interfaces::event::IEventServices> ServiceFactory::getEventServices() {
    // Built without a creator, so services can deliver events whatever the start-up has supplied.
    return lazily(_eventService, "event services",
                  [this] { return std::make_shared<event::EventServices>(self()); });
}

std::shared_ptr<interfaces::money::IMoneyServices> ServiceFactory::getMoneyService() {
    // Calling an empty std::function throws; the test turns a missing creator into null, which
    // lazily() logs. The other getters based on creators do the same.
    return lazily(_moneyService, "money service",
                  [this] { return creators().money ? creators().money(self()) : nullptr; });
}

std::shared_ptr<interfaces::user::IUserServices> ServiceFactory::getUserService() {
    return lazily(_userService, "user service",
                  [this] { return creators().user ? creators().user(self()) : nullptr; });
}

std::shared_ptr<interfaces::lobby::ILobbyServices> ServiceFactory::getLobbyService() {
    return lazily(_lobbyService, "lobby service",
                  [this] { return creators().lobby ? creators().lobby(self()) : nullptr; });
}

std::shared_ptr<interfaces::communication::ICommunicationServices> ServiceFactory::getCommunicationService() {
    return lazily(_commService, "communication service",
                  [this] { return creators().communication ? creators().communication(self()) : nullptr; });
}

std::shared_ptr<interfaces::transport::ITransportServices> ServiceFactory::getTransportService() {
    return lazily(_transportservice, "transport", [] {
        // The transport type is read only when a transport is made; a later change has no effect
        // on the one in the slot.
        const auto& type = settings::VariableHolder::getInstance().TransportType();
        return creators().transport ? creators().transport(type) : nullptr;
    });
}

std::shared_ptr<interfaces::betting::IBettingServices> ServiceFactory::getBettingService() {
    return lazily(_bettingservice, "betting service",
                  [this] { return creators().betting ? creators().betting(self()) : nullptr; });
}

std::shared_ptr<interfaces::general::IGeneralServices> ServiceFactory::getGeneralService() {
    return lazily(_generalservice, "general service",
                  [this] { return creators().general ? creators().general(self()) : nullptr; });
}

std::shared_ptr<interfaces::game::IGameServices> ServiceFactory::getGameService() {
    return lazily(_gameService, "game service",
                  [this] { return creators().game ? creators().game(self()) : nullptr; });
}

std::shared_ptr<interfaces::gui::IGuiServices> ServiceFactory::getGuiServices() {
    // Not made on demand: null until setGuiServices() is called, and null again after
    // stopContent().
    return _guiservice;
}

void ServiceFactory::setGuiServices(const std::shared_ptr<interfaces::gui::IGuiServices>& guiServices) {
    logger().fine("setGuiServices invoked. uid = " + std::to_string(_uid));
    _guiservice = guiServices;
}

std::shared_ptr<interfaces::chat::IChatServices> ServiceFactory::getChatService() {
    return lazily(_chatService, "chat service",
                  [this] { return creators().chat ? creators().chat(self()) : nullptr; });
}

std::shared_ptr<interfaces::localization::ILocalizationServices> ServiceFactory::getLocalizationService() {
    // The path is passed once, at creation, so it has to be set before the first request.
    return lazily(_localizationService, "localization service",
                  [] { return creators().localization ? creators().localization(basePath()) : nullptr; });
}

std::shared_ptr<interfaces::localization::ILocalizationServices2> ServiceFactory::getLocalizationService2() {
    return lazily(_localizationService2, "schema-driven localization service", [this] {
        return creators().localization2 ? creators().localization2(basePath(), self()) : nullptr;
    });
}

std::shared_ptr<interfaces::chatGUI::IChatGUIServices> ServiceFactory::getChatGUIService() {
    return lazily(_chatGUIService, "chat GUI service",
                  [this] { return creators().chatGUI ? creators().chatGUI(self()) : nullptr; });
}

std::shared_ptr<interfaces::card::ICardServices> ServiceFactory::getCardServices() {
    return lazily(_cardService, "card service",
                  [this] { return creators().card ? creators().card(self()) : nullptr; });
}

std::shared_ptr<interfaces::decision::IDecisionService> ServiceFactory::getDecisionServices() {
    return lazily(_decisionService, "decision service",
                  [this] { return creators().decision ? creators().decision(self()) : nullptr; });
}

// Releases the factory's references only; a service that someone else still holds lives on, apart
// from the one a later getter builds. GUI services must be set again afterwards, as no getter
// makes them.
void ServiceFactory::stopContent() {
    logger().fine("stopContent invoked. uid = " + std::to_string(_uid));
    _eventService = nullptr;
    _transportservice = nullptr;
    _guiservice = nullptr;
    _moneyService = nullptr;
    _userService = nullptr;
    _lobbyService = nullptr;
    _commService = nullptr;
    _bettingservice = nullptr;
    _generalservice = nullptr;
    _gameService = nullptr;
    _chatService = nullptr;
    _chatGUIService = nullptr;
    _cardService = nullptr;
    _decisionService = nullptr;
    _localizationService = nullptr;
    _storageService = nullptr;
}

void ServiceFactory::resetTransportService() {
    // The next request reads the transport type anew, so a changed setting takes effect without
    // disturbing the other services.
    _transportservice = nullptr;
}

std::shared_ptr<interfaces::storage::IStorageServices> ServiceFactory::getStorageServices() {
    // Like the event services, made here and given this factory, with no creator involved.
    return lazily(_storageService, "storage service",
                  [this] { return std::make_shared<storage::StorageService>(self()); });
}

} // namespace client::service
