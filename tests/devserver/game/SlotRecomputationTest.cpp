// Every win the local server reports, worked out again from the configuration and the outcome
// documents alone, as a client reads them: the stops, the strips, the paylines and the rows.
#include "devserver/SlotReaderSupport.h"
#include "devserver/game/SlotDocument.h"
#include "devserver/game/SlotEngine.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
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
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaytableConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ReelSetConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ReelSetList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SymbolList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SymbolType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/WinCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/WinComboList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

using namespace devserver::game;
using namespace games::slot::common::logic::imp::xmlmodels;
using devserver::test::ClientSlotReader;
using devserver::test::customParameter;

namespace {

// The closing checks of the long test need each feature a game has to turn up at least once in
// this many paid rounds, so a smaller number can make them fail.
constexpr int ROUNDS = 2000;
// Fills a win combo's trigger after its last symbol; the cells before the first one give the row's
// count.
constexpr int NONE = 65535;

// Splits text such as "3|0|12" into 3, 0 and 12. Empty text gives an empty vector, while an empty
// piece between two separators makes std::stoi throw.
std::vector<int> numbers(const std::string& text, char separator = '|') {
    std::vector<int> values;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) {
        values.push_back(std::stoi(piece));
    }
    return values;
}

// Rounds instead of truncating, because a decimal amount is seldom exact in binary: 0.29 * 100
// comes out just under 29 and a plain cast would give 28.
Money::Cents cents(double amount) {
    return std::llround(amount * 100);
}

// A reported or recomputed win: its row, its line (or -1) and its amount.
struct Win {
    std::string row;
    int payline = -1;
    Money::Cents amount = 0;
    // Compares row, line and amount together. Vectors of wins are compared element by element, so
    // expected wins must also be built in the order the document lists them.
    bool operator==(const Win&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Win;
// failures then show the win readably instead of as raw bytes.
void PrintTo(const Win& win, std::ostream* out) {
    *out << win.row << " on " << win.payline << " for " << win.amount;
}

// Keeps the document's order and picks either the rows whose id starts with "bonus" or all the
// others. A missing list gives an empty vector, so it equals an expectation of no wins.
std::vector<Win> reported(const std::shared_ptr<PaylineWonComboList>& list, bool bonus) {
    std::vector<Win> wins;
    if (list && list->PaylineWonCombo) {
        for (const auto& win : *list->PaylineWonCombo) {
            if ((win->WonComboId.rfind("bonus", 0) == 0) == bonus) {
                wins.push_back({win->WonComboId, std::stoi(win->PaylineId), cents(win->WonAmount)});
            }
        }
    }
    return wins;
}

// The game as its configuration document tells it, with the rules of the game data's description.
class ReadGame {
public:
    // Copies what it needs out of the document. The symbol, reel set, payline and win combo lists
    // must be present, since they are dereferenced directly.
    explicit ReadGame(const SlotGameConfiguration& base) {
        for (const auto& symbol : *base.SymbolList->Symbol) {
            const int id = std::stoi(symbol->SymbolId);
            _symbols.push_back(id);
            // Keeps the earlier id when this symbol is not flagged, so with several flagged
            // symbols the last one counts, and with none the field stays -1.
            _joker = symbol->IsWild ? id : _joker;
            _scatter = symbol->IsScatter ? id : _scatter;
        }
        for (const auto& reel : *base.ReelSetList->ReelSetConfiguration) {
            _strips.push_back(numbers(reel->ReelConfiguration));
        }
        for (const auto& line : *base.PaylineList->Payline) {
            // One window row per reel, indexed by reel: the second number is the row the line
            // crosses on reel 1.
            _paylines.push_back(numbers(line->ReelFloorList));
        }
        for (const auto& combo : *base.WinComboList->WinCombo) {
            // A trigger of 4|4|4|65535|65535 becomes symbol 4 with count 3. Without any filler,
            // std::find returns the end and the count is the full length.
            const auto trigger = numbers(combo->WinComboTrigger);
            const int count =
                static_cast<int>(std::find(trigger.begin(), trigger.end(), NONE) - trigger.begin());
            // A row is stored as one symbol and a count, so a trigger that mixes symbols could not
            // be represented and fails the test here.
            EXPECT_TRUE(std::all_of(trigger.begin(), trigger.begin() + count, [&](int s) {
                return s == trigger[0];
            })) << combo->WinComboId;
            // read() starts from a multiplier of 0 and replaces it only with a greater one, so a
            // row that pays nothing would not be picked there.
            EXPECT_GT(combo->Multiplier, 0) << combo->WinComboId;
            _rows.push_back({combo->WinComboId, combo->WinComboType, trigger[0], count, combo->Multiplier});
        }
    }

    int reels() const { return static_cast<int>(_strips.size()); }
    int scatter() const { return _scatter; }
    const std::vector<std::vector<int>>& paylines() const { return _paylines; }

    // The window, by reel and row, at these stops.
    std::vector<std::vector<int>> window(const std::vector<int>& stops) const {
        std::vector<std::vector<int>> cells(_strips.size());
        for (std::size_t reel = 0; reel < _strips.size(); ++reel) {
            const auto& strip = _strips[reel];
            for (std::size_t row = 0; row < 3; ++row) {
                // Row 0 is the stop itself and the next rows follow down the strip, wrapping at
                // its end: on a strip of 30, stop 29 shows positions 29, 0 and 1. Too few stops
                // make at() throw.
                cells[reel].push_back(strip[(stops.at(reel) + row) % strip.size()]);
            }
        }
        return cells;
    }

    // The best reading of a payline of the window: its row and the number of cells it counts.
    struct Reading {
        // Points into the rows of the ReadGame that made the reading, so it must not outlive that
        // object. Null means the line pays nothing.
        const std::string* row = nullptr;
        double multiplier = 0;
        int count = 0;
        int symbol = 0;
    };
    // Tries each symbol except the scatter as the line's symbol, measures its unbroken run from
    // reel 0, takes the longest row that fits the run and keeps the reading with the highest
    // multiplier.
    Reading read(const std::vector<std::vector<int>>& cells, int payline) const {
        std::vector<int> line;
        for (int reel = 0; reel < reels(); ++reel) {
            line.push_back(cells[reel][_paylines[payline][reel]]);
        }
        Reading best;
        for (int symbol : _symbols) {
            if (symbol == _scatter) {
                continue;
            }
            int run = 0;
            // The joker stands in for another symbol, but a joker run counts jokers alone. With
            // joker J, the line J J 5 5 2 is a run of two for J and of four for 5, and the better
            // paid of the two wins.
            while (run < reels() && (line[run] == symbol || (symbol != _joker && line[run] == _joker))) {
                ++run;
            }
            const Row* paid = nullptr;
            for (const auto& row : _rows) {
                // The longest row not above the run is taken, so a run of five with rows for three
                // and four pays the row for four. Bonus rows are left out because the wheels
                // decide them separately.
                if (row.type == "Payline" && row.id.rfind("bonus", 0) != 0 && row.symbol == symbol &&
                    row.count <= run && (paid == nullptr || row.count > paid->count)) {
                    paid = &row;
                }
            }
            // Strictly greater, so on equal multipliers the symbol listed first in the
            // configuration keeps the line. The row id is compared as well as the amount, so this
            // choice matters.
            if (paid != nullptr && paid->multiplier > best.multiplier) {
                best = {&paid->id, paid->multiplier, paid->count, symbol};
            }
        }
        return best;
    }

    // Matches the count exactly, unlike read(); a caller that accepts a shorter row has to step
    // down itself. Returns null when there is no such row.
    const std::string* row(const std::string& type, int symbol, int count, bool bonus = false) const {
        for (const auto& row : _rows) {
            if (row.type == type && row.symbol == symbol && row.count == count &&
                (row.id.rfind("bonus", 0) == 0) == bonus) {
                return &row.id;
            }
        }
        return nullptr;
    }
    // Rounds half a cent up. The extra 1e-7 catches products that fall just short of a half in
    // binary: 50 * 0.29 comes out slightly under 14.5 and must still give 15, not 14.
    Money::Cents pays(const std::string& id, Money::Cents stake, int multiplier) const {
        for (const auto& row : _rows) {
            if (row.id == id) {
                return static_cast<Money::Cents>(
                    std::floor(stake * row.multiplier * multiplier + 0.5 + 1e-7));
            }
        }
        // An unknown id fails the test without stopping it; the 0 only lets the comparison go on.
        ADD_FAILURE() << "no row " << id;
        return 0;
    }

private:
    struct Row {
        std::string id;
        std::string type;
        int symbol;
        int count;
        double multiplier;
    };
    // Kept in configuration order, which settles ties in read().
    std::vector<int> _symbols;
    int _joker = -1;
    // Stays -1 in a game without a scatter, and the count of scatters in view is then skipped.
    int _scatter = -1;
    std::vector<std::vector<int>> _strips;
    std::vector<std::vector<int>> _paylines;
    std::vector<Row> _rows;
};

// Runs once per game name with a fresh fixture, so the feature counters start at zero for each
// game. SetUp() builds the expected rules from the configuration document, recompute() applies
// them to one outcome at a time, and the counters add up over the whole run.
class SlotRecomputationTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        _data = _games.find(GetParam());
        // A fatal failure in SetUp() keeps GoogleTest from running the test body, so the body can
        // use _data and _game without checking them.
        ASSERT_NE(_data, nullptr);
        _slot = _reader.read(SlotDocument::configuration(*_data));
        ASSERT_TRUE(_slot && _slot->PaytableConfiguration &&
                    _slot->PaytableConfiguration->SlotGameConfiguration);
        const auto& base = *_slot->PaytableConfiguration->SlotGameConfiguration->at(0);
        _game = std::make_unique<ReadGame>(base);
        if (base.CustomParameterList && base.CustomParameterList->CustomParameters) {
            for (const auto& parameter : *base.CustomParameterList->CustomParameters) {
                // The value holds two lists parted by a comma: "0|3|1,2|3" gives a left wheel of
                // 0, 3, 1 and a right wheel of 2, 3. Without this parameter _wheels stays empty
                // and the bonus line check is skipped.
                if (parameter->Name == "wheels") {
                    const auto comma = parameter->Value.find(',');
                    _wheels = {numbers(parameter->Value.substr(0, comma)),
                               numbers(parameter->Value.substr(comma + 1))};
                }
            }
        }
    }

    // Gives at most one win per payline, in rising payline order from 0, the order the reported
    // list must have too.
    std::vector<Win> lineWins(const std::vector<std::vector<int>>& cells, Money::Cents stake,
                              int multiplier) const {
        std::vector<Win> wins;
        for (int payline = 0; payline < static_cast<int>(_game->paylines().size()); ++payline) {
            const auto reading = _game->read(cells, payline);
            if (reading.row != nullptr) {
                wins.push_back({*reading.row, payline, _game->pays(*reading.row, stake, multiplier)});
            }
        }
        return wins;
    }

    // Checks one outcome against what its stops win.
    void recompute(const SlotGameOutcome& outcome, Money::Cents stake, bool freeGame) {
        const auto& rules = _data->features;
        // Applies to line wins and to scatter wins in view or on a line. Doubled scatters, bonus
        // lines and joker rounds pass their own factor to pays().
        const int multiplier = freeGame ? rules.freeGames.multiplier : 1;
        const auto cells = _game->window(numbers(outcome.ReelStopPositions));
        const std::vector<Win> lines = lineWins(cells, stake, multiplier);
        EXPECT_EQ(reported(outcome.PaylineWonComboList, false), lines);
        Money::Cents lineTotal = 0;
        for (const auto& line : lines) {
            lineTotal += line.amount;
        }

        // With this trigger scatters pay along a payline, so the in-view block is skipped and the
        // basic scatter list is expected to be empty.
        const bool scatterLine = rules.freeGames.trigger == "scatterline";
        std::vector<Win> scatter;
        if (_game->scatter() >= 0 && !scatterLine) {
            int count = 0;
            for (const auto& reel : cells) {
                count += static_cast<int>(std::count(reel.begin(), reel.end(), _game->scatter()));
            }
            // The row of that count, or of the most scatters below it that has one.
            for (int paid = std::min(count, _game->reels()); paid > 0; --paid) {
                if (const std::string* row = _game->row("Scatter", _game->scatter(), paid)) {
                    scatter.push_back({*row, -1, _game->pays(*row, stake, multiplier)});
                    break;
                }
            }
        }
        std::vector<Win> reportedScatter;
        if (outcome.BasicScatterWonComboList && outcome.BasicScatterWonComboList->BasicScatterWonCombo) {
            for (const auto& win : *outcome.BasicScatterWonComboList->BasicScatterWonCombo) {
                reportedScatter.push_back({win->WonComboId, -1, cents(win->WonAmount)});
            }
        }
        EXPECT_EQ(reportedScatter, scatter);

        // Holds the first payline whose run of scatters from reel 0 is long enough and has a row
        // of exactly that length; later lines are ignored. The joker does not stand in for a
        // scatter here.
        std::optional<Win> lineOfScatters;
        for (int payline = 0; scatterLine && payline < static_cast<int>(_game->paylines().size());
             ++payline) {
            int count = 0;
            while (count < _game->reels() &&
                   cells[count][_game->paylines()[payline][count]] == _game->scatter()) {
                ++count;
            }
            const std::string* row = _game->row("Scatter", _game->scatter(), count);
            if (count >= rules.freeGames.symbols && row != nullptr && !lineOfScatters) {
                lineOfScatters = Win{*row, payline, _game->pays(*row, stake, multiplier)};
            }
        }
        // Must match the expected line of scatters, or be absent if there is none. For the trigger
        // "line" neither is checked, so such wins are not recomputed here.
        const auto& freeSpinList = outcome.FreeSpinWonComboList;
        if (lineOfScatters) {
            ASSERT_TRUE(freeSpinList && freeSpinList->FreeSpinWonCombo);
            const auto& won = *freeSpinList->FreeSpinWonCombo->at(0);
            EXPECT_EQ((Win{won.WonComboId, std::stoi(won.PaylineId), cents(won.WonAmount)}), *lineOfScatters);
        } else if (rules.freeGames.trigger != "line") {
            EXPECT_FALSE(freeSpinList && freeSpinList->FreeSpinWonCombo);
        }

        const auto& doubled = outcome.FreeSpinBonusWonComboList;
        // The middle reel, index 2 of five; together with row 1 it is the centre cell of the
        // window.
        const int centre = _game->reels() / 2;
        if (rules.doubledScatter && freeGame && !lineOfScatters && cells[centre][1] == _game->scatter()) {
            ASSERT_TRUE(doubled && doubled->FreeSpinBonusWonCombo);
            const auto& won = *doubled->FreeSpinBonusWonCombo->at(0);
            const std::string* one = _game->row("Scatter", _game->scatter(), 1);
            ASSERT_NE(one, nullptr);
            EXPECT_EQ(won.WonComboId, *one);
            // The row for a single scatter at twice its pay, whatever multiplier the free games
            // have.
            EXPECT_EQ(cents(won.WonAmount), _game->pays(*one, stake, 2));
        } else {
            EXPECT_FALSE(doubled && doubled->FreeSpinBonusWonCombo);
        }

        // The stops do not tell whether this feature occurs, so only its amount is checked: it
        // must equal the sum of the line wins, which doubles them.
        if (outcome.BonusWonComboList && outcome.BonusWonComboList->BonusWonCombo) {
            EXPECT_GT(rules.doublingPerMille, 0);
            EXPECT_EQ(cents(outcome.BonusWonComboList->BonusWonCombo->at(0)->WonAmount), lineTotal);
            ++_doublings;
        }

        if (!_wheels.empty()) {
            // Two positions, one into each wheel; a position outside its wheel makes at() throw.
            const auto stops = numbers(customParameter(outcome, "wheelStops"));
            const int left = _wheels[0].at(stops.at(0));
            const int right = _wheels[1].at(stops.at(1));
            std::vector<Win> bonus;
            for (const auto& line : lines) {
                const int start = _game->paylines()[line.payline][0];
                const auto reading = _game->read(cells, line.payline);
                // Window rows run from 0 to 2, so a wheel showing 3 accepts any line, and another
                // value only lines that start in that row on reel 0. Left 3 and right 1 select the
                // lines starting in row 1.
                if ((left == 3 || left == start) && (right == 3 || right == start)) {
                    // Looks up the bonus row for the symbol and count that the line was paid for.
                    // A line without such a row adds nothing, and the free game multiplier is not
                    // applied.
                    if (const std::string* row = _game->row("Payline", reading.symbol, reading.count, true)) {
                        bonus.push_back({*row, line.payline, _game->pays(*row, stake, 1)});
                    }
                }
            }
            EXPECT_EQ(reported(outcome.PaylineWonComboList, true), bonus);
            _bonusWins += static_cast<int>(bonus.size());
        }

        if (outcome.JokerRoundList && outcome.JokerRoundList->JokerRoundListElement) {
            ++_jokerRounds;
            for (const auto& step : *outcome.JokerRoundList->JokerRoundListElement) {
                const int reel = std::stoi(step->JokerReelId);
                const int row = step->JokerReelFloor;
                // Each step starts from the original window, so jokers of earlier steps do not add
                // up.
                auto withJoker = cells;
                withJoker[reel][row] = _data->joker;
                std::vector<Win> expected;
                for (int payline = 0; payline < static_cast<int>(_game->paylines().size()); ++payline) {
                    const auto reading = _game->read(withJoker, payline);
                    // A line counts only if it crosses the joker's cell and that cell lies within
                    // the paid run. A joker on reel 3 adds nothing to a line paid for three cells,
                    // which covers reels 0 to 2.
                    if (_game->paylines()[payline][reel] == row && reading.row != nullptr &&
                        reel < reading.count) {
                        expected.push_back({*reading.row, payline, _game->pays(*reading.row, stake, 1)});
                    }
                }
                EXPECT_EQ(reported(step->PaylineWonComboList, false), expected)
                    << "joker at " << reel << "," << row;
            }
        }
        EXPECT_EQ(devserver::test::sumOfWins(outcome), cents(outcome.TotalWin));
    }

    SlotGameTable _games{DEVSERVER_GAMES};
    const SlotGameData* _data = nullptr;
    // Gathers complaints over all documents read, which lets the test check them once at its end.
    ClientSlotReader _reader;
    std::shared_ptr<Slot> _slot;
    std::unique_ptr<ReadGame> _game;
    std::vector<std::vector<int>> _wheels;
    int _doublings = 0;
    int _bonusWins = 0;
    int _jokerRounds = 0;
};

TEST_P(SlotRecomputationTest, EveryReportedWinFollowsFromTheStopsStripsAndRows) {
    OutcomeSource source(2024);
    SlotEngine engine(*_data, source);
    int freeGames = 0;
    // Stops before the next round after a fatal failure in recompute(), which would otherwise end
    // only that one call.
    for (int round = 0; round < ROUNDS && !HasFatalFailure(); ++round) {
        // Every chip in turn, so that the rounding of each is checked.
        const Money::Cents stake = _data->chips[round % _data->chips.size()];
        const SlotRoundResult result = engine.playRound(stake);
        for (const auto& game : result.games) {
            // The outcome goes through the document and the client's reader before it is checked,
            // so an error in writing the document shows up as well as one in the engine.
            const auto slot = _reader.read(SlotDocument::outcome(*_data, game));
            ASSERT_TRUE(slot && slot->SlotGameOutcome);
            SCOPED_TRACE("round " + std::to_string(round) + ", stops " +
                         slot->SlotGameOutcome->ReelStopPositions);
            recompute(*slot->SlotGameOutcome, stake, game.freeGame);
            freeGames += game.freeGame;
        }
    }
    EXPECT_EQ(_reader.complaints(), std::vector<std::string>{});
    // The rounds reach the features whose wins are checked above.
    EXPECT_EQ(freeGames > 0, _data->hasFreeGames());
    EXPECT_EQ(_doublings > 0, _data->features.doublingPerMille > 0);
    EXPECT_EQ(_bonusWins > 0, _data->features.bonusLines);
    EXPECT_EQ(_jokerRounds > 0, _data->features.jokerRoundPerMille > 0);
}

// Scatters in view pay the row of their count, or that of the most scatters below it that has a
// row, and the combination lists every cell that shows one; a count with no row at or below it
// lists no combination.
TEST(SlotScatterInViewTest, PaysItsCountsRowOrTheNearestBelowAndListsEveryCell) {
    // A null row stands for no combination at all. The cells are the scatters in view and can
    // exceed the row's count, as in the case of six fires paid by fire5; the amount is in cents.
    struct Case {
        const char* what;
        const char* game;
        const char* stops;
        const char* row;
        int cells;
        Money::Cents amount;
    };
    const SlotGameTable games(DEVSERVER_GAMES);
    ClientSlotReader reader;
    for (const Case& c : {Case{"Cindral, three fires", "Cindral", "5,11,11,0,0", "fire3", 3, 170},
                          Case{"Cindral, five fires", "Cindral", "5,11,11,0,18", "fire5", 5, 4180},
                          Case{"Cindral, six fires", "Cindral", "5,22,25,16,18", "fire5", 6, 4180},
                          Case{"Halvane, six scatters", "Halvane", "10,12,9,13,13", "scatter5", 6, 10370},
                          Case{"Halvane, two scatters", "Halvane", "10,12,0,0,1", nullptr, 0, 0}}) {
        SCOPED_TRACE(c.what);
        const SlotGameData* game = games.find(c.game);
        ASSERT_NE(game, nullptr);
        OutcomeSource source(1);
        SlotScript script = SlotScript::parse(std::string("stops=") + c.stops + " double=0 joker=0");
        // Played at a stake of 100, so the expected 170 is 1.7 times the stake. Only the round's
        // first game is read below.
        const SlotRoundResult round = SlotEngine(*game, source).playRound(100, &script);
        const auto slot = reader.read(SlotDocument::outcome(*game, round.games.at(0)));
        ASSERT_TRUE(slot && slot->SlotGameOutcome);
        const auto& list = slot->SlotGameOutcome->BasicScatterWonComboList;
        if (c.row == nullptr) {
            EXPECT_FALSE(list && list->BasicScatterWonCombo);
            continue;
        }
        ASSERT_TRUE(list && list->BasicScatterWonCombo && !list->BasicScatterWonCombo->empty());
        const auto& combo = *list->BasicScatterWonCombo->front();
        EXPECT_EQ(combo.WonComboId, c.row);
        EXPECT_EQ(cents(combo.WonAmount), c.amount);
        // The count and the symbol list cover all scatters in view, not just those the row pays
        // for: six for a win on fire5.
        EXPECT_EQ(combo.NumOfSymbols, c.cells);
        ASSERT_TRUE(combo.Symbol);
        EXPECT_EQ(static_cast<int>(combo.Symbol->size()), c.cells);
    }
    EXPECT_EQ(reader.complaints(), std::vector<std::string>{});
}

// Each name must be found by SlotGameTable or SetUp() fails. It also becomes the test's suffix,
// which GoogleTest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EightGames, SlotRecomputationTest,
                         testing::Values("Quintel", "Astrevo", "Velkara", "Lorimont", "Pyrelle", "Cindral",
                                         "Vorrick", "Halvane"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
