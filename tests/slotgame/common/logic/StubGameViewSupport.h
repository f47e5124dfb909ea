#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

#include <memory>
#include <string>

namespace client::interfaces::game::model {
class SecondaryGameChoiceModel;
}

namespace common::testing {

// The game view's and the gamble's side of a round, answering every hand-shake at once: the
// running reels, the stop, the reset of the presentation, each line win, the accounting, the
// game over, and the gamble (collected, or played once on red, as set).
class StubGameView : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static const std::string ID;

    using LogicBase::LogicBase;
    // Defines the stub in the registry and routes the view's actions to it.
    static void define(online::mvc::client::interfaces::logic::ILogicFactory& logics);

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    // The running report waits for reportRunning.
    bool holdSpinning = false;
    void reportRunning();
    // The gamble is played once on red before it is collected.
    bool gambleOnRed = false;
    // How many replays behind a gamble are answered, each a full loop.
    int replayLoops = 0;
    // The offer waits for playRed or collect.
    bool holdGamble = false;
    void playRed();
    void collect();
    // The count of the win into the credit waits for finishAccounting.
    bool holdAccounting = false;
    void finishAccounting();

    int replaysAnswered = 0;
    bool gambled = false;
    int freeGames = 0;
    int gambles = 0;
    int accountedWins = 0;

private:
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);

    std::string _gameId;
    std::string _secondaryGameId;
    std::shared_ptr<::client::interfaces::game::model::SecondaryGameChoiceModel> _offer;
};

} // namespace common::testing
