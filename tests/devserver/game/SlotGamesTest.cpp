// The slot games of the local server, read back with the client's own slot reader, so that the
// server's writer and the client's records are checked against each other.
#include "devserver/ClientSideSupport.h"
#include "devserver/SlotReaderSupport.h"
#include "devserver/game/GameSession.h"
#include "devserver/game/PasswordHash.h"
#include "devserver/game/SlotReturn.h"
#include "devserver/game/SlotSimulator.h"
#include "foundation/client/LogCapture.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaytableConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ReelSetList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

using namespace devserver;
using namespace devserver::game;
using namespace games::slot::common::logic::imp::xmlmodels;
using devserver::test::ClientMessages;
using devserver::test::ClientSlotReader;
using devserver::test::customParameter;
using devserver::test::ReceivedMessage;
using devserver::test::sumOfWins;

namespace {

struct GameCase {
    const char* name;
    const char* contentId;
    // Whether the configuration has to list a second variation for free games.
    bool freeGames;
};

// Shows the game's name in failure messages; GoogleTest finds the function by its name and
// signature.
void PrintTo(const GameCase& game, std::ostream* out) {
    *out << game.name;
}

// The content id picks the game on the server, and the name labels the test.
const GameCase GAMES[] = {{"Quintel", "9", true},   {"Astrevo", "17", true},  {"Velkara", "29", true},
                          {"Lorimont", "30", true}, {"Pyrelle", "16", false}, {"Cindral", "10", true},
                          {"Vorrick", "12", false}, {"Halvane", "6", false}};

// Rounds instead of cutting off: 0.29 * 100 is slightly below 29 in binary floating point and
// would become 28.
Money::Cents cents(double amount) {
    return std::llround(amount * 100);
}

// Looks only at direct children of the command. An absent parameter and an empty one both give "",
// which the tests read as not sent.
std::string parameter(const ReceivedMessage& message, const std::string& name) {
    for (auto entry : message.command().children("Parameter")) {
        if (name == entry.attribute("Name").value()) {
            return entry.attribute("Value").value();
        }
    }
    return {};
}

// A round as the client's answers told it: every outcome document and what was paid.
struct PlayedRound {
    std::string gameId;
    std::shared_ptr<Slot> wager;
    // Entry i was read from documents[i + 1], as the wager's own document comes first. A round
    // continued by calling finish alone has no wager document, and there the indices are equal.
    std::vector<std::shared_ptr<Slot>> freeGames;
    std::vector<std::string> documents;
    Money::Cents win = 0;
    // As told by the last game end; play replaces it with the value after the collect when a win
    // was on offer.
    Money::Cents finalCredits = 0;
    // True when the last game end offers a gamble, which means that the win has not been paid yet.
    bool offered = false;
    ReceivedMessage lastEnd{"<Message/>"};
};

// Sessions of one server state with one real account, playing the slot game of a content id.
class SlotServer {
public:
    // In cents. 200 wagers of 100 cents cost 20000, so no test runs out of money even if it never
    // wins.
    static constexpr Money::Cents START_BALANCE = 10000000;

    explicit SlotServer(const std::string& contentId, const std::string& force = "", std::uint64_t seed = 11,
                        const std::filesystem::path& script = {})
        : SlotServer(contentId, settings(force, script), seed) {}
    SlotServer(const std::string& contentId, GameSettings settings, std::uint64_t seed = 11)
        : _contentId(contentId), _state(accounts(), seed, std::move(settings)) {}

    // Static, because the delegating constructor calls it before any member exists. An empty force
    // lets the rounds fall as drawn, and an empty path means no script.
    static GameSettings settings(const std::string& force, const std::filesystem::path& script) {
        GameSettings settings;
        settings.slots = SlotSettings{DEVSERVER_GAMES, script, force, ""};
        return settings;
    }
    // Static for the same reason: the result goes into the constructor of _state.
    static AccountStore accounts() {
        AccountStore store;
        Account demo;
        demo.userName = "demo";
        demo.salt = "00";
        // One iteration keeps the hashing quick; the tests of this class log in through the store
        // and do not use the password.
        demo.iterations = 1;
        demo.passwordHash = PasswordHash::hash("x", "00", 1);
        demo.wallet.balance = START_BALANCE;
        store.add(demo);
        return store;
    }

    // Init as the host sends it for this game, optionally for a content session to restore.
    std::string init(const std::string& login, const std::string& contentSession = "null",
                     bool restore = false) {
        // The message builder writes fixed content ids, which are exchanged here for the game
        // under test. Should its wording change, find returns npos and replace throws, so a test
        // cannot go on with the wrong game.
        std::string text = _messages.init(login, false, contentSession, restore);
        const std::string ids = "ContentId=\"7\" ConfiguredContentId=\"70\"";
        text.replace(text.find(ids), ids.size(),
                     "ContentId=\"" + _contentId + "\" ConfiguredContentId=\"" + _contentId + "\"");
        return text;
    }
    // Opens a session with a fresh login and already initialised, ready for a configuration
    // request or a wager. It works on this server's state and log, so the server has to be
    // declared before the session and outlive it. As a unique_ptr the session can also be dropped
    // in mid-round.
    std::unique_ptr<GameSession> session() {
        auto session = std::make_unique<GameSession>(_state, _log, "test");
        answer(*session, init(login()));
        return session;
    }
    std::string login() { return _state.accounts().openLoginSession(*_state.accounts().find("demo")); }
    ReceivedMessage answer(GameSession& session, const std::string& text) {
        // at(0) throws when the session sends no reply, which fails the test at that message.
        return ReceivedMessage(session.handleMessage(text).at(0).text);
    }
    // Reads the account itself, so that amounts claimed in answers can be held against what the
    // server really keeps.
    Money::Cents balance() { return _state.accounts().find("demo")->wallet.balance; }

    // A wager of 1 EUR, then every game end the round asks for; a win is left on offer.
    PlayedRound playUntilOffer(GameSession& session, ClientSlotReader& reader) {
        PlayedRound round;
        auto wager = answer(session, _messages.primaryWager("1"));
        // The server names the round here; every later message about it has to repeat this id.
        round.gameId = wager.attribute("GameId");
        round.documents.push_back(parameter(wager, "SlotGameOutcome"));
        round.wager = reader.read(round.documents.back());
        finish(session, reader, round);
        return round;
    }
    // Reports game ends until the server calls the round finished. Each unfinished answer carries
    // the next free game, which is read and stored. It needs nothing but the game id in the round,
    // so a test can also use it to continue a round that another session began.
    void finish(GameSession& session, ClientSlotReader& reader, PlayedRound& round) {
        // A full series needs one end for each free game and a closing one. The limit is slightly
        // above that, so a server that never finishes cannot hang the test.
        for (int end = 0; end <= SlotEngine::MAX_FREE_GAMES + 1; ++end) {
            round.lastEnd = answer(session, _messages.primaryGameEnded(round.gameId));
            // Leaves before looking for an outcome, since the closing answer brings no further
            // game.
            if (round.lastEnd.attribute("Finished") == "true") {
                break;
            }
            round.documents.push_back(parameter(round.lastEnd, "SlotGameOutcome"));
            round.freeGames.push_back(reader.read(round.documents.back()));
        }
        // The total of the whole round, base game and free games together, as the server states
        // it.
        round.win = *Money::parse(round.lastEnd.attribute("TotalWin"));
        round.offered = round.lastEnd.attribute("SecondaryGame") == "true";
        round.finalCredits = *Money::parse(round.lastEnd.attribute("FinalCredits"));
    }
    // Plays the round to its end and declines a gamble on offer, which is what pays the win. A
    // round without an offer is over with its last game end, and its credits are already final.
    PlayedRound play(GameSession& session, ClientSlotReader& reader) {
        PlayedRound round = playUntilOffer(session, reader);
        if (round.offered) {
            round.finalCredits = *Money::parse(
                answer(session, _messages.secondaryGameRejected(round.gameId)).attribute("FinalCredits"));
        }
        return round;
    }

    ClientMessages& messages() { return _messages; }
    ServerState& state() { return _state; }

private:
    std::string _contentId;
    std::ostringstream _logText;
    // Writes into _logText and so has to follow it in the declarations.
    CommandLog _log{_logText, false};
    ServerState _state;
    ClientMessages _messages;
};

class SlotGamesTest : public testing::TestWithParam<GameCase> {};

TEST_P(SlotGamesTest, ConfigurationAndTwoHundredRoundsReadWithoutAWarningAndPayWhatTheyShow) {
    SlotServer server(GetParam().contentId);
    ClientSlotReader reader;
    auto session = server.session();
    auto configuration = server.answer(*session, server.messages().getGameConfiguration());
    auto slot = reader.read(parameter(configuration, "Slot"));
    ASSERT_TRUE(slot && slot->PaytableConfiguration && slot->PaytableConfiguration->SlotGameConfiguration);
    const auto& variations = *slot->PaytableConfiguration->SlotGameConfiguration;
    // The free games are a variation of their own beside the base game.
    ASSERT_EQ(variations.size(), GetParam().freeGames ? 2u : 1u);
    EXPECT_EQ(variations[0]->SlotGameVariation, "Base");
    // Kept for the outcomes further down: each free game has to name the variation that the
    // configuration announced for it.
    std::string freeGameId;
    if (GetParam().freeGames) {
        EXPECT_EQ(variations[1]->SlotGameVariation, "Free_Spin");
        freeGameId = variations[1]->SlotGameId;
    }
    for (const auto& variation : variations) {
        ASSERT_TRUE(variation->ReelSetList && variation->PaylineList && variation->SymbolList &&
                    variation->WinComboList);
        EXPECT_EQ(variation->ReelSetList->NumberOfReels, variation->NumberOfReels);
        EXPECT_EQ(variation->ReelWindowsHeight, 3);
    }
    EXPECT_GE(configuration.command().child("BetLimit").child("ChipValues").select_nodes("ChipValue").size(),
              11u);

    for (int i = 0; i < 200; ++i) {
        // Taken before the wager, so that the stake shows in the sum below.
        const Money::Cents before = server.balance();
        const PlayedRound round = server.play(*session, reader);
        ASSERT_TRUE(round.wager && round.wager->SlotGameOutcome) << round.documents.front();
        // Starts with the base game's win; the loop adds each free game, and the result must equal
        // the total the server states for the round.
        Money::Cents paid = cents(round.wager->SlotGameOutcome->TotalWin);
        // Adds up the wins listed in the document, so a win that is paid but not shown, or shown
        // but not paid, is caught.
        EXPECT_EQ(sumOfWins(*round.wager->SlotGameOutcome), cents(round.wager->SlotGameOutcome->TotalWin))
            << round.documents.front();
        for (std::size_t game = 0; game < round.freeGames.size(); ++game) {
            ASSERT_TRUE(round.freeGames[game] && round.freeGames[game]->SlotGameOutcome);
            const auto& outcome = *round.freeGames[game]->SlotGameOutcome;
            EXPECT_EQ(outcome.SlotGameId, freeGameId);
            EXPECT_EQ(sumOfWins(outcome), cents(outcome.TotalWin)) << round.documents[game + 1];
            paid += cents(outcome.TotalWin);
        }
        EXPECT_EQ(round.win, paid) << "round " << i;
        // One stake of 100 cents covers the round with its free games: 10000000 before and a win
        // of 250 make 10000150.
        EXPECT_EQ(round.finalCredits, before - 100 + round.win) << "round " << i;
        EXPECT_EQ(server.balance(), round.finalCredits);
    }
    // Gathered over the configuration and all 200 rounds, so a single unreadable entry anywhere
    // fails here.
    EXPECT_EQ(reader.complaints(), std::vector<std::string>{});
}

TEST_P(SlotGamesTest, ReturnsBetweenNinetyTwoAndNinetySevenPercentExactlyAndALongRunAgrees) {
    const SlotGameTable games(DEVSERVER_GAMES);
    const SlotGameData* game = games.byContentId(GetParam().contentId);
    ASSERT_NE(game, nullptr);
    const SlotReturn exact(*game);
    // Each chip is checked by itself because prizes are rounded to the cent, which shifts the
    // return at small stakes: half of 15 cents pays 8 and not 7.5.
    for (const Money::Cents chip : game->chips) {
        EXPECT_GE(exact.returnToPlayer(chip), 0.92) << chip;
        EXPECT_LE(exact.returnToPlayer(chip), 0.97) << chip;
    }
    // The fixed seed makes the run repeatable. With changing seeds a 99 percent interval would
    // miss the true value about once in a hundred runs, and the test would fail without cause.
    const SlotSimulation longRun = SlotSimulator::run(*game, 150000, 1);
    const auto [low, high] = longRun.interval99();
    // Compared at the simulator's own stake, as the exact return can differ from one stake to
    // another.
    EXPECT_LE(low, exact.returnToPlayer(SlotSimulator::STAKE));
    EXPECT_GE(high, exact.returnToPlayer(SlotSimulator::STAKE));
    // A very wide interval would contain almost any return, so agreement counts only when it is
    // narrow.
    EXPECT_LT(high - low, 0.15) << "too short a run to tell";
    // A short run is enough to see that each listed feature turns up at least once in play.
    for (const auto& [feature, count] : SlotSimulator::run(*game, 300, 1).features) {
        EXPECT_GT(count, 0) << feature;
    }
}

// The game names serve as test names, so they must stay unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(EightGames, SlotGamesTest, testing::ValuesIn(GAMES),
                         [](const auto& info) { return std::string(info.param.name); });

// The combinations each game's pay table shows: symbols by id, from a count of symbols up to
// the number of reels, and those that show a count of two as well.
struct ShownTable {
    const char* name;
    int firstSymbol;
    int lastSymbol;
    // The smallest count shown for symbols that are not in showingTwo.
    int fewest;
    // Ids of the symbols whose rows start at a count of two.
    std::vector<int> showingTwo;
    // Whether the table has a second set of rows for wins in the bonus.
    bool bonusRows = false;
};

TEST(SlotGamesPayTableTest, EveryShownCombinationHasARowThatFitsThePayingOrder) {
    const SlotGameTable games(DEVSERVER_GAMES);
    for (const ShownTable& shown :
         {ShownTable{"Quintel", 0, 8, 3, {}}, ShownTable{"Astrevo", 0, 8, 3, {}},
          ShownTable{"Velkara", 0, 8, 3, {}}, ShownTable{"Lorimont", 0, 8, 3, {}},
          ShownTable{"Vorrick", 0, 8, 3, {}}, ShownTable{"Pyrelle", 1, 9, 3, {}, true},
          ShownTable{"Cindral", 0, 12, 3, {0, 1, 2, 11, 12}}, ShownTable{"Halvane", 0, 7, 3, {6}}}) {
        const SlotGameData* game = games.find(shown.name);
        ASSERT_NE(game, nullptr) << shown.name;
        // Rounding hurts the smallest chip most: a row that still pays there pays at the larger
        // ones too.
        const Money::Cents smallestChip = *std::min_element(game->chips.begin(), game->chips.end());
        // The scatter's rows are stored under a type of their own, so a lookup as "Payline" would
        // miss them.
        auto rowOf = [&](int symbol, int count, bool bonus) {
            const char* type = symbol == game->scatter ? "Scatter" : "Payline";
            return game->row(type, symbol, count, bonus);
        };
        for (int symbol = shown.firstSymbol; symbol <= shown.lastSymbol; ++symbol) {
            const bool two = std::count(shown.showingTwo.begin(), shown.showingTwo.end(), symbol) > 0;
            // The second pass covers the bonus rows and is skipped for games without them.
            for (bool bonus : {false, true}) {
                if (bonus && !shown.bonusRows) {
                    continue;
                }
                // Starts anew for each symbol and each kind of row, since only counts of the same
                // symbol are compared.
                std::int64_t previous = 0;
                for (int count = two ? 2 : shown.fewest; count <= game->reels; ++count) {
                    const SlotPayRow* row = rowOf(symbol, count, bonus);
                    ASSERT_NE(row, nullptr) << shown.name << " symbol " << symbol << " x " << count;
                    // A shown combination must not round down to nothing: a multiplier of 0.001 on
                    // 100 cents would be 0.1 cent and pay 0.
                    EXPECT_GE(prize(*row, smallestChip, 1), 1) << shown.name << " " << row->id;
                    EXPECT_GE(row->milli, previous)
                        << shown.name << " " << row->id << ": more symbols pay less";
                    previous = row->milli;
                }
            }
        }
        // Symbols rank alike at every count: one that pays more at one count never pays less at another.
        for (const auto& a : game->pays) {
            for (const auto& b : game->pays) {
                const SlotPayRow* aOther = nullptr;
                const SlotPayRow* bOther = nullptr;
                for (int count = 1; count <= game->reels; ++count) {
                    // Bonus rows are told apart by an id that begins with "bonus"; rfind with
                    // position 0 tests just for that beginning. The flag keeps the lookup within
                    // the same kind of row.
                    aOther = game->row(a.type, a.symbol, count, a.id.rfind("bonus", 0) == 0);
                    bOther = game->row(b.type, b.symbol, count, b.id.rfind("bonus", 0) == 0);
                    // Takes pairs of line rows of the same kind and count where a pays more than
                    // b, and then compares both symbols at the other counts. Counts without a row
                    // for one of them give null and are left out. If a beats b at three, it may
                    // equal b at five but not fall below it.
                    if (a.type == "Payline" && b.type == "Payline" && a.count == b.count &&
                        a.milli > b.milli && aOther && bOther &&
                        (a.id.rfind("bonus", 0) == 0) == (b.id.rfind("bonus", 0) == 0)) {
                        EXPECT_GE(aOther->milli, bOther->milli)
                            << shown.name << ": " << a.id << " over " << b.id << " but " << aOther->id
                            << " under " << bOther->id;
                    }
                }
            }
        }
    }
}

TEST(SlotGamesOtherContentTest, KeepsTheGenericRoundForAContentWithoutASlotGame) {
    // No slot game has this content id, so neither the configuration nor the wager may carry slot
    // data.
    SlotServer server("1");
    auto session = server.session();
    auto configuration = server.answer(*session, server.messages().getGameConfiguration());
    EXPECT_EQ(parameter(configuration, "Slot"), "");
    auto wager = server.answer(*session, server.messages().primaryWager("1"));
    EXPECT_EQ(parameter(wager, "SlotGameOutcome"), "");
}

TEST(SlotGamesSwitchesTest, SendsPortalFreeSpinsProgressivesAndBagPrizesOnlyWhenSwitchedOn) {
    GameSettings settings = SlotServer::settings("", {});
    // Games left and games in total, in the notation the answers use as well.
    settings.globalFreespins = "2|2";
    settings.progressiveStatus = "a;L1;12.5|b;L2;7";
    settings.bagPrizes = "10|20|50";
    SlotServer server("9", settings);
    ClientSlotReader reader;
    auto session = server.session();
    auto configuration = server.answer(*session, server.messages().getGameConfiguration());
    EXPECT_EQ(parameter(configuration, "GlobalFreespins"), "2|2");
    EXPECT_EQ(parameter(configuration, "ProgressiveStatus"), "a;L1;12.5|b;L2;7");

    // The two portal free spins take no stake; the third wager is charged again.
    for (const auto& [left, stake] : {std::pair{"1|2", 0}, {"0|2", 0}, {"0|2", 100}}) {
        // Read anew in each turn, because the round before may have won something.
        const Money::Cents before = server.balance();
        auto wager = server.answer(*session, server.messages().primaryWager("1"));
        EXPECT_EQ(parameter(wager, "GlobalFreespins"), left);
        // Checked right after the bet, before any win can hide whether a stake was taken. The
        // counter reads 0|2 in both the second and the third turn; only the stake tells them
        // apart.
        EXPECT_EQ(*Money::parse(wager.attribute("CreditsAfterBet")), before - stake) << left;
        auto outcome = reader.read(parameter(wager, "SlotGameOutcome"));
        EXPECT_EQ(customParameter(*outcome->SlotGameOutcome, "BagPrizes"), "10|20|50");
        PlayedRound round;
        // The wager was sent by hand to look at its answer, so finish gets the id it needs here.
        round.gameId = wager.attribute("GameId");
        server.finish(*session, reader, round);
        EXPECT_EQ(parameter(round.lastEnd, "ProgressiveStatus"), "a;L1;12.5|b;L2;7");
        // An open offer would leave the round unfinished, so it is declined before the next wager.
        if (round.offered) {
            server.answer(*session, server.messages().secondaryGameRejected(round.gameId));
        }
    }

    // The same content without the switches, to show that the parameters come from the settings
    // and not from the game.
    SlotServer plain("9");
    auto other = plain.session();
    auto unswitched = plain.answer(*other, plain.messages().getGameConfiguration());
    EXPECT_EQ(parameter(unswitched, "GlobalFreespins"), "");
    EXPECT_EQ(parameter(unswitched, "ProgressiveStatus"), "");
    EXPECT_EQ(parameter(plain.answer(*other, plain.messages().primaryWager("1")), "GlobalFreespins"), "");
}

TEST(SlotGamesScriptTest, SameSeedAndScriptGiveByteIdenticalDocuments) {
    const auto script = std::filesystem::temp_directory_path() /
                        ("devserver-slot-script-" + std::to_string(::getpid()) + ".txt");
    // The comment line and the blank line must not use up a round: the two stops lines have to
    // reach the first two games, which is checked at the end.
    std::ofstream(script) << "# first round\nstops=3,7,12 double=1\n\nstops=0,0,0 gamble=RED\n";
    // Creates a server of its own for each call, so that nothing but the seed and the script can
    // influence the documents.
    auto documents = [&](std::uint64_t seed) {
        SlotServer server("9", "", seed, script);
        ClientSlotReader reader;
        auto session = server.session();
        // Index 0 holds the configuration, so the first wager's document is at index 1.
        std::vector<std::string> all{
            parameter(server.answer(*session, server.messages().getGameConfiguration()), "Slot")};
        for (int i = 0; i < 30; ++i) {
            const auto round = server.play(*session, reader);
            all.insert(all.end(), round.documents.begin(), round.documents.end());
        }
        return all;
    };
    const auto first = documents(5);
    EXPECT_EQ(documents(5), first);
    // The script fixes the stops of only two games, so another seed has to show in the rest of the
    // thirty rounds.
    EXPECT_NE(documents(6), first);
    ClientSlotReader reader;
    EXPECT_EQ(reader.read(first[1])->SlotGameOutcome->ReelStopPositions, "3|7|12");
    EXPECT_EQ(reader.read(first[2])->SlotGameOutcome->ReelStopPositions, "0|0|0");
    std::filesystem::remove(script);
}

TEST(SlotGamesForcedTest, QuintelWinsFreeGamesOnLineThirteenAndPlaysThemAsUnfinishedGameEnds) {
    SlotServer server("9", "freegames");
    ClientSlotReader reader;
    auto session = server.session();
    auto configuration = server.answer(*session, server.messages().getGameConfiguration());
    auto slot = reader.read(parameter(configuration, "Slot"));
    const auto& base = *slot->PaytableConfiguration->SlotGameConfiguration->at(0);
    ASSERT_TRUE(base.CustomParameterList && base.CustomParameterList->CustomParameters);
    const auto& counters = *base.CustomParameterList->CustomParameters;
    const std::size_t chips =
        configuration.command().child("BetLimit").child("ChipValues").select_nodes("ChipValue").size();
    // One counter for each chip value, named by its index from freeSpins_0 on, and each at 0|0
    // before the first round.
    ASSERT_EQ(counters.size(), chips);
    for (std::size_t index = 0; index < chips; ++index) {
        EXPECT_EQ(counters[index]->Name, "freeSpins_" + std::to_string(index));
        EXPECT_EQ(counters[index]->Value, "0|0");
    }

    const PlayedRound round = server.play(*session, reader);
    const auto& outcome = *round.wager->SlotGameOutcome;
    ASSERT_TRUE(outcome.FreeSpinWonComboList && outcome.FreeSpinWonComboList->NumOfFreeSpinWonCombos > 0);
    const auto& award = *outcome.FreeSpinWonComboList->FreeSpinWonCombo->at(0);
    EXPECT_EQ(award.PaylineId, "13");
    bool lineThirteen = false;
    for (const auto& win : *outcome.PaylineWonComboList->PaylineWonCombo) {
        lineThirteen = lineThirteen || win->PaylineId == "13";
    }
    EXPECT_TRUE(lineThirteen);
    const int awarded = award.NumberOfFreeSpins;
    // After the wager nothing has been played yet, so games left and total are equal: ten awarded
    // games read 10|10.
    EXPECT_EQ(customParameter(outcome, "freeSpins"), std::to_string(awarded) + "|" + std::to_string(awarded));
    // At least the awarded number, as free games can win further ones.
    ASSERT_GE(static_cast<int>(round.freeGames.size()), awarded);
    for (const auto& game : round.freeGames) {
        EXPECT_EQ(game->SlotGameOutcome->SlotGameId, "FreeSpins");
    }
    EXPECT_EQ(customParameter(*round.freeGames.back()->SlotGameOutcome, "freeSpins"), "0|0");
    EXPECT_EQ(reader.complaints(), std::vector<std::string>{});
}

TEST(SlotGamesForcedTest, HalvaneJokerWalksItsPathFromTheCentre) {
    // Reel and floor of each step. From the centre the joker goes along floor 0 to reel 4, through
    // the floors to 2, back along floor 2 to reel 0, down to floor 0 again and over to the centre,
    // which it then leaves for floor 1.
    const std::pair<const char*, int> path[] = {{"2", 0}, {"3", 0}, {"4", 0}, {"4", 1}, {"4", 2},
                                                {"3", 2}, {"2", 2}, {"1", 2}, {"0", 2}, {"0", 1},
                                                {"0", 0}, {"1", 0}, {"2", 0}, {"2", 1}};
    SlotServer server("6", "jokerround");
    ClientSlotReader reader;
    auto session = server.session();
    const PlayedRound round = server.play(*session, reader);
    const auto& outcome = *round.wager->SlotGameOutcome;
    ASSERT_TRUE(outcome.JokerRoundList && outcome.JokerRoundList->JokerRoundListElement);
    const auto& steps = *outcome.JokerRoundList->JokerRoundListElement;
    EXPECT_EQ(outcome.JokerRoundList->NumOfJokerRoundListElementa, static_cast<int>(steps.size()));
    // A joker round may be shorter than the path, so only the steps that were dealt are compared,
    // each with its place from the start.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k]->JokerPosition, static_cast<int>(k));
        EXPECT_EQ(steps[k]->JokerReelId, path[k].first) << k;
        EXPECT_EQ(steps[k]->JokerReelFloor, path[k].second) << k;
    }
    EXPECT_FALSE(outcome.BonusWonComboList) << "a joker round brings no doubling";
}

TEST(SlotGamesForcedTest, VelkaraDoublesAScatterOnTheCentreCellCountedFromOneAndTheMiddleRow) {
    SlotServer server("29", "doubledscatter");
    ClientSlotReader reader;
    auto session = server.session();
    const PlayedRound round = server.play(*session, reader);
    int doubled = 0;
    // The doubled scatter is looked for in the free games; the wager's own outcome is not
    // examined.
    for (const auto& game : round.freeGames) {
        const auto& list = game->SlotGameOutcome->FreeSpinBonusWonComboList;
        if (list && list->FreeSpinBonusWonCombo) {
            ++doubled;
            const auto& combo = *list->FreeSpinBonusWonCombo->at(0);
            EXPECT_EQ(combo.SymbolId, "9");
            // Reels count from one here, so "2" is the middle one of three, while floor 0 stands
            // for the middle row.
            EXPECT_EQ(combo.ReelId, "2");
            EXPECT_EQ(combo.ReelFloor, 0);
            EXPECT_GT(combo.WonAmount, 0);
        }
    }
    // The checks in the loop run only where a doubled scatter is found, so without this count a
    // round that has none would pass.
    EXPECT_GT(doubled, 0);
}

TEST(SlotGamesForcedTest, PyrelleListsBonusWinsAfterTheRegularOnesWithBothWheelStops) {
    SlotServer server("16", "bonus");
    ClientSlotReader reader;
    auto session = server.session();
    const PlayedRound round = server.play(*session, reader);
    const auto& outcome = *round.wager->SlotGameOutcome;
    ASSERT_TRUE(outcome.PaylineWonComboList && outcome.PaylineWonComboList->PaylineWonCombo);
    // Stays true once a bonus win has been seen, so a regular win anywhere after it is reported.
    bool inBonus = false;
    int bonusWins = 0;
    for (const auto& win : *outcome.PaylineWonComboList->PaylineWonCombo) {
        const bool bonus = win->WonComboId.rfind("bonus", 0) == 0;
        EXPECT_TRUE(bonus || !inBonus) << "a regular win after a bonus win";
        inBonus = inBonus || bonus;
        // Adds 1 for a bonus win and 0 for a regular one.
        bonusWins += bonus;
    }
    EXPECT_GT(bonusWins, 0);
    ASSERT_TRUE(outcome.CustomParameterList && outcome.CustomParameterList->CustomParameters);
    // Both stops share one value, divided by a bar, as in 3|7.
    const std::string stops = outcome.CustomParameterList->CustomParameters->at(0)->Value;
    const auto bar = stops.find('|');
    ASSERT_NE(bar, std::string::npos) << stops;
    // stoi throws when there is no number, so malformed text fails the test as surely as a
    // negative stop.
    EXPECT_GE(std::stoi(stops.substr(0, bar)), 0);
    EXPECT_GE(std::stoi(stops.substr(bar + 1)), 0);
}

TEST(SlotGamesGambleTest, ResultAndCardAgreeWithTheWinPaid) {
    struct Case {
        const char* force;
        const char* result;
        std::vector<std::string> dice;
    };
    // The bet is on RED: hearts and diamonds are the red suits and win, spades and clubs lose.
    // SAFETY has no suit and names itself instead.
    for (const Case& c :
         {Case{"gamble-win", "WIN", {"HEARTS", "DIAMONDS"}}, Case{"gamble-lose", "LOSE", {"SPADES", "CLUBS"}},
          Case{"gamble-safety", "SAFETY", {"SAFETY"}}}) {
        SlotServer server("9", c.force);
        ClientSlotReader reader;
        auto session = server.session();
        PlayedRound round;
        // The force settles the gamble and not the round before it, so rounds are played until one
        // wins. The limit keeps the test from running forever.
        for (int i = 0; i < 100 && !round.offered; ++i) {
            round = server.playUntilOffer(*session, reader);
        }
        ASSERT_TRUE(round.offered) << c.force;
        auto offer = round.lastEnd.command().child("SecondaryGameInfo");
        const Money::Cents onOffer = *Money::parse(offer.attribute("MaxBetAmount").value());
        // The part of the win that the offer marks as saved; it is what remains when the card is
        // SAFETY.
        const Money::Cents saved = *Money::parse(offer.child("Parameter").attribute("Value").value());
        auto gambled = server.answer(*session, server.messages().secondaryWager(
                                                   round.gameId, offer.attribute("SecondaryGameId").value(),
                                                   "RED", Money::format(onOffer)));
        auto slot = reader.read(parameter(gambled, "SlotGameOutcome"));
        ASSERT_TRUE(slot && slot->SlotGameOutcome) << c.force;
        EXPECT_EQ(customParameter(*slot->SlotGameOutcome, "gambleResult"), c.result);
        const std::string dice = customParameter(*slot->SlotGameOutcome, "gambleDiceOutcome");
        EXPECT_NE(std::find(c.dice.begin(), c.dice.end(), dice), c.dice.end()) << dice;
        const Money::Cents paid = *Money::parse(gambled.attribute("WinAmount"));
        // With 250 on offer a win pays 500 and a loss 0, while SAFETY pays the saved amount read
        // from the offer.
        const Money::Cents expected = std::string(c.result) == "WIN"    ? 2 * onOffer
                                      : std::string(c.result) == "LOSE" ? 0
                                                                        : saved;
        EXPECT_EQ(paid, expected) << c.force;
        // The amount stands in the answer and in the slot document, and the client must not see
        // two different ones.
        EXPECT_EQ(cents(slot->SlotGameOutcome->TotalWin), expected) << c.force;
        EXPECT_EQ(reader.complaints(), std::vector<std::string>{});
    }
}

// What an element carries: the names of its attributes, and those of its parameters in order.
std::set<std::string> attributeNames(const pugi::xml_node& element) {
    // A set, since the order of attributes means nothing in XML.
    std::set<std::string> names;
    for (auto attribute : element.attributes()) {
        names.emplace(attribute.name());
    }
    return names;
}

// Keeps order and duplicates, so a parameter sent twice shows up. Only direct children count:
// parameters inside the offer are not taken for those of the command around it.
std::vector<std::string> parameterNames(const pugi::xml_node& element) {
    std::vector<std::string> names;
    for (auto entry : element.children("Parameter")) {
        names.emplace_back(entry.attribute("Name").value());
    }
    return names;
}

// Under the switch the gamble's answers carry what the protocol's exchange names and nothing
// more, and still play and pay the round: a won step offered again, a lost step ending at idle,
// then a collect; the refusal keeps its form, and a restore replays the bare answers.
TEST(SlotGamesBareGambleTest, TheGamblesAnswersCarryOnlyWhatTheExchangeNamesAndPayAsEver) {
    GameSettings settings = SlotServer::settings("win", {});
    // The draw is fixed to RED, so the test picks the result by its bet: RED wins and BLACK loses.
    settings.slots.gambleDraw = "RED";
    // Switched on so that its absence from the bare answers is due to bareGamble and not to a
    // missing setting.
    settings.progressiveStatus = "a;L1;12.5";
    settings.bareGamble = true;
    SlotServer server("9", settings);
    ClientSlotReader reader;
    auto session = server.session();
    using Names = std::vector<std::string>;
    // Adds the three attributes that belong to the command itself, so that each check below lists
    // only what is special to its answer.
    const auto with = [](std::set<std::string> named) {
        named.insert({"CommandId", "CommandType", "CommandRetry"});
        return named;
    };
    const std::set<std::string> offerNamed = {"SecondaryGameId", "Type", "MaxBetAmount", "PossibleWinAmount",
                                              "Currency"};

    // The switch forces the first win; the later rounds are played until one wins.
    const auto playUntilAWin = [&] {
        PlayedRound played;
        for (int i = 0; i < 100 && !played.offered; ++i) {
            played = server.playUntilOffer(*session, reader);
        }
        return played;
    };
    PlayedRound round = playUntilAWin();
    ASSERT_TRUE(round.offered);
    const auto& offered = round.lastEnd;
    EXPECT_EQ(attributeNames(offered.command()),
              with({"GameId", "TotalWin", "Finished", "SecondaryGame", "FinalCredits", "GameState"}));
    EXPECT_EQ(parameterNames(offered.command()), Names{}) << "the game end's progressive status";
    auto offer = offered.command().child("SecondaryGameInfo");
    EXPECT_EQ(attributeNames(offer), offerNamed);
    // The saved amount is the one parameter the offer keeps.
    EXPECT_EQ(parameterNames(offer), Names{"gambleSave"});
    const std::string secondaryGameId = offer.attribute("SecondaryGameId").value();
    const Money::Cents won = *Money::parse(offer.attribute("MaxBetAmount").value());

    auto step = server.answer(
        *session, server.messages().secondaryWager(round.gameId, secondaryGameId, "RED", Money::format(won)));
    EXPECT_EQ(attributeNames(step.command()), with({"WinAmount"}));
    EXPECT_EQ(parameterNames(step.command()), Names{"SlotGameOutcome"});
    EXPECT_EQ(*Money::parse(step.attribute("WinAmount")), 2 * won);
    auto slot = reader.read(parameter(step, "SlotGameOutcome"));
    ASSERT_TRUE(slot && slot->SlotGameOutcome);
    EXPECT_EQ(customParameter(*slot->SlotGameOutcome, "gambleResult"), "WIN");

    // Closes the won step. The answer offers the doubled amount as a new gamble, whose own id the
    // next step has to use.
    auto again = server.answer(*session, server.messages().secondaryGameEnded(round.gameId, secondaryGameId));
    EXPECT_EQ(again.attribute("GameState"), "GameCycleStates.SecondaryGameChoice");
    EXPECT_EQ(attributeNames(again.command()), with({"GameId", "GameState"}));
    auto nextOffer = again.command().child("SecondaryGameInfo");
    EXPECT_EQ(attributeNames(nextOffer), offerNamed);
    EXPECT_EQ(parameterNames(nextOffer), Names{"gambleSave"});
    const std::string nextId = nextOffer.attribute("SecondaryGameId").value();

    // Stakes the doubled amount on the colour that is not drawn and loses all of it.
    auto lost = server.answer(
        *session, server.messages().secondaryWager(round.gameId, nextId, "BLACK", Money::format(2 * won)));
    EXPECT_EQ(attributeNames(lost.command()), with({"WinAmount"}));
    EXPECT_EQ(*Money::parse(lost.attribute("WinAmount")), 0);
    auto ended = server.answer(*session, server.messages().secondaryGameEnded(round.gameId, nextId));
    EXPECT_EQ(ended.attribute("GameState"), "GameCycleStates.GameIdleActive");
    EXPECT_EQ(attributeNames(ended.command()), with({"FinalCredits", "GameState"}));
    EXPECT_EQ(*Money::parse(ended.attribute("FinalCredits")), server.balance());
    // After the lost gamble only the stake of the wager is gone; the win had never been paid, so
    // nothing is taken back.
    EXPECT_EQ(server.balance(), SlotServer::START_BALANCE - 100);

    // With no gamble on offer the step is refused in the form the client knows as a refusal.
    auto refused =
        server.answer(*session, server.messages().secondaryWager(round.gameId, nextId, "RED", "1"));
    EXPECT_EQ(refused.attribute("SecondaryGame"), "false");
    EXPECT_EQ(parameterNames(refused.command()), Names{});

    round = playUntilAWin();
    ASSERT_TRUE(round.offered);
    auto collected = server.answer(*session, server.messages().secondaryGameRejected(round.gameId));
    EXPECT_EQ(attributeNames(collected.command()), with({"FinalCredits", "GameState"}));
    EXPECT_EQ(*Money::parse(collected.attribute("FinalCredits")), server.balance());
    // The credits told with the offer do not contain the win yet: with 9999900 there and a win of
    // 200, the collect brings 10000100.
    EXPECT_EQ(server.balance(), round.finalCredits + round.win) << "the win paid at the collect";

    // A round cut off after a step is replayed from the bare answers it was played with.
    round = playUntilAWin();
    ASSERT_TRUE(round.offered);
    const std::string cutId =
        round.lastEnd.command().child("SecondaryGameInfo").attribute("SecondaryGameId").value();
    const std::string storedStep = server.messages().secondaryWager(round.gameId, cutId, "RED", "1");
    const auto played = server.answer(*session, storedStep);
    // Destroys the session while its gamble is still open. The round belongs to the server state,
    // which lives on, so another session can find it.
    session.reset();
    std::ostringstream logText;
    CommandLog log(logText, false);
    GameSession restoring(server.state(), log, "restoring");
    const std::string login = server.login();
    // Restoring takes two inits. The first names no content session and is told in RestoreData
    // which one was left open; the second sends that id back and asks for the restore.
    const std::string contentSession = server.answer(restoring, server.init(login))
                                           .command()
                                           .child("RestoreData")
                                           .attribute("ContentSessionId")
                                           .value();
    server.answer(restoring, server.init(login, contentSession, true));
    const auto configuration = server.answer(restoring, server.messages().getGameConfiguration());
    const auto stored = configuration.command().child("ContentRestoreData");
    std::vector<std::string> storedAnswers;
    for (auto exchange : stored.children("Request")) {
        // Each stored response is the text of a whole message, so it can be parsed again like one
        // just received.
        storedAnswers.emplace_back(exchange.attribute("Response").value());
    }
    // Has to stop the test when the number is wrong, since index 2 is read next.
    ASSERT_EQ(storedAnswers.size(), 3u) << "the wager, the game end and the step";
    // The replayed step must look like the live one, without fields that bareGamble had left out.
    EXPECT_EQ(attributeNames(ReceivedMessage(storedAnswers[2]).command()), attributeNames(played.command()));
    EXPECT_EQ(parameterNames(ReceivedMessage(storedAnswers[2]).command()), Names{"SlotGameOutcome"});
    EXPECT_EQ(reader.complaints(), std::vector<std::string>{});
}

TEST(SlotGamesRestoreTest, ANewSessionFinishesTheFreeGamesOfADroppedOneWithOneDebit) {
    SlotServer server("9", "freegames");
    ClientSlotReader reader;
    std::string gameId;
    {
        auto dropped = server.session();
        auto wager = server.answer(*dropped, server.messages().primaryWager("1"));
        gameId = wager.attribute("GameId");
        ASSERT_GT(reader.read(parameter(wager, "SlotGameOutcome"))->SlotGameOutcome->NumberOfFreeSpins, 0);
        // Takes the first free game, so the session is dropped in the middle of the series, with
        // games played and games still to come.
        auto first = server.answer(*dropped, server.messages().primaryGameEnded(gameId));
        ASSERT_EQ(first.attribute("Finished"), "false");
    }
    // The stake is gone and nothing has been paid, although games were already played: wins reach
    // the wallet only when the round ends.
    EXPECT_EQ(server.balance(), SlotServer::START_BALANCE - 100);

    std::ostringstream logText;
    CommandLog log(logText, false);
    GameSession restoring(server.state(), log, "restoring");
    // A new login for the same account; the open round is found through the account and not
    // through the earlier login id.
    const std::string login = server.login();
    auto listed = server.answer(restoring, server.init(login));
    const std::string contentSession =
        listed.command().child("RestoreData").attribute("ContentSessionId").value();
    ASSERT_FALSE(contentSession.empty());
    server.answer(restoring, server.init(login, contentSession, true));
    auto configuration = server.answer(restoring, server.messages().getGameConfiguration());
    auto stored = configuration.command().child("ContentRestoreData");
    ASSERT_TRUE(stored);
    int replayedOutcomes = 0;
    for (auto exchange : stored.children("Request")) {
        // Counts the stored answers that carry an outcome: each adds 1, the others 0.
        replayedOutcomes +=
            !parameter(ReceivedMessage(exchange.attribute("Response").value()), "SlotGameOutcome").empty();
    }
    EXPECT_EQ(replayedOutcomes, 2) << "the wager and the first free game";

    // A fresh record with only the id of the dropped round. finish goes on where the first session
    // stopped, so it reads just the remaining free games.
    PlayedRound round;
    round.gameId = gameId;
    server.finish(restoring, reader, round);
    if (round.offered) {
        round.finalCredits =
            *Money::parse(server.answer(restoring, server.messages().secondaryGameRejected(gameId))
                              .attribute("FinalCredits"));
    }
    // The total won comes from the closing answer and includes the games played before the drop. A
    // second debit for the restored round would leave the balance 100 short.
    EXPECT_EQ(server.balance(), SlotServer::START_BALANCE - 100 + round.win);
    EXPECT_EQ(round.finalCredits, server.balance());
    // Nothing is left to restore once the round has been paid.
    EXPECT_EQ(server.state().openRound("demo"), nullptr);
}

} // namespace
