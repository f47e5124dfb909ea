/*
 * Checks clip libraries, which are folders with a library.json that describes classes by name. A
 * library is loaded first, and create then builds a new object tree from a class, with named
 * children, frames, labels and poses. The tests inspect such trees, render them on a stage, and
 * feed in broken descriptions to see that loading returns null with a telling error. The last test
 * loads a whole folder of libraries at once.
 */
#include "platform/display/GoldenImage.h"
#include "platform/display/ScratchPath.h"

#include "platform/display/Bitmap.h"
#include "platform/display/ClipLibraries.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform::display;
using platform::display::testing::matchesGolden;

namespace {

const std::string SAMPLE = std::string(VELBROOK_ASSETS) + "/art/sample";

// Loads the sample library and shows the load error if that fails. EXPECT does not stop the test,
// so callers assert on the result before using it.
std::shared_ptr<ClipLibrary> sample() {
    std::string error;
    auto library = ClipLibrary::load(SAMPLE, error);
    EXPECT_NE(library, nullptr) << error;
    return library;
}

// Finds a direct child by name and type. The result is null if the parent is no container, the
// name is unknown or the child has another type, so a single null check covers all three.
template <typename T> std::shared_ptr<T> child(const DisplayObjectPtr& parent, const std::string& name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
}

} // namespace

TEST(ClipLibraryTest, CreatesClipsWithNamedChildrenFramesAndLabels) {
    const auto library = sample();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->name(), "sample");
    const auto panel = library->create("Panel");
    ASSERT_NE(panel, nullptr);
    const auto lamp = child<MovieClip>(panel, "lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->x(), 12);
    EXPECT_EQ(lamp->totalFrames(), 2);
    // The label leads to the second frame. Frames count from 1, so with two frames this is the
    // last one.
    EXPECT_TRUE(lamp->gotoAndStop("on"));
    EXPECT_EQ(lamp->currentFrame(), 2);
    ASSERT_NE(child<DisplayObjectContainer>(panel, "holder"), nullptr);
    // The holder exists as a container but starts empty.
    EXPECT_EQ(child<DisplayObjectContainer>(panel, "holder")->numChildren(), 0);
    const auto value = child<TextField>(panel, "value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(), "1,000");
    EXPECT_EQ(value->x(), 80);
    EXPECT_EQ(value->width(), 130);
    EXPECT_EQ(value->defaultTextFormat().size, 26);
    EXPECT_EQ(value->defaultTextFormat().color, 0xFFF3D6u);

    const auto hitarea = child<Sprite>(lamp, "hitarea");
    ASSERT_NE(hitarea, nullptr);
    // The hit area is part of the tree like other children, but must not be seen.
    EXPECT_FALSE(hitarea->visible());
    // Two instances never share children.
    EXPECT_NE(child<MovieClip>(library->create("Panel"), "lamp"), lamp);
    EXPECT_EQ(library->create("NoSuchClass"), nullptr);
}

TEST(ClipLibraryTest, ButtonsBitmapsTurnedClassesAndPoses) {
    const auto library = sample();
    ASSERT_NE(library, nullptr);
    const auto button = std::dynamic_pointer_cast<SimpleButton>(library->create("ButtonPlay"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->hitTestState(), nullptr);
    EXPECT_NEAR(button->width(), 120, 1e-9);
    EXPECT_TRUE(button->hitTestPoint(60, 30));
    button->showState(SimpleButton::State::Down);
    // Showing a state puts that state's object at the front of the button's child list.
    EXPECT_EQ(button->childList()->front(), button->downState());

    const auto stripes = library->createBitmapData("Stripes");
    ASSERT_NE(stripes, nullptr);
    EXPECT_EQ(stripes->width(), 16);
    // Columns 2 and 12 lie in stripes of different colours, so a picture that is shifted or has
    // its channels swapped would fail.
    EXPECT_EQ(stripes->getPixel32(2, 4), 0xFFD81B60u);
    EXPECT_EQ(stripes->getPixel32(12, 4), 0xFFFFCC00u);
    // The same class can be had as bare pixels or, through create, wrapped in a display object. A
    // class that is no picture, such as Panel, gives null for its pixels.
    EXPECT_NE(std::dynamic_pointer_cast<Bitmap>(library->create("Stripes")), nullptr);
    EXPECT_EQ(library->createBitmapData("Panel"), nullptr);

    // Landscape point (100, 600) of a turned class shows at stage (640 - 600, 100).
    const auto board = library->create("TurnedBoard");
    const auto marker = child<DisplayObject>(board, "marker");
    const Point onStage = marker->localToGlobal({0, 0});
    // The turn goes through matrix arithmetic, so the position is compared with a small tolerance.
    EXPECT_NEAR(onStage.x, 40, 1e-9);
    EXPECT_NEAR(onStage.y, 100, 1e-9);

    const auto pulse = std::dynamic_pointer_cast<MovieClip>(library->create("Pulse"));
    // The dot is fetched once, before the clip moves. The later checks therefore need frames to
    // pose this same object instead of replacing it.
    const auto dot = child<DisplayObject>(pulse, "dot");
    pulse->gotoAndStop(2);
    EXPECT_EQ(dot->x(), 20);
    EXPECT_EQ(dot->alpha(), 0.5);
    pulse->gotoAndStop(3);
    EXPECT_EQ(dot->scaleX(), 2);
}

TEST(ClipLibraryTest, SampleClipOnBothFrames) {
    const auto library = sample();
    ASSERT_NE(library, nullptr);
    auto stage = std::make_shared<Stage>(460, 120);
    stage->setColor(0x0B0F18);
    for (int frame = 1; frame <= 2; ++frame) {
        const auto panel = library->create("Panel");
        // Frame 1 stands at x = 10 and frame 2 at x = 240, so one picture shows both side by side.
        panel->setX(10 + 230 * (frame - 1));
        panel->setY(10);
        child<MovieClip>(panel, "lamp")->gotoAndStop(frame);
        stage->addChild(panel);
    }
    auto target = std::make_shared<BitmapData>(460, 120, false, 0);
    Renderer renderer;
    renderer.renderStage(*stage, *target);
    EXPECT_TRUE(matchesGolden(*target, "sample_clip_frames", 24));
}

TEST(ClipLibraryTest, HugelyScaledPicturesAreDrawnWithoutAHugeRaster) {
    const auto library = sample();
    ASSERT_NE(library, nullptr);
    auto stage = std::make_shared<Stage>(100, 100);
    const auto marker = library->create("TurnedBoard");
    // The class comes turned. Without this reset the position worked out below would not bring the
    // marker to the middle.
    marker->setRotation(0);
    marker->setScaleX(400); // the 20-pixel marker would need 8000 × 8000 pixels
    marker->setScaleY(400);
    // The marker's middle, at (110, -30) in the unturned board, goes to the stage's middle.
    marker->setX(50 - 110 * 400);
    // The marker's middle then lands at x = 110 × 400 - 43950 = 50 and y = -30 × 400 + 12050 = 50.
    marker->setY(50 + 30 * 400);
    stage->addChild(marker);
    auto target = std::make_shared<BitmapData>(100, 100, false, 0);
    Renderer renderer;
    renderer.renderStage(*stage, *target);
    // getPixel leaves out alpha, so the marker's colour is compared without it.
    EXPECT_EQ(target->getPixel(50, 50), 0x00ACC1u);
}

TEST(ClipLibraryTest, BadDescriptionsAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        const char* json;
        // A fragment that the message must contain, often the path to the faulty entry, such as
        // classes.A.kind. The rest of the wording is free to change.
        const char* error;
    };
    // In the frame range case the clip has two frames, so "2-3" starts inside and ends one past
    // the last. In the case of the class inside itself, A holds B and B holds A, which could not
    // be built without end.
    const Case cases[] = {
        {"not JSON", "{ \"library\": ", "parse error"},
        {"no name", R"({"classes": {}})", "needs a name"},
        {"classes not an object", R"({"library": "x", "classes": []})", "classes"},
        {"unknown kind", R"({"library": "x", "classes": {"A": {"kind": "movie"}}})", "classes.A.kind"},
        {"frame out of range",
         R"({"library": "x", "classes": {"A": {"frames": 2, "layers": [{"child": "c", "class": "@holder", "frames": "2-3"}]}}})",
         "classes.A.layers[0].frames"},
        {"label out of range", R"({"library": "x", "classes": {"A": {"labels": {"on": 5}}}})",
         "classes.A.labels.on"},
        {"missing picture", R"({"library": "x", "classes": {"A": {"layers": [{"svg": "gone.svg"}]}}})",
         "gone.svg"},
        {"picture outside svg/",
         R"({"library": "x", "classes": {"A": {"layers": [{"svg": "../library.json"}]}}})",
         "not a file name"},
        {"unknown child class",
         R"({"library": "x", "classes": {"A": {"layers": [{"child": "b", "class": "B"}]}}})",
         "no class \"B\""},
        {"class inside itself",
         R"({"library": "x", "classes": {"A": {"layers": [{"child": "b", "class": "B"}]}, "B": {"layers": [{"child": "a", "class": "A"}]}}})",
         "contain itself"},
        {"wrong type", R"({"library": "x", "classes": {"A": {"size": "big"}}})", "classes.A.size"},
        {"bad colour",
         R"({"library": "x", "classes": {"A": {"layers": [{"text": "t", "box": [0,0,1,1], "color": "red"}]}}})",
         "color"},
    };
    const auto folder = std::filesystem::path(platform::display::testing::scratchPath("bad_library"));
    // With the svg folder in place, the picture cases turn on the file name alone.
    std::filesystem::create_directories(folder / "svg");
    for (const auto& c : cases) {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before load reads it. Opening the file again empties it, which removes the previous
        // case.
        std::ofstream(folder / "library.json") << c.json;
        std::string error;
        EXPECT_EQ(ClipLibrary::load(folder.string(), error), nullptr) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_EQ(ClipLibrary::load((folder / "absent").string(), error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST(ClipLibrariesTest, LoadsEveryLibraryAndReportsTheBrokenOnes) {
    const auto art = std::filesystem::path(platform::display::testing::scratchPath("art"));
    std::filesystem::create_directories(art / "broken");
    // This is valid JSON, but a list where an object is needed.
    std::ofstream(art / "broken" / "library.json") << "[]";
    std::filesystem::create_directories(art / "empty");
    // A class with no properties at all is still valid and can be created.
    std::ofstream(art / "empty" / "library.json") << R"({"library": "empty", "classes": {"Holder": {}}})";

    ClipLibraries libraries;
    const auto errors = libraries.loadAll(art.string());
    // The broken library yields one error and does not keep its neighbour from loading. Asking it
    // for a class later gives null.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
    EXPECT_NE(libraries.create("empty", "Holder"), nullptr);
    EXPECT_EQ(libraries.create("broken", "Holder"), nullptr);
    // A folder that does not exist counts as one error too, not as an empty set of libraries.
    EXPECT_EQ(libraries.loadAll((art / "missing").string()).size(), 1u);
    std::filesystem::remove_all(art);

    ClipLibraries shipped;
    // All libraries in the assets folder must load without an error, so a mistake in one of them
    // fails here.
    EXPECT_TRUE(shipped.loadAll(std::string(VELBROOK_ASSETS) + "/art").empty());
    EXPECT_NE(shipped.create("sample", "Lamp"), nullptr);
}
