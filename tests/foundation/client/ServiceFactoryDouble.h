/*
 * Stands in for a service factory in tests. The transport, general and gui services are whatever a
 * test has assigned to the public fields, so they are null until then, while the event services
 * are built on the first request and tied to this factory. The remaining getters return null, and
 * the stop and reset calls do nothing. Code under test that needs another service must therefore
 * cope with null or be given a different double.
 */
#pragma once

#include "foundation/client/event/EventServices.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"

#include <memory>

namespace client::testing {

// A service factory that hands out what a test put into it, and its own event services.
class ServiceFactoryDouble : public interfaces::service::IServiceFactory,
                             public std::enable_shared_from_this<ServiceFactoryDouble> {
public:
    // Built on demand because shared_from_this works only once a shared_ptr owns the object: on a
    // factory created on the stack it throws std::bad_weak_ptr. Later calls return the same
    // instance, so listeners added through one call hear events sent through another.
    std::shared_ptr<interfaces::event::IEventServices> getEventServices() override {
        if (!eventServices) {
            eventServices = std::make_shared<event::EventServices>(shared_from_this());
        }
        return eventServices;
    }
    std::shared_ptr<interfaces::transport::ITransportServices> getTransportService() override {
        return transport;
    }
    std::shared_ptr<interfaces::general::IGeneralServices> getGeneralService() override { return general; }
    std::shared_ptr<interfaces::money::IMoneyServices> getMoneyService() override { return nullptr; }
    std::shared_ptr<interfaces::user::IUserServices> getUserService() override { return nullptr; }
    std::shared_ptr<interfaces::lobby::ILobbyServices> getLobbyService() override { return nullptr; }
    std::shared_ptr<interfaces::communication::ICommunicationServices> getCommunicationService() override {
        return nullptr;
    }
    std::shared_ptr<interfaces::betting::IBettingServices> getBettingService() override { return nullptr; }
    std::shared_ptr<interfaces::game::IGameServices> getGameService() override { return nullptr; }
    std::shared_ptr<interfaces::gui::IGuiServices> getGuiServices() override { return gui; }
    // Overwrites the same field a test can assign directly, so the last writer decides what
    // getGuiServices returns.
    void setGuiServices(const std::shared_ptr<interfaces::gui::IGuiServices>& guiServices) override {
        gui = guiServices;
    }
    std::shared_ptr<interfaces::chat::IChatServices> getChatService() override { return nullptr; }
    std::shared_ptr<interfaces::localization::ILocalizationServices> getLocalizationService() override {
        return nullptr;
    }
    std::shared_ptr<interfaces::localization::ILocalizationServices2> getLocalizationService2() override {
        return nullptr;
    }
    std::shared_ptr<interfaces::chatGUI::IChatGUIServices> getChatGUIService() override { return nullptr; }
    std::shared_ptr<interfaces::card::ICardServices> getCardServices() override { return nullptr; }
    std::shared_ptr<interfaces::decision::IDecisionService> getDecisionServices() override { return nullptr; }
    void stopContent() override {}
    void resetTransportService() override {}
    std::shared_ptr<interfaces::storage::IStorageServices> getStorageServices() override { return nullptr; }

    // Empty until the first getEventServices call. An instance assigned before that call is kept
    // and handed out instead of a new one.
    std::shared_ptr<event::EventServices> eventServices;
    std::shared_ptr<interfaces::transport::ITransportServices> transport;
    std::shared_ptr<interfaces::general::IGeneralServices> general;
    std::shared_ptr<interfaces::gui::IGuiServices> gui;
};

} // namespace client::testing
