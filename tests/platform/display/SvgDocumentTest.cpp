#include "platform/display/SvgDocument.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Picture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

using namespace platform::display;

namespace {

// Each picture draws part of itself through a layer of its own: a clip path, a group opacity, a
// mask or a filter. The blue ground, the red part and the green bar tell place and turn apart.
struct Fixture {
    const char* name;
    const char* body;
};
const Fixture FIXTURES[] = {
    {"clip path", R"svg(<defs><clipPath id="c"><rect x="5" y="4" width="14" height="9"/></clipPath></defs>
        <rect width="40" height="20" fill="#2040c0"/>
        <g clip-path="url(#c)"><rect width="40" height="20" fill="#e02010"/></g>)svg"},
    {"group opacity", R"svg(<rect width="40" height="20" fill="#2040c0"/>
        <g opacity="0.6"><rect x="5" y="4" width="14" height="9" fill="#e02010"/>
        <rect x="12" y="8" width="10" height="6" fill="#e02010"/></g>)svg"},
    {"group opacity in a style", R"svg(<rect width="40" height="20" fill="#2040c0"/>
        <g style="stroke:none; opacity : 0.6"><rect x="5" y="4" width="14" height="9" fill="#e02010"/></g>)svg"},
    {"mask", R"svg(<defs><mask id="m"><rect x="5" y="4" width="14" height="9" fill="#fff"/></mask></defs>
        <rect width="40" height="20" fill="#2040c0"/>
        <rect width="40" height="20" fill="#e02010" mask="url(#m)"/>)svg"},
    {"blur filter", R"svg(<defs><filter id="f"><feGaussianBlur stdDeviation="1.5"/></filter></defs>
        <rect width="40" height="20" fill="#2040c0"/>
        <rect x="5" y="4" width="14" height="9" fill="#e02010" filter="url(#f)"/>)svg"},
};

SvgDocumentPtr document(const Fixture& fixture) {
    const std::string svg =
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)") + fixture.body +
        R"(<rect x="30" y="2" width="8" height="3" fill="#10c020"/></svg>)";
    std::string error;
    SvgDocumentPtr loaded = SvgDocument::fromData(svg, fixture.name, error);
    EXPECT_TRUE(loaded) << error;
    return loaded;
}

constexpr int SIDE = 120;

// The picture inside a holder placed at (x, y), scaled and turned by degrees.
BitmapDataPtr shown(const SvgDocumentPtr& picture, double x, double y, double scaleX, double scaleY,
                    double rotation) {
    auto stage = std::make_shared<Stage>(SIDE, SIDE);
    auto holder = std::make_shared<Sprite>();
    holder->setX(x);
    holder->setY(y);
    holder->setScaleX(scaleX);
    holder->setScaleY(scaleY);
    holder->setRotation(rotation);
    holder->setClipRect(Rectangle{-1000, -1000, 3000, 3000});
    holder->addChild(std::make_shared<Picture>(picture));
    stage->addChild(holder);
    auto target = std::make_shared<BitmapData>(SIDE, SIDE, true, 0);
    Renderer().renderStage(*stage, *target);
    return target;
}

// The largest difference of one channel between two pictures, and where.
std::string worstDifference(const BitmapData& actual, const BitmapData& expected, int& worst) {
    worst = 0;
    std::ostringstream where;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const std::uint32_t a = actual.getPixel32(x, y), e = expected.getPixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int difference = std::abs(int(a >> shift & 0xFF) - int(e >> shift & 0xFF));
                if (difference > worst) {
                    worst = difference;
                    where.str("");
                    where << "at (" << x << ", " << y << "): " << std::hex << a << " instead of " << e;
                }
            }
        }
    }
    return where.str();
}

} // namespace

// A turned, mirrored or scaled picture shows what the same picture drawn upright shows, turned:
// the parts drawn through layers of their own neither vanish nor move. The reference is drawn
// upright at the picture's scale with its top left corner at `upright`, then turned around the
// stage's centre.
TEST(SvgDocumentTest, ATurnedPictureShowsTheUprightPictureTurned) {
    struct Turn {
        const char* name;
        double scaleX, scaleY, rotation;
        double uprightX, uprightY;
    };
    const Turn turns[] = {
        {"a quarter turn", 1, 1, 90, 30, 30},
        {"half a turn", 1, 1, 180, 30, 30},
        {"three quarter turns", 1, 1, -90, 30, 30},
        {"mirrored", -1, 1, 0, 30, 30},
        {"upside down", 1, -1, 0, 30, 30},
        {"a quarter turn, scaled", 1.5, 1.5, 90, 20, 30},
        {"an eighth of a turn", 1, 1, 45, 30, 30},
        {"an odd angle", 1, 1, 33, 30, 30},
        {"an odd angle, scaled unevenly", 2, 1.5, -117, 20, 30},
        // Far beyond what is kept as pixels: only the part in view is drawn, each time.
        {"a quarter turn, blown up", 150, 150, 90, -640, -560},
    };
    for (const Fixture& fixture : FIXTURES) {
        const SvgDocumentPtr picture = document(fixture);
        ASSERT_TRUE(picture);
        for (const Turn& turn : turns) {
            const BitmapDataPtr upright =
                shown(picture, turn.uprightX, turn.uprightY, std::abs(turn.scaleX), std::abs(turn.scaleY), 0);
            // The turn about the stage's centre that takes the upright picture to the turned one.
            const Matrix flipAndTurn =
                Matrix::compose(0, 0, turn.scaleX < 0 ? -1 : 1, turn.scaleY < 0 ? -1 : 1, turn.rotation);
            const Point centre{SIDE / 2.0, SIDE / 2.0};
            const Point corner = flipAndTurn.apply(Point{turn.uprightX - centre.x, turn.uprightY - centre.y});
            const double x = std::round(centre.x + corner.x), y = std::round(centre.y + corner.y);
            const BitmapDataPtr turned = shown(picture, x, y, turn.scaleX, turn.scaleY, turn.rotation);

            BitmapData expected(SIDE, SIDE, true, 0xFFFFFFFF); // the stage's own colour
            {
                const BitmapData::Painting painting = expected.paint();
                cairo_t* cr = painting.context();
                const Matrix placement = Matrix::translation(-turn.uprightX, -turn.uprightY)
                                             .then(flipAndTurn)
                                             .then(Matrix::translation(x, y));
                const cairo_matrix_t m{placement.a, placement.b,  placement.c,
                                       placement.d, placement.tx, placement.ty};
                cairo_set_matrix(cr, &m);
                cairo_pattern_t* source = upright->pattern();
                const cairo_matrix_t identity{1, 0, 0, 1, 0, 0};
                cairo_pattern_set_matrix(source, &identity);
                cairo_pattern_set_extend(source, CAIRO_EXTEND_NONE);
                cairo_pattern_set_filter(source, CAIRO_FILTER_GOOD);
                cairo_set_source(cr, source);
                cairo_paint(cr);
            }

            int worst = 0;
            const std::string where = worstDifference(*turned, expected, worst);
            EXPECT_LE(worst, 8) << fixture.name << ", " << turn.name << ": " << where;
        }
    }
}

// A picture of plain paths, with fill and stroke opacities, keeps its crisp vector edges under
// any turn: it shows what librsvg draws under the same transform.
TEST(SvgDocumentTest, APictureOfPlainPathsStaysVectorsWhenTurned) {
    const Fixture plain{"plain paths", R"svg(<rect width="40" height="20" fill="#2040c0"/>
        <path d="M5 4 L19 6 L12 15 Z" fill="#e02010" fill-opacity="0.7" stroke="#fff" stroke-opacity="0.5"/>)svg"};
    const SvgDocumentPtr picture = document(plain);
    ASSERT_TRUE(picture);
    for (const double rotation : {33.0, 90.0, -151.0}) {
        const BitmapDataPtr turned = shown(picture, 60, 30, 1.5, 1.5, rotation);
        BitmapData expected(SIDE, SIDE, true, 0xFFFFFFFF);
        {
            const BitmapData::Painting painting = expected.paint();
            const Matrix placement = Matrix::compose(60, 30, 1.5, 1.5, rotation);
            const cairo_matrix_t m{placement.a, placement.b,  placement.c,
                                   placement.d, placement.tx, placement.ty};
            cairo_set_matrix(painting.context(), &m);
            picture->render(painting.context());
        }

        int worst = 0;
        const std::string where = worstDifference(*turned, expected, worst);
        EXPECT_LE(worst, 2) << rotation << " degrees: " << where;
    }
}

// A picture whose every pixel is opaque is laid without blending; it must show what the same
// pixels laid with alpha show, also where its edges fall within a pixel, faded or under a clip,
// and a picture with transparent parts must keep them.
TEST(SvgDocumentTest, APictureShowsWhatItsPixelsWithAlphaShowWhetherOrNotItIsOpaque) {
    const Fixture pictures[] = {
        {"opaque", R"svg(<rect width="40" height="20" fill="#2040c0"/>
        <path d="M5 4 L19 6 L12 15 Z" fill="#e02010" fill-opacity="0.7"/>)svg"},
        {"with transparent parts", R"svg(<rect x="2" width="30" height="20" fill="#2040c0"/>
        <path d="M5 4 L19 6 L12 15 Z" fill="#e02010" fill-opacity="0.7"/>)svg"}};
    struct Placement {
        const char* name;
        double x, y, alpha;
        std::optional<Rectangle> clip;
    };
    const Placement placements[] = {
        {"whole pixels", 12, 9, 1, std::nullopt},
        {"within a pixel", 12.4, 9.7, 1, std::nullopt},
        {"faded", 12.4, 9, 0.55, std::nullopt},
        {"under a clip within pixels", 12.6, 9.2, 1, Rectangle{3.3, 4.6, 20.5, 11.2}}};
    for (const Fixture& fixture : pictures) {
        const SvgDocumentPtr picture = document(fixture);
        ASSERT_TRUE(picture);
        // The pixels as librsvg draws them, straight into a picture with alpha.
        const auto pixels = std::make_shared<BitmapData>(40, 20, true, 0);
        {
            const BitmapData::Painting painting = pixels->paint();
            picture->render(painting.context());
        }
        for (const Placement& p : placements) {
            BitmapDataPtr shownPixels[2];
            for (int index = 0; index < 2; ++index) {
                auto stage = std::make_shared<Stage>(SIDE, SIDE);
                stage->setColor(0x906030);
                auto holder = std::make_shared<Sprite>();
                holder->setX(p.x);
                holder->setY(p.y);
                if (p.clip) {
                    holder->setClipRect(*p.clip);
                }
                DisplayObjectPtr object = index == 0
                                              ? DisplayObjectPtr(std::make_shared<Picture>(picture))
                                              : DisplayObjectPtr(std::make_shared<Bitmap>(pixels, true));
                object->setAlpha(p.alpha);
                holder->addChild(object);
                stage->addChild(holder);
                shownPixels[index] = std::make_shared<BitmapData>(SIDE, SIDE, false, 0);
                Renderer().renderStage(*stage, *shownPixels[index]);
            }
            int worst = 0;
            const std::string where = worstDifference(*shownPixels[0], *shownPixels[1], worst);
            EXPECT_EQ(worst, 0) << fixture.name << ", " << p.name << ": " << where;
        }
    }
}
