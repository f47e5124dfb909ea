#pragma once

#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"
#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"
#include "slotgame/common/logic/StubGameViewSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace common::testing {

// The state logic with its autoplay switch in reach of the tests.
class TestStateLogic : public logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;
    void autoplay(bool on) { setAutoPlay(on, on ? ENDLESS : 0); }
    using BrivaneGameStateLogic::_reportedMoney;
    // The statuses the bet-failed dialog was asked to name.
    std::vector<std::string> betFailed;

protected:
    void doBetFailedDialog(const std::string& status) override {
        betFailed.push_back(status);
        BrivaneGameStateLogic::doBetFailedDialog(status);
    }
};

// Notes each popup it is asked to show. By default it shows none; with keepsPopups the last one
// stays on screen, refusing those of a lower level, until the test answers it.
class PopupNotingGui : public ::client::testing::GuiServicesDouble {
public:
    int showMessage(const ::client::interfaces::gui::ConfigFormModelPtr& request) override;
    int getLastMessageLevel() const override { return onScreen ? onScreen->MessageLevel() : -1; }
    std::shared_ptr<::client::interfaces::gui::model::GlobalConfigModel>
    getGlobalParameters() const override {
        return globalParameters;
    }
    // Closes the popup on screen with that button ("yes", "no", "ok") and calls its callback.
    void answer(const std::string& button);

    // "level title / message" of each request shown.
    std::vector<std::string> popups;
    bool keepsPopups = false;
    ::client::interfaces::gui::ConfigFormModelPtr onScreen;
    std::shared_ptr<::client::interfaces::gui::model::GlobalConfigModel> globalParameters =
        std::make_shared<::client::interfaces::gui::model::GlobalConfigModel>();
};

// The slot game layer's registries over the real game-round service on a recording transport,
// with the layer's state and win logics, the stub game view, and a base game of three reels with
// a free-spin variation.
class BrivaneRound {
public:
    BrivaneRound();
    ~BrivaneRound();

    TestStateLogic& state() const;
    logic::BrivaneWinAnimationLogic& win() const;
    StubGameView& view() const;

    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr) {
        round.raise(actionId, model);
    }
    // The base configuration and its free-spin variation "FS", then the credit.
    void ready(double credit = 100);
    void spin();
    // Answers the wager just sent, accepted, with the outcome document (none: no parameter).
    void answerWager(const std::string& outcome, std::optional<double> finalCredits,
                     const std::string& betStatus = "OK");
    // Answers the game end just sent.
    void answerGameEnd(const std::string& attributes, const std::string& children = "");
    // A red/black offer with its safety amount, as a game end or a gamble's end carries it.
    std::string gambleOffer() const;
    // Answers the colour just sent with a played step: a won card for a win amount above 0, a
    // lost one otherwise.
    void answerGambleWager(double winAmount);
    // Answers the gamble's end just sent; no credits: the attribute is left out.
    void answerGambleEnd(const std::string& state, std::optional<double> finalCredits,
                         const std::string& children = "");
    void answerCollect(std::optional<double> finalCredits);

    // The gamble's answers (and the game end that offers it) as an operator's server may send
    // them: only what the protocol's table of one gamble names, without the game ids and flags
    // that the local server adds.
    bool bareGambleAnswers = false;

    std::vector<std::string> raisedSince(std::size_t from) const { return slot.raisedSince(from); }
    std::size_t mark() const { return slot.mark(); }
    std::size_t count(const std::string& entry) const { return slot.count(entry); }
    const std::string& lastSent() const;

    std::shared_ptr<PopupNotingGui> gui = std::make_shared<PopupNotingGui>();
    games::slot::common::testing::SlotRound slot;
    games::common::mvc::testing::CommonRound& round;
    std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel> base;
    std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel> freeSpins;
};

// An outcome document of the base game "1" or the free game "FS".
std::string outcome(const std::string& gameId, const std::string& stops, const std::string& children = "");
// The outcome document of a gamble step: its "gambleResult" and "gambleDiceOutcome".
std::string gambleOutcome(const std::string& result, const std::string& card);
// A payline win list of (payline id, combination id, amount) entries.
struct LineWinEntry {
    std::string payline;
    std::string combo;
    double amount;
};
std::string paylineWins(const std::vector<LineWinEntry>& wins);

} // namespace common::testing
