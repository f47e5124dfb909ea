/*
 * Describes one slot variation and carries its state of play beside it. The public fields hold the
 * configuration as it was filled in, and nothing here checks them against each other, so stated
 * counts and list lengths can differ. Play state sits behind accessors, a few of which build an
 * empty object on first read. Lists and records are held by shared pointer: a change made through
 * one holder shows for the others, and null means that the part was not supplied. Payline and
 * symbol ids index their lists from 0, while the line tables count from 1.
 */
#pragma once

#include "platform/Object.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonGameWinModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonLinesModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonPaylineModel.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::xmlmodels {
class CustomParameterList;
}
namespace platform::display {
class MovieClip;
}
namespace platform::loop {
class Timer;
}

namespace games::slot::common::logic::imp::models {

// The configuration of one slot game variation: reels and strips, visible rows, symbols,
// paylines, pay table, bet limits and custom parameters, with built-in tables for drawn lines
// and the play state that the model keeps for its holders. Setters store the list or record
// they are given, never a copy, so variations that take a part of the base game share it.
class SlotCommonConfigModel : public platform::Object {
public:
    // NaN marks a number that was not set. It is unequal even to itself, so test for it with
    // std::isnan and not with ==.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    SlotCommonConfigModel();
    ~SlotCommonConfigModel() override;

    // Bounds the win logic's loops over reels: with 5 it asks for the ids Reel0 to Reel4.
    std::int32_t NumberOfReels = 0;
    std::optional<std::string> GameId;
    // Rows read from each strip, beginning at the stop position.
    std::int32_t VisibleSymbols = 0;
    bool SameAsBaseGame = false;
    std::optional<std::string> GameType;
    // The win logic finds a payline by its position here, so reordering or removing entries
    // changes which line a win is drawn on.
    std::shared_ptr<SlotCommonPaylineList> ListOfPaylines;
    // As the server states it, not the length of the list.
    std::int32_t NumberOfPaylines = 0;
    // Both limits are only stored; the model does not hold NumberOfPaylines or the selected count
    // to them.
    std::int32_t MaxNumberOfPaylines = 0;
    std::int32_t MinNumberOfPaylines = 0;
    std::shared_ptr<SlotCommonReelSetModel> ReelSet;
    // Upper bound for the ids accepted from a trigger text, kept apart from the length of
    // ListOfSymbols. With 10 here, id 10 is refused even if the list is longer.
    std::int32_t NumberOfSymbols = 0;
    // A symbol's position is the id that strips and trigger texts refer to, so the order must be
    // kept.
    std::shared_ptr<SlotCommonSymbolList> ListOfSymbols;
    // Searched from the front by winComboId, so of two rows with the same id the first is used.
    std::shared_ptr<SlotCommonWinComboList> ListOfWinCombos;
    // These four flags are plain records: setting one neither fetches nor shares the matching
    // list.
    bool SymbolsSameAsBase = false;
    bool PaylinesSameAsBase = false;
    bool WinCombosSameAsBase = false;
    bool ReelConfigSameAsBase = false;
    std::optional<std::string> BetType;
    // NaN until set, like the four limits below, so a sum with an unset amount is NaN and not a
    // plausible figure.
    double Bet = UNSET;
    std::int32_t BetLinesSelected = 0;
    double MinBetPerLine = UNSET;
    double MaxBetPerLine = UNSET;
    double MinBet = UNSET;
    double MaxBet = UNSET;
    std::shared_ptr<std::vector<double>> PossibleBets;
    std::int32_t BetIndex = 0;
    bool ConfigureSpinningAction = false;
    std::shared_ptr<xmlmodels::CustomParameterList> CustomParametersList;
    // No value is a different state from an offset of 0, 0.
    std::optional<platform::display::Point> WinLineSquaresOffset;
    std::int32_t WinLinePointXOffset = 25;
    std::optional<std::string> GameName;
    // Independent of NumberOfPaylines and of the list: it stays 20 until it is assigned.
    double PaylinesCount = 20;
    platform::display::Rectangle SymbolDimension{0, 0, 150, 150};

    // Create the list when it is absent, then append; a list set from outside grows in place.
    void addPaylineToListOfPaylines(const std::shared_ptr<SlotCommonPaylineModel>& payline);
    void addSymbolToListOfSymbols(const std::shared_ptr<SlotCommonSymbolModel>& symbol);
    void addWinComboToListOfWinCombos(const std::shared_ptr<SlotCommonWinComboModel>& combo);

    // The built-in line tables, by line number from 1; outside them colour 0 and no point.
    std::uint32_t getLineColor(std::int32_t lineNumber) const;
    // Empty for an unknown line, so it must be tested before the point is read.
    std::optional<platform::display::Point> getLineStartPoint(std::int32_t lineNumber) const;
    std::optional<platform::display::Point> getLineEndPoint(std::int32_t lineNumber) const;
    void setLineColor(std::vector<std::uint32_t> colours) { _lineColors = std::move(colours); }
    void setLineStartPoints(std::vector<platform::display::Point> points) {
        _lineStartPoints = std::move(points);
    }
    // Replaces the whole table of end points.
    void setLineEndPoint(std::vector<platform::display::Point> points) { _lineEndPoints = std::move(points); }

    // The reel objects of the line drawing; an empty list is made on first read.
    void setReels(std::shared_ptr<platform::List> reels) { _reels = std::move(reels); }
    // Not const, because the first read may have to store a new list.
    const std::shared_ptr<platform::List>& getReels();
    // Goes through getReels, so even asking for the length creates the list.
    std::int32_t getReelsLenght();

    void setNumberOfLoadedSymbols(double value) { _numberOfLoadedSymbols = value; }
    double getNumberOfLoadedSymbols() const { return _numberOfLoadedSymbols; }
    // Setting null discards the held model, and the next getGameWinnings starts a fresh one.
    void setGameWinnings(std::shared_ptr<SlotCommonGameWinModel> value) { _gameWinnings = std::move(value); }
    // An empty win model is made when none is held.
    const std::shared_ptr<SlotCommonGameWinModel>& getGameWinnings();
    void setBasicBets(std::shared_ptr<std::vector<std::string>> value) { _basicBets = std::move(value); }
    // Null until set; the lookups by position and by stake allow for that, direct users of the
    // list must do so themselves.
    const std::shared_ptr<std::vector<std::string>>& getBasicBets() const { return _basicBets; }
    std::optional<std::string> getBasicBetAtPosition(std::int32_t position) const;
    // The first basic bet within 0.004 of the stake, or -1.
    std::int32_t getStakePosition(double stake) const;
    // Stored unchecked, so the -1 of getStakePosition can be kept here; getBasicBetAtPosition
    // answers it with no bet.
    void setSelectedBetPosition(std::int32_t value) { _selectedBetPosition = value; }
    std::int32_t getSelectedBetPosition() const { return _selectedBetPosition; }
    void setSelectedPaylinesCount(std::int32_t value);
    std::int32_t getSelectedPaylinesCount() const { return _selectedPaylinesCount; }
    void setLinesModel(std::shared_ptr<SlotCommonLinesModel> value) { _linesModel = std::move(value); }
    // Null until set; unlike the win model, it is not created on read.
    const std::shared_ptr<SlotCommonLinesModel>& getLinesModel() const { return _linesModel; }
    void addLineToShowLines(const std::string& line);
    // Null, not an empty list, when no line has been added since the last clear.
    const std::shared_ptr<std::vector<std::string>>& getShownLines() const { return _shownLines; }
    // Drops the list instead of emptying it, so a copy of the pointer taken earlier keeps its
    // lines.
    void clearShownLines() { _shownLines.reset(); }
    // Nothing sets these.
    std::shared_ptr<platform::List> getPayLines() const { return nullptr; }
    std::shared_ptr<platform::List> getWinLines() const { return nullptr; }
    void setSymbolSequencesForAllReels(std::shared_ptr<platform::List> value) {
        _symbolSequences = std::move(value);
    }
    const std::shared_ptr<platform::List>& getSymbolSequencesForAllReels() const { return _symbolSequences; }
    // Minimum and maximum are stored independently; nothing keeps the first at or below the
    // second.
    void setMinSpinDuration(double value) { _minSpinDuration = value; }
    double getMinSpinDuration() const { return _minSpinDuration; }
    void setMaxSpinDuration(double value) { _maxSpinDuration = value; }
    double getMaxSpinDuration() const { return _maxSpinDuration; }
    void setFreeSpins(double value) { _freeSpins = value; }
    double getFreeSpins() const { return _freeSpins; }
    void setMainMovieMC(std::shared_ptr<platform::display::MovieClip> value);
    // An empty clip is made when none is held.
    const std::shared_ptr<platform::display::MovieClip>& getMainMovieMC();
    // Neither stops the timer held before nor starts the new one.
    void setLinesVisabilityTimer(std::shared_ptr<platform::loop::Timer> value);
    // A one-shot timer of 2000 ms is made when none is held.
    const std::shared_ptr<platform::loop::Timer>& getLinesVisabilityTimer();
    void setWaitingForServerResponse(bool value) { _waitingForServerResponse = value; }
    bool getWaitingForServerResponse() const { return _waitingForServerResponse; }
    // Stores a total and does not add to it, so the caller does the counting; resetPlayState
    // leaves it as it is.
    void setReelsStoppedCount(std::int32_t value) { _reelsStoppedCount = value; }
    std::int32_t getReelsStoppedCount() const { return _reelsStoppedCount; }
    void setScreenLock(bool value) { _screenLock = value; }
    bool getScreenLock() const { return _screenLock; }
    void setNoServerResponseCounter(std::int32_t value) { _noServerResponseCounter = value; }
    std::int32_t getNoServerResponseCounter() const { return _noServerResponseCounter; }
    void setAvailableBonuses(std::shared_ptr<platform::List> value) { _availableBonuses = std::move(value); }
    // Null until set, whereas getBonusGames makes a list.
    const std::shared_ptr<platform::List>& getAvailableBonuses() const { return _availableBonuses; }
    void setBonusGames(std::shared_ptr<platform::List> value) { _bonusGames = std::move(value); }
    // An empty list is made when none is held.
    const std::shared_ptr<platform::List>& getBonusGames();
    // Cleared by resetPlayState, as is the spin-immediately flag.
    void setFreeSpinsDetected(bool value) { _freeSpinsDetected = value; }
    bool isFreeSpinsDetected() const { return _freeSpinsDetected; }
    void setSpinImmediately(bool value) { _spinImmediately = value; }
    bool isSpinImmediately() const { return _spinImmediately; }
    void setPlayForFree(bool value) { _playForFree = value; }
    bool isPlayForFree() const { return _playForFree; }
    // Keeps its value through resetPlayState, so it has to be set anew when another total begins.
    void setFreeSpinsTotalWin(double value) { _freeSpinsTotalWin = value; }
    double getFreeSpinsTotalWin() const { return _freeSpinsTotalWin; }
    // No value and an empty text are kept as different states.
    void setGameSequenceNumber(std::optional<std::string> value) { _gameSequenceNumber = std::move(value); }
    const std::optional<std::string>& getGameSequenceNumber() const { return _gameSequenceNumber; }
    void setMaxTotalStake(double value) { _maxTotalStake = value; }
    double getMaxTotalStake() const { return _maxTotalStake; }
    void setMinTotalStake(double value) { _minTotalStake = value; }
    double getMinTotalStake() const { return _minTotalStake; }

    void resetPlayState();
    void soundLoadingError(const std::string& errorText) const;

    std::string className() const override { return "SlotCommonConfigModel"; }

private:
    // This model's own copies, in which line n is entry n - 1.
    std::vector<std::uint32_t> _lineColors;
    std::vector<platform::display::Point> _lineStartPoints;
    std::vector<platform::display::Point> _lineEndPoints;
    std::shared_ptr<platform::List> _reels;
    // Starts at 0 and not at UNSET, so it can be raised without a test for NaN.
    double _numberOfLoadedSymbols = 0;
    std::shared_ptr<SlotCommonGameWinModel> _gameWinnings;
    std::shared_ptr<std::vector<std::string>> _basicBets;
    std::int32_t _selectedBetPosition = 0;
    std::int32_t _selectedPaylinesCount = 0;
    std::shared_ptr<SlotCommonLinesModel> _linesModel;
    // Made by the first addLineToShowLines and dropped by clearShownLines.
    std::shared_ptr<std::vector<std::string>> _shownLines;
    std::shared_ptr<platform::List> _symbolSequences;
    // While a duration is unset, every ordered comparison with it is false, so a limit test on it
    // does not trigger.
    double _minSpinDuration = UNSET;
    double _maxSpinDuration = UNSET;
    double _freeSpins = UNSET;
    std::shared_ptr<platform::display::MovieClip> _mainMovie;
    // Ownership is shared: a caller that copies the pointer keeps the timer alive after the model
    // is gone.
    std::shared_ptr<platform::loop::Timer> _linesVisabilityTimer;
    bool _waitingForServerResponse = false;
    std::int32_t _reelsStoppedCount = 0;
    bool _screenLock = false;
    std::int32_t _noServerResponseCounter = 0;
    std::shared_ptr<platform::List> _availableBonuses;
    std::shared_ptr<platform::List> _bonusGames;
    bool _freeSpinsDetected = false;
    bool _spinImmediately = false;
    bool _playForFree = false;
    double _freeSpinsTotalWin = UNSET;
    std::optional<std::string> _gameSequenceNumber;
    double _maxTotalStake = UNSET;
    double _minTotalStake = UNSET;
};

} // namespace games::slot::common::logic::imp::models
