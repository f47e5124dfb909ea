/*
 * Feeds game configuration answers to the conversion logic and checks the models it builds, the
 * actions it raises and whether the game reports itself configured. SlotGameStart sets up a game
 * with a listening logic, answer() hands it a configuration, and the tests then read what the
 * listener kept. That record is static and shared by all tests, so each start empties it, and two
 * starts must not be alive at once. The last part runs the local server's executable and converts
 * what it prints, so that the writer and the reader of the format are checked against each other.
 */
#include "slotcommon/games/slot/common/logic/imp/GameConfigurationLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/models/CommonProgressiveModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/betting/model/ChipModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

namespace games::slot::common::logic::imp {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::testing::ContentFixture;
using models::SlotCommonConfigModel;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using SlotActions = games::slot::common::actions::SlotCommonActionsCreator;
using ::client::interfaces::general::model::SetGameConfigurationModel;

// The captures listen by logger name, so this has to match the name the conversion logs under, or
// the expected lines will be missing from them.
constexpr const char* LOGGER = "net.Lumora.online.games.slot.common.logic.imp.GameConfigurationLogic";

// Hears the conversion's announcements, keeping every slot model it is handed.
class AnnouncementLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Each action becomes one line: its id, then what identifies the model. A number gives its
    // value, a slot model its GameId ("null" when absent), a progressive its level and amount, as
    // in "CommonMVC.ProgressiveMeterUpdateAction L1 12.5". With no model, or one of another type,
    // the line is the bare id.
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        std::string heard = actionId;
        if (auto number = std::dynamic_pointer_cast<platform::Number>(model)) {
            heard += " " + platform::number::toString(number->value());
        } else if (auto config = std::dynamic_pointer_cast<SlotCommonConfigModel>(model)) {
            heard += " " + config->GameId.value_or("null");
            models.push_back(config);
        } else if (auto progressive =
                       std::dynamic_pointer_cast<games::common::mvc::models::CommonProgressiveModel>(model)) {
            heard += " " + progressive->LevelID + " " + platform::number::toString(progressive->Amount);
        }
        log.push_back(heard);
    }
    // The logic is registered by class and the tests hold no instance of it, so what it hears is
    // kept in static members they can reach.
    static std::vector<std::string> log;
    static std::vector<std::shared_ptr<SlotCommonConfigModel>> models;
};
std::vector<std::string> AnnouncementLogic::log;
std::vector<std::shared_ptr<SlotCommonConfigModel>> AnnouncementLogic::models;

// A slot game start on the common layer's doubles: the slot catalogue and this logic.
class SlotGameStart {
public:
    SlotGameStart()
        : game({.actionsCreator = [](const auto& factory) { return std::make_unique<SlotActions>(factory); },
                .configurationLogic = LogicClass::of<GameConfigurationLogic>("GameConfigurationLogic")}) {
        // Emptied before start-up, so that nothing an earlier test left behind is compared with
        // this start's announcements.
        AnnouncementLogic::log.clear();
        AnnouncementLogic::models.clear();
        game.startUp();
        // The listener is defined under its name first, since the action registrations below refer
        // to it by that name.
        game.factories.logicFactory->defineLogic(
            "Announcements", LogicClass::of<AnnouncementLogic>("Announcements"), LogicStates::STATELESS);
        // Just these six actions reach the listener, so the expected logs in the tests are
        // complete for them and say nothing about other actions. A test that needs another action
        // has to add it here, which then lengthens the expected logs of the others.
        for (const auto* id :
             {&CommonActionsCreator::SET_DENOMINATION_ACTION, &CommonActionsCreator::USE_CREDITS_ACTION,
              &SlotActions::SET_SLOT_CONFIGURATION, &CommonActionsCreator::SET_GAME_CONFIGURATION,
              &CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION,
              &CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED}) {
            game.factories.logicFactory->defineLogicAction(*id, "Announcements");
        }
    }
    ~SlotGameStart() {
        // These two are static and outlive the game, so they are released here to keep this
        // start's objects out of the next one. The destructor body runs before the game member is
        // destroyed.
        CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE.reset();
        CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY.reset();
    }

    // Plays the server's part: the conversion and its announcements have run by the time this
    // returns, and the tests read the results straight after it.
    void answer(const std::shared_ptr<SetGameConfigurationModel>& config) {
        game.services->generalDouble->answerConfiguration(config);
    }

    ContentFixture game;
};

// Builds an answer with bet limits 0.5 to 20 and three chips. Without a slot text the parameter is
// not added at all, which is a different case from a text that cannot be read. The denomination is
// in hundred-thousandths: 500 is announced as 0.005.
std::shared_ptr<SetGameConfigurationModel> configuration(const std::optional<std::string>& slot,
                                                         double denomination = 100000) {
    auto config = std::make_shared<SetGameConfigurationModel>();
    config->Denomination = denomination;
    auto limits = std::make_shared<::client::interfaces::betting::model::BetLimitModel>();
    limits->MinBet(0.5);
    limits->MaxBet(20);
    ::client::interfaces::betting::model::BetLimitModel::ChipList chips;
    for (double value : {0.5, 1.0, 2.0}) {
        auto chip = std::make_shared<::client::interfaces::betting::model::ChipModel>();
        chip->value(value);
        chips.push_back(chip);
    }
    limits->ChipValues(chips);
    config->betLimits = limits;
    if (slot) {
        config->AddNamedParameter(GameConfigurationLogic::SLOT_PARAMETER_NAME,
                                  std::make_shared<platform::Text>(*slot));
    }
    return config;
}

// The stated counts differ from the rows listed, so a test can tell which of the two a model field
// comes from: 5 symbols stated and 3 listed, 10 paylines and 1, 5 reels in the set and 2. Symbol
// id 9 in combination b is not in the symbol list. Changing a number here changes the expectations
// of several tests.
const char* BASE_GAME = R"(<SlotGameConfiguration SlotGameId="base" SlotGameVariation="Base" NumberOfReels="3"
        ReelWindowsHeight="3" SameAsBaseGame="false">
      <SymbolList NumOfSymbols="5">
        <Symbol SymbolId="0" SymbolName="Cherry" IsWild="false" IsScatter="false"/>
        <Symbol SymbolId="3" SymbolName="Bell" IsWild="true" IsScatter="false" Multiplier="2"/>
        <Symbol SymbolId="4" SymbolName="Star" IsWild="false" IsScatter="true"/>
      </SymbolList>
      <PaylineList NumberOfPaylines="10" MinNumberOfPaylines="1" MaxNumberOfPaylines="10">
        <Payline PaylineId="0" ReelFloorList="1|1|1"/>
      </PaylineList>
      <ReelSetList NumberOfReels="5">
        <ReelSetConfiguration ReelId="0" ReelSize="3" ReelConfiguration="1|65535|2"/>
        <ReelSetConfiguration ReelId="1" ReelSize="2" ReelConfiguration="0|3"/>
      </ReelSetList>
      <WinComboList NumOfWinCombos="3">
        <WinCombo WinComboId="a" WinComboType="Payline" WinComboTrigger="3|3|3|65535|65535" Multiplier="5"/>
        <WinCombo WinComboId="b" WinComboType="Payline" WinComboTrigger="3|9|4|65535" Multiplier="2"/>
        <WinCombo WinComboId="c" WinComboType="Scatter" WinComboTrigger="65535|3" Multiplier="1"/>
      </WinComboList>
      <CustomParameterList NumOfParameters="1"><CustomParameters Name="freeSpins_0" Value="0|0"/></CustomParameterList>
    </SlotGameConfiguration>)";

// An empty argument still gives well-formed XML, with a paytable that holds no variation.
std::string slotDocument(const std::string& variations) {
    return R"(<Slot><PaytableConfiguration BaseGameId="base">)" + variations +
           "</PaytableConfiguration></Slot>";
}

// The smallest variation: it refers to the base game for everything and states no reels, symbols
// or paylines. Tests that care only about the variation's name or the progressives use it too,
// even under the name "Base".
std::string freeSpins(const std::string& variation) {
    return R"(<SlotGameConfiguration SlotGameId="free" SlotGameVariation=")" + variation +
           R"(" SameAsBaseGame="true" PaylinesSameAsBase="true"/>)";
}

TEST(GameConfigurationLogicTest, EachVariationIsAnnouncedInDocumentOrder) {
    SlotGameStart start;
    auto config = configuration(slotDocument(BASE_GAME + freeSpins("Free_Spin")), 500);
    // Records are parted by "|" and their fields by ";". The second field is the level and the
    // third the amount.
    config->AddNamedParameter(GameConfigurationLogic::PROGRESSIVE_PARAMETER_NAME,
                              std::make_shared<platform::Text>("a;L1;12.5|b;L2;7"));
    start.answer(config);
    // Denomination and credits go out once for the whole answer. Then each variation runs through
    // its own full sequence: slot model, game configuration, one update per progressive record,
    // completion. Both progressive records are therefore sent twice here, and the game is reported
    // configured twice.
    EXPECT_EQ(
        AnnouncementLogic::log,
        (std::vector<std::string>{
            "CommonMVCActions.SetDenominationAction 0.005", "CommonMVCActions.UseCreditsAction",
            "SlotCommon.SetSlotConfiguration base", "CommonMVCActions.SetGameConfiguration",
            "CommonMVC.ProgressiveMeterUpdateAction L1 12.5", "CommonMVC.ProgressiveMeterUpdateAction L2 7",
            "CommonMVCActions.SetGameConfiguration_Completed", "SlotCommon.SetSlotConfiguration free",
            "CommonMVCActions.SetGameConfiguration", "CommonMVC.ProgressiveMeterUpdateAction L1 12.5",
            "CommonMVC.ProgressiveMeterUpdateAction L2 7",
            "CommonMVCActions.SetGameConfiguration_Completed"}));
    EXPECT_EQ(start.game.configured, (std::vector<std::string>{"configurationOK", "configurationOK"}));
    ASSERT_EQ(AnnouncementLogic::models.size(), 2u);
    const auto& base = *AnnouncementLogic::models[0];
    const auto& free = *AnnouncementLogic::models[1];
    EXPECT_TRUE(base.ConfigureSpinningAction);
    EXPECT_FALSE(free.ConfigureSpinningAction);
    EXPECT_EQ(base.GameType, "Base");
    EXPECT_EQ(base.NumberOfReels, 3);
    EXPECT_EQ(base.VisibleSymbols, 3);
    EXPECT_EQ(base.NumberOfSymbols, 5);
    EXPECT_EQ(base.NumberOfPaylines, 10);
    EXPECT_EQ(base.MaxNumberOfPaylines, 10);
    ASSERT_TRUE(base.CustomParametersList);
    // A variation that is the base game unchanged keeps only what it states.
    EXPECT_EQ(free.GameId, "free");
    EXPECT_TRUE(free.SameAsBaseGame && free.PaylinesSameAsBase);
    EXPECT_EQ(free.NumberOfReels, 0);
    EXPECT_FALSE(free.ReelSet || free.ListOfPaylines || free.ListOfSymbols || free.ListOfWinCombos);
    // The answer does carry bet limits, yet a variation that states no paylines has no per-line
    // limit. NaN marks that, and it needs isnan, as it compares unequal even to itself.
    EXPECT_TRUE(std::isnan(free.MinBetPerLine) && std::isnan(free.MaxBetPerLine));
}

TEST(GameConfigurationLogicTest, OnlyTheVariationNamedBaseFillsItsReels) {
    // The name is matched exactly, case included: "base" and "BASE" do not count as the base game.
    for (const auto& [name, base] : std::vector<std::pair<std::string, bool>>{
             {"Base", true}, {"base", false}, {"Free_Spin", false}, {"BASE", false}}) {
        // A new start on each pass empties the static record, so the single model found belongs to
        // this name.
        SlotGameStart start;
        start.answer(configuration(slotDocument(freeSpins(name))));
        ASSERT_EQ(AnnouncementLogic::models.size(), 1u) << name;
        EXPECT_EQ(AnnouncementLogic::models[0]->ConfigureSpinningAction, base) << name;
    }
}

TEST(GameConfigurationLogicTest, TheVariationIsConvertedIntoItsModel) {
    SlotGameStart start;
    // The capture has to exist before the answer is given, because the warning is logged during
    // the conversion.
    const ::client::testing::LogCapture log(LOGGER);
    start.answer(configuration(slotDocument(BASE_GAME)));
    EXPECT_EQ(log.atLevel("WARNING"),
              std::vector<std::string>{"WARNING Win combination b (3|9|4|65535) names symbol id 9, which the "
                                       "symbol list lacks; skipped"});
    ASSERT_EQ(AnnouncementLogic::models.size(), 1u);
    const auto& model = *AnnouncementLogic::models[0];

    // Triggers resolve up to the first empty place; unknown ids are skipped, with the warning.
    auto trigger = [&](std::size_t row) {
        std::string ids;
        for (const auto& symbol : model.ListOfWinCombos->at(row)->winComboTrigger) {
            ids += *symbol->Id;
        }
        return ids;
    };
    ASSERT_EQ(model.ListOfWinCombos->size(), 3u);
    // Row 0, "3|3|3|65535|65535", stops at the first 65535 and gives three symbols. Row 1,
    // "3|9|4|65535", drops the unknown 9 and carries on to 4. Row 2, "65535|3", stops at once, so
    // the 3 behind it is not reached and the combination stays in the list with an empty trigger.
    EXPECT_EQ(trigger(0), "333");
    EXPECT_EQ(trigger(1), "34");
    EXPECT_EQ(trigger(2), "");
    // The text form keeps the trigger as the document wrote it, empty places included.
    EXPECT_EQ(model.ListOfWinCombos->at(0)->winComboTriggerString, "3|3|3|65535|65535");
    EXPECT_EQ(model.ListOfWinCombos->at(0)->multiplier, 5);

    // The strip keeps every entry, and the reel set counts the reels it holds.
    ASSERT_TRUE(model.ReelSet);
    // The document states 5 reels for the set but lists 2, and the model takes the number listed.
    EXPECT_EQ(model.ReelSet->NumberOfReelsInReelSet, 2);
    const auto& reel = *model.ReelSet->Reels->at(0);
    // The document's id "0" becomes "Reel0" in the model.
    EXPECT_EQ(reel.ReelId, "Reel0");
    EXPECT_EQ(*reel.ReelConfiguration, (std::vector<std::string>{"1", "65535", "2"}));

    ASSERT_TRUE(model.ListOfSymbols && model.ListOfSymbols->size() == 3);
    EXPECT_EQ(model.ListOfSymbols->at(1)->Name, "Bell");
    EXPECT_TRUE(model.ListOfSymbols->at(1)->IsWild);
    EXPECT_EQ(model.ListOfSymbols->at(1)->Multiplier, 2);
    ASSERT_TRUE(model.ListOfPaylines && model.ListOfPaylines->size() == 1);
    EXPECT_EQ(model.ListOfPaylines->at(0)->ReelFloorList, "1|1|1");

    // The bet limits: every chip value, and the per-line limits over the stated paylines.
    ASSERT_TRUE(model.PossibleBets);
    EXPECT_EQ(*model.PossibleBets, (std::vector<double>{0.5, 1, 2}));
    EXPECT_EQ(model.MinBet, 0.5);
    // The limits are divided by the stated 10 paylines, not by the one listed: 0.5 / 10 = 0.05 and
    // 20 / 10 = 2.
    EXPECT_EQ(model.MinBetPerLine, 0.05);
    EXPECT_EQ(model.MaxBetPerLine, 2);
}

TEST(GameConfigurationLogicTest, WithoutBetLimitsTheBetFieldsKeepTheirDefaults) {
    SlotGameStart start;
    auto config = configuration(slotDocument(BASE_GAME));
    config->betLimits = nullptr;
    start.answer(config);
    ASSERT_EQ(AnnouncementLogic::models.size(), 1u);
    const auto& model = *AnnouncementLogic::models[0];
    EXPECT_TRUE(std::isnan(model.MinBet) && std::isnan(model.MinBetPerLine));
    EXPECT_FALSE(model.PossibleBets);
    // Missing bet limits are no failure: the variation is still announced and the game still
    // reports itself configured.
    EXPECT_EQ(start.game.configured, std::vector<std::string>{"configurationOK"});
}

TEST(GameConfigurationLogicTest, ProgressiveStatusesAreSentRecordByRecord) {
    // A record without an amount is still sent, with NaN in its place, and an amount followed by
    // letters is read up to them, so "4.5EUR" gives 4.5.
    for (const auto& [status, updates] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"a;L1;12.5|b;L2;7", {" L1 12.5", " L2 7"}},
             {"a;L1", {" L1 NaN"}},
             {"a;L3;4.5EUR", {" L3 4.5"}}}) {
        SlotGameStart start;
        auto config = configuration(slotDocument(freeSpins("Base")));
        config->AddNamedParameter(GameConfigurationLogic::PROGRESSIVE_PARAMETER_NAME,
                                  std::make_shared<platform::Text>(status));
        start.answer(config);
        std::vector<std::string> sent;
        for (const auto& line : AnnouncementLogic::log) {
            // rfind with position 0 tests for a prefix. Cutting off the action id leaves the blank
            // in front of the level, which is why the expected texts start with one.
            if (line.rfind(CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION, 0) == 0) {
                sent.push_back(line.substr(CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION.size()));
            }
        }
        EXPECT_EQ(sent, updates) << status;
    }
}

TEST(GameConfigurationLogicTest, AnAnswerThatGivesNoVariationReportsTheGameUnconfigured) {
    struct Case {
        const char* what;
        std::optional<std::string> slot;
        std::vector<std::string> announced;
        const char* severe;
    };
    // The denomination goes out before the document is looked at.
    const std::vector<std::string> denomination = {"CommonMVCActions.SetDenominationAction 0.005",
                                                   "CommonMVCActions.UseCreditsAction"};
    const char* unreadable = "SEVERE Slot model and its paytable configuration could not be deserialized.";
    // The first three answers carry a text, so the denomination has gone out before the text turns
    // out to be unusable. Broken XML, a paytable without variations and a document with no
    // paytable all end in the same message. The last answer has no slot parameter and is turned
    // down before anything is announced.
    for (const Case& c : {
             Case{"not XML", "<Slot><PaytableConfiguration>", denomination, unreadable},
             Case{"no variation", slotDocument(""), denomination, unreadable},
             Case{"an outcome", "<Slot><SlotGameOutcome/></Slot>", denomination, unreadable},
             Case{"no slot document",
                  std::nullopt,
                  {},
                  "SEVERE The game configuration carries no slot document."},
         }) {
        SlotGameStart start;
        ::client::testing::LogCapture capture(LOGGER);
        start.answer(configuration(c.slot, 500));
        EXPECT_EQ(AnnouncementLogic::log, c.announced) << c.what;
        // The whole list is compared, so a second SEVERE line for the same failure would also fail
        // the case.
        EXPECT_EQ(capture.atLevel("SEVERE"), std::vector<std::string>{c.severe}) << c.what;
        EXPECT_EQ(start.game.configured, std::vector<std::string>{"configurationERROR"}) << c.what;
    }
}

TEST(GameConfigurationLogicTest, TheRequestCarriesTheConfigurationIdAsABareParameter) {
    SlotGameStart start;
    // Requests recorded during start-up are dropped, so the comparison sees just the one raised
    // below.
    start.game.services->generalDouble->configurationRequests.clear();
    start.game.factories.logicFactory->invokeAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION,
                                                    std::make_shared<platform::Text>("base"));
    EXPECT_EQ(start.game.services->generalDouble->configurationRequests, std::vector<std::string>{"base"});
}

// The configuration of each slot game of the local server, as it writes it, converted as the
// game converts it: a reader or a conversion that disagrees with the server's writer shows here.
struct ServerGame {
    // Also the base name of the game's JSON file and the suffix of its test name.
    const char* name;
    // The id the server's command line knows the game by.
    const char* contentId;
    // The expected GameType of each model, in the order announced.
    std::vector<std::string> variations;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ServerGame. Without it a failing case would print the struct's raw bytes.
void PrintTo(const ServerGame& game, std::ostream* out) {
    *out << game.name;
}

// Runs the server once for its printed configuration and returns all it writes to standard output.
// If the pipe cannot be opened the result is an empty text, which the caller's search for "<Slot"
// turns into a failure.
std::string serverConfiguration(const std::string& contentId) {
    const std::string command = std::string(DEVSERVER_EXECUTABLE) + " --games " + DEVSERVER_GAMES +
                                " --print-configuration " + contentId;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (pipe) {
        std::array<char, 4096> buffer{};
        // fread does not end the buffer with a zero, so exactly the number of bytes read is
        // appended. A count of 0 means the end of the output or a read error.
        for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
            text.append(buffer.data(), read);
        }
    }
    return text;
}

// The chips the server offers with the game, in currency units.
std::vector<double> serverChips(const std::string& name) {
    // A missing or malformed file makes the parser throw, and so does a file without "chips",
    // which fails the test.
    std::ifstream file(std::string(DEVSERVER_GAMES) + "/" + name + ".json");
    const auto data = nlohmann::json::parse(file);
    std::vector<double> chips;
    for (const auto& cents : data.at("chips")) {
        // The file counts in cents: 50 becomes 0.5.
        chips.push_back(cents.get<double>() / 100);
    }
    return chips;
}

class ServerGameConfigurationTest : public ::testing::TestWithParam<ServerGame> {};

TEST_P(ServerGameConfigurationTest, EveryVariationBecomesAModelBaseFirst) {
    const ServerGame& game = GetParam();
    const std::string slot = serverConfiguration(game.contentId);
    // Stops here when the server printed no document and shows what it did print, since the later
    // checks would only fail less clearly.
    ASSERT_NE(slot.find("<Slot"), std::string::npos) << slot;
    std::vector<std::unique_ptr<::client::testing::LogCapture>> captures;
    for (const char* logger : {LOGGER, "net.lumora.online.games.common.mvc.logic.ComonConfigurationLogic",
                               "net.Lumora.online.games.slot.common.protocol.SlotSerializationUtil",
                               "client.serialization.XMLSerialization.XMLDeserializer",
                               "client.serialization.XMLSerialization.XMLSerializationController",
                               "client.serialization.XMLSerialization.XMLSerializationUtil",
                               "client.serialization.XMLSerialization.XSDElement",
                               "client.serialization.XMLSerialization.ShemeParser"}) {
        // All captures are in place before the game starts, so start-up is covered as well as the
        // conversion, and the vector keeps them listening until the test ends.
        captures.push_back(std::make_unique<::client::testing::LogCapture>(logger));
    }

    SlotGameStart start;
    auto config = configuration(slot);
    const std::vector<double> chips = serverChips(game.name);
    ::client::interfaces::betting::model::BetLimitModel::ChipList chipList;
    for (double value : chips) {
        auto chip = std::make_shared<::client::interfaces::betting::model::ChipModel>();
        chip->value(value);
        chipList.push_back(chip);
    }
    // Replaces the three default chips with the server's. The other limits of configuration()
    // stay, and the pointer is set because that function always fills betLimits.
    config->betLimits->ChipValues(chipList);
    start.answer(config);

    for (const auto& capture : captures) {
        // A single warning or error from the reader or the conversion fails the game, and all
        // lines captured from that logger are printed with it.
        EXPECT_TRUE(capture->atLevel("WARNING").empty() && capture->atLevel("SEVERE").empty())
            << ::testing::PrintToString(capture->lines());
    }
    std::vector<std::string> variations;
    for (const auto& model : AnnouncementLogic::models) {
        variations.push_back(model->GameType.value_or("null"));
    }
    EXPECT_EQ(variations, game.variations);
    // front() on an empty vector is undefined, so the test has to stop here if no model was
    // announced.
    ASSERT_FALSE(AnnouncementLogic::models.empty());
    EXPECT_EQ(start.game.configured, std::vector<std::string>(game.variations.size(), "configurationOK"));

    const auto& base = *AnnouncementLogic::models.front();
    EXPECT_TRUE(base.ConfigureSpinningAction);
    EXPECT_TRUE(base.ReelSet && base.ListOfPaylines && base.ListOfSymbols && base.ListOfWinCombos);
    EXPECT_GT(base.NumberOfPaylines, 0);
    // Every chip the server offers is a bet the game can play, as many as the default filter names.
    ASSERT_TRUE(base.PossibleBets);
    // Exact comparison of doubles holds here because the same values are passed through without
    // arithmetic.
    EXPECT_EQ(*base.PossibleBets, chips);
    EXPECT_GE(chips.size(), 11u);
}

// Each entry needs a server game with that content id and a JSON file of that name. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(LocalServer, ServerGameConfigurationTest,
                         ::testing::Values(ServerGame{"quintel", "9", {"Base", "Free_Spin"}},
                                           ServerGame{"astrevo", "17", {"Base", "Free_Spin"}},
                                           ServerGame{"velkara", "29", {"Base", "Free_Spin"}},
                                           ServerGame{"lorimont", "30", {"Base", "Free_Spin"}},
                                           ServerGame{"pyrelle", "16", {"Base"}},
                                           ServerGame{"cindral", "10", {"Base", "Free_Spin"}},
                                           ServerGame{"vorrick", "12", {"Base"}},
                                           ServerGame{"halvane", "6", {"Base"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace games::slot::common::logic::imp
