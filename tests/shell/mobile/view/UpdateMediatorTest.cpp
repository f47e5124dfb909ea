/*
 * Checks how an update mediator turns a server reply into events, a visible update screen or a
 * stored reminder choice. The fixture makes a new mediator for each reply, subscribes to its
 * events and passes the text straight to its load handler, so no request has to be answered. The
 * tests then click parts of the screen by name and look at the recorded events, the exit counter
 * and the remembered state. A manual scheduler sets the time, on which the weekly reminder
 * depends. Several settings touched here are static and must be put back, or later tests would see
 * them.
 */
#include "shell/mobile/view/UpdateMediator.h"

#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "gui/content/main/ContentHooks.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/store/StoreSupport.h"
#include "shell/mobile/data/EncryptedStorage.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/view/StartMenuMediator.h"

#include <gtest/gtest.h>

#include <vector>

namespace mobile::view {

// Gives the fixture a way to the mediator's load handler, so a reply can be delivered as plain
// text at a moment the test chooses.
struct UpdateMediatorTestAccess {
    static void reply(UpdateMediator& mediator, const std::string& text) {
        mediator.urlLoader_complete_update(text);
    }
};

namespace {

using params::MobileParameter;
using platform::display::TextField;
using symbol::StartMenuSymbols;

constexpr double HOUR = 3600.0 * 1000;
// Both spans are in milliseconds, the unit of DEC_27, so they can be added to it: 12 * HOUR is
// 43,200,000.
constexpr double DAY = 24 * HOUR;
// 27 December 2026, 00:00 UTC.
constexpr double DEC_27 = 1798329600000.0;

class UpdateMediatorTest : public ::testing::Test {
protected:
    // The folder, the host and the exit hook are static and outlive the fixture, so whatever is
    // set here needs its counterpart in the destructor.
    UpdateMediatorTest() {
        StartMenuSymbols::setFolder(std::string(VELBROOK_ASSETS) + "/art/startmenu");
        MobileParameter::OPERATOR_SITE_HOST = "127.0.0.1:9";
        content::main::ContentHooks::setExitHook([this] { ++exits; });
    }
    ~UpdateMediatorTest() override {
        // The hook captures this fixture, so it has to be gone before the fixture is.
        content::main::ContentHooks::setExitHook({});
        StartMenuSymbols::setFolder(StartMenuSymbols::DEFAULT_FOLDER);
        MobileParameter::OPERATOR_SITE_HOST = saved;
    }
    // A new check answered with the reply; the events it hands over are recorded.
    std::shared_ptr<UpdateMediator> check(const std::string& reply) {
        auto mediator = UpdateMediator::create();
        // Recording starts afresh with each check, so the list holds only what happened since the
        // latest one. The tests that call check() several times rely on this.
        events.clear();
        // The subscriptions must be in place before the reply is delivered, because the handler
        // can dispatch its event during that very call.
        for (const char* type :
             {events::MobileEvent::APP_HAS_ACTUAL_VERSION, events::MobileEvent::QUIT_UPDATE,
              events::MobileEvent::UPDATE_WS_NOT_AVAILABLE, events::MobileEvent::CLOSE_APP_WITHOUT_UPDATE}) {
            subscriptions.add(*mediator, type,
                              [this](const auto& event) { events.push_back(event->type()); });
        }
        UpdateMediatorTestAccess::reply(*mediator, reply);
        return mediator;
    }
    static std::shared_ptr<platform::display::DisplayObject>
    part(const std::shared_ptr<platform::display::DisplayObjectContainer>& screen, const char* name) {
        // A null screen gives a null part, so a caller that expects a part must test the result or
        // pass it to click().
        return screen ? screen->getChildByName(name) : nullptr;
    }
    static void click(const std::shared_ptr<platform::display::DisplayObject>& target) {
        // A failed ASSERT leaves only this helper. The calling test goes on, and its later
        // expectations fail as well.
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    // Reads through a newly made storage object each time. The tests see 1 after "next week", 2
    // after "never" and -1 once a required update has reset the choice.
    static double rememberState() { return data::EncryptedStorage().UserData()->rememberState(); }

    // Member initialisers run before the constructor body, so this keeps the host as it was before
    // the body overwrites it.
    std::string saved = MobileParameter::OPERATOR_SITE_HOST;
    platform::store::testsupport::TemporaryDataHome home;
    // The clock starts at noon, not midnight, so the reminder test can tell a choice kept by day
    // from one kept by moment. It is declared before the member that installs it and is therefore
    // destroyed after it.
    platform::loop::ManualScheduler scheduler{DEC_27 + 12 * HOUR};
    platform::loop::CurrentScheduler installed{scheduler};
    platform::events::Subscriptions subscriptions;
    std::vector<std::string> events;
    int exits = 0;
};

} // namespace

TEST_F(UpdateMediatorTest, RepliesHandOverOrShowTheScreenByState) {
    struct Case {
        const char* reply;
        std::vector<std::string> events;
        bool screen;
        bool required;
    };
    // Only a numeric 0 or 1 avoids the required screen: the string "1" and a missing state both
    // count as required. Text that is no JSON object, such as null, 5 or broken JSON, opens no
    // screen and reports the service as not available.
    const std::vector<Case> cases = {
        {R"({"UpdateState":0})", {"APP_HAS_ACTUAL_VERSION"}, false, false},
        {R"({"UpdateState":1})", {}, true, false},
        {R"({"UpdateState":2})", {}, true, true},
        {R"({"UpdateState":"1"})", {}, true, true},
        {R"({})", {}, true, true},
        {"null", {"UPDATE_WS_NOT_AVAILABLE"}, false, false},
        {"5", {"UPDATE_WS_NOT_AVAILABLE"}, false, false},
        {"not json", {"UPDATE_WS_NOT_AVAILABLE"}, false, false},
    };
    for (const auto& c : cases) {
        auto mediator = check(c.reply);
        EXPECT_EQ(events, c.events) << c.reply;
        // Fatal on a mismatch, because the lines below dereference the screen and its parts.
        ASSERT_EQ(mediator->updateScreen() != nullptr, c.screen) << c.reply;
        if (c.screen) {
            const auto screen = mediator->updateScreen();
            // The close button and the info text go together, and the quit button is their
            // opposite: state 1 lets the user quit the update, state 2 offers only updating or
            // closing.
            EXPECT_EQ(part(screen, "closeAppBut")->visible(), c.required) << c.reply;
            EXPECT_EQ(part(screen, "updateIsRequiredInfoTxt")->visible(), c.required) << c.reply;
            EXPECT_EQ(part(screen, "quitUpdateBut")->visible(), !c.required) << c.reply;
            EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(screen, "messageTxt"))->text(),
                      UpdateMediator::DEFAULT_MESSAGE);
        }
    }
}

TEST_F(UpdateMediatorTest, OnlyAnHttpsUpdateLinkIsFollowedAndWithoutOneTheUpdateButtonIsOff) {
    for (const auto& [link, enabled] : std::vector<std::pair<std::string, bool>>{
             {"https://shop.example/app", true}, {"http://shop.example/app", false}, {"", false}}) {
        // The link is spliced into the JSON text, giving for example
        // {"UpdateState":2,"UpdateLink":""} for the empty case, so links used here must not need
        // escaping.
        auto mediator = check(R"({"UpdateState":2,"UpdateLink":")" + link + R"("})");
        const auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(
            part(mediator->updateScreen(), "updateBut"));
        EXPECT_EQ(button->enabled(), enabled) << link;
    }
    // This reply has no link field at all. Closing must still work, with one event and one exit;
    // the loop above clicked nothing, so the counter starts from 0.
    auto mediator = check(R"({"UpdateState":2})");
    click(part(mediator->updateScreen(), "closeAppBut"));
    EXPECT_EQ(events, std::vector<std::string>{"CLOSE_APP_WITHOUT_UPDATE"});
    EXPECT_EQ(exits, 1);
}

TEST_F(UpdateMediatorTest, TheUpdateButtonOpensTheLinkThroughThePageHookAndEndsTheApp) {
    std::vector<std::string> opened;
    // The hook is static and refers to a local list, so it is reset below before the list goes out
    // of scope.
    StartMenuMediator::openPage = [&](const std::string& url) { opened.push_back(url); };
    auto mediator = check(R"({"UpdateState":2,"UpdateLink":"https://shop.example/app"})");
    click(part(mediator->updateScreen(), "updateBut"));
    StartMenuMediator::openPage = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"https://shop.example/app"});
    EXPECT_EQ(exits, 1);
}

TEST_F(UpdateMediatorTest, AWeeksReminderIsSilentUntilTheRoundedDistanceReachesSevenDays) {
    auto first = check(R"({"UpdateState":1})");
    click(part(first->updateScreen(), "quitUpdateBut"));
    click(part(first->rememberQuestion(), "butRemNextWeek"));
    // Quitting first brings up the reminder question. After both clicks there is a single
    // QUIT_UPDATE.
    EXPECT_EQ(events, std::vector<std::string>{"QUIT_UPDATE"});
    EXPECT_EQ(rememberState(), 1);
    // The choice is kept as 00:00 UTC of 27 December: 6 days 11 hours rounds to 6, 13 hours to 7.
    scheduler.advance(6 * DAY - HOUR);
    // Reached at 11:00 on 2 January, 6 days 11 hours after the stored midnight. The silent check
    // still hands over QUIT_UPDATE, so the app can go on without a screen.
    EXPECT_FALSE(check(R"({"UpdateState":1})")->updateScreen());
    EXPECT_EQ(events, std::vector<std::string>{"QUIT_UPDATE"});
    // Two hours more make 6 days 13 hours, which rounds to 7 and brings the screen back.
    scheduler.advance(2 * HOUR);
    EXPECT_TRUE(check(R"({"UpdateState":1})")->updateScreen());
}

TEST_F(UpdateMediatorTest, NeverRemindHidesPossibleUpdatesUntilARequiredOneResetsTheChoice) {
    auto first = check(R"({"UpdateState":1})");
    click(part(first->updateScreen(), "quitUpdateBut"));
    click(part(first->rememberQuestion(), "butRemNever"));
    EXPECT_EQ(rememberState(), 2);
    EXPECT_FALSE(check(R"({"UpdateState":1})")->updateScreen());
    // A required update ignores the "never" choice and also wipes it, which is why the possible
    // update two lines further down shows its screen again.
    EXPECT_TRUE(check(R"({"UpdateState":2})")->updateScreen());
    EXPECT_EQ(rememberState(), -1);
    EXPECT_TRUE(check(R"({"UpdateState":1})")->updateScreen());
}

TEST_F(UpdateMediatorTest, TheScreenShowsNoVersionForUndefined) {
    // The version is static as well. The loop uses EXPECT, which does not end the test on a
    // failure, so the restoring line at the end is still reached.
    const auto savedVersion = MobileParameter::APP_VERSION_NUMBER;
    for (const auto& [version, shown] :
         std::vector<std::pair<std::string, std::string>>{{"1.2", "v1.2"}, {"undefined", ""}}) {
        MobileParameter::APP_VERSION_NUMBER = version;
        auto mediator = check(R"({"UpdateState":1})");
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(mediator->updateScreen(), "versionTxt"))->text(),
                  shown);
    }
    MobileParameter::APP_VERSION_NUMBER = savedVersion;
}

} // namespace mobile::view
