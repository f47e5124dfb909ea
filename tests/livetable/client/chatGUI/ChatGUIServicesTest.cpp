/*
 * Checks how the chat GUI service sets up a chat component: placing it, giving it a chat service,
 * configuring it, connecting it and calling back. The component is handed in directly or arrives
 * through the GUI service's loader, which a double replaces. With a separate chat server the setup
 * waits until a second session has been opened, and the fixture holds back that opening so that a
 * test can answer it when it chooses. Login id and start parameters are process-wide, so the
 * fixture clears them after each test.
 */
#include "livetable/client/chatGUI/ChatGUIServices.h"

#include "comm/client/RecordingTransport.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/service/ServiceDoubles.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/ComponentLoadModel.h"
#include "livetable/client/livetable/LiveTableServiceCreators.h"
#include "session/client/interfaces/chatGUI/ChatComponentDouble.h"
#include "session/client/interfaces/chatGUI/event/ChatUsersListEvent.h"

#include <gtest/gtest.h>

namespace client::chatGUI {
namespace {

using interfaces::chatGUI::model::ChatConfigModel;
using interfaces::chatGUI::model::ChatExternalServerInfo;
using interfaces::chatGUI::model::ChatViewModel;
using testing::ChatComponentDouble;

// A GUI service that keeps the component requests of each load.
class LoadingGui : public testing::GuiServicesDouble {
public:
    // Only notes what was asked for and who wants the result. Nothing is loaded, so a test
    // delivers components itself by calling componentLoaded on the receiver.
    void loadComponents(const std::vector<platform::ObjectPtr>& components,
                        const std::shared_ptr<interfaces::gui::IDisplayDrawing>& display,
                        const std::shared_ptr<platform::display::DisplayObjectContainer>&) override {
        loads.push_back(components);
        receiver = display;
    }
    std::vector<std::vector<platform::ObjectPtr>> loads;
    // As the loader does once a load has ended, the test keeps the receiver only weakly.
    std::weak_ptr<interfaces::gui::IDisplayDrawing> receiver;
};

// A session opening that waits for the test to answer Init.
class WaitingSessionStart : public service::SessionStart {
public:
    // Nothing is running that could be stopped; the answer comes through the handler the fixture
    // has kept.
    void stop() override {}
};

// Builds a configuration with one view whose two sizes differ in every number, so a component's
// position tells which size was used: 10, 20 for minimised and 30, 40 for maximised. The view is
// called Global, so a lookup of sideview finds nothing until a test adds it.
std::shared_ptr<ChatConfigModel> configuration(bool minimized) {
    auto config = std::make_shared<ChatConfigModel>();
    ChatViewModel view;
    view.Name = "Global";
    view.DefaultMinimized = minimized;
    view.Minimized.Size = {10, 20, 250, 300};
    view.Maximized.Size = {30, 40, 336, 500};
    config->AddChatView(view.Name, view);
    // The default view is a copy of its own, so its sizes have other addresses than those of a
    // view looked up by name.
    config->DefaultView = view;
    return config;
}

class ChatGUIServicesTest : public ::testing::Test {
protected:
    // The factory member already exists when this body runs, but has not been asked for a service
    // yet. The creators therefore have to be in place before the first getter below.
    ChatGUIServicesTest() {
        livetable::LiveTableServiceCreators::provideToServiceFactories();
        // Stands in for opening a session. It opens the transport with the requested parameters,
        // keeps the request for inspection and stores the Init handler instead of calling it, so
        // the session counts as unopened until a test calls answerInit.
        service::ServiceCreators::instance().sessionStart = [this](const auto& factory, auto request,
                                                                   auto handlers) {
            // This factory is the parameter, which hides the fixture's member of the same name: it
            // belongs to the separate chat connection, not to the game.
            auto transport = factory->getTransportService();
            transport->init(request.transportParameters);
            secondTransport = std::dynamic_pointer_cast<testing::RecordingTransport>(transport);
            secondRequest = request;
            answerInit = handlers.initAnswered;
            return std::make_unique<WaitingSessionStart>();
        };
        auto own = std::make_shared<transport::TransportServiceInfo>();
        // Makes game.example the host of the game's own connection, which the allowed host test
        // relies on.
        own->server("game.example");
        factory->getTransportService()->init(own);
        factory->setGuiServices(gui);
        service = std::dynamic_pointer_cast<ChatGUIServices>(factory->getChatGUIService());
        settings::VariableHolder::getInstance().loginId(std::string("login-7"));
    }
    // Both settings are static and would otherwise decide the outcome of later tests, such as
    // which hosts are allowed.
    ~ChatGUIServicesTest() override {
        settings::VariableHolder::getInstance().loginId(std::nullopt);
        params::MobileParameter::START_PARAMETERS.erase("allowedGameHosts");
    }

    testing::InstalledCreators installed;
    std::shared_ptr<service::ServiceFactory> factory = std::make_shared<service::ServiceFactory>();
    std::shared_ptr<LoadingGui> gui = std::make_shared<LoadingGui>();
    std::shared_ptr<ChatGUIServices> service;
    std::shared_ptr<ChatComponentDouble> chat = std::make_shared<ChatComponentDouble>();
    int callbacks = 0;
    std::function<void()> callback = [this] { ++callbacks; };
    std::shared_ptr<testing::RecordingTransport> secondTransport;
    // Stays empty until a session opening is asked for, so the tests also use it to tell whether a
    // separate connection was attempted at all.
    std::optional<service::SessionStart::Request> secondRequest;
    std::function<void(const service::SessionStart::InitAnswer&)> answerInit;
};

// The server decides who deals: a configuration nobody filled in makes nobody the dealer.
TEST(ChatConfigModel, AFreshConfigurationMakesNobodyTheDealer) {
    const ChatConfigModel config;
    EXPECT_FALSE(config.IsDealer);
    EXPECT_TRUE(config.SkinName.empty());
    // Looking up a view that was never added gives nullptr, not a default view.
    EXPECT_EQ(config.GetChatView("sideview"), nullptr);
}

TEST_F(ChatGUIServicesTest, EveryFactoryHasItsOwnChatGuiServiceOnItsOwnChatService) {
    // Also shows that the cast in the fixture worked, as service would be null if the factory made
    // another type.
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(factory->getChatGUIService(), service);
    EXPECT_NE(std::make_shared<service::ServiceFactory>()->getChatGUIService(), service);
}

TEST_F(ChatGUIServicesTest, ConfiguringAComponentPlacesConfiguresShowsAndCallsBackBeforeReturning) {
    // Hidden first, so that the later check proves the service showed it.
    chat->setVisible(false);
    service->configureChat(configuration(true), std::nullopt, callback, chat);
    EXPECT_EQ(chat->x(), 10);
    EXPECT_EQ(chat->y(), 20);
    // The order matters: the component has its chat service before it is configured, and here
    // configuring and connecting are one step.
    EXPECT_EQ(chat->calls, (std::vector<std::string>{"ChatService", "configure connect"}));
    EXPECT_EQ(chat->chatService, factory->getChatService());
    EXPECT_TRUE(service->IsConfigured());
    EXPECT_TRUE(chat->visible());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(service->getChatMC(), chat);

    // The fifth argument asks for the component to stay hidden, and a null callback is accepted.
    service->configureChat(configuration(false), std::nullopt, nullptr, chat, false);
    EXPECT_EQ(chat->x(), 30) << "the maximised size when the view does not start minimised";
    EXPECT_FALSE(chat->visible());
}

TEST_F(ChatGUIServicesTest, WithoutConnectingAtOnceTheFirstRoomConnectsAndLaterRoomsAreOnlyStored) {
    auto config = configuration(true);
    // The last argument puts off connecting. The component is configured but IsConfigured stays
    // false, so that flag follows the connection and not the configuration.
    service->configureChat(config, std::nullopt, callback, chat, true, false);
    EXPECT_FALSE(service->IsConfigured());
    EXPECT_EQ(chat->calls.back(), "configure");
    service->enterChat("lobby");
    EXPECT_EQ(config->ChatRoomName, std::optional<std::string>("lobby"));
    EXPECT_TRUE(service->IsConfigured());
    // Already connected, so the new room only replaces the name in the shared configuration; the
    // count below stays at one connectChat.
    service->enterChat("vip");
    EXPECT_EQ(config->ChatRoomName, std::optional<std::string>("vip"));
    EXPECT_EQ(std::count(chat->calls.begin(), chat->calls.end(), "connectChat"), 1);

    // Each call with false resets the component, even when the flag is false already, hence two
    // resets for two calls.
    service->IsConfigured(false);
    service->IsConfigured(false);
    EXPECT_EQ(std::count(chat->calls.begin(), chat->calls.end(), "resetChat"), 2);
    service->leaveChat();
    EXPECT_EQ(std::count(chat->calls.begin(), chat->calls.end(), "disconnectChat"), 0) << "not connected";
    // Since the flag was cleared, this enters like a first room and connects again. Only then does
    // leaving lead to a disconnect.
    service->enterChat("lobby");
    service->leaveChat();
    EXPECT_EQ(std::count(chat->calls.begin(), chat->calls.end(), "disconnectChat"), 1);
    EXPECT_FALSE(service->IsConfigured());
}

// Nothing was configured or loaded, so there is neither component nor configuration. The queries
// answer false or nullptr, and the two actions leave one log line each.
TEST_F(ChatGUIServicesTest, WithoutAComponentOrConfigurationNothingHappensButTheLog) {
    testing::LogCapture log("net.Lumora.online.client.chat.ChatGUIServices");
    service->showChatWindow();
    service->enterChat("lobby");
    EXPECT_FALSE(service->ChatIsVisible());
    EXPECT_FALSE(service->IsMinimized());
    EXPECT_EQ(service->getChatMC(), nullptr);
    EXPECT_TRUE(log.contains("WARNING chat is null, cannot show window. "));
    EXPECT_TRUE(log.contains("SEVERE Chat config model is null. Cannot enter chatroom"));
}

TEST_F(ChatGUIServicesTest, LoadingAsksForThePlainOrTheSkinnedComponentAndSetsUpOnlyAChat) {
    auto config = configuration(true);
    service->loadChat(config, std::nullopt, callback, nullptr);
    // The same configuration is loaded twice and only the skin name changes. An empty name asks
    // with the plain text CHAT, a set one with a model that carries component and skin.
    config->SkinName = "gold";
    service->loadChat(config, std::nullopt, callback, nullptr);
    ASSERT_EQ(gui->loads.size(), 2u);
    auto plain = std::dynamic_pointer_cast<platform::Text>(gui->loads[0].at(0));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->value(), "CHAT");
    auto skinned = std::dynamic_pointer_cast<interfaces::gui::ComponentLoadModel>(gui->loads[1].at(0));
    ASSERT_TRUE(skinned);
    EXPECT_EQ(skinned->ComponentName(), "CHAT");
    EXPECT_EQ(skinned->ComponentSkinName(), "gold");

    // The receiver is the service itself, seen through its drawing interface. From here on the
    // test plays the loader's part.
    auto receiver = gui->receiver.lock();
    ASSERT_EQ(receiver, std::dynamic_pointer_cast<interfaces::gui::IDisplayDrawing>(service));
    receiver->componentLoaded(std::make_shared<platform::display::Sprite>());
    EXPECT_EQ(callbacks, 0) << "a child that is no chat was set up";
    receiver->componentLoaded(chat);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(service->IsConfigured());
}

TEST_F(ChatGUIServicesTest, MinimisedMeansTheSizeModeOfTheViewNamedSideview) {
    auto config = configuration(true);
    service->configureChat(config, std::nullopt, nullptr, chat);
    // The size mode is compared by address, not by value. The sizes of the default view and of the
    // sideview added below hold the same numbers, yet only a pointer into the view that
    // GetChatView returns counts as minimised.
    chat->sizeMode = &config->DefaultView->Minimized;
    EXPECT_FALSE(service->IsMinimized()) << "without a view named sideview";
    config->AddChatView("sideview", *config->DefaultView);
    EXPECT_FALSE(service->IsMinimized()) << "a copy of the size is not the view's own";
    chat->sizeMode = &config->GetChatView("sideview")->Minimized;
    EXPECT_TRUE(service->IsMinimized());
    chat->sizeMode = &config->GetChatView("sideview")->Maximized;
    EXPECT_FALSE(service->IsMinimized());
}

TEST_F(ChatGUIServicesTest, TheComponentsUserListReachesTheServicesListenersAsANewEvent) {
    service->configureChat(configuration(true), std::nullopt, nullptr, chat);
    platform::events::EventPtr heard;
    service->addEventListener("chatUserList",
                              [&heard](const platform::events::EventPtr& event) { heard = event; });
    auto users = std::make_shared<platform::List>();
    auto raised = std::make_shared<interfaces::chatGUI::event::ChatUsersListEvent>(users);
    chat->dispatchEvent(raised);
    auto passed = std::dynamic_pointer_cast<interfaces::chatGUI::event::ChatUsersListEvent>(heard);
    ASSERT_TRUE(passed);
    // The service raises an event of its own instead of passing on the component's, but both point
    // to the same user list.
    EXPECT_NE(passed, raised);
    EXPECT_EQ(passed->chatUsers, users);
}

// A separate chat server gets a connection of its own; the component gets that connection's chat
// service once its session is open, never the game's, and loses both the connection and the
// service's listener when the service stops.
TEST_F(ChatGUIServicesTest, AnAllowedChatServerOfItsOwnServesTheComponentOnceItsSessionIsOpen) {
    testing::LogCapture log("net.Lumora.online.client.chat.ChatGUIServices");
    // The list is split at commas and the blank after a comma does not count, as the second entry
    // is the one used here.
    params::MobileParameter::START_PARAMETERS["allowedGameHosts"] = "lobby.example, chat.example";
    // Mind the order of the last two numbers: 19 arrives as the configured content id and 9 as the
    // content id. They differ so that a swap would show.
    ChatExternalServerInfo server{"chat.example", 5222, 19, 9};
    service->configureChat(configuration(true), server, callback, chat);
    ASSERT_TRUE(secondRequest);
    EXPECT_EQ(secondRequest->transportParameters->server(), "chat.example");
    EXPECT_EQ(secondRequest->transportParameters->port(), 5222);
    EXPECT_EQ(secondRequest->contentId, 9);
    EXPECT_EQ(secondRequest->configuredContentId, 19);
    EXPECT_EQ(secondRequest->loginSessionId, std::optional<std::string>("login-7"));
    EXPECT_EQ(secondRequest->egmId, -1);
    EXPECT_EQ(secondRequest->tournamentId, -1);
    EXPECT_TRUE(chat->calls.empty()) << "the component was used before the chat server's session opened";
    EXPECT_EQ(callbacks, 0);

    // The stored handler finishes the setup within this call, so the component can be checked
    // directly afterwards.
    answerInit({std::string("OK"), std::string("chat-session"), std::string("OK"), std::string("1")});
    ASSERT_NE(chat->chatService, nullptr);
    EXPECT_NE(chat->chatService, factory->getChatService());
    EXPECT_EQ(chat->calls, (std::vector<std::string>{"ChatService", "configure connect"}));
    EXPECT_EQ(callbacks, 1);

    int heard = 0;
    service->addEventListener("chatUserList", [&heard](const auto&) { ++heard; });
    service->stopContent();
    EXPECT_TRUE(secondTransport->closed);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("login-7"), std::string::npos) << "the login id was logged: " << line;
    }
    // The component outlives the stop and can still raise events. The count stays 0 because the
    // service no longer listens to it.
    chat->dispatchEvent(std::make_shared<interfaces::chatGUI::event::ChatUsersListEvent>(nullptr));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(service->getChatMC(), nullptr);
}

// The server names the chat host; one that is neither the game's host nor listed gets nothing.
TEST_F(ChatGUIServicesTest, AChatServerThatIsNotAnAllowedHostGetsNoConnection) {
    // The second host begins with the listed name, so it shows that the whole host name has to
    // match and not just its start.
    for (const auto& host : {"elsewhere.example", "chat.example.evil"}) {
        params::MobileParameter::START_PARAMETERS["allowedGameHosts"] = "chat.example";
        service->configureChat(configuration(true), ChatExternalServerInfo{host, 5222, 9, 9}, callback, chat);
        EXPECT_FALSE(secondRequest) << host;
        EXPECT_TRUE(chat->calls.empty()) << host;
        EXPECT_EQ(callbacks, 0) << host;
    }
    // This host is not in the list, which still holds only chat.example. It is accepted because
    // the fixture opened the game's transport to it.
    service->configureChat(configuration(true), ChatExternalServerInfo{"game.example", 5222, 9, 9}, callback,
                           chat);
    EXPECT_TRUE(secondRequest) << "the game connection's own host is allowed";
}

} // namespace
} // namespace client::chatGUI
