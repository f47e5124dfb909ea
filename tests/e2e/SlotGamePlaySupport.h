#pragma once

#include "client/GuiServicesDouble.h"
#include "common/content/BrivaneCommonContentMovie.h"
#include "common/logic/BrivaneGambleLogic.h"
#include "common/logic/BrivaneGameStateLogic.h"
#include "e2e/DevServerFixture.h"
#include "online/mvc/client/ContentStart.h"
#include "online/mvc/client/interfaces/logic/LogicBase.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Takes part in dispatch beside the game's logics and notes what the game does: how often each
// watched action came, and when last.
class PlayObserver : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "SlotGamePlay.Observer";

    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override;

    bool enabled = false;
    std::map<std::string, int> seen;
    std::map<std::string, platform::ObjectPtr> lastModel;
};

// A slot game played end to end against the devserver executable: the game's root, made as the
// host makes it, started on the game connection with the control panel, the gamble and the game
// view, and played round after round on a clock of its own that runs ahead of real time.
class SlotGamePlayTest : public DevServerFixture {
protected:
    SlotGamePlayTest();
    ~SlotGamePlayTest() override;

    // A script for the devserver's --script, one dealt game a line, in the test's temporary folder.
    static std::string writeScript(const std::string& name, const std::vector<std::string>& lines);
    // Opens the game on the running server and starts the root's content on its connection, with
    // the observer watching the actions; true once the game is idle and its balance the server's.
    bool startGame(const std::shared_ptr<common::content::BrivaneCommonContentMovie>& root, double contentId,
                   const std::vector<std::string>& watched);
    // One round from the spin button back to idle, every gamble offer collected; false when it did
    // not come back. The balance is then compared with the server's.
    bool playRound(int round);

    bool runUntil(const std::function<bool()>& condition);
    common::logic::BrivaneGameStateLogic& state() const;
    common::logic::BrivaneGambleLogic& gamble() const;
    bool atIdle() const;
    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
    platform::loop::ManualScheduler& scheduler();
    // The first display object of that class below the stage; none without one.
    platform::display::DisplayObjectPtr find(const std::string& className) const;

    struct GameClock {
        platform::loop::ManualScheduler scheduler;
        platform::loop::CurrentScheduler currentScheduler{scheduler};
        platform::tween::TweenEngine engine{scheduler};
        platform::tween::CurrentTweenEngine currentEngine{engine};
    };

    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<PlayObserver> observer;
    online::mvc::client::ContentStart started;
    int gambleOffers = 0;

private:
    std::optional<std::string> _basePath;
};

} // namespace e2e
