/*
 * Renders the whole game view into an opaque bitmap and compares it with stored golden images. The
 * fixture's SetUp builds the resting picture: symbols, both line sets, two lit buttons and the
 * free-spin texts, with the pay table and doubling stamp hidden. Each fixture test switches on the
 * parts it needs before calling render(), since the picture is taken at that moment. The last test
 * skips the fixture and lets the reel graphics place the symbols, with StripMapper supplying them.
 */
#include "games/quintel/ArtTestSupport.h"

#include "games/quintel/Game.h"
#include "games/quintel/GameGraphics.h"
#include "games/quintel/LineSetGraphic.h"
#include "games/quintel/LineSetGraphicLow.h"
#include "games/quintel/ReelSymbolGraphicSet.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineGridLayoutFactory.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/IReelSymbolMapper.h"

#include <gtest/gtest.h>

namespace quintel {
namespace {

using platform::display::BitmapData;

// The paylines of the local game server's configuration; the last one is the bonus line.
const std::vector<std::vector<std::int32_t>> PAYLINES = {
    {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}, {0, 0, 1}, {0, 0, 2},
    {0, 1, 0}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {1, 0, 0}, {1, 0, 1}};

// The game as a player sees it at rest after a win on the middle line, drawn the way the view
// puts the reels, lines and buttons into the art's holders.
class GamePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useShippedArt();
        game = Game::create();
        const ReelSymbolGraphicSet symbols(GameGraphics::backgroundNormal());
        // Indexed by reel, then by row from the top. The second entry of each reel is 8, so the
        // middle row reads 8, 8, 8 and payline 0 ({1, 1, 1}) is the winning line.
        const std::vector<std::vector<int>> window = {{3, 8, 5}, {6, 8, 0}, {7, 8, 4}};
        for (int reel = 0; reel < Game::REELS; ++reel) {
            for (int row = 0; row < 3; ++row) {
                auto cell = std::make_shared<platform::display::Bitmap>(
                    symbols.bitmapDatas()[static_cast<std::size_t>(window[reel][row])]);
                cell->setY(row * symbols.height());
                game->reel(reel)->addChild(cell);
            }
        }
        const auto layout =
            slot::line::LineGridLayoutFactory(3, 176, symbols.height() - 6, 78).create(PAYLINES);
        dim = std::make_shared<LineSetGraphicLow>();
        bright = std::make_shared<LineSetGraphic>();
        // Spelling out the type of the first pair fixes the element type of the list, so the
        // second pair can be a bare brace. The common base class lets one loop set up both line
        // sets.
        for (const auto& [set, holder] :
             {std::pair<std::shared_ptr<ThreePassLineGraphic>, std::shared_ptr<platform::display::Sprite>>{
                  dim, game->backgroundElements().winlinesLow()},
              {bright, game->winlines()}}) {
            set->setLayout(layout);
            // The layout puts row 0 at y = 0, so the set moves by half a symbol to run its lines
            // through the middle of the cells instead of along their edges.
            set->displayObject()->setX(symbols.width() / 2.0);
            set->displayObject()->setY(symbols.height() / 2.0);
            holder->addChild(set->displayObject());
        }
        // Index -1 shows the whole set of lines dimly; index 0 lights only the middle line in the
        // bright set.
        slot::line::LineGraphic::showLine(*dim, true, -1);
        slot::line::LineGraphic::showLine(*bright, true, 0);
        // These are the buttons' centres: the second is 2 * 176 + 2 * 78 = 508 to the right of the
        // first, and both sit at y = 75 + 144 = 219.
        for (const double x : {0.0, 2 * 176.0 + 2 * 78}) {
            auto button =
                std::dynamic_pointer_cast<platform::display::MovieClip>(GameGraphics::winlineButton()());
            // The frame is chosen before the size is read, so the centring below uses the width
            // and height of the lit frame.
            button->gotoAndStop(GameGraphics::BUTTON_LIT);
            button->setX(x - button->width() / 2);
            button->setY(75 + 144 - button->height() / 2);
            game->winLinesPlaceHolder()->addChild(button);
        }
        game->freeGame().textFreeSpin()->setText("FREESPIN");
        game->freeGame().textNumber()->setText("3/10");
        // Hidden here so that a test shows the pay table or the stamp only by asking for it.
        game->winplan().clip()->setVisible(false);
        game->winX2()->setVisible(false);
    }

    std::shared_ptr<BitmapData> render() {
        auto stage = std::make_shared<platform::display::Stage>(640, 1136);
        stage->addChild(game);
        auto target = std::make_shared<BitmapData>(640, 1136, false, 0xFF000000);
        platform::display::Renderer().renderStage(*stage, *target);
        return target;
    }

    std::shared_ptr<Game> game;
    std::shared_ptr<LineSetGraphicLow> dim;
    std::shared_ptr<LineSetGraphic> bright;
};

TEST_F(GamePictureTest, ReelsLinesAndCounterAtRest) {
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(), "quintel_game"));
}

TEST_F(GamePictureTest, PayTableWithALitEntry) {
    const char* values[] = {"229", "367", "459", "551", "918", "1147", "2295", "4590", "9180"};
    for (int id = 0; id < 9; ++id) {
        game->winplan().entry(id)->value()->setText(values[id]);
    }
    // Only this entry is moved to frame 2, so the picture holds one lit entry beside eight in
    // their initial state.
    game->winplan().entry(quintellib::Constants::STAR)->clip()->gotoAndStop(2);
    game->winplan().clip()->setVisible(true);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(), "quintel_paytable"));
}

TEST_F(GamePictureTest, DoublingStampAndBonusLampsOverTheReels) {
    game->winX2()->setVisible(true);
    game->winX2()->gotoAndStop(20);
    for (const auto& lamp : {game->bonusHighlightL(), game->bonusHighlightR()}) {
        lamp->setVisible(true);
        lamp->gotoAndStop(2);
    }
    const auto whole = render();
    BitmapData window(640, 480, false, 0xFF000000);
    // Keeps rows 290 to 769 of the 1136, so a change above or below that band doesn't affect this
    // golden image.
    window.copyPixels(*whole, {0, 290, 640, 480}, {0, 0});
    EXPECT_TRUE(platform::display::testing::matchesGolden(window, "quintel_doubling"));
}

// Floor f of a reel shows the strip's symbol at f + the reel's position.
class StripMapper final : public slot::spin::IReelSymbolMapper {
public:
    StripMapper(std::vector<std::int32_t> strip, std::int32_t position)
        : _strip(std::move(strip)), _position(position) {}
    std::int32_t getSymbol(std::int32_t floor) const override {
        const auto size = static_cast<std::int32_t>(_strip.size());
        // The remainder of a negative number is negative in C++, so size is added before the
        // second remainder. With 12 symbols and position 3, floor -4 gives -1, then 11, the last
        // symbol of the strip. The strip must not be empty, as size is the divisor.
        return _strip[static_cast<std::size_t>(((floor + _position) % size + size) % size)];
    }

private:
    std::vector<std::int32_t> _strip;
    std::int32_t _position;
};

// The reels as the reel graphic draws them from the symbol set: the first at rest, the second
// slowing into its stop, the third at the holding speed of 38 / 2.3 symbols a second.
TEST(QuintelReelsTest, SpinningReelsBlurByTheirSpeed) {
    testing::useShippedArt();
    const auto game = Game::create();
    game->winplan().clip()->setVisible(false);
    game->winX2()->setVisible(false);
    const auto symbols = std::make_shared<ReelSymbolGraphicSet>(GameGraphics::backgroundNormal());
    const std::vector<std::int32_t> strip = {2, 4, 1, 0, 7, 2, 6, 3, 5, 8, 0, 6};
    // Symbols moved per frame at 60 frames a second; the third is 38 / 2.3 / 60, about 0.275. They
    // are negated when passed to update().
    const double perFrame[] = {0, 0.02, 38 / 2.3 / 60};
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> reels;
    for (int reel = 0; reel < Game::REELS; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        graphic->init(symbols, 3);
        game->reel(reel)->addChild(graphic->displayObject());
        // The reels share one strip but start 3 symbols apart, at 0, 3 and 6. The two moving reels
        // are caught 0.35 of a symbol off their rest position.
        graphic->update(StripMapper(strip, reel * 3), reel == 0 ? 0 : -0.35, -perFrame[reel], 0);
        reels.push_back(graphic);
    }
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(game);
    BitmapData whole(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, whole);
    BitmapData window(640, 480, false, 0xFF000000);
    window.copyPixels(whole, {0, 290, 640, 480}, {0, 0});
    EXPECT_TRUE(platform::display::testing::matchesGolden(window, "quintel_reels_spinning"));
}

} // namespace
} // namespace quintel
