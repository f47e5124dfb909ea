/*
 * Provides the fixture that drives a game mediator by actions while time is moved by hand. A test
 * sends an action through handle(), advances the manual scheduler and looks at the actions raised
 * into the views double, the names kept by PlayedSounds and the display tree of the game. SetUp
 * installs static state and sends INIT_SLOT_GAME; TearDown destroys the mediator before it takes
 * the sound output and the denomination away. Raised actions and played sounds pile up until a
 * test or a helper clears them.
 */
#pragma once

#include "games/velkara/VelkaraStrips.h"

#include "games/velkara/symbol/Game.h"
#include "games/velkara/symbol/GameArt.h"
#include "games/velkara/view/GameLook.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velkara::testing {

using A = common::actions::BrivaneActionCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using view::GameLook;

// Every sound the game plays, by name, heard as silence of its real length.
class PlayedSounds : public platform::sound::SilentSoundOutput {
public:
    explicit PlayedSounds(const GameLook& look) : _look(look) {}
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int loops,
                                          double volume) override {
        for (const std::string& name : names()) {
            // The name is found by comparing addresses, which needs GameArt::sound to return the
            // very object that the view plays. A sound that matches no name is still played but
            // not recorded.
            if (&sound == symbol::GameArt::sound(_look.library, name).get()) {
                // A sound played several times in a row counts each time.
                for (int k = 0; k < std::max(loops, 1); ++k) {
                    // With loops at 3 this runs three times; 0 or a negative value still counts as
                    // one play.
                    played.push_back(name);
                }
            }
        }
        return SilentSoundOutput::play(sound, loops, volume);
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all = _look.spinSounds;
        all.insert(all.end(), _look.freeSpinSounds.begin(), _look.freeSpinSounds.end());
        all.insert(all.end(), _look.winSounds.begin(), _look.winSounds.end());
        for (const std::string& name :
             {_look.stopSound, _look.bonusStart, _look.countUp, _look.scatterX2, _look.winX2}) {
            all.push_back(name);
        }
        // unique() drops only neighbouring duplicates, hence the sort. A name left in the list
        // twice would match a single play twice and double its count.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        // A sound that the look leaves unset has an empty name and must not be looked up.
        std::erase(all, std::string());
        return all;
    }
    std::vector<std::string> played;

private:
    // Held by reference, so the look must outlive this object.
    const GameLook& _look;
};

inline std::shared_ptr<common::models::FreeGameInfo> counter(std::int32_t left, std::int32_t total) {
    auto info = std::make_shared<common::models::FreeGameInfo>();
    info->numLeft = left;
    info->numTotal = total;
    return info;
}

// A game view on manual time with the shipped art, the sounds heard silently at their real
// lengths, and the reels of the local game server's configuration.
template <typename Mediator, const GameLook& (*Look)()> class DravoskViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        // The output is a raw pointer to a member of this fixture, so it has to be uninstalled
        // before the member dies.
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        // The art folder has to be set by now, since the game is created from a library in it.
        gui = symbol::Game::create(look().library);
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        // This is the same result object that spinTo() later changes in place and sends again with
        // the stop.
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
    }
    static const GameLook& look() { return Look(); }
    void TearDown() override {
        mediator->destroy();
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    void resetPresentation(bool background) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = background;
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        // Gives the reset a second to run out, then drops what it raised so that the test goes on
        // with an empty list.
        scheduler.advance(1000);
        views.raised.clear();
    }
    // Spins and stops the reels at the positions, until every reel rests and the spin sound ended.
    void spinTo(const std::vector<std::int32_t>& positions) {
        handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
        untilRaised(A::START_SPINNING_DONE_ACTION);
        // The positions, one per reel, are written after the start is confirmed and before the
        // stop that carries them.
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        untilRaised(A::SPINNING_DONE_ACTION);
        // A Velkara spin sound lasts 1.6 s, so it has run out well within these 4 s and cannot
        // delay a later step.
        scheduler.advance(4000);
        views.raised.clear();
        sounds.played.clear();
    }
    // Milliseconds until the view raises the action, up to 12 s; -1 when it does not.
    double untilRaised(const std::string& id) {
        // The list is read before the first advance, so an action that is already there gives 0,
        // even one left from an earlier step; clear views.raised first to measure a new one. Steps
        // of 1 ms make the result exact to the millisecond.
        for (int ms = 0; ms <= 12000; ++ms) {
            const auto ids = views.ids();
            if (std::count(ids.begin(), ids.end(), id) > 0) {
                return ms;
            }
            scheduler.advance(1);
        }
        return -1;
    }
    std::shared_ptr<common::models::LineWin> lineWin(std::int32_t symbol, std::int32_t line = 0) {
        auto win = std::make_shared<common::models::LineWin>();
        win->winLine = line;
        win->winSymbol = symbol;
        // The line must be a valid index into the strips' win lines, from which the winning cells
        // are taken.
        win->symbolPositions = strips->winLines()[static_cast<std::size_t>(line)];
        win->numberOfSymbols(3);
        return win;
    }
    std::size_t winClipsShown() const {
        std::size_t shown = 0;
        for (const std::string& holder : look().winHolders) {
            shown += static_cast<std::size_t>(gui->holder(holder)->numChildren());
        }
        return shown;
    }
    std::size_t litSideButtons() const {
        std::size_t lit = 0;
        for (const auto& column : mediator->sideButtons()) {
            for (const auto& button : column) {
                // The comparison converts to 0 or 1, so a button on the lit frame adds one.
                lit += button->currentFrame() == Mediator::FRAME_LIT;
            }
        }
        return lit;
    }

    // The order of these members matters. They are destroyed in reverse, so the mediator goes
    // first, while the scheduler, tween engine, sounds and views still exist. For the same reason
    // the current scheduler and engine are in place before the mediator is built.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    PlayedSounds sounds{look()};
    games::common::mvc::testing::ViewsFactoryDouble views;
    // Declared ahead of result, whose initializer uses it.
    std::shared_ptr<testing::VelkaraStrips> strips = std::make_shared<testing::VelkaraStrips>();
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    std::shared_ptr<symbol::Game> gui;
    std::unique_ptr<Mediator> mediator = std::make_unique<Mediator>();
};

} // namespace velkara::testing
