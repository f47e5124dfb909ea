/*
 * Runs a LocalizationService on small text files that the tests write into a ContentFolder, and
 * checks which files it loads, in what order, and what it answers for an id. Requests do not
 * finish inside loadLocalization(); they move on when the shared test scheduler is advanced, so a
 * test writes its files, queues requests, advances some turns and then compares the recorded
 * events. The fixture's two listeners turn loaded and failed events into short strings in one
 * list, so a single comparison covers both outcome and order. The last test uses no fixture and
 * obtains the service through a ServiceFactory.
 */
#include "gui/localization/LocalizationService.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Level.h"
#include "gui/localization/ContentFolder.h"
#include "gui/localization/TranslatableFields.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "gui/localization/interfaces/event/LocalizationFileLoadedEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using localization::LocalizationService;
using localization::interfaces::event::LocalizationFileFailedEvent;
using localization::interfaces::event::LocalizationFileLoadedEvent;
using localization::testing::ContentFolder;

namespace {

constexpr const char* FOLDER = "Init/resources/texts/";
constexpr const char* LOCALE_LOGGER = "net.Lumora.online.localization.Locale";

// The id and text go into the XML unescaped, so callers must pass strings without markup
// characters such as & or <.
std::string transUnits(const std::string& id, const std::string& text) {
    return "<xliff><trans-unit id=\"" + id + "\"><source>" + text + "</source></trans-unit></xliff>";
}

class LocalizationServiceTest : public ::testing::Test {
protected:
    LocalizationServiceTest() : service(std::make_shared<LocalizationService>(content.base())) {
        client::testing::testScheduler();
        service->addLocalizationLoadedListener([this](const platform::events::EventPtr& event) {
            auto loaded = std::dynamic_pointer_cast<LocalizationFileLoadedEvent>(event);
            events.push_back("loaded " + loaded->Language() + " " + loaded->ClassName());
        });
        service->addEventListener(
            LocalizationFileFailedEvent::LOCALIZATION_FAILED,
            [this](const platform::events::EventPtr& event) {
                auto failed = std::dynamic_pointer_cast<LocalizationFileFailedEvent>(event);
                events.push_back("failed " + failed->Language() + " " + failed->ClassName());
            });
    }

    // Builds the path by the same pattern as requestLine(): language "en" and class "chat" give
    // en/chat_en.xml below FOLDER. The two must change together.
    void write(const std::string& lang, const std::string& className, const std::string& id,
               const std::string& text) {
        content.write(std::string(FOLDER) + lang + "/" + className + "_" + lang + ".xml",
                      transUnits(id, text));
    }
    // Advances the shared scheduler by one step. Tests call it several times because one step need
    // not empty the queue.
    void settle() { client::testing::testScheduler().advance(1); }
    std::string requestLine(const std::string& lang, const std::string& className) const {
        return "FINE Requesting " + content.base() + FOLDER + lang + "/" + className + "_" + lang + ".xml";
    }

    // Must stay declared before service: members are initialised in declaration order, and the
    // constructor passes content.base() to the service.
    ContentFolder content{"localization"};
    std::shared_ptr<LocalizationService> service;
    std::vector<std::string> events;
};

TEST_F(LocalizationServiceTest, LoadsQueuedFilesInOrderAndRequestsTheNextBeforeTheListenersRun) {
    for (const char* className : {"baseContent", "currencies", "winform"}) {
        write("en", className, "id", className);
    }
    // The capture must exist before the first request, because that request is logged inside
    // loadLocalization() itself.
    client::testing::LogCapture log(LOCALE_LOGGER);
    // The expected lines have level FINE, so the logger is opened to all levels. Loggers are
    // looked up by name and outlive the test, hence the reset to nullptr after the turns.
    logging::Logger::getLogger(LOCALE_LOGGER)->setLevel(&logging::Level::ALL);
    std::vector<bool> nextRequestedAtEvent;
    // Runs while the loaded event is being dispatched and notes whether the following file has
    // already been requested. For "winform" nothing is noted, as no file follows it, so two
    // entries are expected for three files.
    service->addLocalizationLoadedListener([&](const platform::events::EventPtr& event) {
        const auto& loaded = dynamic_cast<const LocalizationFileLoadedEvent&>(*event);
        if (loaded.ClassName() == "baseContent") {
            nextRequestedAtEvent.push_back(log.contains(requestLine("en", "currencies")));
        } else if (loaded.ClassName() == "currencies") {
            nextRequestedAtEvent.push_back(log.contains(requestLine("en", "winform")));
        }
    });

    service->loadLocalization(FOLDER, "en", "baseContent");
    service->loadLocalization(FOLDER, "en", "currencies");
    service->loadLocalization(FOLDER, "en", "winform");
    // Only the head of the queue is requested at once; "currencies" waits until "baseContent" has
    // been dealt with.
    EXPECT_TRUE(log.contains(requestLine("en", "baseContent")));
    EXPECT_FALSE(log.contains(requestLine("en", "currencies")));
    for (int turn = 0; turn < 5; ++turn) {
        settle();
    }
    logging::Logger::getLogger(LOCALE_LOGGER)->setLevel(nullptr);

    EXPECT_EQ(events, (std::vector<std::string>{"loaded en baseContent", "loaded en currencies",
                                                "loaded en winform"}));
    EXPECT_EQ(nextRequestedAtEvent, (std::vector<bool>{true, true}));
    EXPECT_EQ(service->getTranslation("en", "currencies", "id"), "currencies");
}

TEST_F(LocalizationServiceTest, ARequestFromTheListenerOfTheLastFileStartsAtOnce) {
    write("en", "baseContent", "a", "A");
    write("en", "chat", "b", "B");
    // The new request is made from inside the event of the only queued file, when the queue has
    // nothing left. It must start by itself, as no later file would set the queue going again.
    service->addLocalizationLoadedListener([&](const platform::events::EventPtr& event) {
        if (dynamic_cast<const LocalizationFileLoadedEvent&>(*event).ClassName() == "baseContent") {
            service->loadLocalization(FOLDER, "en", "chat");
        }
    });
    service->loadLocalization(FOLDER, "en", "baseContent");
    settle();
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded en baseContent", "loaded en chat"}));
}

// Only the English file exists. The event therefore names "en", the language actually loaded,
// while the text is still found when asked for under "fr", the language requested.
TEST_F(LocalizationServiceTest, AFileMissingInTheLanguageIsLoadedInEnglish) {
    write("en", "baseContent", "error", "Error");
    service->loadLocalization(FOLDER, "fr", "baseContent");
    settle();
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded en baseContent"}));
    EXPECT_EQ(service->getTranslation("fr", "baseContent", "error"), "Error");
}

TEST_F(LocalizationServiceTest, AFileThatCannotBeHadIsReportedAndTheQueueGoesOn) {
    // The elements are left unclosed, so the file exists but is not well-formed XML. This gives a
    // second way to fail beside the file that is absent.
    content.write(std::string(FOLDER) + "en/broken_en.xml", "<xliff><trans-unit id=\"x\">");
    write("de", "winform", "ok", "OK");
    service->loadLocalization(FOLDER, "de", "missing");
    service->loadLocalization(FOLDER, "en", "broken");
    service->loadLocalization(FOLDER, "de", "winform");
    for (int turn = 0; turn < 6; ++turn) {
        settle();
    }
    // The first request was for "de", yet its failure names "en": the English fallback is tried
    // before the file is given up. Neither failure stops the requests queued behind it.
    EXPECT_EQ(events,
              (std::vector<std::string>{"failed en missing", "failed en broken", "loaded de winform"}));
    // An id without a text comes back unchanged. Other tests rely on this to tell a missing text
    // from a present one.
    EXPECT_EQ(service->getTranslation("en", "broken", "x"), "x");
}

TEST_F(LocalizationServiceTest, TranslatesTheTextFieldsOfADisplayByTheirNames) {
    write("en", "form", "title", "Welcome");
    service->loadLocalization(FOLDER, "en", "form");
    settle();

    struct Form : client::interfaces::localization::ITranslatableDisplay {
        std::optional<std::vector<std::shared_ptr<platform::display::DisplayObject>>>
        getTranslatableChildren() const override {
            return children;
        }
        std::vector<std::shared_ptr<platform::display::DisplayObject>> children;
    };
    auto form = std::make_shared<Form>();
    auto title = std::make_shared<platform::display::TextField>();
    title->setName("title");
    auto unknown = std::make_shared<platform::display::TextField>();
    unknown->setName("unknown");
    // A child that is not a text field but has a name with a known text. It takes part so that the
    // translation has to cope with children of another kind.
    auto picture = std::make_shared<platform::display::Sprite>();
    picture->setName("title");
    form->children = {title, unknown, picture};

    client::testing::LogCapture log("net.Lumora.online.localization.LocalizationService");
    // Without a class name no text is set and a warning is logged, although "form" is already
    // loaded.
    service->translateGUI(form, "en", std::nullopt);
    EXPECT_EQ(title->text(), "");
    EXPECT_TRUE(log.contains(std::string("WARNING ") + localization::TranslatableFields::NOT_LOADED));

    service->translateGUI(form, "en", "form");
    EXPECT_EQ(title->text(), "Welcome");
    // The field's name serves as the id, so a name without a text puts the name itself into the
    // field.
    EXPECT_EQ(unknown->text(), "unknown");
}

TEST(LocalizationServiceCreationTest, EveryFactoryMakesOneWithTheContentBasePath) {
    ContentFolder content("localization-factory");
    client::testing::testScheduler();
    content.write("en/baseContent_en.xml", transUnits("hello", "Hello"));
    auto& settings = client::settings::VariableHolder::getInstance();
    const auto previousBase = settings.BaseContentPath();
    settings.BaseContentPath(content.base());
    // Registers the creator before the factory is asked. The creators and the base path are
    // process-wide, so the end of the test puts back default creators and the previous path for
    // later tests.
    LocalizationService::provideToServiceFactories();
    auto factory = std::make_shared<client::service::ServiceFactory>();

    const auto made = factory->getLocalizationService();
    ASSERT_NE(std::dynamic_pointer_cast<LocalizationService>(made), nullptr);
    // One factory hands out the same instance on repeated calls, so texts loaded through one
    // reference are there for the next.
    EXPECT_EQ(factory->getLocalizationService(), made);
    made->loadLocalization("", "en", "baseContent");
    client::testing::testScheduler().advance(1);
    EXPECT_EQ(made->getTranslation("en", "baseContent", "hello"), "Hello");

    client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    settings.BaseContentPath(previousBase);
}

} // namespace
