/*
 * Drives a Content through start, use and stop against service doubles, covering screen locking,
 * demo play, pop-ups, restore, storage, chat server data and localization. OpenContent opens
 * protected members to the tests, while ContentFixture supplies a main clip and a factory whose
 * doubles hold settings and record requests. Tests that need services pass the factory to
 * startContent first, then act and read the doubles, the clip or the events raised. Delayed work
 * runs only when a test advances the scheduler.
 */
#include "host/client/interfaces/content/Content.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/framework/FrameworkConfigurationModel.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/localization/ContentFolder.h"
#include "gui/localization/LocalizationService.h"
#include "gui/localization/interfaces/event/LocalizationFileLoadedEvent.h"
#include "host/client/interfaces/content/ContentDoubles.h"
#include "host/client/interfaces/content/betting/BettingManager.h"
#include "host/client/interfaces/content/betting/ContentBetHandlers.h"
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "host/client/menutoolbar/components/MenuToolbarReconfigurationEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/general/model/AnnouncementModel.h"
#include "session/client/interfaces/lobby/model/ContentInfoModel.h"

#include <gtest/gtest.h>

namespace client::interfaces::content {
namespace {

using testing::ContentFactoryDouble;

// A content that can reach the protected operations under test.
class OpenContent : public Content {
public:
    using Content::_selfExclusionButton;
    using Content::checkDemoPlay;
    using Content::Content;
    using Content::GetExternalChatServerInfo;
    using Content::loadLocalization;
    using Content::lockEntireScreen;
    using Content::removeAllEventListeners;
    using Content::unlockEntireScreen;
};

// GoogleTest builds a new fixture for each test, so the clip, its listeners and the recorded
// requests never carry over from one test to the next.
struct ContentFixture : ::testing::Test {
    ContentFixture() { testing::testScheduler(); }
    std::shared_ptr<platform::display::Sprite> clip = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<ContentFactoryDouble> factory = std::make_shared<ContentFactoryDouble>();
};

TEST_F(ContentFixture, AContentWithoutClipLocksWithALockerOfItsSizeAndShowsNothing) {
    OpenContent content(nullptr);
    content.startContent(factory);
    content.lockEntireScreen(0.3);
    ASSERT_NE(content.screenLocker(), nullptr);
    // With no clip there is no stage to measure and no parent to join, so the locker is still
    // created, at 1024 by 768, but stays detached.
    EXPECT_DOUBLE_EQ(content.screenLocker()->width(), 1024);
    EXPECT_DOUBLE_EQ(content.screenLocker()->height(), 768);
    EXPECT_EQ(content.screenLocker()->parent(), nullptr);
    content.unlockEntireScreen();
    content.stopContent();
    // Stopping is what gives up the locker. Unlocking alone keeps the object, as the next test
    // shows.
    EXPECT_EQ(content.screenLocker(), nullptr);
}

TEST_F(ContentFixture, LockingTwiceWhileTheLockerShowsDoesNothingTheSecondTime) {
    OpenContent content(clip);
    content.lockEntireScreen(0.2);
    auto locker = content.screenLocker();
    // The second call neither replaces the locker nor adds another child, so one unlock is enough
    // to empty the clip again. Locks are not counted.
    content.lockEntireScreen(0.9);
    EXPECT_EQ(content.screenLocker(), locker);
    EXPECT_EQ(clip->numChildren(), 1);
    content.unlockEntireScreen();
    EXPECT_EQ(clip->numChildren(), 0);
    content.lockEntireScreen(0.5);
    // Unlocking only takes the locker off the clip. The next lock puts the same object back, so
    // code that holds a pointer to it stays in step with the content.
    EXPECT_EQ(content.screenLocker(), locker);
    EXPECT_EQ(locker->parent(), clip);
}

TEST_F(ContentFixture, OnANoScaleStageTheLockerCoversTheStageCentredOnTheDesign) {
    // The clip is on the stage and the scale mode is set before the lock is taken. The locker then
    // takes the stage's 768 by 1280 instead of the 1024 by 768 used without a clip, and it is
    // shifted left and up to cover the area around the design.
    auto stage = std::make_shared<platform::display::Stage>(768, 1280);
    stage->setScaleMode("noScale");
    stage->addChild(clip);
    OpenContent content(clip);
    content.lockEntireScreen();
    auto locker = content.screenLocker();
    EXPECT_DOUBLE_EQ(locker->width(), 768);
    EXPECT_DOUBLE_EQ(locker->height(), 1280);
    EXPECT_DOUBLE_EQ(locker->x(), -64);
    EXPECT_DOUBLE_EQ(locker->y(), -72);
}

TEST_F(ContentFixture, TheDemoClipAndNoticeShowOnlyInDemoPlay) {
    struct Case {
        bool demoPlay;
        bool withClip;
        bool showMessage;
        int children;
        std::size_t popups;
    };
    // The clip is added only when demo play is on and a clip is given, and the notice needs the
    // message flag as well. The second row asks for the message without a clip and still expects
    // no pop-up.
    for (const auto& c : {Case{false, true, true, 0, 0}, Case{true, false, true, 0, 0},
                          Case{true, true, false, 1, 0}, Case{true, true, true, 1, 1}}) {
        // Each row gets its own host and doubles, so the child and request counts start from zero.
        auto host = std::make_shared<platform::display::Sprite>();
        auto services = std::make_shared<ContentFactoryDouble>();
        services->guiService->demoPlay = c.demoPlay;
        OpenContent content(host);
        content.startContent(services);
        content.checkDemoPlay(c.withClip ? std::make_shared<platform::display::Sprite>() : nullptr,
                              c.showMessage);
        EXPECT_EQ(host->numChildren(), c.children) << c.demoPlay << c.withClip << c.showMessage;
        EXPECT_EQ(services->guiService->requests.size(), c.popups)
            << c.demoPlay << c.withClip << c.showMessage;
    }
}

TEST_F(ContentFixture, StoppingWithinTheFirst50MsLeavesTheDelayedCallNothingToFinish) {
    testing::LogCapture sync("net.lumora.online.client.interfaces.content.SyncContentLoading");
    testing::testScheduler();
    auto content = std::make_shared<OpenContent>(clip);
    content->startContent(factory);
    content->stopContent();
    // Starting the content scheduled a call for exactly this delay. The stop came first, so when
    // the call fires it finds the loading closed, logs that once and has nothing else to do.
    testing::testScheduler().advance(Content::SYNC_DELAY_MS);
    EXPECT_EQ(sync.count("INFO syncontent is already closed"), 1u);
}

TEST_F(ContentFixture, TheDelayedCallAfterTheContentIsGoneDoesNothing) {
    testing::testScheduler();
    auto content = std::make_shared<OpenContent>(clip);
    content->startContent(factory);
    // This drops the test's only reference without calling stopContent, so the pending call has to
    // cope with an owner that no longer exists. There is no expectation below; the callback just
    // has to return normally.
    content.reset();
    testing::testScheduler().advance(Content::SYNC_DELAY_MS);
}

TEST_F(ContentFixture, HostRequestsAreRaisedWhereTheHostListens) {
    auto content = std::make_shared<OpenContent>(clip);
    std::vector<std::string> raised;
    auto record = [&raised](const platform::events::EventPtr& event) { raised.push_back(event->type()); };
    for (const auto& type : {"OnLobby", "OnRegister"}) {
        content->addEventListener(type, record);
    }
    std::shared_ptr<client::menutoolbar::CommonToolbarConfigurationModel> requested;
    // The toolbar request is raised on the main clip, while the lobby and register requests are
    // raised on the content itself. A host has to listen in both places.
    clip->addEventListener("menuReconfigurationRequest", [&requested](
                                                             const platform::events::EventPtr& event) {
        if (auto request =
                std::dynamic_pointer_cast<client::menutoolbar::components::MenuToolbarReconfigurationEvent>(
                    event)) {
            requested = request->ReconfigurationModel;
        }
    });
    // The two closings and the register call below are three calls but leave only two recorded
    // events, so not every button leads to a host request.
    for (const auto& button : {"ok", "deposit"}) {
        auto closed = std::make_shared<client::interfaces::gui::WinFormEvent>("closed");
        closed->setPressedButtonName(std::string(button));
        content->handleNotEnoughCreditsMessage(closed);
    }
    content->showRegisterDialog();
    content->reconfigureMenuToolbar(std::string("red|1"));
    EXPECT_EQ(raised, (std::vector<std::string>{"OnLobby", "OnRegister"}));
    ASSERT_TRUE(requested);
    EXPECT_TRUE(requested->ShowChips());
}

// The chips the toolbar offers are the chips the bookkeeping bets with, in the text's order; an
// empty text leaves the bet limits as they were.
TEST_F(ContentFixture, AChipReconfigurationSetsTheChipValuesOfTheBetLimits) {
    auto content = std::make_shared<OpenContent>(clip);
    content->startContent(factory);
    // This has to be a reference: the assignment below must put the new limit model into the
    // content's own bookkeeping, where the reconfiguration looks for it. A copy of the pointer
    // would leave the content without that model.
    auto& limits = content->bets().Betting()->BettingData().BetLimits;
    limits = std::make_shared<client::interfaces::betting::model::BetLimitModel>();
    content->reconfigureMenuToolbar(std::string("red|1;blue|5;red|2"));
    ASSERT_TRUE(limits->ChipValues());
    std::vector<std::pair<std::string, double>> chips;
    for (const auto& chip : *limits->ChipValues()) {
        chips.emplace_back(chip->name().value_or(""), chip->value());
    }
    // Unlike the toolbar's map, the bet limits keep both red entries, so three chips are expected
    // here and three again after the empty text.
    EXPECT_EQ(chips, (std::vector<std::pair<std::string, double>>{{"red", 1}, {"blue", 5}, {"red", 2}}));
    content->reconfigureMenuToolbar(std::string(""));
    EXPECT_EQ(limits->ChipValues()->size(), 3u);
    content->stopContent();
}

TEST_F(ContentFixture, TheFrameworkConfigurationIsANewDefaultOneThatOffersThePlayForFunPopup) {
    OpenContent content(clip);
    const auto first = content.getFrameworkConfiguration();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ShowPlayForFunPopup());
    // Switching the flag off on the first object must not show in the next call, which proves that
    // callers get separate objects and can change theirs freely.
    first->ShowPlayForFunPopup(false);
    EXPECT_TRUE(content.getFrameworkConfiguration()->ShowPlayForFunPopup());
}

// An enlarged announcement pop-up is doubled in size first, then centred at that size for the
// content's main clip; one whose clip the GUI service cannot find is left alone.
TEST_F(ContentFixture, AnEnlargedPopUpIsDoubledAndCentredAtItsDoubledSize) {
    OpenContent content(clip);
    content.startContent(factory);
    auto message = std::make_shared<platform::display::Sprite>();
    message->graphics().beginFill(0xFFFFFF);
    // The drawn rectangle gives the clip its natural size of 310 by 130, which becomes 620 by 260
    // once the scale is 2.
    message->graphics().drawRect(0, 0, 310, 130);
    factory->guiService->messageClip = message;
    general::model::AnnouncementModel model;
    model.Type = "POP_UP";
    model.Style = "INFO";
    model.Text = "Table closes";

    content.announcements().handlePopUpAnnouncement(model, true);

    EXPECT_DOUBLE_EQ(message->scaleX(), 2);
    EXPECT_DOUBLE_EQ(message->scaleY(), 2);
    // Centring at the doubled size gives x = 202 and y = 254. Centring before scaling would give x
    // = 357 and leave the enlarged pop-up too far right.
    EXPECT_DOUBLE_EQ(message->x(), (1024 - 620) / 2.0);
    EXPECT_DOUBLE_EQ(message->y(), (768 - 260) / 2.0);
    EXPECT_EQ(factory->guiService->positionedIn, clip);

    factory->guiService->messageClip = nullptr;
    content.announcements().handlePopUpAnnouncement(model, true);
    EXPECT_DOUBLE_EQ(message->x(), (1024 - 620) / 2.0) << "no clip found, nothing moved";
    content.stopContent();
}

// A content information naming a chat server "host:port" gives that server with the content's
// ids; one without a port gives port 0, and none without a chat server text.
TEST_F(ContentFixture, TheContentInformationsChatServerGivesTheExternalChatServer) {
    struct Case {
        std::string text;
        std::optional<std::string> server;
        int port;
    };
    OpenContent content(clip);
    EXPECT_FALSE(content.GetExternalChatServerInfo()) << "no content information";
    // Text after the colon that is not a number counts as port 0 and does not reject the server.
    // Only the empty text gives no result at all.
    for (const auto& c : std::vector<Case>{{"chat.example:5222", "chat.example", 5222},
                                           {"chat.example", "chat.example", 0},
                                           {"chat.example:x", "chat.example", 0},
                                           {"", std::nullopt, 0}}) {
        auto info = std::make_shared<client::interfaces::lobby::model::ContentInfoModel>();
        info->chatServer = c.text;
        info->contentId = 9;
        info->configuredContentId = 19;
        // The same content serves all rows, so each call must replace the earlier information. The
        // last row would otherwise still report the server of the row before.
        content.setContentInfo(info);
        const auto server = content.GetExternalChatServerInfo();
        // Stopping the test on a mismatch protects the lines below, which dereference the expected
        // server whenever a result is present.
        ASSERT_EQ(server.has_value(), c.server.has_value()) << c.text;
        if (server) {
            EXPECT_EQ(server->server, *c.server);
            EXPECT_EQ(server->port, c.port) << c.text;
            EXPECT_EQ(server->contentId, 9);
            EXPECT_EQ(server->configuredContentId, 19);
            EXPECT_EQ(server->toString(), "TransportServiceInfo object: server=" + *c.server +
                                              ", port=" + std::to_string(c.port) +
                                              ", configured content=19, contentID:9");
        }
    }
}

TEST_F(ContentFixture, TheSelfExclusionButtonNeedsAConfiguredPage) {
    testing::testScheduler();
    for (const auto& [page, flag] : std::vector<std::pair<std::optional<std::string>, bool>>{
             {std::nullopt, false},
             {std::string(""), false},
             {std::string("https://limits.example"), true}}) {
        // The page is set before the start because the flag is read right after it. A missing page
        // and an empty one both leave the button off.
        factory->guiService->selfExclusion = page;
        auto content = std::make_shared<OpenContent>(clip);
        content->startContent(factory);
        EXPECT_EQ(content->_selfExclusionButton, flag) << page.value_or("none");
        content->stopContent();
    }
}

TEST_F(ContentFixture, TranslationsNeedAFactoryWhenAClassIsNamed) {
    testing::LogCapture log(Content::LOGGER_NAME);
    OpenContent content(clip);
    // The content was never started, so it has no factory. With a class named, the answer is an
    // empty text and a warning, whereas the localization test below gets an unknown key back
    // unchanged when no class is named.
    EXPECT_EQ(content.getTranslations("x", Content::LOCALIZATION_CLASSNAME), "");
    EXPECT_TRUE(log.contains("WARNING Cannot load localization... ContentServiceFactory = null"));
}

TEST_F(ContentFixture, AnErrorPopupUnderAHigherOneTakesNoLockAndIsRefused) {
    OpenContent content(clip);
    content.startContent(factory);
    // The double now reports a fatal error as the level last shown, which ranks above the ordinary
    // error message requested next.
    factory->guiService->lastLevel = gui::MessageLevelsEnum::FATAL_ERROR;
    int result = content.showMessage({}, "t", "m", enums::MessageTypes::ERROR_MESSAGE,
                                     enums::OptionTypes::DEFAULT_OPTION);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(content.screenLocker(), nullptr);
    // The refused request still reaches the GUI service, but without a locker. A lock taken for a
    // pop-up that never opens would have no closing to release it.
    ASSERT_EQ(factory->guiService->requests.size(), 1u);
    EXPECT_EQ(factory->guiService->requests[0]->ScreenLocker(), nullptr);
}

TEST_F(ContentFixture, ALockScreenPopupIsShownAsInformationWithTheFullScreenLocker) {
    OpenContent content(clip);
    content.startContent(factory);
    content.showMessage({}, "t", "m", enums::MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE,
                        enums::OptionTypes::DEFAULT_OPTION);
    ASSERT_EQ(factory->guiService->requests.size(), 1u);
    const auto& request = factory->guiService->requests[0];
    // The lock-screen type does not reach the GUI service. The content turns it into a plain
    // information message and carries the locking part in the request's locker, which is the same
    // object the content holds.
    EXPECT_EQ(request->MessageType(), enums::MessageTypes::INFORMATION_MESSAGE);
    ASSERT_NE(request->ScreenLocker(), nullptr);
    EXPECT_EQ(request->ScreenLocker(), content.screenLocker());
}

TEST_F(ContentFixture, TheSessionEndingDialogEndsTheAppAndTheContentHearsNothingMore) {
    // The exit hook set below is static and captures this local by reference. The test therefore
    // ends by installing an empty hook, or a later exit would write to a variable that is gone.
    int exits = 0;
    ::content::main::ContentHooks::setExitHook([&] { ++exits; });
    OpenContent content(clip);
    content.startContent(factory);
    content.closeBrowserWindow();
    ASSERT_EQ(factory->guiService->requests.size(), 1u);
    const auto& request = factory->guiService->requests[0];
    EXPECT_EQ(request->MessageType(), enums::MessageTypes::ERROR_MESSAGE);
    EXPECT_EQ(request->MessageLevel(), gui::MessageLevelsEnum::FATAL_ERROR);
    // The listeners are already removed while the dialog is still open, before its callback has
    // run, so a restore starting in between no longer reaches this content.
    EXPECT_FALSE(factory->generalService->hasEventListener(restore::RestoreStatusEvent::RESTORE_STARTED));
    // The double only stores the request, so the test calls the callback itself in place of a user
    // closing the dialog. The exit count is then exactly 1.
    request->callbackRef()(gui::FormCallbackArgument{});
    EXPECT_EQ(exits, 1);
    ::content::main::ContentHooks::setExitHook([] {});
}

TEST_F(ContentFixture, TheAmbienceItemReadsFalseWhenMissingAndTrueAfterAnUpdate) {
    OpenContent content(clip);
    content.startContent(factory);
    std::vector<bool> heard;
    content.addEventListener(
        events::AmbienceSoundEvent::ON_AMBIENCE_SOUND_UPDATE, [&](const platform::events::EventPtr& event) {
            heard.push_back(std::dynamic_pointer_cast<events::AmbienceSoundEvent>(event)->Mute);
        });
    // Three calls are made and two events are expected: false for the item that does not exist
    // yet, then true once it has been stored. The scheduler is not advanced, so the storage double
    // answers within the calls.
    content.readAmbianceSoundSettings("settings");
    content.updateAmbianceSoundSettings("settings", true);
    content.readAmbianceSoundSettings("settings");
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // Once answered, the content no longer listens on the storage service.
    EXPECT_FALSE(factory->storage->hasEventListener("updateItemsCompleted"));
    EXPECT_FALSE(factory->storage->hasEventListener("readStorageItemsCompleted"));
}

TEST_F(ContentFixture, EachRestoreAcknowledgementHearsOneEventOnly) {
    OpenContent content(clip);
    content.startContent(factory);
    factory->generalService->dispatchEvent(
        std::make_shared<restore::RestoreStatusEvent>(restore::RestoreStatusEvent::RESTORE_STARTED));
    // The started event uses up its own listener and leaves the one for the done event in place.
    // Removing both together would make the content miss the end of the restore.
    EXPECT_FALSE(factory->generalService->hasEventListener(restore::RestoreStatusEvent::RESTORE_STARTED));
    EXPECT_TRUE(factory->generalService->hasEventListener(restore::RestoreStatusEvent::RESTORE_DONE));
}

TEST_F(ContentFixture, StopContentRemovesEveryRegistrationOfTheStart) {
    // The source is a plain pointer that owns nothing. The clip and the doubles belong to the
    // fixture and outlive this list.
    struct Registration {
        platform::events::EventDispatcher* source;
        std::string type;
    };
    // The event names are spelled out and paired with the object that raises them, so a listener
    // attached to the wrong service fails here as well as one that is missing. A registration
    // added to the start needs a row here to be covered.
    const std::vector<Registration> registrations = {
        {clip.get(), "FormClosed"},
        {clip.get(), "moneyInfoChanged"},
        {factory->money.get(), "getCurrentCreditsCompleted"},
        {factory->money.get(), "getExternalCreditsCompleted"},
        {factory->money.get(), "cashInResponseReceived"},
        {factory->money.get(), "cashOutResponseReceived"},
        {factory->betting.get(), "makeBetCompleted"},
        {factory->betting.get(), "betStart"},
        {factory->betting.get(), "noMoreBets"},
        {factory->betting.get(), "betPhaseChanged"},
        {factory->game.get(), "primaryWagerResponse"},
        {factory->generalService.get(), "SetGameConfiguration"},
        {factory->game.get(), "primaryGameEndedResponse"},
        {factory->game.get(), "GameIdle"},
        {factory->game.get(), "secondaryWagerResponse"},
        {factory->game.get(), "secondaryGameEndedResponse"},
        {factory->game.get(), "secondaryGameChoice"},
        {factory->generalService.get(), "Announcement"},
        {factory->generalService.get(), "RestoreCompleted"},
        {factory->generalService.get(), "RestoreStarted"},
        {factory->getEventServices().get(), "RestoreMessagesHandled"},
        {factory->generalService.get(), "RestoreDone"},
    };
    OpenContent content(clip);
    content.startContent(factory);
    // This first pass gives the second one its meaning: a listener that was never added would also
    // count as absent after the stop.
    for (const auto& registration : registrations) {
        EXPECT_TRUE(registration.source->hasEventListener(registration.type)) << registration.type;
    }
    content.stopContent();
    for (const auto& registration : registrations) {
        EXPECT_FALSE(registration.source->hasEventListener(registration.type)) << registration.type;
    }
    // These two types are not in the table, so only their absence after the stop is checked, not
    // their presence after the start.
    EXPECT_FALSE(clip->hasEventListener("HelpAbout"));
    EXPECT_FALSE(clip->hasEventListener("browserClosed"));
}

TEST_F(ContentFixture, CloseBrowserWindowWithoutAPageReturns) {
    bool after = false;
    // The call is static and needs no content. Reaching the assignment after it is the proof,
    // because an exit or an exception would end the test earlier.
    Content::CloseBrowserWindow();
    after = true;
    EXPECT_TRUE(after);
}

// The three text classes load from a content folder in turn; a class found in no language
// still lets the chain go on.
class ContentTextsTest : public ContentFixture {
protected:
    // GoogleTest runs this after the fixture's constructor and before the test body, so the files
    // are on disk and the factory has its service before any content starts. Files for only two of
    // the three classes are written, which leaves the third one missing.
    void SetUp() override {
        testing::testScheduler();
        write("baseContent", R"(<trans-unit id="hello"><source>Hello</source></trans-unit>)");
        write("currencies", R"(<trans-unit id="currDecimal"><source>.</source></trans-unit>)");
        service = std::make_shared<::localization::LocalizationService>(folder.base());
        factory->localization = service;
    }
    void write(const std::string& className, const std::string& units) {
        // The path and file name both carry the language en. No other language is written, so a
        // content set to another language can find its texts only by falling back to English.
        folder.write("Init/resources/net/lumora/online/base/localization/en/" + className + "_en.xml",
                     "<texts>" + units + "</texts>");
    }
    // Time moves 200 ms in 20 steps of 10, so work that one step schedules can run in a later
    // step. The classes load one after another, and a single short step might end in the middle of
    // the chain.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            testing::testScheduler().advance(10);
        }
    }

    ::localization::testing::ContentFolder folder{"content-texts"};
    std::shared_ptr<::localization::LocalizationService> service;
};

TEST_F(ContentTextsTest, TheChainLoadsTheThreeClassesInTurnAndCompletesWhenOneIsMissingEverywhere) {
    std::vector<std::string> loaded;
    // The listener is added before loading begins, so the order of the recorded names is the order
    // in which the classes finished.
    service->addLocalizationLoadedListener([&](const platform::events::EventPtr& event) {
        loaded.push_back(
            std::dynamic_pointer_cast<::localization::interfaces::event::LocalizationFileLoadedEvent>(event)
                ->ClassName());
    });
    // There is no German file, yet the key hello still gives its English text below.
    factory->guiService->language = "de";
    OpenContent content(clip);
    content.startContent(factory);
    content.loadLocalization();
    settle();
    // The third class raises no loaded event, but the chain still reports completion. Waiting for
    // three events would never end here.
    EXPECT_EQ(loaded, (std::vector<std::string>{"baseContent", "currencies"}));
    EXPECT_TRUE(content.localizationLoaded());
    EXPECT_EQ(content.getTranslations("hello"), "Hello");
    // A key that is in none of the loaded texts comes back as its own text.
    EXPECT_EQ(content.getTranslations("x"), "x");
}

} // namespace
} // namespace client::interfaces::content
