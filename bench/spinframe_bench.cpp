// One frame of five spinning reels at the design stage size (640 × 1136) with 1, 5 and 20 win
// lines shown, through our reel graphics and renderer, next to the same pictures, rectangles,
// texts and strokes drawn by bare Cairo. Our frame redraws and blurs every strip as a spin does
// and lays the line set from the picture its renderer keeps; the bare frame paints the strips as
// they stand and strokes every line. The ratio of the two is printed after the run, with our
// frame's heap allocations per frame (a steady spin should make none).

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BandedBackground.h"
#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"
#include "reels/slot/line/StrokeLineGraphic.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SymbolSet.h"

namespace {

using namespace platform::display;

// Measures the cost of a reel frame by building one scene twice from the same constants, symbol
// pictures, line layout and panel texts. OurFrame sets up a display tree once, and each step()
// moves the reels and renders the stage. BareFrame takes its strips from an OurFrame that has
// already stepped and its joints from the same layout, then repaints everything in draw(). The two
// benchmark functions time step() and draw() for each line count, RatioReporter picks the medians
// out of the results, and main pairs them by name. A change to the scene has to be made in both
// frames, or the ratio compares different pictures.
constexpr int STAGE_WIDTH = 640;
constexpr int STAGE_HEIGHT = 1136;
constexpr int REELS = 5;
constexpr int FLOORS = 3;
constexpr int CELL_WIDTH = 112;
constexpr int CELL_HEIGHT = 150;
// A cell's width plus a gap of 10. Five reels from x = 24 end at 24 + 4 * 122 + 112 = 624, inside
// the stage's 640.
constexpr int REEL_PITCH = 122;
constexpr double REELS_X = 24;
constexpr double REELS_Y = 300;
constexpr int SYMBOLS = 6;
constexpr double LINE_WIDTH = 5;
// The holding speed of a spin, 16.5 floors a second at 60 frames: 41 pixels a frame, blur 32.
constexpr double MOVE_PER_FRAME = -16.5 / 60;

// Each row is one win line and gives its floor, 0 to FLOORS - 1, on each of the five reels. The 20
// rows are the upper limit for the benchmarks' line count.
const std::vector<std::vector<std::int32_t>> LINE_TABLE = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 0, 1, 0},
    {2, 1, 2, 1, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2},
    {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 2, 2, 2, 0}};

std::uint32_t lineColor(std::int32_t line) {
    return 0xFF2020 + static_cast<std::uint32_t>(line) * 0x000B0D;
}

// Copies the first count rows of the table. The count must lie between 0 and 20, as nothing here
// checks it against the table's end.
std::vector<std::vector<std::int32_t>> lines(int count) {
    return {LINE_TABLE.begin(), LINE_TABLE.begin() + count};
}

// Draws the reel pictures as vector shapes, one fill colour per id, and renders each into an
// opaque bitmap of exactly one cell. The rounded card is inset by 6 pixels on each side, which
// leaves 100 by 138 of the 112 by 150 cell.
std::shared_ptr<slot::spin::SymbolSet> symbols() {
    std::vector<BitmapDataPtr> pictures;
    for (std::uint32_t id = 0; id < SYMBOLS; ++id) {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0x802020 + id * 0x203010);
        shape->graphics().drawRoundRect(6, 6, CELL_WIDTH - 12, CELL_HEIGHT - 12, 24);
        shape->graphics().endFill();
        shape->graphics().lineStyle(4, 0xFFFFFF, 0.8);
        shape->graphics().drawCircle(CELL_WIDTH / 2.0, CELL_HEIGHT / 2.0, CELL_WIDTH / 3.0);
        auto picture = std::make_shared<BitmapData>(CELL_WIDTH, CELL_HEIGHT, false, 0xFF101820);
        picture->draw(*shape, {}, nullptr, std::nullopt, true);
        pictures.push_back(std::move(picture));
    }
    return std::make_shared<slot::spin::SymbolSet>(std::move(pictures), CELL_WIDTH, CELL_HEIGHT);
}

// Positions are in stage coordinates, not relative to the panel, because the text fields are added
// to the stage itself.
struct PanelText {
    double x;
    double y;
    const char* text;
};
const std::vector<PanelText> PANEL_TEXTS = {
    {20, 920, "1,000,000"}, {220, 920, "250"}, {420, 920, "20"}, {220, 1020, "GOOD LUCK"}};
// The panel's height of 236 in both frames follows from this: 900 + 236 = 1136, the bottom of the
// stage.
constexpr double PANEL_Y = 900;
constexpr std::uint32_t TEXT_COLOR = 0xE8ECF2;
// The Pango form of the font that panelText sets field by field. Change both together, or the two
// frames draw different glyphs.
constexpr const char* FONT = "DejaVu Sans Condensed Bold 32px";

TextFieldPtr panelText(const PanelText& text) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = "DejaVu Sans Condensed";
    format.size = 32;
    format.bold = true;
    format.color = TEXT_COLOR;
    field->setDefaultTextFormat(format);
    field->setX(text.x);
    field->setY(text.y);
    field->setWidth(200);
    field->setHeight(40);
    field->setText(text.text);
    return field;
}

// Floor f of reel r shows picture (f + r + shift) mod the set's size.
class RollingMapper final : public slot::spin::IReelSymbolMapper {
public:
    std::int32_t getSymbol(std::int32_t floor) const override {
        // C++'s % keeps the sign of a negative operand, and shift runs below zero as the spin goes
        // on. Adding SYMBOLS and taking the remainder again brings the result into 0 to 5: a sum
        // of -1 gives -1, then 5, then 5.
        return ((floor + reel + shift) % SYMBOLS + SYMBOLS) % SYMBOLS;
    }
    std::int32_t reel = 0;
    std::int32_t shift = 0;
};

// Win lines stroked in one colour each, as a game's line set shows them.
class ColouredLines final : public slot::line::StrokeLineGraphic {
public:
    using StrokeLineGraphic::StrokeLineGraphic;

protected:
    void drawLine() override {
        // The style has to be set before the base class strokes, since it applies to what is drawn
        // after it.
        graphics->lineStyle(LINE_WIDTH, lineColor(_line));
        StrokeLineGraphic::drawLine();
    }
};

// Collects a line's joints, for the bare frame to stroke.
class JointRecorder final : public slot::line::ILineBuilder {
public:
    // Clearing here lets one recorder serve line after line; the caller copies joints before
    // building the next.
    void start() override { joints.clear(); }
    void addPoint(const Point& point) override { joints.push_back(point); }
    void end() override {}
    // Empty because the caller reads joints directly and has no use for a drawing.
    slot::line::LineDrawing result() const override { return {}; }
    std::vector<Point> joints;
};

// Both frames get their joints from this one layout, so they stroke the same paths for the same
// line count.
std::shared_ptr<const slot::line::ILayout> layoutOf(int lineCount) {
    slot::line::LineVerticalOffsetLayoutFactory factory(FLOORS, REEL_PITCH, CELL_HEIGHT, 20, 8, false);
    return factory.create(lines(lineCount));
}

// Our frame: the reel graphics draw their strips at the spin's offset, the renderer the stage.
struct OurFrame {
    StagePtr stage = std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> reels;
    std::shared_ptr<ColouredLines> winLines;
    RollingMapper mapper;
    double position = 0;
    BitmapData target{STAGE_WIDTH, STAGE_HEIGHT, false, 0};
    Renderer renderer;

    explicit OurFrame(int lineCount) {
        // The order of the addChild calls is the painting order: background, reels, win lines,
        // panel, texts. BareFrame::draw paints in the same order.
        stage->addChild(std::make_shared<Bitmap>(bench::bandedBackground(STAGE_WIDTH, STAGE_HEIGHT)));
        const auto set = symbols();
        for (int reel = 0; reel < REELS; ++reel) {
            auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
            graphic->init(set, FLOORS);
            graphic->displayObject()->setX(REELS_X + reel * REEL_PITCH);
            graphic->displayObject()->setY(REELS_Y);
            stage->addChild(graphic->displayObject());
            reels.push_back(std::move(graphic));
        }
        winLines = std::make_shared<ColouredLines>(layoutOf(lineCount));
        // The layout's joints are relative to the centre of the first reel's first cell, so the
        // graphic sits at (24 + 56, 300 + 75) = (80, 375).
        winLines->displayObject()->setX(REELS_X + CELL_WIDTH / 2.0);
        winLines->displayObject()->setY(REELS_Y + CELL_HEIGHT / 2.0);
        stage->addChild(winLines->displayObject());
        slot::line::LineGraphic::showLine(*winLines, true, -1);
        auto panel = std::make_shared<Sprite>();
        panel->setY(PANEL_Y);
        panel->graphics().beginFill(0x0B0F18, 0.9);
        panel->graphics().drawRect(0, 0, STAGE_WIDTH, 236);
        panel->graphics().endFill();
        stage->addChild(panel);
        for (const PanelText& text : PANEL_TEXTS) {
            stage->addChild(panelText(text));
        }
    }

    // Advances the spin by one frame and renders it. The position is split into whole floors,
    // which choose the symbols through shift, and a fraction, which places the strip.
    void step() {
        position += MOVE_PER_FRAME;
        // fmod keeps the sign of position, so the offset lies above -1 and at most 0, and the
        // difference below is a whole number. After four steps position is -1.1, the offset -0.1
        // and the shift -1.
        const double offset = std::fmod(position, 1.0);
        mapper.shift = static_cast<std::int32_t>(position - offset);
        for (int reel = 0; reel < REELS; ++reel) {
            // One mapper serves all reels, so its reel has to be set before each update.
            mapper.reel = reel;
            reels[reel]->update(mapper, offset, MOVE_PER_FRAME, 0);
        }
        renderer.renderStage(*stage, target);
    }
};

// Cairo takes colour channels from 0 to 1 and alpha not yet multiplied in. In 0xE8ECF2 red is 0xE8
// = 232, which becomes 232 / 255, about 0.91.
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// The pixels of an opaque picture as Cairo's own opaque format, as a bare Cairo program would
// keep them: the surface the picture's own pattern reads.
cairo_surface_t* opaqueView(const BitmapData& picture) {
    cairo_surface_t* view = nullptr;
    cairo_pattern_get_surface(picture.pattern(), &view);
    // cairo_pattern_get_surface only lends the surface, so a reference is added here. The caller
    // owns it and must release it with cairo_surface_destroy.
    return cairo_surface_reference(view);
}

// The bare frame: the same background, the strips our reels last drew, the panel, the texts
// laid out once and the lines' joints, straight through Cairo and Pango.
struct BareFrame {
    // Members are initialised in the order they are declared: the context needs the target, and
    // backdropView needs the backdrop. Keep these pairs in order.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, STAGE_WIDTH, STAGE_HEIGHT);
    cairo_t* cr = cairo_create(target);
    BitmapDataPtr backdrop = bench::bandedBackground(STAGE_WIDTH, STAGE_HEIGHT);
    cairo_surface_t* backdropView = opaqueView(*backdrop);
    std::vector<BitmapDataPtr> strips;
    std::vector<cairo_surface_t*> stripViews;
    std::vector<std::vector<Point>> joints;
    std::vector<PangoLayout*> texts;

    // The given frame must have stepped at least once, because the strips are the reels' own
    // blurred buffers and not redrawn here. Holding the pointers in strips keeps the pictures
    // alive beside their views.
    BareFrame(const OurFrame& ours, int lineCount) {
        for (const auto& reel : ours.reels) {
            strips.push_back(reel->blurredBuffer());
            stripViews.push_back(opaqueView(*strips.back()));
        }
        const auto layout = layoutOf(lineCount);
        JointRecorder recorder;
        for (std::int32_t line = 0; line < layout->numberOfLines(); ++line) {
            layout->buildLine(line, recorder);
            joints.push_back(recorder.joints);
        }
        PangoFontDescription* font = pango_font_description_from_string(FONT);
        for (const PanelText& text : PANEL_TEXTS) {
            PangoLayout* layout = pango_cairo_create_layout(cr);
            pango_layout_set_font_description(layout, font);
            // The length -1 tells Pango that the text ends at its NUL.
            pango_layout_set_text(layout, text.text, -1);
            texts.push_back(layout);
        }
        // Each layout holds its own copy of the description, so this one can go.
        pango_font_description_free(font);
    }
    // Gives back the one reference held on each layout, view, context and target.
    ~BareFrame() {
        for (PangoLayout* layout : texts) {
            g_object_unref(layout);
        }
        for (cairo_surface_t* view : stripViews) {
            cairo_surface_destroy(view);
        }
        cairo_surface_destroy(backdropView);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }
    // The raw Cairo and Pango handles are released in the destructor, so a copy would release them
    // twice.
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    void draw() {
        // SOURCE replaces the pixels instead of blending, so the opaque black wipes the previous
        // frame. OVER must come back afterwards for the translucent panel and the edges of glyphs
        // and strokes.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setColor(cr, 0, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, backdropView, 0, 0);
        cairo_paint(cr);
        for (int reel = 0; reel < REELS; ++reel) {
            const double x = REELS_X + reel * REEL_PITCH;
            // Clips only ever shrink by intersection. Without the save and restore, the second
            // reel's clip would meet the first's in an empty area and nothing more would be
            // painted.
            cairo_save(cr);
            cairo_rectangle(cr, x, REELS_Y, CELL_WIDTH, FLOORS * CELL_HEIGHT);
            cairo_clip(cr);
            // The strip is laid one pixel above the reel's window, and the clip cuts off whatever
            // falls outside its 112 by 450 pixels.
            cairo_set_source_surface(cr, stripViews[reel], x, REELS_Y - 1);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_set_line_width(cr, LINE_WIDTH);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int line = static_cast<int>(joints.size()) - 1; line >= 0; --line) {
            const double dx = REELS_X + CELL_WIDTH / 2.0;
            const double dy = REELS_Y + CELL_HEIGHT / 2.0;
            // Reads the first joint unchecked, so every line needs at least one. The offset is the
            // same cell centre at which OurFrame places its line graphic.
            cairo_move_to(cr, joints[line][0].x + dx, joints[line][0].y + dy);
            for (std::size_t j = 1; j < joints[line].size(); ++j) {
                cairo_line_to(cr, joints[line][j].x + dx, joints[line][j].y + dy);
            }
            setColor(cr, lineColor(line), 1);
            // Stroking also clears the path, so the next line starts afresh in its own colour.
            cairo_stroke(cr);
        }
        setColor(cr, 0x0B0F18, 0.9);
        cairo_rectangle(cr, 0, PANEL_Y, STAGE_WIDTH, 236);
        cairo_fill(cr);
        setColor(cr, TEXT_COLOR, 1);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The current point becomes the layout's top left corner, 2 pixels in from the corner
            // of the matching text field. texts and PANEL_TEXTS share their index.
            cairo_move_to(cr, PANEL_TEXTS[i].x + 2, PANEL_TEXTS[i].y + 2);
            pango_cairo_show_layout(cr, texts[i]);
        }
        // Finishes any pending drawing, so that its cost falls inside the timed frame and the
        // pixels can be read.
        cairo_surface_flush(target);
    }
};

void BM_OurSpinningFrame(benchmark::State& state) {
    OurFrame frame(static_cast<int>(state.range(0)));
    // Eight untimed steps move the reels 2.2 floors, past two floor changes, so that buffers made
    // on first use are not counted as allocations of a steady spin.
    for (int warm = 0; warm < 8; ++warm) {
        frame.step();
    }
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        frame.step();
        benchmark::DoNotOptimize(frame.target.pixels().data());
    }
    // kAvgIterations divides the total by the number of timed frames.
    state.counters["allocations/frame"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
// The repetitions are what make the library report a median, which RatioReporter relies on.
BENCHMARK(BM_OurSpinningFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_BareCairoFrame(benchmark::State& state) {
    OurFrame ours(static_cast<int>(state.range(0)));
    // Fills the reels' strips before BareFrame takes them.
    ours.step();
    BareFrame frame(ours, static_cast<int>(state.range(0)));
    // Pango lays text out when it is first needed, so one untimed draw keeps that work out of the
    // measurement.
    frame.draw();
    for (auto _ : state) {
        frame.draw();
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame.target));
    }
}
BENCHMARK(BM_BareCairoFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Keeps the median time of every benchmark by name, for the ratios printed at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Prints the usual table, then keeps only the median rows. The key joins function and
    // argument, as in "BM_OurSpinningFrame/5", and main builds the same string. Times are in the
    // benchmark's own unit, here milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
                // Only our benchmark sets this counter, so the line count alone is enough as a
                // key.
                if (const auto found = run.counters.find("allocations/frame"); found != run.counters.end()) {
                    allocationsPerFrame[run.run_name.args] = found->second.value;
                }
            }
        }
    }
    std::map<std::string, double> medians;
    std::map<std::string, double> allocationsPerFrame;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* lines : {"1", "5", "20"}) {
        const auto ours = reporter.medians.find(std::string("BM_OurSpinningFrame/") + lines);
        const auto bare = reporter.medians.find(std::string("BM_BareCairoFrame/") + lines);
        // A benchmark filter on the command line can leave out either side, and then there is no
        // ratio to print for this line count.
        if (ours == reporter.medians.end() || bare == reporter.medians.end()) {
            continue;
        }
        std::printf(
            "spinning frame, %2s win lines: ours %.3f ms, bare Cairo %.3f ms, ratio %.2f (goal at most "
            "4, and 2 ms), %.1f allocations a frame\n",
            lines, ours->second, bare->second, ours->second / bare->second,
            reporter.allocationsPerFrame[lines]);
    }
    benchmark::Shutdown();
    return 0;
}
