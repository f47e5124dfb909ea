/*
 * Requests the game configuration and turns the slot document in the answer into one
 * SlotCommonConfigModel per variation, announced by actions. handleGetGameConfigurationResponse
 * parses the document, sets the denomination and calls convertVariation for each variation in
 * turn. convertVariation puts a fresh model in _slotCommConfModel, and the fill methods write into
 * that member instead of returning a value, so they depend on it being set and on symbols being
 * filled before win combinations. A missing or unreadable document ends in reportUnconfigured,
 * with no variation announced.
 */
#include "slotcommon/games/slot/common/logic/imp/GameConfigurationLogic.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonProgressiveModel.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaytableConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ReelSetList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SymbolList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/WinComboList.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace games::slot::common::logic::imp {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::logic::raiseAction;
using models::SlotCommonConfigModel;
using online::mvc::client::interfaces::actions::InjectedData;
using SlotActions = games::slot::common::actions::SlotCommonActionsCreator;

namespace {

constexpr const char* UNREADABLE = "Slot model and its paytable configuration could not be deserialized.";
constexpr const char* NO_SLOT_DOCUMENT = "The game configuration carries no slot document.";

// Keeps empty parts and returns at least one: with ',' the text "a,,b" gives "a", "" and "b", and
// an empty text gives one empty string. Callers that loop over the parts therefore run at least
// once.
std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The longest decimal number at the start of the text (after blanks); NaN when there is none.
double leadingNumber(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    const std::size_t start = at;
    // Moves the shared position past a run of digits and returns how many it passed, so the code
    // below can tell an empty run from a real one.
    auto digits = [&] {
        std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        return at - from;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    // Digits on either side of the point are enough: ".5" and "5." go on, while ".", "-" and an
    // empty text end here.
    if (mantissa == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Marks the end of the mantissa and moves on only when the exponent has digits: "12e3x" is cut
    // to "12e3", but "12e+" is cut to "12".
    std::size_t end = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() > 0) {
            end = at;
        }
    }
    return platform::number::toNumber(std::string_view(text).substr(start, end - start));
}

std::string named(const platform::Object* record) {
    return record ? record->className() : "null";
}

} // namespace

// Starts with an empty model, so the member is not null before the first variation is converted.
GameConfigurationLogic::GameConfigurationLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : CommonConfigurationLogic(logicFactory), _slotCommConfModel(std::make_shared<SlotCommonConfigModel>()),
      _slotLogger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.logic.imp.GameConfigurationLogic")) {
    _slotLogger->fine("GameConfigurationLogic consturctor invoked.");
}

GameConfigurationLogic::~GameConfigurationLogic() = default;

// Adds just a log line, whose text is built only when fine logging is on; the action itself is
// left to the base class.
void GameConfigurationLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                          const InjectedData* injectedData) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("handleAction invoked. actionId=" + actionId + ", dataModel=" + named(model.get()));
    }
    CommonConfigurationLogic::handleAction(actionId, model, injectedData);
}

void GameConfigurationLogic::handleGetGameConfigurationAction(const platform::ObjectPtr& model,
                                                              const InjectedData* injectedData) {
    _slotLogger->fine("handleGetGameConfigurationAction invoked.");
    auto parameters = std::make_shared<::client::interfaces::general::model::GenericParamsModel>();
    parameters->AddParameter(model);
    if (injectedData) {
        // The injected data maps an id to a list of models; the first entry is taken, and one of
        // another type leaves the current model in place.
        auto data = injectedData->find(CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_ID);
        if (data != injectedData->end() && !data->second.empty()) {
            _slotLogger->finer(
                "slot common game configuration injection detected. Using this model as a base "
                "source class.");
            if (auto injected = std::dynamic_pointer_cast<SlotCommonConfigModel>(data->second.front())) {
                _slotCommConfModel = injected;
            }
        }
    }
    if (auto general = Service<::client::interfaces::general::IGeneralServices>()) {
        general->getGameConfiguration(parameters);
    } else {
        _slotLogger->severe("no general service: the game configuration cannot be requested");
    }
}

void GameConfigurationLogic::handleGetGameConfigurationResponse(const ConfigurationEventPtr& event) {
    _slotLogger->fine("setGameConfiguration response received");
    const auto config = event ? event->SetGameConfig() : nullptr;
    if (!config) {
        // The content reports an answer without a configuration itself.
        return;
    }
    // Borrowed from config, which this function holds, and possibly null; convertVariation then
    // leaves the bet fields alone.
    const auto* betLimits = config->betLimits.get();
    auto slotParameter = config->GetNamedParameter(SLOT_PARAMETER_NAME);
    if (!slotParameter) {
        _slotLogger->severe(NO_SLOT_DOCUMENT);
        reportUnconfigured(NO_SLOT_DOCUMENT);
        return;
    }
    // Stays null when the parameter is not a text, so that case ends in the same UNREADABLE report
    // as a document without a paytable.
    std::shared_ptr<xmlmodels::Slot> slot;
    if (auto text = std::dynamic_pointer_cast<platform::Text>(slotParameter->value())) {
        slot = protocol::SlotProtocol::xmlSerializationUtil()->readSlot(text->value());
    }
    // Runs before the paytable is checked, so the denomination is set and USE_CREDITS_ACTION
    // raised even when the document then proves unreadable; for a good document both come before
    // the first SET_SLOT_CONFIGURATION.
    setDenomination(serverDenomination(event) / DENOM_G2S_FACTOR);
    const auto* paytable = slot ? slot->PaytableConfiguration.get() : nullptr;
    if (!paytable || !paytable->SlotGameConfiguration || paytable->SlotGameConfiguration->empty()) {
        _slotLogger->severe(UNREADABLE);
        reportUnconfigured(UNREADABLE);
        return;
    }
    // Each variation is converted and announced before the next one starts, so the conversion
    // leaves the last one's model in the member.
    for (const auto& variation : *paytable->SlotGameConfiguration) {
        convertVariation(*variation, betLimits, event);
    }
}

// Precondition: the event and its configuration are not null, which the caller has checked.
void GameConfigurationLogic::convertVariation(
    const xmlmodels::SlotGameConfiguration& variation,
    const ::client::interfaces::betting::model::BetLimitModel* betLimits,
    const ConfigurationEventPtr& event) {
    // A new object per variation keeps the payline, symbol and combination lists from piling up on
    // those of the previous one, and leaves receivers that kept the previous model with an
    // unchanged object.
    _slotCommConfModel = std::make_shared<SlotCommonConfigModel>();
    auto& model = *_slotCommConfModel;
    model.GameId = variation.SlotGameId;
    model.NumberOfReels = variation.NumberOfReels;
    model.VisibleSymbols = variation.ReelWindowsHeight;
    model.SameAsBaseGame = variation.SameAsBaseGame;
    model.SymbolsSameAsBase = variation.SymbolsSameAsBase;
    model.PaylinesSameAsBase = variation.PaylinesSameAsBase;
    model.WinCombosSameAsBase = variation.WinCombosSameAsBase;
    model.ReelConfigSameAsBase = variation.ReelConfigSameAsBase;
    model.GameType = variation.SlotGameVariation;
    // Without bet limits the bet fields keep their defaults.
    if (betLimits) {
        model.MinBet = betLimits->MinBet();
        model.MaxBet = betLimits->MaxBet();
        if (!model.PaylinesSameAsBase && variation.PaylineList) {
            // As a double the count keeps fractions in the division: a MinBet of 45 over 30
            // paylines gives 1.5 per line. With PaylinesSameAsBase set, the per-line fields keep
            // their defaults.
            const double paylines = variation.PaylineList->NumberOfPaylines;
            model.MinBetPerLine = betLimits->MinBet() / paylines;
            model.MaxBetPerLine = betLimits->MaxBet() / paylines;
        }
        model.PossibleBets = getListOfPossibleBets(betLimits->ChipValues());
    }
    model.CustomParametersList = variation.CustomParameterList;
    fillPaylineModel(variation.PaylineList);
    fillReelModel(variation.ReelSetList);
    // Has to precede fillWinCombosModel, which looks its symbol ids up in ListOfSymbols; the other
    // way round the ids would be reported as unknown and skipped.
    fillSymbolModel(variation.SymbolList);
    fillWinCombosModel(variation.WinComboList);
    // FillReelsLogic reads this flag on SET_SLOT_CONFIGURATION, so just the base variation fills
    // the reels at configuration; it has to be set before that action is raised.
    model.ConfigureSpinningAction = variation.SlotGameVariation == types::SlotCommonGameType::BASE;

    checkSlotConfiguration(model);
    // The model may be replaced while its receivers run; they get this one.
    const auto announced = _slotCommConfModel;
    // The slot model goes out first and the completed action last, and the whole sequence runs
    // once per variation: two variations mean two SET_GAME_CONFIGURATION_COMPLETED actions.
    raiseAction(getLogicFactory(), SlotActions::SET_SLOT_CONFIGURATION, announced);
    raiseAction(getLogicFactory(), CommonActionsCreator::SET_GAME_CONFIGURATION, event->SetGameConfig());
    updateProgressiveAmounts(event->SetGameConfig()->GetNamedParameter(PROGRESSIVE_PARAMETER_NAME));
    raiseAction(getLogicFactory(), CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED, nullptr);
}

void GameConfigurationLogic::fillPaylineModel(const std::shared_ptr<xmlmodels::PaylineList>& paylineList) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("fillPaylineModel invoked. Properties: paylinesList=" + named(paylineList.get()));
    }
    // For a variation without its own list the model keeps its defaults; the other fill methods
    // treat null alike.
    if (!paylineList) {
        return;
    }
    auto& model = *_slotCommConfModel;
    // The counts come from the document as declared, not from the number of records, and are set
    // even when it lists no Payline.
    model.NumberOfPaylines = paylineList->NumberOfPaylines;
    model.MaxNumberOfPaylines = paylineList->MaxNumberOfPaylines;
    model.MinNumberOfPaylines = paylineList->MinNumberOfPaylines;
    if (!paylineList->Payline) {
        return;
    }
    for (const auto& record : *paylineList->Payline) {
        auto payline = std::make_shared<models::SlotCommonPaylineModel>();
        payline->Id = record->PaylineId;
        payline->ReelFloorList = record->ReelFloorList;
        if (_slotLogger->isFineEnabled()) {
            _slotLogger->fine("Adding payline to list of paylines. Payline [Id=" + record->PaylineId +
                              ", ReelFloorList=" + record->ReelFloorList + "]");
        }
        model.addPaylineToListOfPaylines(payline);
    }
}

void GameConfigurationLogic::fillReelModel(const std::shared_ptr<xmlmodels::ReelSetList>& reelSetList) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("fillReelModel invoked. Properties: reelList=" + named(reelSetList.get()));
    }
    if (!reelSetList) {
        return;
    }
    auto reelSet = std::make_shared<models::SlotCommonReelSetModel>();
    reelSet->NumberOfReelsInReelSet = reelSetList->NumberOfReels;
    if (reelSetList->ReelSetConfiguration) {
        for (const auto& record : *reelSetList->ReelSetConfiguration) {
            auto reel = std::make_shared<models::SlotCommonReelModel>();
            // An id of "2" becomes "Reel2", the form in which FillReelsLogic names reels in its
            // actions.
            reel->ReelId = "Reel" + record->ReelId;
            reel->ReelSize = record->ReelSize;
            reel->SpinAnimationType = record->TypeOfSpinAnimation;
            reel->SpinAnimationDirection = record->DirectionOfSpinAnimation;
            reel->SpinAnimationVelocity = record->VelocityOfSpinAnimation;
            // Every entry stays as the server wrote it, the empty place's "65535" too.
            reel->ReelConfiguration = std::make_shared<std::vector<std::string>>(
                split(record->ReelConfiguration, FIELD_DELIMITER[0]));
            reelSet->Reels->push_back(reel);
        }
    }
    // Taken from the reels actually added, so the count agrees with Reels whatever number the
    // document declares.
    reelSet->NumberOfReelsInReelSet = static_cast<std::int32_t>(reelSet->Reels->size());
    _slotCommConfModel->ReelSet = reelSet;
}

void GameConfigurationLogic::fillSymbolModel(const std::shared_ptr<xmlmodels::SymbolList>& symbolList) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("fillSymbolModel invoked. Properties: symbolList=" + named(symbolList.get()));
    }
    if (!symbolList) {
        return;
    }
    _slotCommConfModel->NumberOfSymbols = symbolList->NumOfSymbols;
    if (!symbolList->Symbol) {
        return;
    }
    // Ids are not checked for duplicates; the lookups in fillWinCombosModel and FillReelsLogic
    // take the first symbol with a matching id.
    for (const auto& record : *symbolList->Symbol) {
        auto symbol = std::make_shared<models::SlotCommonSymbolModel>();
        symbol->Id = record->SymbolId;
        symbol->Name = record->SymbolName;
        symbol->IsWild = record->IsWild;
        symbol->IsScatter = record->IsScatter;
        symbol->Multiplier = record->Multiplier;
        _slotCommConfModel->addSymbolToListOfSymbols(symbol);
    }
}

void GameConfigurationLogic::fillWinCombosModel(
    const std::shared_ptr<xmlmodels::WinComboList>& winComboList) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("fillWinCombosModel invoked. Properties: fillWinCombosModel=" +
                          named(winComboList.get()));
    }
    if (!winComboList || !winComboList->WinCombo) {
        return;
    }
    const auto& symbols = _slotCommConfModel->ListOfSymbols;
    for (const auto& record : *winComboList->WinCombo) {
        auto combo = std::make_shared<models::SlotCommonWinComboModel>();
        combo->multiplier = record->Multiplier;
        combo->winComboType = record->WinComboType;
        combo->winComboId = record->WinComboId;
        combo->winComboTriggerString = record->WinComboTrigger;
        // The symbols before the first empty place make the combination; an unknown id is
        // skipped, which makes the win count fewer symbols, so it is reported.
        for (const std::string& entry : split(record->WinComboTrigger, FIELD_DELIMITER[0])) {
            // Ends the combination rather than skipping one entry: ids 4, 4, 4 followed by two
            // empty places give three symbols, and entries after the first empty place are not
            // read.
            if (entry == SYMBOL_ID_NONE) {
                break;
            }
            std::shared_ptr<models::SlotCommonSymbolModel> found;
            if (symbols) {
                const auto it = std::find_if(symbols->begin(), symbols->end(), [&entry](const auto& symbol) {
                    return symbol && symbol->Id == entry;
                });
                found = it == symbols->end() ? nullptr : *it;
            }
            if (!found) {
                _slotLogger->warning("Win combination " + record->WinComboId + " (" +
                                     record->WinComboTrigger + ") names symbol id " + entry +
                                     ", which the symbol list lacks; skipped");
                continue;
            }
            combo->winComboTrigger.push_back(found);
        }
        // Added even with an empty trigger, as when the first entry is the empty place.
        _slotCommConfModel->addWinComboToListOfWinCombos(combo);
    }
}

void GameConfigurationLogic::updateProgressiveAmounts(
    const std::shared_ptr<::client::interfaces::util::model::NamedParameter>& parameter) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("updateProgressiveAmounts invoked. NamedParameter: symbolList=" +
                          named(parameter.get()));
    }
    if (!parameter) {
        return;
    }
    auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value());
    if (!text) {
        return;
    }
    // Records are cut at the field delimiter and their fields at ';': the record "x;2;150.75"
    // gives level "2" and amount 150.75, the first field being ignored. An empty text still makes
    // one record, and so one action with an empty level and a NaN amount.
    for (const std::string& record : split(text->value(), FIELD_DELIMITER[0])) {
        const std::vector<std::string> fields = split(record, ';');
        auto progressive = std::make_shared<games::common::mvc::models::CommonProgressiveModel>();
        progressive->LevelID = fields.size() > 1 ? fields[1] : std::string();
        // NaN marks a missing or non-numeric amount, so that it cannot be mistaken for a meter
        // standing at 0.
        progressive->Amount =
            fields.size() > 2 ? leadingNumber(fields[2]) : std::numeric_limits<double>::quiet_NaN();
        if (_slotLogger->isFineEnabled()) {
            _slotLogger->fine("sending PROGRESSIVE_METER_UPDATE_ACTION, levelID=" + progressive->LevelID +
                              ", amount=" + platform::number::toString(progressive->Amount));
        }
        raiseAction(getLogicFactory(), CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION, progressive);
    }
}

void GameConfigurationLogic::setDenomination(double value) {
    if (_slotLogger->isFineEnabled()) {
        _slotLogger->fine("setDenomination invoked. Denom = " + platform::number::toString(value));
    }
    // The base call goes first, so it has dealt with the new value before USE_CREDITS_ACTION
    // reaches its receivers.
    CommonConfigurationLogic::setDenomination(value);
    raiseAction(getLogicFactory(), CommonActionsCreator::USE_CREDITS_ACTION, nullptr);
}

void GameConfigurationLogic::finishGetGameConfigurationResponse(const ConfigurationEventPtr&) {
    raiseAction(getLogicFactory(), CommonActionsCreator::GET_GAME_CREDITS_ACTION, nullptr);
}

std::shared_ptr<std::vector<double>> GameConfigurationLogic::getListOfPossibleBets(
    const std::optional<::client::interfaces::betting::model::BetLimitModel::ChipList>& chips) const {
    // No chips gives an empty list, not null; null entries are dropped, and the order and
    // duplicates of the rest are kept.
    auto bets = std::make_shared<std::vector<double>>();
    if (chips) {
        for (const auto& chip : *chips) {
            if (chip) {
                bets->push_back(chip->value());
            }
        }
    }
    return bets;
}

void GameConfigurationLogic::reportUnconfigured(const std::string& reason) {
    // The reason is wrapped in a platform::Text because an action's model is a platform object.
    raiseAction(getLogicFactory(), CommonActionsCreator::CONFIGURATION_ERROR_ACTION,
                std::make_shared<platform::Text>(reason));
}

void GameConfigurationLogic::destroy() {
    // Drops this logic's share of the model; receivers that kept the pointer still have it. The
    // fill methods dereference the member, so after this they need convertVariation to set a new
    // one.
    _slotCommConfModel.reset();
    CommonConfigurationLogic::destroy();
}

} // namespace games::slot::common::logic::imp
