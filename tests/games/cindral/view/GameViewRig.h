#pragma once

#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/Game.h"
#include "games/cindral/symbol/Sounds.h"
#include "games/cindral/view/GameMediator.h"
#include "gui/services/gui/GuiServices.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/sound/SoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/GamesTextsDouble.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cindral::view::testing {

using A = common::actions::BrivaneActionCreator;
using model::Constants;
using symbol::Game;
using symbol::Sounds;

// The strips of the local game server's Cindral configuration, three rows in view, with its
// five paylines.
class CindralStrips final : public slot::model::ISlotStaticModel {
public:
    // Used both for the visible symbols and for the floors of each reel, so valid floors are 0 to
    // 2.
    static constexpr std::int32_t ROWS = 3;

    std::int32_t numReels() const override { return 5; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    // One strip per reel, from reel 0. A stop position p puts strip[p], strip[p + 1] and strip[p +
    // 2] on floors 0, 1 and 2, wrapping at the end: reel 0 at position 4 shows 6, 3 and 12.
    std::vector<slot::model::ReelStrip> _strips = {
        {3,  8,  7, 4, 6, 3, 12, 11, 4, 6, 10, 0,  8, 1, 10, 5, 11, 5,  6,
         12, 10, 9, 8, 9, 1, 7,  3,  2, 4, 8,  11, 2, 9, 7,  5, 10, 11, 9},
        {10, 11, 7,  10, 1, 8, 9, 4, 5, 7, 1, 4, 12, 11, 10, 3, 6,  11, 9,
         0,  4,  10, 12, 7, 3, 8, 3, 9, 2, 6, 2, 6,  8,  5,  8, 11, 5,  9},
        {8,  9, 7, 2,  10, 1, 6,  5, 6, 9, 3,  11, 12, 3, 10, 7,  4, 1, 9,
         11, 6, 9, 10, 0,  8, 12, 5, 3, 4, 10, 11, 4,  7, 8,  11, 8, 5, 2},
        {7,  6, 7,  2, 3, 1, 9, 8, 11, 8, 3, 5, 8,  11, 6, 10, 7,  12, 2,
         10, 9, 10, 4, 6, 0, 9, 5, 4,  3, 5, 1, 11, 12, 4, 11, 10, 8,  9},
        {6,  7,  1, 4, 11, 5, 3, 0, 10, 6, 1, 11, 3, 11, 10, 2, 11, 8, 12,
         10, 12, 5, 8, 9,  7, 4, 5, 9,  4, 9, 2,  7, 8,  6,  8, 10, 9, 3}};
    std::vector<std::vector<std::int32_t>> _lines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
};

// A played sound, and whether its channel was stopped.
class RecordingSoundOutput : public platform::sound::SoundOutput {
public:
    // Stopping only sets a flag. Nothing here ends by itself, so a sound that is never stopped
    // counts as playing until clear().
    class Channel : public platform::sound::SoundChannel {
    public:
        double volume() const override { return 1; }
        void volume(double) override {}
        void stop() override { stopped = true; }
        bool stopped = false;
    };

    // Every sound is reported with the same length, whatever file is asked for.
    std::optional<double> lengthOf(const std::string&) override { return 100; }
    // A sound arrives without its name, so it is identified by comparing its address with that of
    // each named sound; this relies on Sounds::get() returning the same object each time. A sound
    // that matches no name still gets a channel but is not recorded.
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int, double) override {
        auto channel = std::make_shared<Channel>();
        for (const char* name : Sounds::NAMES) {
            if (&sound == Sounds::get(name).get()) {
                played.push_back(name);
                // The list shares the channel with the caller, which is how a later stop() becomes
                // visible to playing().
                channels.emplace_back(name, channel);
            }
        }
        return channel;
    }
    // Counts the starts since the last clear(), whether or not the sound was stopped since.
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    // The channels of the sound that still play.
    std::size_t playing(const std::string& name) const {
        return static_cast<std::size_t>(
            std::count_if(channels.begin(), channels.end(),
                          [&](const auto& entry) { return entry.first == name && !entry.second->stopped; }));
    }
    // Also forgets the channels: a loop started earlier no longer counts in playing(), even if
    // nobody stopped it.
    void clear() {
        played.clear();
        channels.clear();
    }

    std::vector<std::string> played;
    std::vector<std::pair<std::string, std::shared_ptr<Channel>>> channels;
};

// The game view on the shipped art, on manual time and a seeded random source, its reels built
// on the server's strips; every answer lands in `views`.
class GameViewRig : public ::testing::Test {
protected:
    // Folders, sound output, denomination and services are set first, so that they are in place
    // when the view and the mediator are created; the init action comes last, since it needs the
    // mediator with its view factory and gui.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        // Registers the address of a member, so TearDown has to take it out again before the
        // fixture is destroyed.
        platform::sound::SoundOutput::install(&sounds);
        // 100 points a unit: a win of 2 reads as 200. The value is static and outlives the fixture
        // unless it is reset.
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        common::logic::BrivaneGuiServicesLogic(nullptr).setService(
            std::shared_ptr<::client::interfaces::gui::IGuiServices>(guiServices));
        guiServices->getGlobalParameters()->showHelp = showHelp();
        gui = Game::create();
        mediator = std::make_unique<GameMediator>();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        // The same object stays in `result`, where the spin helpers later change its stop
        // positions.
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
    }
    void TearDown() override {
        // A test may have destroyed and released the mediator itself. Otherwise it is destroyed
        // while the sound output and the services are still installed.
        if (mediator) {
            mediator->destroy();
        }
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
        common::logic::BrivaneGuiServicesLogic(nullptr).setService(
            std::shared_ptr<::client::interfaces::gui::IGuiServices>());
    }
    // Read once in SetUp, before the view exists, so a derived fixture has to override it rather
    // than change the parameter in the test body.
    virtual bool showHelp() const { return false; }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    // Starts a fresh win presentation; `background` picks the silent replay. The second of manual
    // time lets what the reset sets going run out, and its answers are dropped so that tests count
    // only those of the win that follows. Recorded sounds are kept.
    void resetPresentation(bool background) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = background;
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        scheduler.advance(1000);
        views.raised.clear();
    }
    // The first stop position at which the reel shows the symbol on the floor.
    std::int32_t positionShowing(std::int32_t reel, std::int32_t floor, std::int32_t symbol) const {
        const auto& strip = strips->reelSymbols()[static_cast<std::size_t>(reel)];
        const auto size = static_cast<std::int32_t>(strip.size());
        for (std::int32_t pos = 0; pos < size; ++pos) {
            // The modulo lets the window wrap over the end of the strip. On reel 0, symbol 3 on
            // floor 1 is first met at index 5, so the answer is position 4; index 0 would need the
            // last position.
            if (strip[static_cast<std::size_t>((pos + floor) % size)] == symbol) {
                return pos;
            }
        }
        // Marks the test as failed but lets it go on, since the fatal assertions of googletest
        // cannot be used in a function that returns a value.
        ADD_FAILURE() << "no position on reel " << reel << " shows " << symbol;
        return 0;
    }
    // Spins and stops the reels so that the floor shows these symbols on the first reels (the
    // other reels at 0), until every reel rests; what was raised and played is forgotten.
    void spinTo(const std::vector<std::int32_t>& row, std::int32_t floor = 1) {
        // Five entries, one per reel, so a row may name at most five symbols.
        std::vector<std::int32_t> positions(5, 0);
        for (std::size_t reel = 0; reel < row.size(); ++reel) {
            positions[reel] = positionShowing(static_cast<std::int32_t>(reel), floor, row[reel]);
        }
        spinToPositions(positions);
    }
    void spinToPositions(const std::vector<std::int32_t>& positions) {
        handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION);
        // Lets the reels run a little before the stop arrives.
        scheduler.advance(100);
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        // Leaves time for all reels to come to rest, so that the next action meets a still view.
        scheduler.advance(3000);
        views.raised.clear();
        sounds.clear();
    }
    // Counts since `raised` was last cleared, so a test that expects an exact number clears it
    // first.
    std::size_t answers(const std::string& id) const {
        const auto ids = views.ids();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    // Milliseconds until the view answers PRESENTATION_DONE, up to 70 s; -1 without an answer.
    double untilDone() {
        // Looks before it steps, so an answer raised earlier and not cleared gives 0 at once. The
        // result is exact to the millisecond, because time moves by 1 between two looks.
        for (int ms = 0; ms <= 70000; ++ms) {
            if (answers(A::PRESENTATION_DONE) > 0) {
                return ms;
            }
            scheduler.advance(1);
        }
        return -1;
    }
    // Adds up the children over all reels, so it tells how many clips show but not on which reel.
    std::size_t childrenOf(const std::array<const char*, Game::REELS>& holders) const {
        std::size_t shown = 0;
        for (int reel = 0; reel < Game::REELS; ++reel) {
            shown += static_cast<std::size_t>(gui->holder(holders, reel)->numChildren());
        }
        return shown;
    }

    // Declared first because the members below hold references to it; members are destroyed in
    // reverse order, so it also outlives them.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    // The fixed seed makes each run draw the same numbers.
    platform::random::SeededRandom random{42};
    platform::random::CurrentRandom currentRandom{random};
    RecordingSoundOutput sounds;
    std::shared_ptr<common::testing::GamesTextsDouble> texts = common::testing::GamesTextsDouble::install(
        {{"bonusGameCounter", "FREE GAME %0 OF %1"}, {"youWonHeading", "YOU WON"}});
    std::shared_ptr<::services::gui::GuiServices> guiServices =
        std::make_shared<::services::gui::GuiServices>();
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<CindralStrips> strips = std::make_shared<CindralStrips>();
    // Built on the strips, so it has to be declared after them.
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    std::shared_ptr<Game> gui;
    // Declared last and therefore destroyed first, while the view, the recorders and the scheduler
    // it works with still exist.
    std::unique_ptr<GameMediator> mediator;
};

} // namespace cindral::view::testing
