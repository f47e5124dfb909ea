// Drawing speed of a typical spinning-reels frame at the design stage size (640 × 1136): a
// full-stage background, five reels of four visible symbols with motion-blurred copies, and a
// panel of text fields. A bare full-surface blit gives the scale: the frame should cost no more
// than about four of them.

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BandedBackground.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace {

using namespace platform::display;

constexpr int STAGE_WIDTH = 640;
constexpr int STAGE_HEIGHT = 1136;
constexpr int REELS = 5;
constexpr int CELL_WIDTH = 104;
constexpr int CELL_HEIGHT = 150;
constexpr int VISIBLE_ROWS = 3;

// Paints a rounded box inset by 6 pixels, then a ring over it. The ring is stroked and not filled,
// because endFill comes before lineStyle. Its radius is a third of the width, so a 104-pixel cell
// gets about 34.7. The last colour fills the bitmap first and shows at the corners.
BitmapDataPtr paintedBitmap(int width, int height, bool opaque, std::uint32_t color) {
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    g.beginFill(color);
    g.drawRoundRect(6, 6, width - 12, height - 12, 24);
    g.endFill();
    g.lineStyle(4, 0xFFFFFF, 0.8);
    g.drawCircle(width / 2.0, height / 2.0, width / 3.0);
    auto bitmap = std::make_shared<BitmapData>(width, height, !opaque, 0xFF101820);
    bitmap->draw(*shape, {}, nullptr, std::nullopt, true);
    return bitmap;
}

// The text is right-aligned in a box 200 wide, so x is the box's left edge: a field at 20 ends at
// 220, where the next one starts.
TextFieldPtr panelText(double x, double y, const std::string& text) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = "DejaVu Sans Condensed";
    format.size = 32;
    format.bold = true;
    format.color = 0xE8ECF2;
    format.align = "right";
    field->setDefaultTextFormat(format);
    field->setX(x);
    field->setY(y);
    field->setWidth(200);
    field->setHeight(40);
    field->setText(text);
    return field;
}

// The scene and the reel strips that a frame moves.
struct SpinningReels {
    StagePtr stage = std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    // The same sprites that hang in the stage tree, kept here so that step() can move them without
    // searching it.
    std::vector<std::shared_ptr<Sprite>> strips;
    double offset = 0;

    SpinningReels() {
        stage->addChild(std::make_shared<Bitmap>(bench::bandedBackground(STAGE_WIDTH, STAGE_HEIGHT)));
        std::vector<BitmapDataPtr> symbols, blurred;
        for (int id = 0; id < 6; ++id) {
            symbols.push_back(paintedBitmap(CELL_WIDTH, CELL_HEIGHT, true, 0x802020 + id * 0x203010));
            auto copy = std::make_shared<BitmapData>(CELL_WIDTH, CELL_HEIGHT, false, 0);
            // Blurs along y only, the way the strips move. This is done once while the scene is
            // built, so the timed frames draw the finished copies and run no filter.
            copy->applyFilter(*symbols.back(), symbols.back()->rect(), {0, 0}, BlurFilter(0, 24, 2));
            blurred.push_back(copy);
        }
        for (int reel = 0; reel < REELS; ++reel) {
            auto window = std::make_shared<Sprite>();
            // The reels stand 112 apart, at x = 60, 172, 284, 396 and 508; the last one ends at
            // 612, inside the 640 of the stage.
            window->setX(60 + reel * (CELL_WIDTH + 8));
            window->setY(300);
            // The clip belongs to the window, which stays still while the strip slides inside it.
            // On the strip it would travel with the symbols.
            window->setClipRect(Rectangle{0, 0, CELL_WIDTH, CELL_HEIGHT * VISIBLE_ROWS});
            auto strip = std::make_shared<Sprite>();
            for (int row = 0; row < VISIBLE_ROWS + 1; ++row) {
                // Each reel starts one symbol further on and wraps: reel 4, row 3 takes 7 % 6 = 1.
                // The smear below uses the same index, so both lists must be filled in the same
                // order.
                auto cell = std::make_shared<Bitmap>(symbols[(reel + row) % symbols.size()]);
                cell->setY(row * CELL_HEIGHT);
                strip->addChild(cell);
                // The motion-blurred copy laid over the sharp one, half seen while spinning.
                auto smear = std::make_shared<Bitmap>(blurred[(reel + row) % blurred.size()]);
                smear->setY(row * CELL_HEIGHT);
                smear->setAlpha(0.6);
                strip->addChild(smear);
            }
            window->addChild(strip);
            strips.push_back(strip);
            stage->addChild(window);
        }
        auto panel = std::make_shared<Sprite>();
        panel->setY(900);
        panel->graphics().beginFill(0x0B0F18, 0.9);
        // 900 + 236 = 1136, so the panel reaches the bottom edge of the stage. Its fill is
        // slightly transparent and has to be blended with the background.
        panel->graphics().drawRect(0, 0, STAGE_WIDTH, 236);
        panel->graphics().endFill();
        panel->addChild(panelText(20, 20, "1,000,000"));
        panel->addChild(panelText(220, 20, "250"));
        panel->addChild(panelText(420, 20, "20"));
        panel->addChild(panelText(220, 120, "GOOD LUCK"));
        stage->addChild(panel);
    }

    void step() {
        // The offset runs through 0, 37, 74, 111, 148 and 185, then starts again, because the
        // limit is tested before adding. The first step puts the strips at 37 - 150 = -113, so the
        // strip has moved in every frame.
        offset = offset >= CELL_HEIGHT ? 0 : offset + 37;
        for (const auto& strip : strips) {
            strip->setY(offset - CELL_HEIGHT);
        }
    }
};

void BM_SpinningReelsFrame(benchmark::State& state) {
    SpinningReels scene;
    BitmapData target(STAGE_WIDTH, STAGE_HEIGHT, false, 0);
    Renderer renderer;
    // One untimed frame first, so that whatever the renderer sets up on its first use stays out of
    // both the times and the allocation count.
    renderer.renderStage(*scene.stage, target);
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        scene.step();
        renderer.renderStage(*scene.stage, target);
        benchmark::DoNotOptimize(target.pixels().data());
    }
    // kAvgIterations divides the total by the number of iterations: 600 allocations in 200 frames
    // are shown as 3.
    state.counters["allocations/frame"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpinningReelsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareFullSurfaceBlit(benchmark::State& state) {
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, STAGE_WIDTH, STAGE_HEIGHT);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, STAGE_WIDTH, STAGE_HEIGHT);
    // A source with content: Cairo skips painting a surface it knows to be clear.
    cairo_t* fill = cairo_create(source);
    // An alpha below 1 makes the OVER operator blend every pixel with the target; an opaque source
    // could simply be copied.
    cairo_set_source_rgba(fill, 0.2, 0.4, 0.6, 0.8);
    cairo_paint(fill);
    cairo_destroy(fill);
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (auto _ : state) {
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_paint(cr);
        // Finishes any drawing Cairo still has pending, which it requires before the pixels are
        // accessed directly.
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    // Every create is paired with one destroy. The context holds its own references to the
    // surfaces, so it is released first.
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
}
BENCHMARK(BM_BareFullSurfaceBlit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
