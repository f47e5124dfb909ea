/*
 * Checks that LocalizedNoticeTexts::lookUp sends each text class to its own localization service
 * and falls back to the item id when no text turns up. Two fake services stand behind two
 * factories held by the VariableHolder singleton, one set as the service factory and one as the
 * default. The texts are spread so that each can come from just one pairing of factory and
 * service. SetUp installs the language and factories before each test, and TearDown resets them
 * because the singleton outlives the fixture.
 */
#include "gui/services/gui/LocalizedNoticeTexts.h"

#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "gui/client/interfaces/localization/ILocalizationServices2.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

using client::settings::VariableHolder;
using services::gui::LocalizedNoticeTexts;

namespace {

using Key = std::pair<std::string, std::string>; // language and item id
using Table = std::map<Key, std::string>;

// The trans-unit service as the look-up sees it: a missing item answers its id.
class TransUnitTexts : public client::interfaces::localization::ILocalizationServices {
public:
    explicit TransUnitTexts(std::string textClass, Table table)
        : _class(std::move(textClass)), _table(std::move(table)) {}
    void loadLocalization(const std::string&, const std::string&, const std::string&) override {}
    std::optional<std::string> getTranslation(const std::optional<std::string>& lang,
                                              const std::optional<std::string>& className,
                                              const std::optional<std::string>& itemId) const override {
        // An absent language or id becomes an empty string in the key, so it ends as an ordinary
        // miss unless the table holds such a key.
        const auto found = _table.find({lang.value_or(""), itemId.value_or("")});
        // A wrong class and an unknown key give the same answer, the id itself. With only
        // "disconnected" in the table, asking for "processingRestore" returns "processingRestore",
        // so the caller needs no special handling for a miss.
        return className == _class && found != _table.end() ? found->second : itemId;
    }
    void translateGUI(const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>&,
                      const std::optional<std::string>&, const std::optional<std::string>&) override {}
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener) override {
        return 0;
    }
    void removeLocalizationLoadedListener(platform::events::ListenerId) override {}

private:
    std::string _class;
    Table _table;
};

// The schema-driven service as the look-up sees it: a missing item answers "Item not found".
class SchemaTexts : public client::interfaces::localization::ILocalizationServices2 {
public:
    explicit SchemaTexts(Table table) : _table(std::move(table)) {}
    void loadLocalizationShema(const std::string&) override {}
    void loadLocalization(const std::string&, const std::string&, const std::string&) override {}
    std::shared_ptr<localization2::interfaces::model::TranslModel>
    getTranslation(const std::optional<std::string>& lang, const std::optional<std::string>& className,
                   const std::optional<std::string>& itemId, const Parameters&) const override {
        // Each call builds a new model and never answers null; a miss shows only in the model's
        // text.
        auto answer = std::make_shared<localization2::interfaces::model::TranslModel>();
        const auto found = _table.find({lang.value_or(""), itemId.value_or("")});
        // The fixed text stands for a miss here, unlike the id of the other fake. lookUp has to
        // turn it back into the id, which the "mvcContent"/"disconnected" case below relies on.
        answer->Text(className == "mvcContent" && found != _table.end()
                         ? found->second
                         : client::util::Constants::ITEM_NOT_FOUND);
        return answer;
    }
    void translateGUI(const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>&,
                      const std::optional<std::string>&, const std::optional<std::string>&) override {}
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener) override {
        return 0;
    }
    void removeLocalizationLoadedListener(platform::events::ListenerId) override {}
    platform::events::ListenerId addLocalizationShemaLoadedListener(platform::events::Listener) override {
        return 0;
    }
    void removeLocalizationShemaLoadedListener(platform::events::ListenerId) override {}
    std::shared_ptr<localization2::interfaces::model::GraphicsTranslModel>
    getGraphicsTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                           const std::optional<std::string>&) const override {
        return nullptr;
    }
    std::shared_ptr<localization2::interfaces::model::SoundTranslModel>
    getSoundTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                        const std::optional<std::string>&) const override {
        return nullptr;
    }

private:
    Table _table;
};

// Hands out whatever the test stored in its public fields. A field left unset makes the factory
// answer null for that service.
class TextsFactory : public client::testing::ServiceFactoryDouble {
public:
    std::shared_ptr<client::interfaces::localization::ILocalizationServices>
    getLocalizationService() override {
        return transUnit;
    }
    std::shared_ptr<client::interfaces::localization::ILocalizationServices2>
    getLocalizationService2() override {
        return schema;
    }
    std::shared_ptr<client::interfaces::localization::ILocalizationServices> transUnit;
    // Stays null in the init factory, so schema texts can be answered by the game factory alone.
    std::shared_ptr<client::interfaces::localization::ILocalizationServices2> schema;
};

class LocalizedNoticeTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Present but empty on purpose: if lookUp took "baseContent" texts from this factory
        // alone, it would get the id back instead of "Verbindung getrennt".
        game->transUnit = std::make_shared<TransUnitTexts>("baseContent", Table{});
        game->schema = std::make_shared<SchemaTexts>(
            Table{{{"de", "processingRestore"}, "Das Spiel wird wiederhergestellt"}});
        init->transUnit = std::make_shared<TransUnitTexts>(
            "baseContent", Table{{{"de", "disconnected"}, "Verbindung getrennt"}});
        auto& holder = VariableHolder::getInstance();
        // Both tables are keyed by "de", so a look-up in another language would find nothing and
        // the first two cases would fail.
        holder.Language("de");
        holder.setServiceFactory(game);
        holder.DefaultServiceFactory(init);
    }
    void TearDown() override {
        auto& holder = VariableHolder::getInstance();
        // Without this reset, later tests in the same process would run in German and against this
        // fixture's fakes.
        holder.Language("en");
        holder.setServiceFactory(nullptr);
        holder.DefaultServiceFactory(nullptr);
    }

    std::shared_ptr<TextsFactory> game = std::make_shared<TextsFactory>();
    std::shared_ptr<TextsFactory> init = std::make_shared<TextsFactory>();
};

} // namespace

TEST_F(LocalizedNoticeTextsTest, EachTextClassIsAskedOfItsServiceInTheCurrentLanguage) {
    struct Case {
        const char* textClass;
        const char* id;
        const char* text;
    };
    // The first two rows are hits. The last two swap the ids between the classes, so each service
    // is asked for a text only the other one holds, and the id must come back.
    const std::vector<Case> cases{
        {"mvcContent", "processingRestore", "Das Spiel wird wiederhergestellt"},
        {"baseContent", "disconnected", "Verbindung getrennt"},
        {"baseContent", "processingRestore", "processingRestore"},
        {"mvcContent", "disconnected", "disconnected"},
    };
    for (const auto& c : cases) {
        // The class and id are streamed into the failure message because all the rows share this
        // one expectation.
        EXPECT_EQ(LocalizedNoticeTexts::lookUp(c.textClass, c.id), c.text) << c.textClass << " " << c.id;
    }
}

// Clears both factories that SetUp installed, so there is no service to ask at all; lookUp must
// cope with the null factories and still return the id.
TEST_F(LocalizedNoticeTextsTest, WithoutAnyFactoryTheIdIsShown) {
    VariableHolder::getInstance().setServiceFactory(nullptr);
    VariableHolder::getInstance().DefaultServiceFactory(nullptr);
    EXPECT_EQ(LocalizedNoticeTexts::lookUp("baseContent", "disconnected"), "disconnected");
}
