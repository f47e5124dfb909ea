/*
 * Keeps the configuration and play state of a slot variation and supplies defaults for parts that
 * were not set. Each model starts with its own copy of the built-in line tables, which the setters
 * replace whole. Several getters create their object on first read and keep it, so later callers
 * share one instance and such a read changes the model. Lookups by line number, bet position or
 * stake answer a miss with an empty optional, 0 or -1.
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include "foundation/logging/Logger.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Timer.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"

namespace games::slot::common::logic::imp::models {

using platform::display::Point;

namespace {

// The configuration model logs under the name of the older model class it stands for.
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.games.slot.common.SlotCommonModel");
    return instance;
}

constexpr double LINES_VISIBILITY_MS = 2000;
// Less than half of 0.01, so two bets a hundredth apart cannot both match: a stake of 0.20 finds
// the bet 0.20 but not 0.21.
constexpr double STAKE_TOLERANCE = 0.004;

// Line 1 first.
const std::vector<std::uint32_t>& defaultLineColors() {
    static const std::vector<std::uint32_t> colors = {
        0x260064, 0xFF5A00, 0x9E005D, 0x00BE00, 0xB3B3B3, 0xB0D6E0, 0x00D8FF, 0xFF0000, 0x00A3A8, 0xCF2E57,
        0xFFFF00, 0x7F7F7F, 0x7307FF, 0xD9E021, 0x2DB500, 0x29ABE2, 0xED1E79, 0x00BE00, 0xC92B00, 0x000000};
    return colors;
}

const std::vector<Point>& defaultLineStartPoints() {
    static const std::vector<Point> points = {
        {20.3, 177.9}, {20.3, 18.8}, {20.3, 315.9}, {20.3, 40},  {20.3, 337.9}, {20.3, 62},  {20.3, 360},
        {20.3, 201},   {20.3, 222},  {20.3, 84},    {20.3, 382}, {20.3, 245},   {20.3, 267}, {20.3, 107},
        {20.3, 405},   {20.3, 130},  {20.3, 427},   {20.3, 153}, {20.3, 451},   {20.3, 291}};
    return points;
}

const std::vector<Point>& defaultLineEndPoints() {
    static const std::vector<Point> points = {
        {885, 177.9}, {885, 18.8},  {885, 315.9}, {885, 28.1},  {885, 337.9}, {885, 50.2},  {885, 346.9},
        {885, 186.9}, {885, 209.9}, {885, 72},    {885, 369.9}, {885, 232.9}, {885, 255.2}, {885, 95},
        {885, 392.9}, {885, 118},   {885, 415.9}, {885, 141},   {885, 438.9}, {885, 278.9}};
    return points;
}

template <typename T> std::optional<T> lineEntry(const std::vector<T>& table, std::int32_t lineNumber) {
    if (lineNumber < 1 || static_cast<std::size_t>(lineNumber) > table.size()) {
        return std::nullopt;
    }
    return table[lineNumber - 1];
}

// Takes the pointer by reference so that a new list ends up in the caller's member. An existing
// list may be shared, and its other holders then see the new item too.
template <typename List, typename Item> void append(std::shared_ptr<List>& list, const Item& item) {
    if (!list) {
        list = std::make_shared<List>();
    }
    list->push_back(item);
}

} // namespace

// Copies the static tables, so replacing one later affects this model only.
SlotCommonConfigModel::SlotCommonConfigModel()
    : _lineColors(defaultLineColors()), _lineStartPoints(defaultLineStartPoints()),
      _lineEndPoints(defaultLineEndPoints()) {}

SlotCommonConfigModel::~SlotCommonConfigModel() = default;

void SlotCommonConfigModel::addPaylineToListOfPaylines(
    const std::shared_ptr<SlotCommonPaylineModel>& payline) {
    append(ListOfPaylines, payline);
}

void SlotCommonConfigModel::addSymbolToListOfSymbols(const std::shared_ptr<SlotCommonSymbolModel>& symbol) {
    append(ListOfSymbols, symbol);
}

void SlotCommonConfigModel::addWinComboToListOfWinCombos(
    const std::shared_ptr<SlotCommonWinComboModel>& combo) {
    append(ListOfWinCombos, combo);
}

std::uint32_t SlotCommonConfigModel::getLineColor(std::int32_t lineNumber) const {
    return lineEntry(_lineColors, lineNumber).value_or(0);
}

std::optional<Point> SlotCommonConfigModel::getLineStartPoint(std::int32_t lineNumber) const {
    return lineEntry(_lineStartPoints, lineNumber);
}

std::optional<Point> SlotCommonConfigModel::getLineEndPoint(std::int32_t lineNumber) const {
    return lineEntry(_lineEndPoints, lineNumber);
}

// Refers to the member itself, so a caller that keeps the reference, not a copy, sees the list of
// a later setReels.
const std::shared_ptr<platform::List>& SlotCommonConfigModel::getReels() {
    if (!_reels) {
        _reels = std::make_shared<platform::List>();
    }
    return _reels;
}

std::int32_t SlotCommonConfigModel::getReelsLenght() {
    return static_cast<std::int32_t>(getReels()->items().size());
}

const std::shared_ptr<SlotCommonGameWinModel>& SlotCommonConfigModel::getGameWinnings() {
    if (!_gameWinnings) {
        _gameWinnings = std::make_shared<SlotCommonGameWinModel>();
    }
    return _gameWinnings;
}

// Positions count from 0, unlike the line numbers.
std::optional<std::string> SlotCommonConfigModel::getBasicBetAtPosition(std::int32_t position) const {
    if (!_basicBets || position < 0 || static_cast<std::size_t>(position) >= _basicBets->size()) {
        return std::nullopt;
    }
    return _basicBets->at(position);
}

std::int32_t SlotCommonConfigModel::getStakePosition(double stake) const {
    if (!_basicBets) {
        return -1;
    }
    // A bet that reads as NaN fails both comparisons and is passed over; a NaN stake matches
    // nothing and gives -1.
    for (std::size_t position = 0; position < _basicBets->size(); ++position) {
        const double bet = platform::number::toNumber(_basicBets->at(position));
        if (bet > stake - STAKE_TOLERANCE && bet < stake + STAKE_TOLERANCE) {
            return static_cast<std::int32_t>(position);
        }
    }
    return -1;
}

void SlotCommonConfigModel::setSelectedPaylinesCount(std::int32_t value) {
    if (logger()->isFineEnabled()) {
        logger()->fine("setSelectedPaylinesCount = " + std::to_string(value));
    }
    _selectedPaylinesCount = value;
}

// After clearShownLines this starts a new list, so a holder of the old one does not see the line.
void SlotCommonConfigModel::addLineToShowLines(const std::string& line) {
    append(_shownLines, line);
}

void SlotCommonConfigModel::setMainMovieMC(std::shared_ptr<platform::display::MovieClip> value) {
    _mainMovie = std::move(value);
}

// The empty clip is kept, so callers before setMainMovieMC share it; setting another clip later
// moves nothing over from it.
const std::shared_ptr<platform::display::MovieClip>& SlotCommonConfigModel::getMainMovieMC() {
    if (!_mainMovie) {
        logger()->fine("main movie clip not set, an empty one is created");
        _mainMovie = std::make_shared<platform::display::MovieClip>();
    }
    return _mainMovie;
}

void SlotCommonConfigModel::setLinesVisabilityTimer(std::shared_ptr<platform::loop::Timer> value) {
    _linesVisabilityTimer = std::move(value);
}

// The timer made here is neither started nor given a listener.
const std::shared_ptr<platform::loop::Timer>& SlotCommonConfigModel::getLinesVisabilityTimer() {
    if (!_linesVisabilityTimer) {
        _linesVisabilityTimer = std::make_shared<platform::loop::Timer>(LINES_VISIBILITY_MS, 1);
    }
    return _linesVisabilityTimer;
}

const std::shared_ptr<platform::List>& SlotCommonConfigModel::getBonusGames() {
    if (!_bonusGames) {
        _bonusGames = std::make_shared<platform::List>();
    }
    return _bonusGames;
}

// Clears just these three values; the shown lines, the selected bet, the free-spin figures and the
// waiting and lock flags survive a reset.
void SlotCommonConfigModel::resetPlayState() {
    setSelectedPaylinesCount(0);
    _freeSpinsDetected = false;
    _spinImmediately = false;
}

// Leaves the model unchanged, so callers get no sign of the failure beyond a log entry at fine
// level.
void SlotCommonConfigModel::soundLoadingError(const std::string& errorText) const {
    logger()->fine("ERROR: Sound can not be loaded. Error message:" + errorText);
}

} // namespace games::slot::common::logic::imp::models
