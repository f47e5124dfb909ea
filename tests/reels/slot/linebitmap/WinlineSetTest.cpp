/*
 * Checks how a table of win lines becomes a stack of shared bitmaps, and which of them show for
 * one line, a list or the whole table. NamingFactory labels each bitmap, pieces() lists the set's
 * children with their places, and names() turns that list into strings to compare. Hidden pieces
 * stay in the child list, so a test can compare the stacking apart from the visibility.
 * DrawingFactory paints real bitmaps for a golden image instead.
 */
#include "reels/slot/linebitmap/WinlineSet.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace slot::linebitmap {
namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;

// Names every piece it makes: "start", "end" or "mid<kind>".
class NamingFactory final : public IWinlineGraphicFactory {
public:
    std::int32_t getOffsetX() const override { return 20; }
    std::int32_t getStrideX() const override { return 100; }
    std::int32_t getStrideY() const override { return 50; }
    std::int32_t getHeight() const override { return 10; }
    std::shared_ptr<Bitmap> createStartBitmap() override { return named("start"); }
    std::shared_ptr<Bitmap> createEndBitmap() override { return named("end"); }
    std::shared_ptr<Bitmap> createMidBitmap(std::int32_t kind) override {
        return named("mid" + std::to_string(kind));
    }

private:
    static std::shared_ptr<Bitmap> named(const std::string& name) {
        auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
        bitmap->setName(name);
        return bitmap;
    }
};

struct Piece {
    std::string name;
    double x, y;
    bool operator==(const Piece&) const = default;
};

// Pieces in stacking order, bottom first, at their place in line coordinates.
std::vector<Piece> pieces(const WinlineSet& set, bool visibleOnly) {
    std::vector<Piece> result;
    for (const platform::display::DisplayObjectPtr& child : set.children()) {
        if (!visibleOnly || child->visible()) {
            // The set's own coordinates include a margin of 20 by 10, NamingFactory's offset and
            // height, which is taken off here. The start piece of floor 0 is at 0,0 in the set and
            // becomes -20,-10. Sets from a factory with other sizes would need other numbers.
            result.push_back({child->name(), child->x() - 20, child->y() - 10});
        }
    }
    return result;
}

std::vector<std::string> names(const std::vector<Piece>& list) {
    std::vector<std::string> result;
    for (const Piece& piece : list) {
        result.push_back(piece.name + "@" + std::to_string(static_cast<int>(piece.x)) + "," +
                         std::to_string(static_cast<int>(piece.y)));
    }
    return result;
}

struct WinlineSetFixture : ::testing::Test {
    NamingFactory factory;
    // The set is built with the factory, so the factory has to be declared first: members are
    // initialised in order of declaration.
    std::shared_ptr<WinlineSet> set = WinlineSet::create({{1, 1, 1}, {0, 0, 0}, {0, 1, 2}}, 3, factory);
};

TEST_F(WinlineSetFixture, CreatesSharedPiecesFromTheLastLineToTheFirst) {
    EXPECT_EQ(names(pieces(*set, false)),
              (std::vector<std::string>{"start@-20,-10", "end@200,-10", "start@-20,40", "end@200,40",
                                        "start@-20,90", "end@200,90", "mid3@0,-10", "mid3@100,40",
                                        "mid2@0,-10", "mid2@100,-10", "mid2@0,40", "mid2@100,40"}));
    EXPECT_EQ(pieces(*set, true).size(), 12u) << "everything shows until told otherwise";
    ASSERT_TRUE(set->clipRect());
    // Three reels leave two gaps of 100 and three floors two steps of 50; with the margin on both
    // sides that is 240 by 120.
    EXPECT_EQ(set->clipRect()->width, 2 * 100 + 2 * 20);
    EXPECT_EQ(set->clipRect()->height, 2 * 50 + 2 * 10);
}

TEST_F(WinlineSetFixture, OneLineShowsItsOwnPiecesOnly) {
    set->setVisibleLine(2);
    EXPECT_EQ(names(pieces(*set, true)),
              (std::vector<std::string>{"start@-20,-10", "end@200,90", "mid3@0,-10", "mid3@100,40"}));
    set->setVisibleLine(7);
    EXPECT_TRUE(pieces(*set, true).empty()) << "a line outside the table";
}

TEST_F(WinlineSetFixture, AllLinesAndAnEmptyList) {
    set->setVisibleLines(std::nullopt);
    const std::vector<Piece> all = pieces(*set, true);
    // Three end plates, the start plates of floors 0 and 1, and two middle pieces for each of the
    // three lines, none shared here: 3 + 2 + 6 = 11.
    EXPECT_EQ(all.size(), 11u) << "only the start piece of floor 2 is unused";
    set->setVisibleLine(-1);
    EXPECT_EQ(pieces(*set, true), all);
    EXPECT_EQ(pieces(*set, false),
              pieces(*WinlineSet::create({{1, 1, 1}, {0, 0, 0}, {0, 1, 2}}, 3, factory), false))
        << "ascending lines are already in order";
    set->setVisibleLines(std::vector<std::int32_t>{});
    EXPECT_TRUE(pieces(*set, true).empty());
}

TEST(WinlineSetTest, ASharedPieceTakesTheRankOfItsLastLineInTheList) {
    NamingFactory factory;
    // Lines 0 and 2 share the level piece of gap 0; line 1 rises there.
    const auto set = WinlineSet::create({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, 3, factory);
    const auto gapZeroOrder = [&set] {
        std::vector<std::string> order;
        for (const Piece& piece : pieces(*set, true)) {
            if (piece.x == 0 && piece.name.rfind("mid", 0) == 0) {
                order.push_back(piece.name);
            }
        }
        return order;
    };
    set->setVisibleLines(std::vector<std::int32_t>{2, 0, 1});
    EXPECT_EQ(gapZeroOrder(), (std::vector<std::string>{"mid1", "mid2"}))
        << "the shared piece ranks as line 0";
    set->setVisibleLine(1);
    set->setVisibleLines(std::vector<std::int32_t>{0, 2, 1});
    EXPECT_EQ(gapZeroOrder(), (std::vector<std::string>{"mid2", "mid1"}))
        << "the shared piece ranks as line 2";

    // This list gives an order other than the one create starts with, so a restack by the next
    // call would show.
    set->setVisibleLines(std::vector<std::int32_t>{2, 0, 1});
    const std::vector<Piece> stacked = pieces(*set, false);
    set->setVisibleLine(0);
    EXPECT_EQ(pieces(*set, false), stacked) << "one visible line restacks nothing";
}

TEST(WinlineSetTest, OneReelHasNoMiddlePiecesAndAnEmptyTableShowsNothing) {
    NamingFactory factory;
    // With one reel the end plate is at (1 - 1) * 100 = 0 and there is no gap to fill. Floor 1
    // gets its plates although no line uses it.
    const auto single = WinlineSet::create({{0}, {2}}, 3, factory);
    EXPECT_EQ(names(pieces(*single, false)),
              (std::vector<std::string>{"start@-20,-10", "end@0,-10", "start@-20,40", "end@0,40",
                                        "start@-20,90", "end@0,90"}));
    const auto empty = WinlineSet::create({}, 3, factory);
    empty->setVisibleLine(-1);
    EXPECT_TRUE(pieces(*empty, true).empty());
}

// Plain pictures: coloured start and end plates and middle pieces with a band from the left
// floor to the right one.
class DrawingFactory final : public IWinlineGraphicFactory {
public:
    std::int32_t getOffsetX() const override { return 24; }
    std::int32_t getStrideX() const override { return 60; }
    std::int32_t getStrideY() const override { return 40; }
    std::int32_t getHeight() const override { return 6; }
    std::shared_ptr<Bitmap> createStartBitmap() override { return plate(0xFF30A0FF); }
    std::shared_ptr<Bitmap> createEndBitmap() override { return plate(0xFFFF8030); }
    std::shared_ptr<Bitmap> createMidBitmap(std::int32_t kind) override {
        const int rise = kind - 2;
        // One stride of 40 for each floor crossed, plus 6 above and below: 12 when level, 92
        // across two floors.
        const int height = std::abs(rise) * 40 + 12;
        auto data = std::make_shared<BitmapData>(60, height, true, 0);
        for (int x = 0; x < 60; ++x) {
            // Rise 1 runs from 6 at x 0 down to 46 at x 59, and rise -1 the other way round.
            // Dividing by 59, the last column, makes the band reach its end exactly.
            const double centre = 6 + (rise >= 0 ? rise * 40.0 * x / 59 : (-rise) * 40.0 * (59 - x) / 59);
            for (int y = 0; y < height; ++y) {
                if (std::abs(y - centre) <= 3) {
                    // Red falls by 0x30 per kind; the highest kind, 4, leaves 0x3F, so nothing is
                    // borrowed from the alpha byte.
                    data->setPixel32(x, y, 0xFFFFE040 - static_cast<std::uint32_t>(kind) * 0x300000);
                }
            }
        }
        return std::make_shared<Bitmap>(data);
    }

private:
    static std::shared_ptr<Bitmap> plate(std::uint32_t argb) {
        auto data = std::make_shared<BitmapData>(24, 12, true, 0);
        // Rows 3 to 9 are also the rows a level band covers, so plate and band join without a
        // step.
        for (int y = 3; y < 10; ++y) {
            for (int x = 0; x < 24; ++x) {
                data->setPixel32(x, y, argb);
            }
        }
        return std::make_shared<Bitmap>(data);
    }
};

TEST(WinlineSetTest, FiveLinesPicture) {
    DrawingFactory factory;
    auto stage = std::make_shared<platform::display::Stage>(320, 140);
    stage->setColor(0x202040);
    const auto set = WinlineSet::create(
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}}, 3, factory);
    // The set takes 4 * 60 + 2 * 24 = 288 by 2 * 40 + 2 * 6 = 92 pixels, so at 20,20 it fits on
    // the stage.
    set->setX(20);
    set->setY(20);
    stage->addChild(set);
    set->setVisibleLine(-1);
    auto target = std::make_shared<BitmapData>(stage->stageWidth(), stage->stageHeight(), true, 0);
    platform::display::Renderer renderer;
    renderer.renderStage(*stage, *target);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*target, "win_lines_bitmap_set"));
}

} // namespace
} // namespace slot::linebitmap
