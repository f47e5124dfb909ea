// The end of a free-game series in each of the eight games, whatever its counter last read: once
// the round is over the game looks as it does after a base game on the same reels, but for the
// games that a bet level keeps. A server may end a series before its last game, and a plate that
// went only at 0 left stayed up over the base game.

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/Game.h"
#include "games/astrevo/view/GameMediator.h"
#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/Game.h"
#include "games/cindral/view/GameMediator.h"
#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/model/Constants.h"
#include "games/halvane/symbol/Game.h"
#include "games/halvane/view/GameMediator.h"
#include "games/halvanelib/Constants.h"
#include "games/lorimont/view/GameMediator.h"
#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/model/Constants.h"
#include "games/pyrelle/model/SlotCommonStaticModelBonus.h"
#include "games/pyrelle/symbol/Game.h"
#include "games/pyrelle/view/GameMediator.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "games/quellorylib/model/FreeGameCountInfo.h"
#include "games/quellorylib/model/FreeGameInfo.h"
#include "games/quintel/ArtTestSupport.h"
#include "games/quintel/Game.h"
#include "games/quintel/GameMediator.h"
#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/Constants.h"
#include "games/quintellib/LineWin.h"
#include "games/velkara/symbol/Game.h"
#include "games/velkara/view/GameMediator.h"
#include "games/vorrick/Game.h"
#include "games/vorrick/GameMediator.h"
#include "games/vorricklib/model/Constants.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/GamesTextsDouble.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

namespace {

using A = common::actions::BrivaneActionCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;
using platform::display::BitmapData;
using platform::loop::ManualScheduler;
using Parts = std::vector<std::string>;

constexpr std::int32_t SERIES = 10;
// The free-game spins of the local server's configurations.
constexpr const char* FREE_GAME_ID = "FreeSpins";

// Reels that show the game's symbols in turn, and a payline along each row.
class Strips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    Strips(std::int32_t reels, std::int32_t symbols) : _symbols(symbols) {
        slot::model::ReelStrip strip;
        for (std::int32_t symbol = 0; symbol < symbols; ++symbol) {
            strip.push_back(symbol);
        }
        _strips.assign(static_cast<std::size_t>(reels), strip);
        for (std::int32_t row = 0; row < ROWS; ++row) {
            _lines.emplace_back(static_cast<std::size_t>(reels), row);
        }
    }

    std::int32_t numReels() const override { return static_cast<std::int32_t>(_strips.size()); }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return _symbols; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    std::int32_t _symbols;
    std::vector<slot::model::ReelStrip> _strips;
    std::vector<std::vector<std::int32_t>> _lines;
};

std::shared_ptr<common::models::FreeGameInfo> counter(std::int32_t left, std::int32_t total) {
    auto info = std::make_shared<common::models::FreeGameInfo>();
    info->numLeft = left;
    info->numTotal = total;
    return info;
}

// The names of the parts that show.
Parts shown(const std::vector<std::pair<const char*, bool>>& parts) {
    Parts names;
    for (const auto& [name, on] : parts) {
        if (on) {
            names.emplace_back(name);
        }
    }
    return names;
}

// One game's view on its shipped art and the test's clock, its reels resting on the strips; the
// steps of a series reach it as its logics announce them, and each is run until it is answered.
class GameView {
public:
    virtual ~GameView() { _mediator->destroy(); }

    // The award of a series of SERIES free games and the first `played` of them.
    virtual void playSeries(std::int32_t played) = 0;
    // The end of the series and of its round.
    virtual void endSeries() = 0;
    // What the view still holds or shows of free games.
    virtual Parts freeGameParts() const = 0;
    // What it shows of free games left unplayed, after a series that ended `played` games in.
    virtual Parts keptParts(std::int32_t /*played*/) const { return {}; }

    // Spins the reels and stops them where they stood, until every reel rests.
    void spin(bool freeGame) {
        auto model = std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>();
        model->GameId = freeGame ? FREE_GAME_ID : "1";
        answered(S::START_SPINNING_ACTION, model, A::START_SPINNING_DONE_ACTION);
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = _result;
        answered(A::STOP_SPINNING, stop, A::SPINNING_DONE_ACTION);
    }
    // The free game spins if it is the first of the series or the last one played: the games
    // between change nothing on screen but the count.
    void spinIfShown(std::int32_t game, std::int32_t played) {
        if (game == 1 || game == played) {
            spin(true);
        }
    }
    // The award of the series, then the start of each free game with the counter it carries.
    void awardAndPlay(const std::string& awardId, const platform::ObjectPtr& award,
                      const std::string& enterId, std::int32_t played,
                      const std::function<platform::ObjectPtr(std::int32_t game)>& counterOf) {
        answered(awardId, award);
        for (std::int32_t game = 1; game <= played; ++game) {
            answered(enterId, counterOf(game));
            spinIfShown(game, played);
        }
    }
    // The game clip as it stands once every running step has ended.
    std::shared_ptr<BitmapData> picture() {
        _scheduler.advance(5000);
        auto picture = std::make_shared<BitmapData>(1280, 1280, false, 0xFF000000);
        picture->draw(*_gui);
        return picture;
    }

protected:
    GameView(ManualScheduler& scheduler, std::unique_ptr<common::view::GameMediatorBase> mediator,
             platform::display::DisplayObjectPtr gui, std::int32_t reels, std::int32_t symbols)
        : _scheduler(scheduler), _mediator(std::move(mediator)), _gui(std::move(gui)),
          _strips(std::make_shared<Strips>(reels, symbols)),
          _result(std::make_shared<slot::model::ReelGameResult>(_strips)) {
        _mediator->setViewFactory(&_views);
        _mediator->setGuiInstance(_gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = _strips;
        init->reelGameResult = _result;
        handle(A::INIT_SLOT_GAME, init);
    }

    common::view::GameMediatorBase& mediatorBase() const { return *_mediator; }
    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        _mediator->handleAction(id, model, nullptr);
    }
    // Hands the step over and runs the clock until the view answers it.
    void answered(const std::string& id, const platform::ObjectPtr& model = nullptr,
                  const std::string& answer = A::PRESENTATION_DONE) {
        _views.raised.clear();
        handle(id, model);
        for (int ms = 0; ms <= 120000; ms += 10) {
            const auto ids = _views.ids();
            if (std::find(ids.begin(), ids.end(), answer) != ids.end()) {
                return;
            }
            _scheduler.advance(10);
        }
        ADD_FAILURE() << id << " was not answered with " << answer;
    }

private:
    ManualScheduler& _scheduler;
    games::common::mvc::testing::ViewsFactoryDouble _views;
    std::unique_ptr<common::view::GameMediatorBase> _mediator;
    platform::display::DisplayObjectPtr _gui;
    std::shared_ptr<Strips> _strips;
    std::shared_ptr<slot::model::ReelGameResult> _result;
};

template <typename Mediator, typename Gui> class GameViewOf : public GameView {
protected:
    GameViewOf(ManualScheduler& scheduler, std::unique_ptr<Mediator> mediator, std::shared_ptr<Gui> clip,
               std::int32_t reels, std::int32_t symbols)
        : GameView(scheduler, std::move(mediator), clip, reels, symbols), gui(std::move(clip)) {}
    GameViewOf(ManualScheduler& scheduler, std::shared_ptr<Gui> clip, std::int32_t reels,
               std::int32_t symbols)
        : GameViewOf(scheduler, std::make_unique<Mediator>(), std::move(clip), reels, symbols) {}

    const Mediator& mediator() const { return static_cast<const Mediator&>(mediatorBase()); }

    std::shared_ptr<Gui> gui;
};

class Astrevo final : public GameViewOf<astrevo::view::GameMediator, astrevo::view::Game> {
public:
    using Game = astrevo::view::Game;
    using V = astrevo::action::ActionCreator;

    explicit Astrevo(ManualScheduler& scheduler)
        : GameViewOf(scheduler, Game::create(), 3, quintellib::Constants::NUM_SYMBOLS) {}

    void playSeries(std::int32_t played) override {
        awardAndPlay(V::FREE_GAMES_WON, counter(SERIES, SERIES), V::ENTER_FREE_GAME, played,
                     [](std::int32_t game) { return counter(SERIES - game, SERIES); });
    }
    void endSeries() override {
        answered(V::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(5));
        answered(V::UPDATE_STATE);
    }
    Parts freeGameParts() const override {
        return shown({{"counters", mediator().freeGameInfo() != nullptr},
                      {"plate", gui->clip(Game::freeSpin)->visible()},
                      {"award", gui->clip(Game::bonus)->visible() || gui->clip(Game::bonusBG)->visible()},
                      {"free-game reels", mediator().freeSpinGraphic()},
                      {"shaking launch", mediator().triggerReelShaking()}});
    }
};

// Velkara and Lorimont: one view with each game's art and plate. The server reads the last game of
// a series as none left of none.
class Dravosk final : public GameViewOf<velkara::view::GameMediator, velkara::symbol::Game> {
public:
    using D = dravosklib::action::ActionCreator;

    Dravosk(ManualScheduler& scheduler, std::unique_ptr<velkara::view::GameMediator> mediator,
            const std::string& library, std::string plate)
        : GameViewOf(scheduler, std::move(mediator), velkara::symbol::Game::create(library), 3,
                     dravosklib::model::Constants::NUM_SYMBOLS),
          _plate(std::move(plate)) {}

    void playSeries(std::int32_t played) override {
        awardAndPlay(D::FREE_GAMES_WON, counter(SERIES, SERIES), D::ENTER_FREE_GAME, played,
                     [](std::int32_t game) {
                         return game == SERIES ? counter(0, 0) : counter(SERIES - game, SERIES);
                     });
    }
    void endSeries() override {
        answered(D::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(5));
        answered(D::UPDATE_STATE);
    }
    Parts freeGameParts() const override {
        return shown({{"counters", mediator().freeGameInfo() != nullptr},
                      {"plate", gui->clip(_plate)->visible()},
                      {"free-game reels", mediator().freeSpinGraphic()},
                      {"shaking launch", mediator().triggerReelShaking()}});
    }

private:
    std::string _plate;
};

// Free games of a bet level, won on the bonus line.
class Quintel final : public GameViewOf<quintel::GameMediator, quintel::Game> {
public:
    using Q = quintellib::ActionCreator;

    explicit Quintel(ManualScheduler& scheduler)
        : GameViewOf(scheduler, quintel::Game::create(), 3, quintellib::Constants::NUM_SYMBOLS) {}

    void playSeries(std::int32_t played) override {
        _played = played;
        auto award = std::make_shared<quintellib::LineWin>();
        award->winLine = 0;
        award->winSymbol = quintellib::Constants::CHERRY;
        award->symbolPositions = {0, 0, 0};
        award->numberOfSymbols(3);
        award->numberOfWonFreeGames = SERIES;
        award->freeGameInfo = counter(SERIES, SERIES);
        awardAndPlay(A::WINLINE_ANIMATION_ACTION, award, Q::ENTER_FREE_GAME, played,
                     [](std::int32_t game) { return counter(SERIES - game, SERIES); });
    }
    // The state update clears the total of a bet level that has no game left, and keeps it for
    // the games the server left to it.
    void endSeries() override {
        const std::int32_t left = SERIES - _played;
        answered(Q::FREE_GAMES_STOPPED, counter(left, left == 0 ? 0 : SERIES));
    }
    Parts freeGameParts() const override {
        return shown(
            {{"counter", gui->freeGame().clip()->visible()},
             {"bonus line", gui->bonusHighlightL()->visible() || gui->bonusHighlightR()->visible()}});
    }
    // The bet level keeps the games the server left to it, and its counter shows them.
    Parts keptParts(std::int32_t played) const override {
        if (played == SERIES) {
            return {};
        }
        EXPECT_EQ(gui->freeGame().textNumber()->text(),
                  std::to_string(played) + "/" + std::to_string(SERIES));
        return {"counter"};
    }

private:
    std::int32_t _played = 0;
};

// Free games won at the pick-a-fire; the series' end goes straight to the you-won dialog.
class Cindral final : public GameViewOf<cindral::view::GameMediator, cindral::symbol::Game> {
public:
    using Q = quellorylib::action::ActionCreator;
    using Game = cindral::symbol::Game;

    explicit Cindral(ManualScheduler& scheduler)
        : GameViewOf(scheduler, Game::create(), Game::REELS, cindral::model::Constants::NUM_SYMBOLS) {}

    void playSeries(std::int32_t played) override {
        // Three scatters burn; the time-out picks one, and the award counts up.
        games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo scatters;
        scatters.Symbol.emplace();
        for (const auto& [reel, floor] : {std::pair{"0", 1}, std::pair{"2", 0}, std::pair{"4", 2}}) {
            auto symbol = std::make_shared<games::slot::common::logic::imp::xmlmodels::ScatterSymbol>();
            symbol->ReelId = reel;
            symbol->ReelFloor = floor;
            scatters.Symbol->push_back(symbol);
        }
        answered(Q::FREE_GAME_OCCURED,
                 std::make_shared<quellorylib::model::FreeGameCountInfo>(scatters, SERIES));
        awardAndPlay(Q::FREE_GAMES_WON, counters(SERIES, SERIES), Q::ENTER_FREE_GAME, played,
                     [](std::int32_t game) { return counters(SERIES - game, SERIES); });
    }
    void endSeries() override { answered(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(5)); }
    Parts freeGameParts() const override {
        return shown({{"counters", mediator().freeGameInfo() != nullptr},
                      {"counter", gui->text(Game::freeGamesText)->visible()},
                      {"x3 badge", gui->holder(Game::winX3Animation)->numChildren() > 0}});
    }

private:
    static std::shared_ptr<quellorylib::model::FreeGameInfo> counters(std::int32_t left, std::int32_t total) {
        auto info = std::make_shared<quellorylib::model::FreeGameInfo>();
        info->numLeft = left;
        info->numTotal = total;
        return info;
    }
};

// A game without free games of its own: the slot layer plays a series that the server sends on
// the base display, and ends it without a step for the view.
template <typename Mediator, typename Gui> class SlotLayerSeries : public GameViewOf<Mediator, Gui> {
public:
    SlotLayerSeries(ManualScheduler& scheduler, std::shared_ptr<Gui> gui, std::int32_t reels,
                    std::int32_t symbols)
        : GameViewOf<Mediator, Gui>(scheduler, std::move(gui), reels, symbols) {}

    void playSeries(std::int32_t played) override {
        for (std::int32_t game = 1; game <= played; ++game) {
            this->spinIfShown(game, played);
        }
    }
    void endSeries() override {}
    Parts freeGameParts() const override { return {}; }
};

class Pyrelle final : public SlotLayerSeries<pyrelle::view::GameMediator, pyrelle::symbol::Game> {
public:
    explicit Pyrelle(ManualScheduler& scheduler)
        : SlotLayerSeries(scheduler, pyrelle::symbol::Game::create(), 3,
                          pyrelle::model::Constants::NUM_SYMBOLS) {
        // Bonus wheels whose every stop names what it points at.
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        auto wheels = std::make_shared<pyrelle::model::SlotCommonStaticModelBonus>("0|1|2|3,0|1|2|3");
        init->slotStaticModel = wheels;
        init->reelGameResult = std::make_shared<slot::model::ReelGameResult>(wheels);
        handle(pyrelle::action::ActionCreator::INIT_BONUS_REEL_POSITION, init);
    }
};

struct GameRow {
    const char* name;
    std::function<std::unique_ptr<GameView>(ManualScheduler&)> make;
    // Whether the game shows free games of its own.
    bool ownDisplay;
};

void PrintTo(const GameRow& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<GameRow>& games() {
    static const std::vector<GameRow> rows = {
        {"Quintel", [](ManualScheduler& s) { return std::make_unique<Quintel>(s); }, true},
        {"Astrevo", [](ManualScheduler& s) { return std::make_unique<Astrevo>(s); }, true},
        {"Velkara",
         [](ManualScheduler& s) {
             return std::make_unique<Dravosk>(s, std::make_unique<velkara::view::GameMediator>(),
                                              velkara::symbol::Game::LIBRARY, "freeGame");
         },
         true},
        {"Lorimont",
         [](ManualScheduler& s) {
             using Lorimont = lorimont::view::GameMediator;
             return std::make_unique<Dravosk>(s, std::make_unique<Lorimont>(), Lorimont::LIBRARY,
                                              Lorimont::FREE_GAMES_TEXT);
         },
         true},
        {"Pyrelle", [](ManualScheduler& s) { return std::make_unique<Pyrelle>(s); }, false},
        {"Cindral", [](ManualScheduler& s) { return std::make_unique<Cindral>(s); }, true},
        {"Vorrick",
         [](ManualScheduler& s) {
             return std::make_unique<SlotLayerSeries<vorrick::GameMediator, vorrick::Game>>(
                 s, vorrick::Game::create(), 4, vorricklib::model::Constants::NUM_SYMBOLS);
         },
         false},
        {"Halvane",
         [](ManualScheduler& s) {
             return std::make_unique<SlotLayerSeries<halvane::view::GameMediator, halvane::symbol::Game>>(
                 s, halvane::symbol::Game::create(), 5, halvanelib::Constants::NUM_SYMBOLS);
         },
         false},
    };
    return rows;
}

::testing::AssertionResult samePicture(const BitmapData& actual, const BitmapData& expected) {
    int differing = 0;
    int left = actual.width();
    int top = actual.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.getPixel32(x, y) != expected.getPixel32(x, y)) {
                ++differing;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differing << " pixels differ, from (" << left << ", " << top
                                         << ") to (" << right << ", " << bottom << ")";
}

using SeriesEnd = std::tuple<GameRow, std::int32_t>;

class SeriesEndTest : public ::testing::TestWithParam<SeriesEnd> {
protected:
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        quintel::testing::useShippedArt();
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
    }
    void TearDown() override {
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    platform::random::SeededRandom random{7};
    platform::random::CurrentRandom currentRandom{random};
    platform::sound::SilentSoundOutput sounds;
    std::shared_ptr<common::testing::GamesTextsDouble> texts = common::testing::GamesTextsDouble::install(
        {{"freeSpins", "FREE GAMES"}, {"bonusGameCounter", "FREE GAME %0 OF %1"}});
};

TEST_P(SeriesEndTest, OnceTheRoundIsOverTheGameLooksAsAfterABaseGameWhateverTheCounterRead) {
    const GameRow& game = std::get<0>(GetParam());
    const std::int32_t played = std::get<1>(GetParam());
    const auto base = [&] {
        const auto view = game.make(scheduler);
        view->spin(false);
        return view->picture();
    }();
    const auto view = game.make(scheduler);
    view->playSeries(played);
    const auto during = view->freeGameParts();
    EXPECT_EQ(during.empty(), !game.ownDisplay) << ::testing::PrintToString(during);
    EXPECT_EQ(static_cast<bool>(samePicture(*view->picture(), *base)), !game.ownDisplay)
        << "the series shows as its own";

    view->endSeries();
    const Parts kept = view->keptParts(played);
    EXPECT_EQ(view->freeGameParts(), kept);
    EXPECT_EQ(static_cast<bool>(samePicture(*view->picture(), *base)), kept.empty());
}

INSTANTIATE_TEST_SUITE_P(Games, SeriesEndTest,
                         ::testing::Combine(::testing::ValuesIn(games()), ::testing::Values(SERIES, 8)),
                         [](const ::testing::TestParamInfo<SeriesEnd>& info) {
                             const auto played = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (played == SERIES ? "_0Left" : "_" + std::to_string(played) + "Of10");
                         });

} // namespace
