/*
 * Runs the chat set-up from an arriving chat component to its place in the placeholder, with the
 * real mediator and configuration logic joined by doubles. The mediator raises the configure
 * action, the logic asks for the localization and then for the chat server, calls the chat
 * service, and the ready action returns to the mediator, which adds the chat to its placeholder.
 * The fixture answers each request at once, so the whole chain finishes inside arrive(). The last
 * test covers the plain component mediator without the chat logic.
 */
#include "mvc/games/common/mvc/logic/components/CommonChatConfigurationLogic.h"
#include "mvc/games/common/mvc/view/mediators/CommonChatMediator.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"
#include "session/client/interfaces/chatGUI/ChatComponentDouble.h"
#include "session/client/interfaces/chatGUI/IChatGUIServices.h"

#include <gtest/gtest.h>

namespace games::common::mvc::view::mediators {
namespace {

using actions::CommonActionsCreator;
using logic::components::CommonChatConfigurationLogic;
using models::CommonChatLoadingConfigModel;

using ChatComponent = client::testing::ChatComponentDouble;

// Stands in for the chat service: it records the names of the calls that matter and keeps the
// arguments of configureChat() for later checks. The other overrides return fixed values or do
// nothing, just to complete the interface.
class ChatGuiServicesDouble : public client::interfaces::chatGUI::IChatGUIServices {
public:
    void
    configureChat(const std::shared_ptr<client::interfaces::chatGUI::model::ChatConfigModel>& configModel,
                  const std::optional<client::interfaces::chatGUI::model::ChatExternalServerInfo>& chatServer,
                  std::function<void()> callBack,
                  const std::shared_ptr<client::interfaces::chatGUI::IChat>& component,
                  bool initialVisibility, bool connectWhenLoaded) override {
        calls.push_back("configureChat");
        config = configModel;
        server = chatServer;
        // The parameter hides the member of the same name, hence the explicit this.
        this->component = component;
        visible = initialVisibility;
        connect = connectWhenLoaded;
        // Reports completion before returning, so the set-up needs no waiting and a test can check
        // the result straight after.
        callBack();
    }
    void loadChat(const std::shared_ptr<client::interfaces::chatGUI::model::ChatConfigModel>&,
                  const ExternalServer&, std::function<void()>,
                  const std::shared_ptr<platform::display::DisplayObjectContainer>&, bool, bool) override {
        // Recorded so that a set-up taking this route instead of configureChat() would fail the
        // comparison of calls.
        calls.push_back("loadChat");
    }
    void showChatWindow() override { calls.push_back("show"); }
    void hideChatWindow() override { calls.push_back("hide"); }
    bool ChatIsVisible() const override { return false; }
    bool IsConfigured() const override { return false; }
    void IsConfigured(bool) override {}
    std::shared_ptr<platform::display::DisplayObject> getChatMC() const override { return nullptr; }
    void enterChat(const std::string&) override {}
    void leaveChat() override {}
    void viewSwitched(const std::string&) override {}
    bool IsMinimized() const override { return false; }
    void stopContent() override {}
    void UpdateWithUserInformationFromContent(const platform::ObjectPtr&) override {}

    std::vector<std::string> calls;
    std::shared_ptr<client::interfaces::chatGUI::model::ChatConfigModel> config;
    std::optional<client::interfaces::chatGUI::model::ChatExternalServerInfo> server;
    std::shared_ptr<client::interfaces::chatGUI::IChat> component;
    bool visible = false;
    bool connect = false;
};

// The chat view's mediator, the chat configuration logic and, in the test's place, the chat's
// localization (ready at once) and the content (no chat server of its own).
class CommonChatSetUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        logic.setService(std::static_pointer_cast<client::interfaces::chatGUI::IChatGUIServices>(chatGui));
        mediator.setViewFactory(&views);
        mediator.setGuiInstance(placeHolder);
        // Joins the two sides: what the mediator raises goes straight to the logic with its model.
        views.onRaise = [this](const std::string& id, const platform::ObjectPtr& model) {
            logic.handleAction(id, model, nullptr);
        };
        // Plays the parts that answer the logic. Each answer re-enters the logic while its own
        // raise is still on the stack, so the logic has to store its state before it raises a
        // request.
        logics.onRaise = [this](const std::string& id, const platform::ObjectPtr& model) {
            if (id == CommonActionsCreator::CONFIGURE_CHAT_LOCALIZATION_SERVICE) {
                logic.handleAction(CommonActionsCreator::CHAT_LOCALIZATION_SERVICE_READY, nullptr, nullptr);
            } else if (id == CommonActionsCreator::CONFIGURE_CONTENT_INFO) {
                // The answer is written into the raised model itself and the ready action carries
                // no model. An empty server here must reach configureChat() as an empty optional.
                std::dynamic_pointer_cast<CommonChatLoadingConfigModel>(model)->ChatExternalServer.reset();
                logic.handleAction(CommonActionsCreator::CHAT_SERVER_INFO_READY, nullptr, nullptr);
            } else if (id == CommonActionsCreator::CHAT_GUI_SERVICE_READY) {
                // The only action passed back to the mediator; the others stay between the logic
                // and the fixture.
                mediator.handleAction(id, nullptr, nullptr);
            }
        };
    }
    void arrive(const platform::ObjectPtr& component) {
        mediator.handleAction(CommonActionsCreator::COMPONENT_LOADED_ACTION, component, nullptr);
    }

    std::shared_ptr<ChatGuiServicesDouble> chatGui = std::make_shared<ChatGuiServicesDouble>();
    // Both factories are declared before the logic and the mediator that hold their addresses, so
    // they are built first and destroyed last.
    testing::LogicFactoryDouble logics;
    testing::ViewsFactoryDouble views;
    CommonChatConfigurationLogic logic{&logics};
    CommonChatMediator mediator;
    std::shared_ptr<impl::CommonComponentPlaceHolder> placeHolder =
        std::make_shared<impl::CommonComponentPlaceHolder>();
};

TEST_F(CommonChatSetUpTest, AChatRunsTheChainOnceAndEndsInThePlaceholder) {
    auto chat = std::make_shared<ChatComponent>();
    // A position other than zero, so that the final x of 0 shows that placing the chat moved it to
    // the placeholder's origin.
    chat->setX(40);
    arrive(chat);

    // A single entry also proves that the chain doesn't make the mediator raise the action again.
    ASSERT_EQ(views.ids(), std::vector<std::string>{"CommonMVCActions.ConfigureChatGuiService"});
    // The model is the one the mediator filled, so the checks below cover its defaults: the room
    // name is left unset and the default view, Global, starts minimized at 250 by 300 without a
    // user list.
    auto setUp = std::dynamic_pointer_cast<CommonChatLoadingConfigModel>(views.raised[0].second);
    ASSERT_TRUE(setUp);
    EXPECT_TRUE(setUp->InitialVisibility);
    EXPECT_TRUE(setUp->ConnectWhenLoaded);
    EXPECT_EQ(setUp->ComponentRef, chat);
    const auto& config = *setUp->ChatConfigModelInstance;
    EXPECT_FALSE(config.ChatRoomName);
    ASSERT_TRUE(config.DefaultView);
    EXPECT_EQ(config.DefaultView->Name, "Global");
    EXPECT_TRUE(config.DefaultView->DefaultMinimized);
    EXPECT_EQ(config.DefaultView->Minimized.Size.width, 250);
    EXPECT_EQ(config.DefaultView->Minimized.Size.height, 300);
    EXPECT_FALSE(config.DefaultView->Minimized.UserListEnabled);
    EXPECT_EQ(config.DefaultView->Maximized.Size.width, 336);
    EXPECT_TRUE(config.DefaultView->Maximized.UserListEnabled);
    // The default view must also be found under its own name in the map of views.
    EXPECT_EQ(config.ChatViews.count("Global"), 1u);
    EXPECT_EQ(config.LocalizationLanguage, "en");
    EXPECT_EQ(config.LocalizationClassName, "chat");
    EXPECT_EQ(config.LocalizationFilePath,
              "Components/resources/net/lumora/online/live/components/chat/localization/");
    EXPECT_EQ(config.InputFieldStyle.BackgroundColor, 0xD9C79Du);
    EXPECT_EQ(config.CustomFontStyle_3.FontSize, 22);
    EXPECT_EQ(config.CustomBackgroundColor_3.BackgroundColor, 0xD5C094u);

    // The raises are nested, yet the list is in calling order, so the double records an action
    // before it runs onRaise. The content is asked only after the localization is ready.
    EXPECT_EQ(logics.ids(), (std::vector<std::string>{"CommonMVCActions.ConfigureChatLocalizationService",
                                                      "CommonMVCActions.ConfigureContentInfo",
                                                      "CommonMVCActions.ChatGUIServiceReady"}));
    EXPECT_EQ(chatGui->calls, std::vector<std::string>{"configureChat"});
    EXPECT_EQ(chatGui->component, chat);
    EXPECT_FALSE(chatGui->server);
    EXPECT_TRUE(chatGui->visible && chatGui->connect);
    // The chat becomes a child at the end of the chain, through the ready action and not on
    // arrival.
    EXPECT_EQ(chat->parent().get(), placeHolder.get());
    EXPECT_EQ(chat->x(), 0);
}

TEST_F(CommonChatSetUpTest, AComponentThatIsNoChatIsIgnored) {
    // A sprite is a display object but no chat component, so it must neither start the chain nor
    // be placed.
    arrive(std::make_shared<platform::display::Sprite>());
    EXPECT_TRUE(views.raised.empty());
    EXPECT_EQ(placeHolder->numChildren(), 0);
}

// Ready actions can arrive when no chat has been set up. With no stored model or component to work
// on, the logic raises nothing and calls no service, and the mediator has to take its own ready
// action without a chat.
TEST_F(CommonChatSetUpTest, ReadyActionsBeforeTheSetUpDoNothing) {
    logic.handleAction(CommonActionsCreator::CHAT_LOCALIZATION_SERVICE_READY, nullptr, nullptr);
    logic.handleAction(CommonActionsCreator::CHAT_SERVER_INFO_READY, nullptr, nullptr);
    mediator.handleAction(CommonActionsCreator::CHAT_GUI_SERVICE_READY, nullptr, nullptr);
    EXPECT_TRUE(logics.raised.empty());
    EXPECT_TRUE(chatGui->calls.empty());
}

TEST_F(CommonChatSetUpTest, ShowAndHideReachTheChatWindow) {
    // No set-up has run here, so showing and hiding go to the service without depending on a
    // configured chat.
    logic.handleAction(CommonActionsCreator::SHOW_CHAT_WINDOW, nullptr, nullptr);
    logic.handleAction(CommonActionsCreator::HIDE_CHAT_WINDOW, nullptr, nullptr);
    EXPECT_EQ(chatGui->calls, (std::vector<std::string>{"show", "hide"}));
}

TEST(CommonComponentMediatorTest, RefusesAnElementThatIsNoPlaceholderAndRemembersTheLatestComponent) {
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.view.mediators.CommonComponentMediator");
    CommonComponentMediator mediator;
    mediator.setGuiInstance(std::make_shared<platform::display::Sprite>());
    EXPECT_TRUE(log.contains(
        "WARNING Gui isn't of correct type. gui=[object Sprite], expected=CommonComponentPlaceHolder"));
    auto component = std::make_shared<platform::display::Sprite>();
    mediator.handleAction(CommonActionsCreator::COMPONENT_LOADED_ACTION, component, nullptr);
    // The refused sprite gives the mediator nowhere to put the component, so it stays without a
    // parent. That also leaves it free for the second mediator below, whose result then can't come
    // from the first.
    EXPECT_FALSE(component->parent());

    CommonComponentMediator placing;
    auto placeHolder = std::make_shared<impl::CommonComponentPlaceHolder>();
    placing.setGuiInstance(placeHolder);
    placing.handleAction(CommonActionsCreator::COMPONENT_LOADED_ACTION, component, nullptr);
    EXPECT_EQ(component->parent().get(), placeHolder.get());
    // Nothing was drawn in the component, so the width of 50 comes from the placeholder itself.
    EXPECT_EQ(placeHolder->width(), 50);
}

} // namespace
} // namespace games::common::mvc::view::mediators
