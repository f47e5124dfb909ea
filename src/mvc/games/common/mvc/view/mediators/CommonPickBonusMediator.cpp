/*
 * Takes a pick bonus round from its start to its end, between the screen element and the actions.
 * The start action stores the game id and plays the intro, a button press stores the index and
 * sends it out as a decision, and the response action hands the prizes and that index to the
 * element. When the element reports its animation finished, the end action goes out with the
 * stored id. The denomination comes by an action of its own and must be known before the response,
 * or the prizes show as 0.
 */
#include "mvc/games/common/mvc/view/mediators/CommonPickBonusMediator.h"

#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"

#include <cmath>

namespace games::common::mvc::view::mediators {

using actions::CommonActionsCreator;

namespace {
constexpr const char* PICK_BONUS_DECISION = "PickBonus";
}

CommonPickBonusMediator::CommonPickBonusMediator()
    : _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.view.mediators.CommonPickBonusMediator")) {}

void CommonPickBonusMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    auto element = std::dynamic_pointer_cast<impl::CommonPickBonus>(gui);
    if (!element) {
        _logger->warning("incorrect gui type received. gui = " + elementText(gui));
        return;
    }
    _gui = std::move(element);
    // The element lives no longer than its view, whose mediator this is.
    _gui->setAnimationFinishCallback([this] { winPresentationFinished(); });
    _gui->setButtonPressCallback([this](std::int32_t index) { buttonPressed(index); });
    // The element stays out of sight until the start action plays its intro.
    _gui->hideGui();
}

void CommonPickBonusMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                           const online::mvc::client::interfaces::actions::InjectedData*) {
    // Without an element every action is dropped, the denomination too, so setGuiInstance has to
    // come before SET_DENOMINATION_ACTION.
    if (!_gui) {
        return;
    }
    if (actionId == CommonActionsCreator::PICK_BONUS_START_ACTION) {
        if (auto start = std::dynamic_pointer_cast<models::CommonPickBonusModel>(model)) {
            _gameId = start->GameId;
            _gui->intro();
        }
    } else if (actionId == CommonActionsCreator::PICK_BONUS_DECISION_RESPONSE_ACTION) {
        if (auto prize = std::dynamic_pointer_cast<models::CommonPickBonusModel>(model)) {
            showWin(*prize);
        }
    } else if (actionId == CommonActionsCreator::SET_DENOMINATION_ACTION) {
        auto denomination = std::dynamic_pointer_cast<platform::Number>(model);
        // A model that is not a Number stores 0, which calculateCreditsValue treats like a missing
        // denomination.
        _denomination = denomination ? denomination->value() : 0;
    }
}

void CommonPickBonusMediator::buttonPressed(std::int32_t index) {
    // Kept for showWin, which takes the picked position from here when the response comes.
    _selection = index;
    auto request = std::make_shared<client::interfaces::decision::model::CheckDecisionModel>();
    request->gameId = _gameId;
    auto decision = std::make_shared<client::interfaces::decision::model::DecisionModel>();
    decision->Id = PICK_BONUS_DECISION;
    decision->Hand = std::to_string(index);
    decision->Type = PICK_BONUS_DECISION;
    request->decisions.push_back(decision);
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(CommonActionsCreator::PICK_BONUS_DECISION_ACTION, request);
    }
}

void CommonPickBonusMediator::showWin(const models::CommonPickBonusModel& model) {
    // The range test protects the indexing. A pick outside the list becomes NaN, which is unequal
    // to any number, so the comparison below reports that case as well.
    const auto picked = _selection >= 0 && static_cast<std::size_t>(_selection) < model.PossibleWins.size()
                            ? platform::number::toNumber(model.PossibleWins[_selection])
                            : std::nan("");
    // A mismatch is logged but does not stop the presentation.
    if (picked != model.Win) {
        _logger->severe("Picked amount from list of possible wins is not the same as awarded amount!");
    }
    std::vector<std::int32_t> values;
    for (const auto& possible : model.PossibleWins) {
        values.push_back(calculateCreditsValue(possible));
    }
    _gui->win(_selection, values);
}

std::int32_t CommonPickBonusMediator::calculateCreditsValue(const std::string& value) const {
    const double amount = platform::number::toNumber(value);
    // Keeps out a division by zero and a NaN, whose cast to an integer would be undefined.
    if (!_denomination || *_denomination == 0 || std::isnan(amount)) {
        return 0;
    }
    // At a denomination of 0.25 an amount of 5 gives 20 points, and 1.125 gives 4.5, which rounds
    // to 5.
    return static_cast<std::int32_t>(client::util::Utils::roundValue(amount / *_denomination, 0));
}

void CommonPickBonusMediator::winPresentationFinished() {
    if (_gui) {
        // Hidden first, so the element is already out of sight when handlers of the end action
        // run.
        _gui->hideGui();
    }
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(CommonActionsCreator::PICK_BONUS_END_ACTION,
                              std::make_shared<platform::Text>(_gameId));
    }
}

void CommonPickBonusMediator::destroy() {
    MediatorBase::destroy();
    forgetElement();
}

// The element may outlive its mediator; its callbacks must not reach a mediator that is gone.
CommonPickBonusMediator::~CommonPickBonusMediator() {
    forgetElement();
}

void CommonPickBonusMediator::forgetElement() {
    // Both destroy and the destructor come here; after the first call _gui is null and the second
    // does nothing.
    if (_gui) {
        _gui->setAnimationFinishCallback(nullptr);
        _gui->setButtonPressCallback(nullptr);
    }
    _gui.reset();
}

} // namespace games::common::mvc::view::mediators
