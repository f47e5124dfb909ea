/*
 * Reads the server's six decision commands into fresh models. Each getter runs its reading code
 * inside guardedRead, fetches its command element by name and copies attributes and child elements
 * across in document order. Helpers outside the classes read the nested elements; an exception
 * from one of them passes up through the getter's code to guardedRead, so one unreadable part
 * costs the whole model.
 */
#include "livetable/client/decision/msg/AvailableDecisionListMsg.h"

#include "comm/client/serialization/XMLSerialization/ValueText.h"
#include "foundation/logging/Logger.h"
#include "session/client/general/msg/ReadingRules.h"

#include <stdexcept>

namespace client::decision::msg {

namespace {

using general::msg::ReadingRules;
using platform::xml::Node;
namespace model = interfaces::decision::model;

logging::Logger& logger() {
    // The six readers share this one logger, so the logger's name does not tell which command
    // failed.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.decision.msg.DecisionServiceMsg");
    return *instance;
}

// For children that must be there. A summary without its list throws "DecisionStatsSummary has no
// Positions"; when the name occurs twice, the first element is used and the others are ignored.
Node firstChild(const Node& parent, const char* name) {
    const auto children = parent.elements(name);
    if (children.empty()) {
        throw std::runtime_error(parent.localName() + " has no " + name);
    }
    return children.front();
}

model::AvailableDecisionPtr readAvailableDecision(const Node& element) {
    using Msg = AvailableDecisionListMsg;
    auto decision = std::make_shared<model::AvailableDecision>();
    decision->Hand = Msg::text(element, Msg::HAND);
    decision->Type = Msg::text(element, Msg::TYPE);
    // The conversion is picked per attribute: Bet goes through exactFlag while Deal in the summary
    // goes through flag, and the timeout and bet value use the "leading" readers while counts use
    // wholeNumber. Keep each attribute with its own rule.
    decision->TimeOut = ReadingRules::leadingInteger(Msg::text(element, Msg::TIMEOUT));
    decision->BettingEnabled = ReadingRules::exactFlag(Msg::text(element, Msg::BET));
    decision->BetValue = ReadingRules::leadingDecimal(Msg::text(element, Msg::BET_VALUE));
    decision->Id = Msg::text(element, Msg::DECISION_ID);
    return decision;
}

std::shared_ptr<model::DecisionStatsPositionElementModel> readPosition(const Node& element) {
    using Msg = DecisionStatsSummaryMsg;
    auto position = std::make_shared<model::DecisionStatsPositionElementModel>();
    position->Id = Msg::text(element, Msg::POSITION_ID);
    // An empty "DecisionStats" is accepted and leaves the position without counts; only a missing
    // one throws. Two "DecisionStat" children give two entries in the same order, and equal
    // decision types are not merged.
    for (const auto& stat : firstChild(element, Msg::DECISION_STATS).elements(Msg::DECISION_STAT)) {
        auto count = std::make_shared<model::DecisionStatsElementModel>();
        count->DecisionTypeData = Msg::text(stat, Msg::DECISION_TYPE);
        count->DecisionCount = ReadingRules::wholeNumber(Msg::text(stat, Msg::DECISION_COUNT));
        position->DecisionStas.push_back(count);
    }
    return position;
}

} // namespace

std::shared_ptr<model::AvailableDecisionListModel>
AvailableDecisionListMsg::getAvailableDecisionListModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(AVAILABLE_DECISION_LIST_MESSAGE_TYPE);
        auto list = std::make_shared<model::AvailableDecisionListModel>();
        list->GameId = text(command, GAME_ID);
        list->FinalDecisionId = text(command, FINAL_DECISION_ID);
        const auto decisions = command.elements(AVAILABLE_DECISION);
        // The model starts out with a list, which the loop below fills without creating it.
        // Resetting it makes "nothing offered" a null pointer instead of an empty list, so users
        // of the model must test Decisions before going through it. The loop has no pass in that
        // case and never touches the null.
        if (decisions.empty()) {
            list->Decisions.reset();
        }
        for (const auto& decision : decisions) {
            list->Decisions->push_back(readAvailableDecision(decision));
        }
        return list;
    });
}

std::shared_ptr<model::DecisionStatusModel> DecisionStatusMsg::getDecisionStatusModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(DECISION_STATUS_MESSAGE_TYPE);
        auto status = std::make_shared<model::DecisionStatusModel>();
        status->GameId = text(command, GAME_ID);
        // Without a "DecisionInfo" the model keeps an empty decisionInfos, unlike the offered
        // decisions above, whose list becomes null.
        for (const auto& element : command.elements(DECISION_INFO)) {
            auto info = std::make_shared<model::DecisionInfoModel>();
            info->hand = text(element, HAND);
            info->status = text(element, STATUS);
            status->decisionInfos.push_back(info);
        }
        return status;
    });
}

std::shared_ptr<model::DecisionStatsSummaryModel> DecisionStatsSummaryMsg::DecisionStatsSummary() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(DECISION_STATS_SUMMARY_MESSAGE_TYPE);
        auto summary = std::make_shared<model::DecisionStatsSummaryModel>();
        summary->GameId = text(command, GAME_ID);
        summary->Deal = ReadingRules::flag(text(command, DEAL));
        // A position that cannot be read ends the whole summary, even when the positions before it
        // were fine, because the exception leaves this loop.
        for (const auto& position : firstChild(command, POSITIONS).elements(POSITION)) {
            summary->Positions.push_back(readPosition(position));
        }
        return summary;
    });
}

std::shared_ptr<model::DecisionStartModel> DecisionStartMsg::getDecisionStartModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(DECISION_START_MESSAGE_TYPE);
        auto start = std::make_shared<model::DecisionStartModel>();
        start->GameId = text(command, GAME_ID);
        start->Interval = ReadingRules::wholeNumber(text(command, INTERVAL));
        // The attribute is asked for directly because text would give "" for a missing one, and
        // that would then be read as a date. When it is absent, Start keeps the model's initial
        // value.
        if (const auto when = command.attribute(START)) {
            start->Start = serialization::xmlserialization::ValueText::readDateTime(*when);
        }
        return start;
    });
}

std::shared_ptr<model::DecisionModel> DecisionMsg::getDecisionModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(DECISION_MESSAGE_TYPE);
        // Id is not filled from this command, though CheckDecisionMsg writes it when the same
        // model type is sent.
        auto decision = std::make_shared<model::DecisionModel>();
        decision->GameId = text(command, GAME_ID);
        decision->Hand = text(command, HAND);
        decision->Type = text(command, TYPE);
        decision->AdditionalData = text(command, ADDITIONAL_DATA);
        return decision;
    });
}

std::shared_ptr<model::DecisionInfoModel> FinalDecisionResponseMsg::getFinalDecisionResponseModel() const {
    return guardedRead(logger(), [this] {
        auto info = std::make_shared<model::DecisionInfoModel>();
        // Only the status is read; the hand of this shared model type stays at its initial value.
        info->status = text(commandElement(FINAL_DECISION_RESPONSE_MESSAGE_TYPE), STATUS);
        return info;
    });
}

} // namespace client::decision::msg
