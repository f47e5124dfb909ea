#include "host/content/init/ToolbarHost.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using client::menutoolbar::CommonToolbarConfigurationModel;
using client::menutoolbar::components::MenuChipMap;
using client::menutoolbar::components::MenuToolbarReconfigurationEvent;
using content::init::ToolbarHost;

namespace {

client::settings::VariableHolder& holder() {
    return client::settings::VariableHolder::getInstance();
}

void click(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

class ToolbarHostTest : public ::testing::Test {
protected:
    void SetUp() override { clearHolder(); }
    void TearDown() override { clearHolder(); }
    static void clearHolder() {
        holder().menuToolbarMC(nullptr);
        holder().userToolbar(nullptr);
        holder().menuToolbarConfigModel(nullptr);
        holder().loginId(std::nullopt);
        holder().username(std::nullopt);
        holder().ContentSize({640, 1136});
        holder().currentContent(nullptr);
    }
    ToolbarHost::Hooks hooks() {
        ToolbarHost::Hooks made;
        made.hostMovie = [this] { return movie; };
        made.contentWidth = [] { return std::optional<double>(640); };
        made.toolbarRequest = [this](const platform::events::EventPtr& event) { ++requests[event->type()]; };
        made.loginClick = [this](const platform::events::EventPtr&) { ++requests["login"]; };
        made.registerClick = [this](const platform::events::EventPtr&) { ++requests["register"]; };
        made.depositClick = [this](const platform::events::EventPtr&) { ++requests["deposit"]; };
        return made;
    }

    std::shared_ptr<platform::display::Sprite> movie = std::make_shared<platform::display::Sprite>();
    std::map<std::string, int> requests;
    ToolbarHost host{hooks()};
};

TEST_F(ToolbarHostTest, MenuToolbarIsBuiltHiddenAndShownAsABandUnderTheGame) {
    host.showMenuToolbar();
    EXPECT_FALSE(host.getMenuToolbar()) << "nothing to show before the toolbar is built";
    host.loadMenuToolbar(std::nullopt);
    auto toolbar = host.getMenuToolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_FALSE(toolbar->visible());
    host.showMenuToolbar();
    EXPECT_TRUE(toolbar->visible());
    EXPECT_DOUBLE_EQ(toolbar->width(), 818);
    EXPECT_DOUBLE_EQ(toolbar->height(), 25);
    EXPECT_DOUBLE_EQ(toolbar->y(), 1111);
    EXPECT_EQ(movie->getChildAt(movie->numChildren() - 1), toolbar);
}

TEST_F(ToolbarHostTest, MenuToolbarDataWritesOnlyGivenAmounts) {
    host.loadMenuToolbar(std::nullopt);
    host.getMenuToolbar()->setCredits(3);
    host.setMenuToolbarData(-1, -1, 7, 0, 0);
    EXPECT_EQ(host.getMenuToolbar()->creditField()->getAmount(), "3");
    EXPECT_EQ(host.getMenuToolbar()->betField()->getAmount(), "0");
    EXPECT_EQ(host.getMenuToolbar()->winField()->getAmount(), "7");
}

TEST_F(ToolbarHostTest, ReconfigurationIsAppliedAtTheNextShowAndDroppedWithoutToolbar) {
    MenuToolbarReconfigurationEvent request;
    request.ReconfigurationModel = std::make_shared<CommonToolbarConfigurationModel>();
    request.ReconfigurationModel->setShowChips(true);
    auto chips = std::make_shared<MenuChipMap>();
    chips->add("RedChip", std::make_shared<platform::Number>(1));
    request.ReconfigurationModel->setMenuChips(chips);

    host.reconfigureToolbar(request);
    EXPECT_FALSE(holder().menuToolbarConfigModel());

    host.loadMenuToolbar(std::nullopt);
    host.reconfigureToolbar(request);
    host.showMenuToolbar();
    auto chip = host.getMenuToolbar()->band()->getChildByName("chipRedChip");
    ASSERT_TRUE(chip);
    click(chip);
    EXPECT_EQ(requests["chipSelected"], 1);
}

TEST_F(ToolbarHostTest, MenuToolbarRequestsReachTheHost) {
    host.loadMenuToolbar(std::nullopt);
    click(host.getMenuToolbar()->band()->getChildByName("help"));
    click(host.getMenuToolbar()->soundButton()->picture());
    EXPECT_EQ(requests["HelpRequest"], 1);
    EXPECT_EQ(requests["SoundRequest"], 1);
    host.unloadMenuToolbar();
    EXPECT_FALSE(host.getMenuToolbar());
    EXPECT_EQ(movie->numChildren(), 0);
}

TEST_F(ToolbarHostTest, UserToolbarIsBuiltOnceAndEachShowListensAgainOnce) {
    host.loadUserToolbar(std::nullopt);
    EXPECT_FALSE(host.getUserToolbar()) << "a null address builds nothing";
    host.loadUserToolbar(std::string("UserToolbar"));
    auto toolbar = host.getUserToolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_FALSE(toolbar->visible());
    host.loadUserToolbar(std::string("UserToolbar"));
    EXPECT_EQ(host.getUserToolbar(), toolbar);
    EXPECT_EQ(movie->numChildren(), 1);

    EXPECT_FALSE(host.showUserToolbar());
    EXPECT_EQ(host.getLoginButtonText(), "LOGIN");
    host.showUserToolbar();
    for (const auto& button : {toolbar->loginButton(), toolbar->registerButton(), toolbar->depositButton()}) {
        click(button);
    }
    EXPECT_EQ(requests["login"], 1);
    EXPECT_EQ(requests["register"], 1);
    EXPECT_EQ(requests["deposit"], 1);
    EXPECT_TRUE(toolbar->visible());
    EXPECT_DOUBLE_EQ(toolbar->width(), 818);
}

TEST_F(ToolbarHostTest, ShowingWithALoginIdShowsLogoutAndTheUser) {
    holder().loginId(std::string("L-1"));
    holder().username(std::string("alice"));
    host.loadUserToolbar(std::string("UserToolbar"));
    EXPECT_TRUE(host.showUserToolbar());
    EXPECT_EQ(host.getLoginButtonText(), "LOGOUT");
    EXPECT_EQ(host.getUserToolbar()->userNameField()->text(), "alice");
    host.setUsernameOnTheUserToolbar(std::nullopt);
    EXPECT_EQ(host.getUserToolbar()->userNameField()->text(), "alice");
    host.unloadUserToolbar();
    host.setLoginButtonText(std::string("LOGIN"));
    EXPECT_EQ(host.getLoginButtonText(), "");
}

TEST_F(ToolbarHostTest, RequestsArePassedOnToTheRootClipAsTheContentsOwnEvents) {
    namespace events = client::interfaces::content::events;
    auto root = std::make_shared<platform::display::Sprite>();
    holder().currentContent(root);
    std::vector<std::string> received;
    bool mute = false;
    auto record = [&](const platform::events::EventPtr& event) {
        received.push_back(event->className());
        if (auto sound = std::dynamic_pointer_cast<events::SoundItemEvent>(event)) {
            mute = sound->Mute;
        }
        // A root clip that raises the request again must not make it go round for ever.
        host.passOnRequest(event);
    };
    for (const auto& type : {"SoundRequest", "ContentHelpRequest", "HelpAbout"}) {
        root->addEventListener(type, record);
    }
    auto sound = std::make_shared<events::SoundSelectedEvent>();
    sound->Mute = true;
    host.passOnRequest(sound);
    host.passOnRequest(std::make_shared<events::HelpItemSelectedEvent>());
    host.passOnRequest(std::make_shared<events::HelpAboutEvent>());
    host.passOnRequest(
        std::make_shared<events::MenuItemSelectedEvent>(events::MenuItemSelectedEvent::ON_LOBBY_REQ));
    EXPECT_EQ(received, (std::vector<std::string>{"SoundItemEvent", "HelpItemEvent", "HelpAboutEvent"}));
    EXPECT_TRUE(mute);
}

} // namespace
