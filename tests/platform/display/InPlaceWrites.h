#pragma once

// A picture written in place between frames, laid in every way the renderer keeps a copy of
// it: each frame the kept renderer draws must be, pixel for pixel, what a renderer that keeps
// nothing draws of the same stage. Shared by the tests of every library that writes pixels.

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace platform::display::testing {

// One way of changing a picture's pixels where they are; `frame` makes each change differ.
struct InPlaceWrite {
    const char* name;
    std::function<void(BitmapData& picture, int frame)> write;
};

// Where the picture is laid: on the bitmap that shows it and on the objects above it.
struct Laying {
    const char* name;
    bool opaque;
    std::function<DisplayObjectPtr(const BitmapDataPtr& picture)> make;
};

inline DisplayObjectPtr laidBitmap(const BitmapDataPtr& picture, double x, double y, double scaleX,
                                   double scaleY, double rotation) {
    auto bitmap = std::make_shared<Bitmap>(picture);
    bitmap->setX(x);
    bitmap->setY(y);
    bitmap->setScaleX(scaleX);
    bitmap->setScaleY(scaleY);
    bitmap->setRotation(rotation);
    return bitmap;
}

inline std::vector<Laying> everyLaying() {
    return {
        {"straight", false, [](const BitmapDataPtr& p) { return laidBitmap(p, 10, 12, 1, 1, 0); }},
        {"a quarter turn", false, [](const BitmapDataPtr& p) { return laidBitmap(p, 70, 6, 1, 1, 90); }},
        {"half a turn", false, [](const BitmapDataPtr& p) { return laidBitmap(p, 80, 60, 1, 1, 180); }},
        {"three quarters", false, [](const BitmapDataPtr& p) { return laidBitmap(p, 8, 70, 1, 1, 270); }},
        {"mirrored", false, [](const BitmapDataPtr& p) { return laidBitmap(p, 60, 8, -1, 1, 0); }},
        {"a quarter turn, opaque", true,
         [](const BitmapDataPtr& p) { return laidBitmap(p, 70, 6, 1, 1, 90); }},
        {"turned inside a kept layer", false,
         [](const BitmapDataPtr& p) {
             auto layer = std::make_shared<Sprite>();
             layer->addChild(laidBitmap(p, 50, 4, 1, 1, 90));
             layer->setFilters({std::make_shared<GlowFilter>(0x40FF40, 1, 4, 4, 2, 1)});
             layer->setX(12);
             layer->setY(10);
             return layer;
         }},
        {"filling a kept drawing", false,
         [](const BitmapDataPtr& p) {
             auto drawing = std::make_shared<Shape>();
             drawing->setCacheAsBitmap(true);
             drawing->graphics().beginBitmapFill(p);
             drawing->graphics().drawRect(0, 0, p->width(), p->height());
             drawing->graphics().endFill();
             drawing->setX(20);
             drawing->setY(30);
             return drawing;
         }},
    };
}

// Noise, so that a stale copy anywhere differs from the picture.
inline BitmapDataPtr noisePicture(bool opaque, int seed) {
    auto picture = std::make_shared<BitmapData>(40, 24, !opaque, 0);
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            picture->setPixel32(x, y,
                                static_cast<std::uint32_t>((x * 5 + y + seed) << 24 | (x * 5 + seed) << 16 |
                                                           (y * 8) << 8 | ((x ^ y) * 7 + seed)));
        }
    }
    return picture;
}

// Where two pictures first differ, or "" when they are the same.
inline std::string firstDifference(const BitmapData& actual, const BitmapData& expected) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.getPixel32(x, y) != expected.getPixel32(x, y)) {
                std::ostringstream where;
                where << "at (" << x << ", " << y << ") " << std::hex << actual.getPixel32(x, y) << " shown, "
                      << expected.getPixel32(x, y) << " drawn afresh";
                return where.str();
            }
        }
    }
    return "";
}

// Lays a picture in every way, writes it before each frame after the first, and checks that
// every frame shows what a renderer that keeps nothing shows.
inline void expectEveryFrameShowsEachWrite(const std::vector<InPlaceWrite>& writes) {
    constexpr int FRAMES = 4;
    for (const InPlaceWrite& write : writes) {
        for (const Laying& laying : everyLaying()) {
            const BitmapDataPtr picture = noisePicture(laying.opaque, 3);
            auto stage = std::make_shared<Stage>(120, 100);
            stage->setColor(0x406080);
            stage->addChild(laying.make(picture));
            Renderer kept;
            BitmapData shown(120, 100, false, 0);
            auto before = std::make_shared<BitmapData>(120, 100, false, 0);
            for (int frame = 0; frame < FRAMES; ++frame) {
                if (frame > 0) {
                    write.write(*picture, frame);
                }
                kept.renderStage(*stage, shown);
                auto afresh = std::make_shared<BitmapData>(120, 100, false, 0);
                Renderer().renderStage(*stage, *afresh);
                EXPECT_EQ(firstDifference(shown, *afresh), "")
                    << write.name << ", " << laying.name << ", frame " << frame;
                if (frame > 0) {
                    // Else a stale copy would pass unseen.
                    EXPECT_NE(firstDifference(*afresh, *before), "")
                        << write.name << ", " << laying.name << ": frame " << frame << " changed nothing";
                }
                before = afresh;
            }
        }
    }
}

} // namespace platform::display::testing
