/*
 * Runs the localization service against a temporary content folder: it writes a schema and text
 * files, asks for loads, and moves a test clock until they are done. A load waits for the schema
 * to compile, then the files go one after another, each ending in a loaded or a failed event. The
 * fixture records both kinds in one list and the popups in another, so the tests can check order
 * as well as outcome. Later cases look up texts, sounds and pictures, and the last two run the
 * service from a real factory and on the texts that ship with the app.
 */
#include "gui/client/localization/LocalizationService2.h"

#include "comm/client/interfaces/serialization/ParseShemaEvent.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/interfaces/event/ResponseActionEvent.h"
#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Level.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/localization/event/LocalizationFileLoadedEvent2.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/localization/ContentFolder.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "platform/app/FakePageBridge.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "platform/load/LocalFileReader.h"
#include "platform/load/TextLoader.h"
#include "platform/loop/TestScheduler.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/SilentPeerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::interfaces::localization::event::LocalizationFileLoadedEvent2;
using client::interfaces::serialization::ParseShemaEvent;
using client::localization::LocalizationService2;
using localization::testing::ContentFolder;
using localization2::interfaces::model::LocalizationParameterModel;

namespace {

// The service adds language and class name to this folder itself, so it has to end in a slash.
constexpr const char* FOLDER = "Init/resources/texts/";
constexpr const char* LOCALE_LOGGER = "net.Lumora.online.client.localization.Locale";
constexpr const char* LOADER_LOGGER = "net.Lumora.online.client.loading.DetailedLoader";

// Reads from the asset folder the build names, so the tests use the real schema and not a copy
// that could drift from it.
std::string asset(const std::string& path) {
    return platform::load::LocalFileReader::read(std::string(VELBROOK_ASSETS) + "/" + path).data;
}

// A mono 8-bit PCM WAV file of a few samples.
std::string shortWave() {
    // Writes a number with its lowest byte first, as WAV headers need it. For example 8000, which
    // is 0x1F40, in 4 bytes becomes 40 1F 00 00.
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
        return out;
    };
    // In unsigned 8-bit PCM 0x80 is the middle level, so these 80 samples are silence, 10 ms long
    // at 8000 samples a second.
    const std::string samples(80, '\x80');
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, and with 80 samples 116. One channel of one byte makes the byte
    // rate equal the sample rate and the block size 1.
    return "RIFF" + le(36 + static_cast<std::uint32_t>(samples.size()), 4) + "WAVEfmt " + le(16, 4) +
           le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) + le(1, 2) + le(8, 2) + "data" +
           le(static_cast<std::uint32_t>(samples.size()), 4) + samples;
}

// A GUI service that keeps every popup it is asked to show.
class PopupRecorder : public client::testing::GuiServicesDouble {
public:
    int showMessage(const client::interfaces::gui::ConfigFormModelPtr& request) override {
        // Keeps the request itself, so a test can read its fields later and also run its callback
        // as if the button were pressed.
        shown.push_back(request);
        return 0;
    }
    std::vector<client::interfaces::gui::ConfigFormModelPtr> shown;
};

class LocalizationService2Test : public ::testing::Test {
protected:
    // The schema has to be written here, before any service exists, because making one starts the
    // load. A test that wants another schema overwrites the file before it calls makeService.
    LocalizationService2Test() {
        client::testing::testScheduler();
        factory->gui = popups;
        settings().BaseContentPath(content.base());
        content.write(LocalizationService2::SHEMA_PATH, asset("Init/resources/localization.xsd"));
    }
    // The settings are one instance for the whole process, so the path and language are put back
    // for the tests that follow.
    ~LocalizationService2Test() override {
        settings().BaseContentPath(previousBase);
        settings().DefaultLanguage("en");
    }

    static client::settings::VariableHolder& settings() {
        return client::settings::VariableHolder::getInstance();
    }

    // Made once the test has laid out its content, since making it starts the schema load.
    std::shared_ptr<LocalizationService2> makeService() {
        auto service = std::make_shared<LocalizationService2>(
            content.base(),
            std::make_shared<client::serialization::xmlserialization::XMLSerializationController>(), factory);
        // Loaded and failed events go into the same list, so a comparison with it also proves
        // their order across files. The loaded entry names the language the file was found in,
        // which may differ from the one asked for.
        service->addLocalizationLoadedListener([this](const platform::events::EventPtr& event) {
            const auto& loaded = dynamic_cast<const LocalizationFileLoadedEvent2&>(*event);
            events.push_back("loaded " + loaded.Language() + " " + loaded.ClassName());
        });
        service->addEventListener(
            localization::interfaces::event::LocalizationFileFailedEvent::LOCALIZATION_FAILED,
            [this](const platform::events::EventPtr& event) {
                // A cast to a reference throws if the event is of another class, so a wrong event
                // fails the test and is not skipped.
                const auto& failed =
                    dynamic_cast<const localization::interfaces::event::LocalizationFileFailedEvent&>(*event);
                events.push_back("failed " + failed.ClassName());
            });
        return service;
    }

    void writeFile(const std::string& lang, const std::string& className, const std::string& units) {
        // With en and games the path ends in en/games_en.xml, which is the name the service builds
        // from the same three parts.
        content.write(std::string(FOLDER) + lang + "/" + className + "_" + lang + ".xml",
                      "<Transl>" + units + "</Transl>");
    }
    // The extra markup goes in front of the source text, where the parameter declarations are
    // expected. Nothing is escaped, so callers must pass text that is valid XML.
    static std::string text(const std::string& id, const std::string& source, const std::string& more = "") {
        return "<TransUnit Id=\"" + id + "\">" + more + "<Source>" + source + "</Source></TransUnit>";
    }
    // Advances in single steps, not in one jump, so that work scheduled during one turn gets its
    // own turn afterwards. A file that needs further loads takes more turns than the default.
    void settle(int turns = 4) {
        for (int turn = 0; turn < turns; ++turn) {
            client::testing::testScheduler().advance(1);
        }
    }

    ContentFolder content{"localization2"};
    // Member initialisers run before the constructor's body, so this still catches the path from
    // before the fixture changes it.
    std::optional<std::string> previousBase = settings().BaseContentPath();
    std::shared_ptr<client::testing::ServiceFactoryDouble> factory =
        std::make_shared<client::testing::ServiceFactoryDouble>();
    std::shared_ptr<PopupRecorder> popups = std::make_shared<PopupRecorder>();
    std::vector<std::string> events;
};

TEST_F(LocalizationService2Test, FilesAskedBeforeTheSchemaCompiledWaitForItInOrder) {
    writeFile("en", "mvcContent", text("a", "A"));
    writeFile("en", "games", text("b", "B"));
    client::testing::LogCapture log(LOCALE_LOGGER);
    auto service = makeService();
    int compiled = 0;
    service->addLocalizationShemaLoadedListener([&](const platform::events::EventPtr&) { ++compiled; });

    // No scheduler turn has passed since the service was made, so the schema cannot have compiled
    // yet and both files have to wait.
    service->loadLocalization(FOLDER, "en", "mvcContent");
    service->loadLocalization(FOLDER, "en", "games");
    EXPECT_TRUE(log.contains(std::string("WARNING ") + client::localization::Locale::SHEMA_NOT_LOADED));
    settle(1);
    EXPECT_EQ(compiled, 1);
    // The schema is ready, but the waiting files are taken up again by a timer and not by the
    // schema's own event.
    EXPECT_TRUE(events.empty());
    // Moves the clock by one whole retry interval, after which the queue looks at the schema
    // again.
    client::testing::testScheduler().advance(client::localization::Locale::SHEMA_RETRY_MS);
    settle();

    // Still 1: the retry looks at the schema already compiled and does not load it again.
    EXPECT_EQ(compiled, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded en mvcContent", "loaded en games"}));
    EXPECT_EQ(service->getTranslation("en", "games", "b", std::nullopt)->Text(), "B");
}

TEST_F(LocalizationService2Test, TheFrameworkHearsOfAFileBeforeTheListeners) {
    writeFile("en", "mvcContent", text("a", "A"));
    auto service = makeService();
    // Lets the schema compile first, so that the load below starts at once and needs no retry
    // interval.
    settle(1);
    std::vector<std::string> order;
    // The framework's notice goes through the factory's event service, while listeners register on
    // the service itself. Both write to one list, since only a shared list can show which came
    // first.
    factory->getEventServices()->addEventListener(
        client::interfaces::event::ResponseActionEvent::RESPONSE_ACTION_EVENT_RECEIVED,
        [&](const platform::events::EventPtr& event) {
            const auto& notice = dynamic_cast<const client::interfaces::event::ResponseActionEvent&>(*event);
            order.push_back("framework " + notice.SourceEvent()->Type());
        });
    service->addLocalizationLoadedListener(
        [&](const platform::events::EventPtr&) { order.push_back("listener"); });
    service->loadLocalization(FOLDER, "en", "mvcContent");
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"framework Localization loaded", "listener"}));
}

TEST_F(LocalizationService2Test, AFileMissingInTheLanguageIsLoadedInTheDefaultLanguage) {
    writeFile("en", "mvcContent", text("restoreStartedTitle", "Unfinished game"));
    auto service = makeService();
    settle(1);
    service->loadLocalization(FOLDER, "de", "mvcContent");
    settle();
    // The event carries the language that was really loaded, not the one that was asked for.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded en mvcContent"}));
    // The text can still be looked up under the language asked for, so callers need not know about
    // the fallback.
    EXPECT_EQ(service->getTranslation("de", "mvcContent", "restoreStartedTitle", std::nullopt)->Text(),
              "Unfinished game");
    // The missing German file is no error for the player as long as the default language has it.
    EXPECT_TRUE(popups->shown.empty());
}

TEST_F(LocalizationService2Test, AFileMissingEverywhereShowsTheErrorPopupAndTheQueueGoesOn) {
    writeFile("en", "games", text("b", "B"));
    auto service = makeService();
    settle(1);
    service->loadLocalization(FOLDER, "de", "mvcContent");
    service->loadLocalization(FOLDER, "en", "games");
    settle();

    // The failure of the first file must not block the queue, so the second one still arrives, and
    // in the order asked.
    EXPECT_EQ(events, (std::vector<std::string>{"failed mvcContent", "loaded en games"}));
    // One popup for the file, although both the German and the default language version were
    // missing.
    ASSERT_EQ(popups->shown.size(), 1u);
    const auto& popup = *popups->shown.front();
    EXPECT_EQ(popup.Title(), "Localization error");
    EXPECT_EQ(popup.Message(), "Localization file loading error: mvcContent");
    EXPECT_EQ(popup.MessageType(), 3);
    EXPECT_EQ(popup.OptionType(), -1);
    EXPECT_EQ(popup.MessageLevel(), 6);
    ASSERT_NE(popup.ScreenLocker(), nullptr);
    // The locker has the size of the whole stage, so it covers everything behind the popup.
    EXPECT_DOUBLE_EQ(popup.ScreenLocker()->width(), client::util::Constants::STAGE_WIDTH);
    EXPECT_DOUBLE_EQ(popup.ScreenLocker()->height(), client::util::Constants::STAGE_HEIGHT);
}

// With a hosting page the page closes the session; without one the app ends rather than
// leaving the player before a game that can never load.
TEST_F(LocalizationService2Test, TheErrorPopupsButtonClosesTheSession) {
    auto service = makeService();
    settle(1);
    service->loadLocalization(FOLDER, "en", "missing");
    settle();
    ASSERT_EQ(popups->shown.size(), 1u);
    // The request stays in the recorder, so its callback remains usable for both presses below.
    const auto& close = popups->shown.front()->callbackRef();
    int exits = 0;
    // The hook refers to a local counter, so it is replaced at the end of the test, before that
    // counter goes away.
    content::main::ContentHooks::setExitHook([&] { ++exits; });

    platform::app::FakePageBridge page;
    platform::app::PageBridge::install(&page);
    close({});
    // The bridge was installed as a plain pointer to a local, so it is taken out again here. This
    // also sets up the second press, which happens with no page.
    platform::app::PageBridge::install(nullptr);
    ASSERT_EQ(page.calls().size(), 1u);
    EXPECT_EQ(page.calls().front().name, "closeWindowCall");
    // With a page present the button only sends the call to the page and must not end the app as
    // well.
    EXPECT_EQ(exits, 0);

    close({});
    EXPECT_EQ(exits, 1);
    content::main::ContentHooks::setExitHook([] {});
}

TEST_F(LocalizationService2Test, ASchemaThatFailsFailsTheWaitingAndLaterFiles) {
    // Overwrites the fixture's schema with a tag that is cut off, before the service is made and
    // starts to read it.
    content.write(LocalizationService2::SHEMA_PATH, "<xs:schema");
    writeFile("en", "mvcContent", text("a", "A"));
    auto service = makeService();
    std::vector<std::string> schemaEvents;
    // Listens for success and failure alike, so that the list also proves that no completed event
    // came.
    for (const char* type : {ParseShemaEvent::PARSING_COMPLETED, ParseShemaEvent::PARSING_ERROR}) {
        service->addEventListener(
            type, [&](const platform::events::EventPtr& event) { schemaEvents.push_back(event->type()); });
    }
    service->loadLocalization(FOLDER, "en", "mvcContent");
    settle();
    // Asked for after the schema has failed. No turn is run before the checks, so this file has to
    // fail within the call and not wait for a schema that won't come.
    service->loadLocalization(FOLDER, "en", "games");

    EXPECT_EQ(schemaEvents, (std::vector<std::string>{"Parse error"}));
    EXPECT_EQ(events, (std::vector<std::string>{"failed mvcContent", "failed games"}));
    EXPECT_EQ(popups->shown.size(), 2u);
    // Ten more retry intervals show that no timer is left which would report the same files again.
    client::testing::testScheduler().advance(10 * client::localization::Locale::SHEMA_RETRY_MS);
    EXPECT_EQ(events.size(), 2u);
}

// The start-up waits for the schema; a server that takes the connection and never answers must
// end in the schema's failure, which the start-up reports, rather than in a wait for ever.
TEST_F(LocalizationService2Test, ASchemaWhoseServerNeverAnswersFailsWhenItsLoadGivesUp) {
    auto& scheduler = client::testing::testScheduler();
    // Takes the connection and sends nothing back, on the same context the scheduler runs, so one
    // loop drives both sides.
    platform::net::test::SilentPeer peer(scheduler.context());
    // Made directly and not through makeService, because its base is the peer's address and not
    // the content folder.
    const auto service = std::make_shared<LocalizationService2>(
        peer.url("/"),
        std::make_shared<client::serialization::xmlserialization::XMLSerializationController>(), factory);
    std::vector<std::string> schemaEvents;
    for (const char* type : {ParseShemaEvent::PARSING_COMPLETED, ParseShemaEvent::PARSING_ERROR}) {
        service->addEventListener(
            type, [&](const platform::events::EventPtr& event) { schemaEvents.push_back(event->type()); });
    }
    // Waits for real network traffic, which the test clock does not drive. Once bytes have arrived
    // the request is out, and the time limit can be tested.
    ASSERT_TRUE(platform::net::test::runUntil(scheduler.context(), [&] { return peer.bytesReceived() > 0; }));
    // One millisecond short of the limit nothing may be reported yet, and the next one must bring
    // the failure. Together the two steps fix the limit exactly.
    scheduler.advance(platform::load::TextLoader::STALL_TIMEOUT_MS - 1);
    EXPECT_TRUE(schemaEvents.empty());
    scheduler.advance(1);
    // The expired load is reported through the event loop, so the context has to run before the
    // event can be seen.
    ASSERT_TRUE(platform::net::test::runUntil(scheduler.context(), [&] { return !schemaEvents.empty(); }));
    EXPECT_EQ(schemaEvents, (std::vector<std::string>{"Parse error"}));
}

TEST_F(LocalizationService2Test, AFileThatDoesNotMatchTheSchemaIsAFailure) {
    // This file is well-formed XML with the wrong root element. The next one has the right root
    // but is cut off, so the two fail for different reasons and must end the same way.
    content.write(std::string(FOLDER) + "en/mvcContent_en.xml", "<Texts><TransUnit Id=\"a\"/></Texts>");
    content.write(std::string(FOLDER) + "en/games_en.xml", "<Transl><TransUnit Id=\"a\">");
    auto service = makeService();
    settle(1);
    service->loadLocalization(FOLDER, "en", "mvcContent");
    service->loadLocalization(FOLDER, "en", "games");
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"failed mvcContent", "failed games"}));
}

TEST_F(LocalizationService2Test, LooksUpTextsWithTheirFormattingAndParameters) {
    // Covers the lookup rules in one file: declared parameters, a placeholder without a
    // declaration, a text with and without formatting, and an Id that appears twice.
    writeFile("en", "games",
              text("pattern", "{0}-{1}-{0}", R"(<Parameter Index="0"/><Parameter Index="1"/>)") +
                  text("plain", "no {0} here") + text("styled", "Big", "") +
                  R"(<TransUnit Id="styled2"><Source>Big</Source><TextConfig FontSize="40"/></TransUnit>)" +
                  text("twice", "first") + text("twice", "second"));
    auto service = makeService();
    settle(1);
    service->loadLocalization(FOLDER, "en", "games");
    settle();

    const std::vector<LocalizationParameterModel> ab = {{0, "A"}, {1, "B"}};
    // Each parameter replaces the first place it fits and no more, so of the two {0} the second
    // one stays.
    EXPECT_EQ(service->getTranslation("en", "games", "pattern", ab)->Text(), "A-B-{0}");
    EXPECT_EQ(service->getTranslation("en", "games", "pattern", std::nullopt)->Text(), "{0}-{1}-{0}");
    // The unit declares no parameters, so the values passed in are ignored and the braces remain
    // in the text.
    EXPECT_EQ(service->getTranslation("en", "games", "plain", ab)->Text(), "no {0} here");
    // When an Id is repeated the first unit wins.
    EXPECT_EQ(service->getTranslation("en", "games", "twice", std::nullopt)->Text(), "first");
    EXPECT_FALSE(service->getTranslation("en", "games", "styled", std::nullopt)->TextConfig());
    const auto styled = service->getTranslation("en", "games", "styled2", std::nullopt);
    ASSERT_TRUE(styled->TextConfig());
    EXPECT_EQ(styled->TextConfig()->front()->_FontSize, 40);

    // One case for each way to miss: unknown Id, unknown class, no language and no Id. In all of
    // them the caller gets an object with a fixed text and no formatting, never null, so the
    // result can be read without a check.
    for (const auto& [lang, className, id] : std::vector<
             std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>>>{
             {"en", "games", "nowhere"},
             {"en", "other", "plain"},
             {std::nullopt, "games", "plain"},
             {"en", "games", std::nullopt}}) {
        const auto missing = service->getTranslation(lang, className, id, std::nullopt);
        EXPECT_EQ(missing->Text(), client::util::Constants::ITEM_NOT_FOUND);
        EXPECT_FALSE(missing->TextConfig());
    }
}

TEST_F(LocalizationService2Test, TranslatesTheTextFieldsThatItHasTextsFor) {
    writeFile("en", "games", text("title", "Paytable"));
    auto service = makeService();
    settle(1);
    service->loadLocalization(FOLDER, "en", "games");
    settle();

    // A minimal display that offers a list of children. The service finds the text for a child by
    // the child's name.
    struct Screen : client::interfaces::localization::ITranslatableDisplay {
        std::optional<std::vector<std::shared_ptr<platform::display::DisplayObject>>>
        getTranslatableChildren() const override {
            return children;
        }
        std::vector<std::shared_ptr<platform::display::DisplayObject>> children;
    };
    auto screen = std::make_shared<Screen>();
    auto title = std::make_shared<platform::display::TextField>();
    title->setName("title");
    auto other = std::make_shared<platform::display::TextField>();
    other->setName("other");
    other->setText("as drawn");
    screen->children = {title, other};

    service->translateGUI(screen, std::nullopt, "games");
    // With no language there is nothing to look up, and the field is left as it was and does not
    // get the not-found text.
    EXPECT_EQ(title->text(), "");
    service->translateGUI(screen, "en", "games");
    EXPECT_EQ(title->text(), "Paytable");
    // There is no text with this name in the file, so the field keeps what was drawn in it.
    EXPECT_EQ(other->text(), "as drawn");
}

TEST_F(LocalizationService2Test, LoadsTheSoundsAndPicturesOfAFileAndRefusesAddressesOutsideTheContent) {
    content.write("art/en/logo.png", platform::load::LocalFileReader::read(std::string(VELBROOK_TEST_DATA) +
                                                                           "/golden/text_fields.png")
                                         .data);
    content.write(
        "art/en/badge.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)");
    content.write("sounds/en/hello.wav", shortWave());
    // Besides the three usable files there are addresses that leave the content folder: one climbs
    // out with dots, one names another host and one starts at the root. The file as a whole must
    // still load.
    writeFile("en", "games", text("a", "A") + R"(<SoundUnit Id="hello" SoundUrl="sounds/en/hello.wav"/>
                 <SoundUnit Id="escape" SoundUrl="../secret.wav"/>
                 <GraphicsUnit Id="logo" GraphicsUrl="art/en/logo.png"/>
                 <GraphicsUnit Id="badge" GraphicsUrl="art/en/badge.svg"/>
                 <GraphicsUnit Id="remote" GraphicsUrl="http://example.com/a.png"/>
                 <GraphicsUnit Id="absolute" GraphicsUrl="/etc/a.png"/>)");
    writeFile("en", "mvcContent", text("b", "B"));
    auto service = makeService();
    settle(1);
    client::testing::LogCapture loads(LOADER_LOGGER);
    // Completed loads are logged at a fine level, which has to be switched on before the loads
    // start, or the list below would stay empty.
    logging::Logger::getLogger(LOADER_LOGGER)->setLevel(&logging::Level::ALL);
    service->loadLocalization(FOLDER, "en", "games");
    service->loadLocalization(FOLDER, "en", "mvcContent");
    // More turns than usual, since the pictures load one after another and the second file waits
    // for them.
    settle(10);
    // Null takes the logger's own level away again, so the other tests don't get its fine
    // messages.
    logging::Logger::getLogger(LOADER_LOGGER)->setLevel(nullptr);

    EXPECT_EQ(events, (std::vector<std::string>{"loaded en games", "loaded en mvcContent"}));
    std::vector<std::string> loaded;
    for (const auto& line : loads.lines()) {
        // The line holds the full address. Cutting off the content base and stopping at the
        // closing bracket leaves a relative path such as art/en/logo.png.
        const std::string completed = "FINE load completed (REQ = " + content.base();
        if (line.starts_with(completed)) {
            const auto start = completed.size();
            loaded.push_back(line.substr(start, line.find(')', start) - start));
        }
    }
    // The pictures from the last unit to the first, and the next file only after them.
    EXPECT_EQ(loaded,
              (std::vector<std::string>{FOLDER + std::string("en/games_en.xml"), "art/en/badge.svg",
                                        "art/en/logo.png", FOLDER + std::string("en/mvcContent_en.xml")}));

    // The kind of display object depends on the file: the PNG becomes a bitmap and the SVG a
    // vector picture.
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::Bitmap>(
                  service->getGraphicsTranslation("en", "games", "logo")->GetGraphics()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::Picture>(
                  service->getGraphicsTranslation("en", "games", "badge")->GetGraphics()),
              nullptr);
    for (const char* refused : {"remote", "absolute"}) {
        const auto picture = service->getGraphicsTranslation("en", "games", refused);
        // A refused picture keeps its entry and just has no graphics. An Id that is not in the
        // file gives null instead, as checked further down.
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetGraphics(), nullptr) << refused;
    }
    EXPECT_TRUE(service->getSoundTranslation("en", "games", "hello")->GetSound()->loaded());
    // The refused sound likewise has a sound object, which simply never loaded.
    EXPECT_FALSE(service->getSoundTranslation("en", "games", "escape")->GetSound()->loaded());
    EXPECT_EQ(service->getSoundTranslation("en", "games", "nowhere"), nullptr);
    EXPECT_EQ(service->getGraphicsTranslation("en", "games", "nowhere"), nullptr);
}

TEST(LocalizationService2CreationTest, EveryFactoryMakesOneThatLoadsTheSchemaAndKeepsItAcrossStopContent) {
    ContentFolder content("localization2-factory");
    client::testing::testScheduler();
    content.write(LocalizationService2::SHEMA_PATH, asset("Init/resources/localization.xsd"));
    auto& settings = client::settings::VariableHolder::getInstance();
    // Saved by hand because this test stands outside the fixture, as is the restoring at its end.
    const auto previousBase = settings.BaseContentPath();
    settings.BaseContentPath(content.base());
    // Registers the creator for factories, so it has to run before the factory below is asked for
    // the service.
    LocalizationService2::provideToServiceFactories();
    auto factory = std::make_shared<client::service::ServiceFactory>();

    const auto made = std::dynamic_pointer_cast<LocalizationService2>(factory->getLocalizationService2());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getServiceId(), "LocalizationService2");
    bool compiled = false;
    made->addLocalizationShemaLoadedListener([&](const platform::events::EventPtr&) { compiled = true; });
    // A single turn is enough, since the schema load began when the factory made the service.
    client::testing::testScheduler().advance(1);
    EXPECT_TRUE(compiled);

    // Unlike the other services it stays when the content stops, with its compiled schema.
    const auto storage = factory->getStorageServices();
    factory->stopContent();
    // The storage service serves as the contrast: it is made anew after the stop, which proves
    // that the stop really took effect.
    EXPECT_NE(factory->getStorageServices(), storage);
    EXPECT_EQ(factory->getLocalizationService2(), made);
    EXPECT_EQ(made->Factory(), factory);

    // Assigning a fresh set of creators removes the registration made above, so later tests find
    // the registry as it was by default.
    client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    settings.BaseContentPath(previousBase);
}

// The texts that ship with the app, from the content location as the app reads them.
TEST(LocalizationService2ShippedTextsTest, TheGameClassesMapOntoTheShippedSchemaInEachLanguage) {
    client::testing::testScheduler();
    const std::string shipped = std::string(VELBROOK_ASSETS) + "/";
    const std::string folder = "Init/resources/net/lumora/online/base/localization/";
    auto& settings = client::settings::VariableHolder::getInstance();
    const auto previousBase = settings.BaseContentPath();
    settings.BaseContentPath(shipped);
    auto factory = std::make_shared<client::testing::ServiceFactoryDouble>();
    // The plain double will do, since no popup is looked at here: a failed file shows in the count
    // below.
    factory->gui = std::make_shared<client::testing::GuiServicesDouble>();
    auto service = std::make_shared<LocalizationService2>(
        shipped, std::make_shared<client::serialization::xmlserialization::XMLSerializationController>(),
        factory);
    int loaded = 0;
    service->addLocalizationLoadedListener([&](const platform::events::EventPtr&) { ++loaded; });
    for (const char* lang : {"en", "de", "cz", "sk"}) {
        // All eight loads are asked for before the schema has compiled, so they queue up behind
        // it.
        service->loadLocalization(folder, lang, "mvcContent");
        service->loadLocalization(folder, lang, "games");
    }
    // Each turn is a whole retry interval, so the first ones let the schema in and the rest leave
    // ample room for the eight files.
    for (int turn = 0; turn < 30; ++turn) {
        client::testing::testScheduler().advance(client::localization::Locale::SHEMA_RETRY_MS);
    }
    settings.BaseContentPath(previousBase);

    // Four languages with two classes each. A file missing in its language would be answered in
    // the default one and still be counted, so a German and a Slovak text are checked as well.
    EXPECT_EQ(loaded, 8);
    EXPECT_EQ(service->getTranslation("de", "games", "winLabel", std::nullopt)->Text(), "GEWINN");
    // The expected text is spelled out in UTF-8 bytes, so the check does not depend on the
    // encoding of the source. A hex escape runs on while hex digits follow, so the character after
    // each one must not be such a digit.
    EXPECT_EQ(service->getTranslation("sk", "mvcContent", "checkRealPlayTitle", std::nullopt)->Text(),
              "Hra\xC5\xA5 o skuto\xC4\x8Dn\xC3\xA9 peniaze?");
    // No parameters are passed, so %0 and %1 stay in the text as they are. The line break is part
    // of the shipped text too.
    const auto body = service->getTranslation("en", "games", "takeWinForRealPlayBody", std::nullopt)->Text();
    EXPECT_EQ(body,
              "You have got a net win of %0.\nWould you like to register and take %1 of your win for real "
              "money play?");
}

} // namespace
