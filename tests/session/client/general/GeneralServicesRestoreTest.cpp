/*
 * Drives the restore of an unfinished game from the configuration that offers it to the message
 * that ends it. A recording transport feeds stored answers back through a real dispatcher to a
 * real GeneralServices, while doubles stand in for the service factory and, except in the last
 * test, the GUI. A configuration raises a notice, closing the notice starts the replay, and
 * ENTER_FRAME events on the stage move it on in batches. Tests act as player and clock by calling
 * popup callbacks and sending frames, then compare the events heard. Much of the state sits in
 * process-wide singletons, so SetUp and TearDown must stay in step.
 */
#include "session/client/general/GeneralServices.h"

#include "comm/client/RecordingTransport.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/restore/IRestoreNotices.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/util/button/BaseButton.h"
#include "gui/forms/winForm/PlayerViewSupport.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/services/gui/GuiServices.h"
#include "gui/services/gui/components/ComponentRegistry.h"
#include "platform/app/FakePageBridge.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/general/IContentHolder.h"
#include "session/client/interfaces/general/event/ShowMessageReceivedEvent.h"
#include "session/client/session/SessionServiceCreators.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

using client::general::GeneralServices;
using client::interfaces::restore::IRestoreNotices;
using client::interfaces::restore::RestoreStatusEvent;
using platform::events::EventPtr;

namespace {

// A transport whose stored answers go straight through the dispatcher, as a real one's do.
class ReplayingTransport : public client::testing::RecordingTransport {
public:
    // The base records the exchange before it is dispatched. Dispatching runs the listeners within
    // this call, so whatever they do already finds the exchange recorded.
    void sendRestoreMessage(const std::string& answer, const platform::ObjectPtr& request) override {
        RecordingTransport::sendRestoreMessage(answer, request);
        dispatcher.DispatchMessage(answer, request);
    }
    // Public because the fixture registers the service on it and also uses it to bring in messages
    // as if from the network.
    client::transport::dispatcher::Dispatcher dispatcher;
};

// The GUI service as far as the restore uses it: every popup is recorded and can be closed.
class NoticesDouble : public client::testing::GuiServicesDouble, public IRestoreNotices {
public:
    using GuiServicesDouble::showMessage;
    // A refused popup is recorded too, so positions in shown count attempts, not visible popups.
    // The id is the 1-based position: the second popup gets id 2. refuseNext drops by one on each
    // call and refuses only while above zero, so 1 turns away just the next popup.
    int showMessage(const Popup& popup) override {
        shown.push_back(popup);
        return refuseNext-- > 0 ? REFUSED : static_cast<int>(shown.size());
    }
    // Notes the id only; the popup stays in shown, so tests can still read it afterwards.
    void hideMessage(int id) override { hidden.push_back(id); }
    // Holds just the latest callback. Nothing here calls it; a test does so by hand to play the
    // closing of the popup that was in the way.
    void whenShownPopupCloses(std::function<void()> callback) override {
        onShownClosed = std::move(callback);
    }

    std::vector<Popup> shown;
    std::vector<int> hidden;
    std::function<void()> onShownClosed;
    int refuseNext = 0;
};

// A root clip holding a content of the game framework, or some other content.
class ContentClip : public platform::display::DisplayObject,
                    public client::interfaces::general::IContentHolder {
public:
    explicit ContentClip(platform::ObjectPtr content) : _content(std::move(content)) {}
    // May be null, which stands for a placeholder whose content has not arrived.
    platform::ObjectPtr heldContent() const override { return _content; }

private:
    platform::ObjectPtr _content;
};
// Adds nothing to a plain Object but the IFrameworkContent base, so a test that tells the two
// apart can rest on that type alone.
class FrameworkContent : public platform::Object, public client::interfaces::general::IFrameworkContent {};

// None of the replacement texts contains a character that is replaced later, so the order of the
// three passes does not matter. Ampersands are left as they are, so the input must not hold any.
std::string escaped(const std::string& xml) {
    return std::regex_replace(
        std::regex_replace(std::regex_replace(xml, std::regex("<"), "&lt;"), std::regex(">"), "&gt;"),
        std::regex("\""), "&quot;");
}

// Stored exchanges whose answers are server messages of the kind given.
std::string storedExchanges(int count) {
    std::string exchanges;
    for (int i = 1; i <= count; ++i) {
        // Request and answer of one exchange share this id: the first gets 501, the twelfth 512.
        const auto id = std::to_string(500 + i);
        // Each exchange keeps two whole messages as attribute values, so their markup has to be
        // escaped to survive the parsing of the configuration around them.
        exchanges += "<Request Request=\"" +
                     escaped("<Message><GeneralServices><GetGameState CommandId=\"" + id +
                             "\" CommandType=\"Request\" CommandRetry=\"0\"/></GeneralServices></Message>") +
                     "\" Response=\"" +
                     escaped("<Message><GeneralServices><ShowMessage Type=\"4\" Message=\"" +
                             std::to_string(i) + "\" CommandId=\"" + id +
                             "\" CommandType=\"Response\" CommandRetry=\"0\"/></GeneralServices></Message>") +
                     "\"/>";
    }
    return exchanges;
}

// Wires the service to the doubles and gathers the events it raises in one list, in the order
// heard. The helpers play the server, the player and the frame clock.
class GeneralServicesRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        client::testing::testScheduler();
        queue = client::queue::CommandQueue::getInstance();
        // The queue is one instance for the whole process, so what an earlier test may have left
        // running is stopped before this one starts.
        queue->stopQueue();
        transport->registerSendMessageHandler(queue);
        auto& settings = client::settings::VariableHolder::getInstance();
        settings.messageRetry(true);
        settings.StageMC(stage);
        settings.setServiceFactory(factory);
        client::session::SessionServiceCreators::provideToServiceFactories();
        // The transport and the GUI have to be in the factory before the service is created from
        // it.
        factory->transport = transport;
        factory->gui = notices;
        service = GeneralServices::create(factory);
        factory->general = service;
        // Comes after the service has been created, as at() throws if no handler is registered
        // under this name. From here on, both replayed and received messages reach the service
        // through the dispatcher.
        transport->dispatcher.registerService("GeneralServices",
                                              transport->handlers.at("GeneralServices").handler, false);
        // The event types share one list, so a test can check their order relative to one another
        // and not just that each was raised.
        for (const auto* type :
             {RestoreStatusEvent::RESTORE_DONE, RestoreStatusEvent::RESTORE_COMPLETED,
              client::interfaces::general::event::ShowMessageReceivedEvent::SHOW_MESSAGE_RECEIVED}) {
            service->addEventListener(type, [this](const EventPtr& event) { heard.push_back(event); });
        }
        // The event services announce the end of the stored answers themselves.
        factory->getEventServices()->addEventListener(
            RestoreStatusEvent::RESTORE_MSG_HANDLED,
            [this](const EventPtr& event) { heard.push_back(event); });
    }
    // The settings, the game class name and the service creators outlive the fixture, so each is
    // put back here; a value left behind would leak into the next test. The factory also lets go
    // of the service and the GUI, so that it and the service made from it cannot keep each other
    // alive.
    void TearDown() override {
        queue->stopQueue();
        auto& settings = client::settings::VariableHolder::getInstance();
        settings.StageMC(nullptr);
        settings.setServiceFactory(nullptr);
        settings.RestoreMode(false);
        settings.currentContent(nullptr);
        params::MobileParameter::GAME_CLASS_Name = "null";
        factory->general = nullptr;
        factory->gui = nullptr;
        client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    }

    // Dispatches without a stored request, as for a message from the network. This is the
    // difference from a replayed answer, which brings its request along.
    void receive(const std::string& commands) {
        transport->dispatcher.DispatchMessage("<Message><GeneralServices>" + commands +
                                              "</GeneralServices></Message>");
    }
    // The configuration of an unfinished game, as the answer to the game's request.
    void receiveConfiguration(int exchanges) {
        service->getGameConfiguration();
        // An answer must carry the id of the request it belongs to, so the id is read from the
        // message just sent. The message is kept in a named string because the match only points
        // into it and is read further down.
        const auto sent = transport->sent.back();
        std::smatch match;
        std::regex_search(sent, match, std::regex(R"re(CommandId="(\d+)")re"));
        receive("<SetGameConfiguration CommandId=\"" + match[1].str() +
                "\" CommandType=\"Response\" CommandRetry=\"0\"><ContentRestoreData Restore=\"true\">" +
                storedExchanges(exchanges) + "</ContentRestoreData></SetGameConfiguration>");
    }
    // The notice, the replay in progress, the question whether to go on and, on its "no", the
    // disconnected popup, in place of those shown before.
    void showEveryPopup() {
        // Clearing first makes the positions below count from 0 in each round: notice 0, progress
        // 1, question 2, and the disconnected popup 3 once the answer is "no".
        notices->shown.clear();
        receiveConfiguration(1);
        notices->shown.at(0).onClose();
        frame();
        frame();
        service->stopRestoreMode(true);
        notices->shown.at(2).onAnswer("no");
    }
    // The replay moves on only when this is called, so a test decides exactly how many batches
    // have run. The stage is looked up at each call, which lets a test put another one in its
    // place.
    void frame() {
        stage->dispatchEvent(
            std::make_shared<platform::events::Event>(platform::display::DisplayEvents::ENTER_FRAME));
    }
    // Gives the type of each event, followed by the message counter when the event is marked as
    // restored. "showMessageReceived 12" is thus a replayed message, and the bare
    // "showMessageReceived" a live one. The list is emptied, so the next call reports only what
    // came after.
    std::vector<std::string> heardSinceAndClear() {
        std::vector<std::string> lines;
        for (const auto& event : heard) {
            const auto base = std::dynamic_pointer_cast<client::event::BaseEvent>(event);
            // Not each event must be a BaseEvent; for others the cast gives null and the type
            // stands alone.
            lines.push_back(event->type() + (base && base->RestoreMode()
                                                 ? " " + std::to_string(base->RestoreMsgCounter())
                                                 : ""));
        }
        heard.clear();
        return lines;
    }

    // Members are built in order of declaration and destroyed in reverse, so the schema is in
    // place before the others exist and goes after them.
    client::testing::ProtocolSchemaInstalled schema;
    std::shared_ptr<client::queue::CommandQueue> queue;
    std::shared_ptr<ReplayingTransport> transport = std::make_shared<ReplayingTransport>();
    std::shared_ptr<client::testing::ServiceFactoryDouble> factory =
        std::make_shared<client::testing::ServiceFactoryDouble>();
    std::shared_ptr<NoticesDouble> notices = std::make_shared<NoticesDouble>();
    std::shared_ptr<platform::display::DisplayObject> stage =
        std::make_shared<platform::display::DisplayObject>();
    // Created in SetUp rather than here, because it needs a factory that has already been filled.
    std::shared_ptr<GeneralServices> service;
    std::vector<EventPtr> heard;
};

TEST_F(GeneralServicesRestoreTest, ReplaysTwelveExchangesInThreeFramesAfterTheNotice) {
    client::settings::VariableHolder::getInstance().RestoreMode(true);
    receiveConfiguration(12);
    ASSERT_EQ(notices->shown.size(), 1U);
    EXPECT_EQ(notices->shown[0].titleId, "restoreStartedTitle");
    EXPECT_EQ(notices->shown[0].messageId, "restoreStartedBody");
    frame();
    // A frame alone does not start the replay; it waits until the player has closed the notice.
    EXPECT_TRUE(transport->restored.empty());

    // Closing the notice brings up the progress popup at once, before any exchange has been
    // replayed.
    notices->shown[0].onClose();
    ASSERT_EQ(notices->shown.size(), 2U);
    EXPECT_EQ(notices->shown[1].titleId, "processingRestoreTitle");
    EXPECT_EQ(notices->shown[1].lockAlpha, 0.7);
    frame();
    // The counter tells how many exchanges are left, this one included, so it runs down from 12. A
    // frame replays at most five, here 12 to 8.
    EXPECT_EQ(heardSinceAndClear(),
              (std::vector<std::string>{"showMessageReceived 12", "showMessageReceived 11",
                                        "showMessageReceived 10", "showMessageReceived 9",
                                        "showMessageReceived 8"}));
    frame();
    // The second batch covers 7 to 3. The progress popup must stay up as long as exchanges remain.
    EXPECT_EQ(heardSinceAndClear().size(), 5U);
    EXPECT_TRUE(notices->hidden.empty());
    frame();
    // The last two do not fill a batch, so the end is announced in the same frame. The end of the
    // messages is heard before the end of the replay.
    EXPECT_EQ(heardSinceAndClear(),
              (std::vector<std::string>{"showMessageReceived 2", "showMessageReceived 1",
                                        "RestoreMessagesHandled", "RestoreDone"}));
    // The id of the progress popup, the second one shown. The notice is not hidden by the service,
    // since the player closed it.
    EXPECT_EQ(notices->hidden, std::vector<int>{2});
    EXPECT_EQ(transport->restored.size(), 12U);
    // The stored request goes along with its answer, so the dispatcher can pair the two although
    // nothing was sent in this session.
    ASSERT_NE(transport->restored.front().second, nullptr);

    // A live message with the idle state ends the restore. RestoreCompleted comes first and the
    // mode is off by the time the message itself is announced, which is why that one carries no
    // counter.
    receive(
        "<ShowMessage GameState=\"GameCycleStates.GameIdleActive\" CommandId=\"900\" CommandType=\"Request\" "
        "CommandRetry=\"0\"/>");
    EXPECT_EQ(heardSinceAndClear(), (std::vector<std::string>{"RestoreCompleted", "showMessageReceived"}));
    EXPECT_FALSE(client::settings::VariableHolder::getInstance().RestoreMode());
}

TEST_F(GeneralServicesRestoreTest, StoppingRestoreModeDoesNotPullTheExchangesAway) {
    receiveConfiguration(5);
    // Called between the offer and the closing of the notice, when the exchanges are waiting but
    // none has been replayed. They have to survive it.
    service->stopRestoreMode();
    notices->shown[0].onClose();
    frame();
    EXPECT_EQ(transport->restored.size(), 5U);
    heard.clear();
    // Five exchanges fill the first batch exactly, so that frame does not yet announce the end. It
    // takes another frame to find nothing left.
    frame();
    EXPECT_EQ(heardSinceAndClear(), (std::vector<std::string>{"RestoreMessagesHandled", "RestoreDone"}));
}

TEST_F(GeneralServicesRestoreTest, ARefusedNoticeIsShownAgainWhenThePopupAboveItCloses) {
    notices->refuseNext = 1;
    receiveConfiguration(1);
    // The refused attempt is recorded as well, so the repeated notice below is the second entry.
    ASSERT_EQ(notices->shown.size(), 1U);
    ASSERT_TRUE(notices->onShownClosed);
    notices->onShownClosed();
    ASSERT_EQ(notices->shown.size(), 2U);
    EXPECT_EQ(notices->shown[1].titleId, "restoreStartedTitle");
}

TEST_F(GeneralServicesRestoreTest, TheRestoreMarkFromTheNetworkDoesNotBypassAnswerMatching) {
    // No request with this id was sent, so the answer has nothing to match. The Restore element
    // inside the message must not exempt it, or network input could pass itself off as a replay.
    receive("<ShowMessage Type=\"4\" CommandId=\"4711\" CommandType=\"Response\" CommandRetry=\"0\">"
            "<Restore>True</Restore></ShowMessage>");
    EXPECT_TRUE(heard.empty());
}

TEST_F(GeneralServicesRestoreTest, AConfigurationWithoutTrueRestoreMarkOffersNothing) {
    service->getGameConfiguration();
    // Sent as a request, so it need not match an earlier id and cannot be dropped for that reason.
    // That leaves the false mark as the cause of the silence, even though two exchanges are
    // included.
    receive("<SetGameConfiguration CommandId=\"" + std::to_string(0) +
            "\" CommandType=\"Request\" CommandRetry=\"0\">"
            "<ContentRestoreData Restore=\"false\">" +
            storedExchanges(2) + "</ContentRestoreData></SetGameConfiguration>");
    EXPECT_TRUE(notices->shown.empty());
}

TEST_F(GeneralServicesRestoreTest, AsksWhetherToGoOnWhenToldToAsk) {
    platform::app::FakePageBridge page;
    platform::app::PageBridge::install(&page);
    service->stopRestoreMode(true);
    // Asking announces nothing by itself; RestoreCompleted waits for the player's answer.
    EXPECT_TRUE(heardSinceAndClear().empty());
    ASSERT_EQ(notices->shown.size(), 1U);
    // A copy, because an answer may add a popup to shown, and a growing vector can move its
    // elements while the question is still in use.
    const auto question = notices->shown[0];
    EXPECT_EQ(question.titleId, "restoreComplitedTitle");
    EXPECT_EQ(question.messageId, "restoreCompletedBody");
    EXPECT_EQ(question.messageType, client::interfaces::enums::MessageTypes::QUESTION_MESSAGE);
    EXPECT_EQ(question.optionType, client::interfaces::enums::OptionTypes::YES_NO_OPTION);
    EXPECT_EQ(question.level, "NOTIFICATION");
    EXPECT_EQ(question.lockAlpha, 0);
    ASSERT_TRUE(question.onAnswer);

    question.onAnswer("yes");
    EXPECT_EQ(heardSinceAndClear(), std::vector<std::string>{"RestoreCompleted"});
    EXPECT_TRUE(page.calls().empty());

    // The same callback is used again to see the other branch. "no" raises no RestoreCompleted; it
    // asks the page to close and puts up a fatal popup without buttons, which the player cannot
    // dismiss.
    question.onAnswer("no");
    EXPECT_TRUE(heardSinceAndClear().empty());
    ASSERT_EQ(page.calls().size(), 1U);
    EXPECT_EQ(page.calls()[0].name, "self.close");
    ASSERT_EQ(notices->shown.size(), 2U);
    EXPECT_EQ(notices->shown[1].titleId, "disconnected");
    EXPECT_EQ(notices->shown[1].messageId, "disconnectedFromGame");
    EXPECT_EQ(notices->shown[1].messageType, client::interfaces::enums::MessageTypes::ERROR_MESSAGE);
    EXPECT_EQ(notices->shown[1].optionType, client::interfaces::enums::OptionTypes::NO_BUTTON_OPTION);
    EXPECT_EQ(notices->shown[1].level, "FATAL_ERROR");
    EXPECT_EQ(notices->shown[1].lockAlpha, 0.5);
    EXPECT_TRUE(notices->hidden.empty());
    // The bridge points at a local object, so it is taken out before that object goes out of
    // scope.
    platform::app::PageBridge::install(nullptr);
}

TEST_F(GeneralServicesRestoreTest, WithoutAGuiServiceToAskTheRestoreGoesOn) {
    factory->gui = nullptr;
    service->stopRestoreMode(true);
    // With nobody to ask, the outcome is the same as for the answer "yes".
    EXPECT_EQ(heardSinceAndClear(), std::vector<std::string>{"RestoreCompleted"});
}

TEST_F(GeneralServicesRestoreTest, ARefusedQuestionIsAskedAgainWhenThePopupAboveItCloses) {
    notices->refuseNext = 1;
    service->stopRestoreMode(true);
    ASSERT_TRUE(notices->onShownClosed);
    notices->onShownClosed();
    ASSERT_EQ(notices->shown.size(), 2U);
    EXPECT_EQ(notices->shown[1].titleId, "restoreComplitedTitle");
    // The repeated question must still carry a working answer callback, not just the same texts.
    notices->shown[1].onAnswer("yes");
    EXPECT_EQ(heardSinceAndClear(), std::vector<std::string>{"RestoreCompleted"});
}

TEST_F(GeneralServicesRestoreTest, TakesThePopupTextsFromTheTextsOfTheRunningContent) {
    struct Case {
        const char* what;
        std::shared_ptr<platform::display::DisplayObject> root;
        const char* textClass;
    };
    // Only a clip that holds a framework content leads to "mvcContent". A missing root, a clip
    // that is no holder, an empty holder and a holder of something else all fall back to
    // "baseContent".
    const std::vector<Case> cases{
        {"no content", nullptr, "baseContent"},
        {"a plain clip", std::make_shared<platform::display::DisplayObject>(), "baseContent"},
        {"a placeholder without content", std::make_shared<ContentClip>(nullptr), "baseContent"},
        {"some other content", std::make_shared<ContentClip>(std::make_shared<platform::Object>()),
         "baseContent"},
        {"a framework content", std::make_shared<ContentClip>(std::make_shared<FrameworkContent>()),
         "mvcContent"},
    };
    auto& settings = client::settings::VariableHolder::getInstance();
    for (const auto& c : cases) {
        // Set before the popups are raised, and with the same service in each round, so the class
        // has to follow the current content and cannot be fixed once at creation.
        settings.currentContent(c.root);
        showEveryPopup();
        // The refusal counter is not set here, so four entries mean four popups, and each must
        // name the same text class.
        ASSERT_EQ(notices->shown.size(), 4U) << c.what;
        for (const auto& popup : notices->shown) {
            EXPECT_EQ(popup.textClass, c.textClass) << c.what << ": " << popup.titleId;
        }
    }
}

// Every popup of a restore as the player sees it, shown by the GUI service in the font it is drawn in:
// a landscape game draws itself turned on the stage and is seen turned back, and each popup stands
// upright there with the game, as in a portrait game, its frame, its buttons and its texts whole.
TEST_F(GeneralServicesRestoreTest, ThePopupsStandUprightWithAGamePlayedInLandscape) {
    struct Case {
        const char* gameClass;
        int contentTurn;
    };
    // The turn is in degrees: four of the games are turned by 90 and the others stay at 0. "null"
    // is the name that TearDown puts back, so it covers the state with no game chosen.
    const std::vector<Case> cases{{"Pyrelle", 90}, {"Cindral", 90}, {"Vorrick", 90}, {"Halvane", 90},
                                  {"Quintel", 0},  {"AVO27", 0},    {"null", 0}};
    // Read with at(), which throws for an unknown id, so a popup that asks for an unexpected text
    // cannot go unnoticed.
    const std::map<std::string, std::string> texts{
        {"restoreStartedTitle", "Unfinished game"},
        {"restoreStartedBody", "You have an unfinished game. It will now be completed."},
        {"processingRestoreTitle", "Please wait"},
        {"processingRestore", "Restoring your unfinished game..."},
        {"restoreComplitedTitle", "Game restored"},
        {"restoreCompletedBody", "Your unfinished game has been completed. Do you want to continue playing?"},
        {"disconnected", "Disconnected"},
        {"disconnectedFromGame", "You have been disconnected from the game."}};
    forms::winform::WinFormLibrary::setFolder(forms::winform::test::SHIPPED_ART);
    auto& settings = client::settings::VariableHolder::getInstance();
    for (const auto& c : cases) {
        params::MobileParameter::GAME_CLASS_Name = c.gameClass;
        auto shown = std::make_shared<platform::display::Stage>(640, 1136);
        shown->setContentTurn(c.contentTurn);
        // This clip takes over the role of the fixture's stage: frame() sends its events to it,
        // and the popups are looked for among its children. The real stage above it carries the
        // turn.
        auto clip = std::make_shared<platform::display::Sprite>();
        shown->addChild(clip);
        stage = clip;
        settings.StageMC(clip);
        // The real GUI service replaces the recording double for this test, so the popups are
        // actual forms and have to be answered through their buttons.
        auto gui = std::make_shared<services::gui::GuiServices>(
            services::gui::components::ComponentRegistry::instance(), client::testing::testScheduler());
        gui->setNoticeTexts([&texts](const std::string&, const std::string& id) { return texts.at(id); });
        factory->gui = gui;

        std::vector<std::string> seen;
        std::shared_ptr<forms::winform::WinForm> box;
        const auto look = [&](const char* titleId, const char* messageId) {
            // Reset first, so that a popup which fails to appear is not mistaken for the previous
            // one. The search keeps the last form among the children, and press() then works on
            // that box.
            box = nullptr;
            for (const auto& child : clip->children()) {
                if (auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(child)) {
                    box = form;
                }
            }
            if (!box) {
                // Noted in the list instead of failing on the spot, so the comparison at the end
                // shows each step by name.
                seen.push_back(std::string(titleId) + ": not shown");
                return;
            }
            const auto upright = forms::winform::test::standsUprightAndWhole(*shown, *box, texts.at(titleId),
                                                                             texts.at(messageId));
            seen.push_back(std::string(titleId) +
                           (upright ? ": upright" : ": " + std::string(upright.message())));
        };
        // Buttons are counted in child order among the form's children, and at() throws if there
        // are too few.
        const auto press = [&box](std::size_t button) {
            std::vector<platform::display::DisplayObjectPtr> buttons;
            for (const auto& child : box->children()) {
                if (std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(child)) {
                    buttons.push_back(child);
                }
            }
            buttons.at(button)->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
                platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
        };
        receiveConfiguration(1);
        look("restoreStartedTitle", "restoreStartedBody");
        // The notice's first button closes it, doing through a click what other tests do by
        // calling onClose. The progress popup must follow.
        press(0);
        look("processingRestoreTitle", "processingRestore");
        frame();
        frame();
        service->stopRestoreMode(true);
        look("restoreComplitedTitle", "restoreCompletedBody");
        // The second button of the question is "no", as the disconnected popup that comes next
        // shows.
        press(1);
        look("disconnected", "disconnectedFromGame");
        // Compared as one list, so a failure names each popup that is not upright, with the
        // reason, and the game class it happened for.
        EXPECT_EQ(seen,
                  (std::vector<std::string>{"restoreStartedTitle: upright", "processingRestoreTitle: upright",
                                            "restoreComplitedTitle: upright", "disconnected: upright"}))
            << c.gameClass;
    }
}

} // namespace
