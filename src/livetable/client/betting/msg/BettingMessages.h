#pragma once

#include "livetable/client/betting/msg/BettingServiceMsg.h"
#include "session/client/interfaces/betting/model/BetAnnouncementModels.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetStatusInfoModel.h"

#include <memory>
#include <vector>

namespace client::betting::msg {

// The bets of a table game, client to server; a complex request, resent until answered.
class MakeBetMsg : public BettingServiceMsg {
public:
    static constexpr const char* MAKE_BET_MESSAGE_TYPE = "MakeBet";
    static constexpr const char* CURRENCY = "Currency";
    static constexpr const char* BET = "Bet";
    static constexpr const char* BET_ID = "BetId";
    static constexpr const char* AMOUNT = "Amount";
    static constexpr const char* TYPE = "Type";
    static constexpr const char* POSITION = "Position";
    static constexpr const char* DECISION_ID = "DecisionId";

    // The bets are those to send, in order, in place of the model's own; the command id is
    // taken once the command is complete. Throws for a missing model or bet.
    MakeBetMsg(const std::shared_ptr<interfaces::betting::model::MakeBetModel>& model,
               const std::vector<interfaces::betting::model::BetModelPtr>& bets);
};

// Betting opens: sent by the client as a request for a game, pushed by the server.
class BetStartMsg : public BettingServiceMsg {
public:
    static constexpr const char* BET_START_MESSAGE_TYPE = "BetStart";
    static constexpr const char* INTERVAL = "Interval";
    static constexpr const char* START = "Start";
    static constexpr const char* GAME_DISPLAY_ID = "GameDisplayId";

    explicit BetStartMsg(const interfaces::betting::model::BetStartModel& model);
    explicit BetStartMsg(const platform::xml::Node& command) : BettingServiceMsg(command) {}

    // None after a failed read.
    std::shared_ptr<interfaces::betting::model::BetStartModel> GetBetStartModel() const;
};

// The server's verdicts on placed bets: every child element of the command is one bet.
class BetInfoMsg : public BettingServiceMsg {
public:
    static constexpr const char* BET_INFO_MESSAGE_TYPE = "BetInfo";
    static constexpr const char* STATUS = "Status";

    explicit BetInfoMsg(const platform::xml::Node& command) : BettingServiceMsg(command) {}

    // None after a failed read; without children the model's bet list stays unset.
    std::shared_ptr<interfaces::betting::model::BetInfoModel> GetBetInfoModel() const;
};

class NoMoreBetsMsg : public BettingServiceMsg {
public:
    static constexpr const char* NO_MORE_BETS_MESSAGE_TYPE = "NoMoreBets";
    static constexpr const char* TYPE = "Type";

    explicit NoMoreBetsMsg(const platform::xml::Node& command) : BettingServiceMsg(command) {}

    std::shared_ptr<interfaces::betting::model::NoMoreBetsModel> GetNoMoreBetsModel() const;
};

class BetPhaseChangedMsg : public BettingServiceMsg {
public:
    static constexpr const char* BET_PHASE_CHANGED_MESSAGE_TYPE = "BetPhaseChanged";
    static constexpr const char* PHASE = "Phase";
    static constexpr const char* INFORM_USER = "InformUser";

    explicit BetPhaseChangedMsg(const platform::xml::Node& command) : BettingServiceMsg(command) {}

    // An empty phase is logged and still read.
    std::shared_ptr<interfaces::betting::model::BetPhaseChangedModel> GetBetPhaseChangedModel() const;
};

} // namespace client::betting::msg
