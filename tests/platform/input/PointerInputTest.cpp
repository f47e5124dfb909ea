/*
 * Checks how PointerInput turns moves, presses and releases into mouse events on the objects of a
 * stage, and how PointerTargetFinder picks the object under a point. The fixture holds one stage,
 * one pointer and a log; record() adds listeners that write to the log, so most tests build a few
 * boxes, move the pointer and compare the exact sequence. The pointer keeps its state between
 * calls: which object it is over and whether the button is down. Changes of the tree under a
 * resting pointer take effect at the next frame, which the tests bring about with advanceFrame().
 */
#include "platform/input/PointerInput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/PointerTargetFinder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::input;
using platform::events::EventPtr;

namespace {

// A filled rectangle without a name. The position goes into the drawing, not into the shape's own
// x and y.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x808080);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

// A sprite named `name` drawn as a box, added to `parent`.
SpritePtr button(const DisplayObjectContainerPtr& parent, const std::string& name, double x, double y,
                 double w, double h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    sprite->setX(x);
    sprite->setY(y);
    // The shape is what gets hit, yet the events arrive with the sprite as their target: the logs
    // below show no "@" for a hit on the sprite's own box.
    sprite->addChild(box(0, 0, w, h));
    parent->addChild(sprite);
    return sprite;
}

class PointerInputTest : public ::testing::Test {
protected:
    // Must stay ahead of the pointer: members are initialised in the order of their declaration,
    // and the pointer is built from the stage.
    StagePtr stage = std::make_shared<Stage>(200, 200);
    PointerInput pointer{stage};
    std::vector<std::string> log;

    // Logs "name:type" for each of the given events, plus "@target" if the event came from another
    // object by bubbling. The name is copied when the listener is added, so it has to be set
    // before. The stage has no name, so its entries start with a colon, as in ":mouseOver@panel".
    void record(const DisplayObjectPtr& object, std::initializer_list<const std::string*> types) {
        for (const auto* type : types) {
            object->addEventListener(*type, [this, name = object->name(), t = *type](const EventPtr& e) {
                const auto* target = dynamic_cast<DisplayObject*>(e->target());
                log.push_back(name + ":" + t +
                              (target && target->name() != name ? "@" + target->name() : ""));
            });
        }
    }
};

} // namespace

TEST_F(PointerInputTest, PressMoveOffAndReleaseOutside) {
    auto a = button(stage, "a", 0, 0, 50, 50);
    auto b = button(stage, "b", 100, 0, 50, 50);
    for (const auto& object : {a, b}) {
        record(object, {&MouseEvent::MOUSE_DOWN, &MouseEvent::MOUSE_UP, &MouseEvent::CLICK,
                        &MouseEvent::RELEASE_OUTSIDE, &MouseEvent::ROLL_OUT});
    }
    pointer.press(10, 10);
    EXPECT_TRUE(pointer.buttonDown());
    pointer.move(120, 10);
    // The press was on a and the release is over b: b gets the mouse up, neither gets a click, and
    // a learns of it through releaseOutside.
    pointer.release(120, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown", "a:rollOut", "b:mouseUp", "a:releaseOutside"}));
    EXPECT_FALSE(pointer.buttonDown());

    log.clear();
    pointer.press(110, 10);
    // One unit away from the press but on the same object, so it still counts as a click.
    pointer.release(111, 11);
    EXPECT_EQ(log, (std::vector<std::string>{"b:mouseDown", "b:mouseUp", "b:click"}));
}

TEST_F(PointerInputTest, RollOverAndOutOnlyWhereTheAncestryChanges) {
    auto panel = button(stage, "panel", 0, 0, 100, 100);
    auto inner = button(panel, "inner", 10, 10, 20, 20);
    auto other = button(stage, "other", 150, 0, 40, 40);
    for (const auto& object : {panel, inner, other}) {
        record(object, {&MouseEvent::ROLL_OVER, &MouseEvent::ROLL_OUT});
    }
    // Mouse over bubbles, so the stage sees the target change at each step, also where a roll over
    // is not sent.
    record(stage, {&MouseEvent::MOUSE_OVER});
    pointer.move(60, 60); // panel
    pointer.move(15, 15); // inner, inside panel
    // The target changes back to panel, hence a mouse over, but the pointer never left panel's
    // area, so panel gets no second roll over.
    pointer.move(60, 60); // back to panel
    pointer.move(160, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"panel:rollOver", ":mouseOver@panel", "inner:rollOver",
                                             ":mouseOver@inner", "inner:rollOut", ":mouseOver@panel",
                                             "panel:rollOut", "other:rollOver", ":mouseOver@other"}));
}

TEST_F(PointerInputTest, MouseChildrenOffGivesTheChildsClickToTheParent) {
    auto parent = button(stage, "parent", 0, 0, 100, 100);
    auto child = button(parent, "child", 10, 10, 20, 20);
    record(parent, {&MouseEvent::CLICK});
    record(child, {&MouseEvent::CLICK});
    pointer.press(15, 15);
    // With mouse children on, the click goes to the child and bubbles, which gives "child:click"
    // and "parent:click@child".
    pointer.release(15, 15);
    // From here on the parent itself is the target at the same point: the child hears nothing and
    // the entry has no "@".
    parent->setMouseChildren(false);
    pointer.press(15, 15);
    pointer.release(15, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"child:click", "parent:click@child", "parent:click"}));
}

TEST_F(PointerInputTest, TargetsFollowHitAreasMasksAndMouseSwitches) {
    auto below = button(stage, "below", 0, 0, 100, 100);
    auto overlay = button(stage, "overlay", 0, 0, 100, 100);
    auto pad = button(stage, "pad", 120, 0, 60, 60);
    auto hitArea = std::make_shared<Sprite>();
    hitArea->graphics().beginFill(0);
    hitArea->graphics().drawRect(0, 0, 20, 20);
    // A hit area counts even when it is invisible; it takes the place of the pad's own drawing for
    // hits.
    hitArea->setVisible(false);
    pad->addChild(hitArea);
    pad->setHitArea(hitArea);

    struct Case {
        const char* what;
        double x, y;
        const char* target;
    };
    // Asks the finder directly, so no events are sent and the pointer's state is not touched. An
    // empty expected name stands for the stage.
    const auto expectTargets = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            const auto target = PointerTargetFinder::find(stage, {c.x, c.y});
            EXPECT_EQ(target->name(), c.target) << c.what;
        }
    };
    // The pad covers x 120 to 180, but its hit area ends at 140: x 125 hits it, while x 170 falls
    // through to the stage.
    expectTargets({{"topmost wins", 50, 50, "overlay"},
                   {"inside the hit area", 125, 5, "pad"},
                   {"on the pad's drawing but outside its hit area", 170, 50, ""},
                   {"nothing there: the stage", 190, 190, ""}});
    // Both switches are needed for the pointer to pass through: one is for the sprite itself, the
    // other for what it contains.
    overlay->setMouseEnabled(false);
    overlay->setMouseChildren(false);
    expectTargets({{"a switched-off overlay lets the pointer through", 50, 50, "below"}});
    auto window = box(0, 0, 10, 10);
    stage->addChild(window);
    // The overlay is still switched off, so outside the mask nothing is left but the stage.
    // Inside, the mask shape lies on top of the sprite and still does not take the hit.
    below->setMask(window);
    expectTargets({{"inside the mask", 5, 5, "below"}, {"outside the mask", 50, 50, ""}});
    // Has to go first: the point (20, 20) lies inside the clip rectangle but outside the 10 × 10
    // mask.
    below->setMask(nullptr);
    below->setClipRect(Rectangle{0, 0, 30, 30});
    expectTargets({{"outside the clip rectangle", 50, 50, ""}, {"inside it", 20, 20, "below"}});
}

TEST_F(PointerInputTest, TransparentBitmapPixelsAreNotHit) {
    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    auto pixels = std::make_shared<BitmapData>(10, 10, true, 0);
    // Opaque for x 0 to 5 and fully transparent beyond, so x 2 hits the holder and x 7 goes
    // through to the stage.
    pixels->fillRect({0, 0, 5, 10}, 0xFF000000);
    holder->addChild(std::make_shared<Bitmap>(pixels));
    stage->addChild(holder);
    EXPECT_EQ(PointerTargetFinder::find(stage, {2, 5})->name(), "holder");
    EXPECT_EQ(PointerTargetFinder::find(stage, {7, 5}), stage);
}

TEST_F(PointerInputTest, SimpleButtonShowsItsLooksAndHandCursor) {
    auto up = box(0, 0, 40, 40), over = box(0, 0, 40, 40), down = box(0, 0, 40, 40), hit = box(0, 0, 40, 40);
    auto simple = std::make_shared<SimpleButton>(up, over, down, hit);
    stage->addChild(simple);
    auto plain = button(stage, "plain", 100, 100, 40, 40);
    // Gives an ordinary sprite the hand cursor that a SimpleButton has by itself.
    plain->setButtonMode(true);

    pointer.move(10, 10);
    EXPECT_EQ(simple->state(), SimpleButton::State::Over);
    EXPECT_TRUE(pointer.handCursor());
    pointer.press(10, 10);
    EXPECT_EQ(simple->state(), SimpleButton::State::Down);
    // Leaving with the button held shows the up look, not the over look. The hand stays, but now
    // because of the plain sprite under the pointer.
    pointer.move(110, 110);
    EXPECT_EQ(simple->state(), SimpleButton::State::Up);
    EXPECT_TRUE(pointer.handCursor());
    // Takes effect at once: the cursor is asked for again without a move in between.
    plain->setUseHandCursor(false);
    EXPECT_FALSE(pointer.handCursor());
    pointer.release(110, 110);
    pointer.move(190, 10);
    EXPECT_FALSE(pointer.handCursor());
}

TEST_F(PointerInputTest, EventsCarryPointsButtonStateAndModifiers) {
    auto target = button(stage, "t", 50, 50, 50, 50);
    // With its origin at 50 and scale 2, stage x 90 becomes local x (90 - 50) / 2 = 20, while
    // stageX stays unscaled.
    target->setScaleX(2);
    double localX = -1, stageX = -1;
    bool held = false, shift = false;
    target->addEventListener(MouseEvent::MOUSE_MOVE, [&](const EventPtr& e) {
        const auto mouse = std::dynamic_pointer_cast<MouseEvent>(e);
        localX = mouse->localX();
        stageX = mouse->stageX();
        held = mouse->buttonDown();
        shift = mouse->shiftKey();
    });
    // Without this press the move would report the button as up.
    pointer.press(70, 60);
    pointer.move(90, 60, Modifiers{.shift = true});
    EXPECT_DOUBLE_EQ(stageX, 90);
    EXPECT_DOUBLE_EQ(localX, 20);
    EXPECT_TRUE(held);
    EXPECT_TRUE(shift);
}

// A simple button in a holder: the button stops taking the pointer under it, the pointer stays,
// leaves the holder or the window, or leaves and comes back, and the button takes the pointer
// again. At the frame after each change every object that had an over gets its out and the button
// shows up; only a button that comes back under the pointer gets its over again.
TEST_F(PointerInputTest, AButtonThatStopsTakingThePointerGetsItsOutAndItsOverOnlyWhereThePointerIs) {
    using ButtonPtr = std::shared_ptr<SimpleButton>;
    using Events = std::vector<std::string>;
    // The holder is missing here because its own box stays under the pointer while the button is
    // gone.
    const Events outAndBackIn = {"button:mouseOut", "button:rollOut", "button:rollOver", "button:mouseOver"};
    const Events outOfBoth = {"button:mouseOut", "button:rollOut", "holder:rollOut"};
    const Events outOfBothAndBackIn = {"button:mouseOut", "button:rollOut",  "holder:rollOut",
                                       "holder:rollOver", "button:rollOver", "button:mouseOver"};
    struct Way {
        const char* what;
        std::function<void(const ButtonPtr&, const SpritePtr& holder)> stop;
        std::function<void(const ButtonPtr&, const SpritePtr& holder)> resume;
        // The log expected if the pointer does not move. It differs between the ways, since hiding
        // the holder takes the pointer off the holder too.
        Events pointerStill;
    };
    const std::vector<Way> ways = {
        {"hidden", [](const ButtonPtr& b, const SpritePtr&) { b->setVisible(false); },
         [](const ButtonPtr& b, const SpritePtr&) { b->setVisible(true); }, outAndBackIn},
        {"disabled", [](const ButtonPtr& b, const SpritePtr&) { b->setEnabled(false); },
         [](const ButtonPtr& b, const SpritePtr&) { b->setEnabled(true); }, outAndBackIn},
        {"taken off the stage", [](const ButtonPtr& b, const SpritePtr& h) { h->removeChild(b); },
         [](const ButtonPtr& b, const SpritePtr& h) { h->addChild(b); }, outAndBackIn},
        {"holder hidden", [](const ButtonPtr&, const SpritePtr& h) { h->setVisible(false); },
         [](const ButtonPtr&, const SpritePtr& h) { h->setVisible(true); }, outOfBothAndBackIn},
    };
    struct Path {
        const char* what;
        // Null means the pointer stays still; the loop checks for that before calling.
        std::function<void()> go;
        bool endsOnTheButton;
    };
    const auto moves = [this](std::vector<Point> points) {
        // The points are copied into the returned function, which runs long after this call has
        // ended.
        return [this, points] {
            for (const Point& at : points) {
                pointer.move(at.x, at.y);
            }
        };
    };
    // (150, 150) lies outside the 100 × 100 holder, and (12, 12) on the 40 × 40 button.
    const std::vector<Path> paths = {{"pointer still", nullptr, true},
                                     {"pointer gone", moves({{150, 150}}), false},
                                     {"pointer gone and back", moves({{150, 150}, {12, 12}}), true},
                                     {"mouse out of the window", [this] { pointer.leave(); }, false},
                                     {"mouse out of the window and back",
                                      [this] {
                                          pointer.leave();
                                          pointer.move(12, 12);
                                      },
                                      true}};
    for (const Way& way : ways) {
        for (const Path& path : paths) {
            const std::string what = std::string(way.what) + ", " + path.what;
            // The stage and the pointer are shared by all combinations, so the last round's
            // objects have to go first.
            stage->removeChildren();
            const auto holder = button(stage, "holder", 0, 0, 100, 100);
            const auto simple = std::make_shared<SimpleButton>(box(0, 0, 40, 40), box(0, 0, 40, 40),
                                                               box(0, 0, 40, 40), box(0, 0, 40, 40));
            simple->setName("button");
            holder->addChild(simple);
            pointer.move(10, 10);
            ASSERT_EQ(simple->state(), SimpleButton::State::Over) << what;
            // The first over is not part of the expected lists; besides, the listeners are added
            // only after it.
            log.clear();
            record(simple, {&MouseEvent::MOUSE_OVER, &MouseEvent::MOUSE_OUT, &MouseEvent::ROLL_OVER,
                            &MouseEvent::ROLL_OUT});
            record(holder, {&MouseEvent::ROLL_OVER, &MouseEvent::ROLL_OUT});

            way.stop(simple, holder);
            // No pointer event follows the change, so it is the frame that sends the outs and sets
            // the button back to its up look.
            stage->advanceFrame();
            EXPECT_EQ(simple->state(), SimpleButton::State::Up) << what;
            if (path.go) {
                path.go();
            }
            // Comes after the path, so a pointer that returned to (12, 12) finds the holder at
            // most; the button gets its over at the frame that follows.
            way.resume(simple, holder);
            stage->advanceFrame();
            // If the pointer moves away, it has left both objects by the end whichever way the
            // button was stopped, so one list serves the four ways. Take "hidden, gone and back":
            // the button's outs at the frame, the holder's out and over by the moves, the button's
            // overs at the last frame.
            const Events& expected = !path.go               ? way.pointerStill
                                     : path.endsOnTheButton ? outOfBothAndBackIn
                                                            : outOfBoth;
            EXPECT_EQ(log, expected) << what;
            EXPECT_EQ(simple->state(),
                      path.endsOnTheButton ? SimpleButton::State::Over : SimpleButton::State::Up)
                << what;
        }
    }
}

// A touch has no pointer between touches: the objects a tap went over get their outs after its
// click, and whatever the spot shows next, the button tapped, one hidden and shown, disabled and
// enabled, or a new one, shows up, with no over until the next touch.
TEST_F(PointerInputTest, AfterATapNothingShowsAnOverWhereTheFingerWas) {
    using ButtonPtr = std::shared_ptr<SimpleButton>;
    const auto newButton = [](const std::string& name) {
        auto simple = std::make_shared<SimpleButton>(box(0, 0, 40, 40), box(0, 0, 40, 40), box(0, 0, 40, 40),
                                                     box(0, 0, 40, 40));
        simple->setName(name);
        return simple;
    };
    struct Change {
        const char* what;
        // The button that the spot shows afterwards.
        std::function<ButtonPtr(const ButtonPtr&, const SpritePtr& holder)> make;
    };
    // The button switched off for a frame and on again by the setter.
    const auto offForAFrame = [this](void (SimpleButton::*set)(bool)) {
        return [this, set](const ButtonPtr& b, const SpritePtr&) {
            ((*b).*set)(false);
            // The frame between the two calls lets the input notice that the button is off;
            // without it the switch would be undone before any frame saw it.
            stage->advanceFrame();
            ((*b).*set)(true);
            return b;
        };
    };
    const std::vector<Change> changes = {
        {"left as it is", [](const ButtonPtr& b, const SpritePtr&) { return b; }},
        {"hidden and shown", offForAFrame(&SimpleButton::setVisible)},
        {"disabled and enabled", offForAFrame(&SimpleButton::setEnabled)},
        {"a new button on the spot",
         [&](const ButtonPtr& b, const SpritePtr& h) {
             // The old button is dropped from the tree and a different object takes over the same
             // place, with no frame in between.
             h->removeChild(b);
             auto other = newButton("other");
             h->addChild(other);
             return other;
         }},
    };
    for (const Change& change : changes) {
        stage->removeChildren();
        const auto holder = button(stage, "holder", 0, 0, 100, 100);
        const auto tapped = newButton("button");
        holder->addChild(tapped);
        log.clear();
        record(tapped, {&MouseEvent::MOUSE_OVER, &MouseEvent::MOUSE_OUT, &MouseEvent::CLICK});
        record(holder, {&MouseEvent::ROLL_OVER, &MouseEvent::ROLL_OUT});
        pointer.move(10, 10);
        pointer.press(10, 10);
        pointer.release(10, 10);
        // Ends the touch. The outs come from this call, after the click, and from now on the
        // pointer is nowhere.
        pointer.leave();
        EXPECT_EQ(log, (std::vector<std::string>{"holder:rollOver", "button:mouseOver", "button:click",
                                                 "button:mouseOut", "holder:rollOut"}))
            << change.what;
        EXPECT_EQ(tapped->state(), SimpleButton::State::Up) << change.what;

        // Cleared before the change, because the frame inside it may already bring a wrong over,
        // which the listeners on the tapped button would log.
        log.clear();
        const auto shown = change.make(tapped, holder);
        // For three of the changes this is the tapped button again, now with a second mouse over
        // listener; that does not matter, as the log must stay empty.
        record(shown, {&MouseEvent::MOUSE_OVER, &MouseEvent::ROLL_OVER});
        // No pointer event is sent here, so an over could only come from a position remembered
        // after leave().
        stage->advanceFrame();
        stage->advanceFrame();
        EXPECT_EQ(log, std::vector<std::string>{}) << change.what;
        EXPECT_EQ(shown->state(), SimpleButton::State::Up) << change.what;
        EXPECT_FALSE(pointer.handCursor()) << change.what;
    }
}

// The input sends the same event objects again, so that a pointer resting over passing objects
// allocates nothing; an event that a listener kept is left as it was sent, and none that the input
// keeps holds on to an object that the pointer went over.
TEST_F(PointerInputTest, AKeptEventStaysAsSentAndNoSentOneKeepsAnObjectAlive) {
    auto a = button(stage, "a", 0, 0, 50, 50);
    auto b = button(stage, "b", 100, 0, 50, 50);
    // Holds on to the events themselves, so the input has to leave these alone and take others for
    // what it sends next.
    std::vector<std::shared_ptr<MouseEvent>> kept;
    for (const auto& object : {a, b}) {
        object->addEventListener(MouseEvent::MOUSE_OVER, [&kept](const EventPtr& e) {
            kept.push_back(std::dynamic_pointer_cast<MouseEvent>(e));
        });
    }
    pointer.move(10, 10);
    pointer.move(110, 20);
    pointer.move(20, 30);
    ASSERT_EQ(kept.size(), 3U);
    // Were one object sent again although it is kept here, both entries would be the same and show
    // the later values.
    EXPECT_NE(kept[0], kept[1]);
    // The stage x and the related object at the time of sending: the first over has no object
    // before it, the second comes from a, the third from b. Plain pointers, so this list keeps
    // nothing alive.
    const std::vector<std::pair<double, DisplayObject*>> sent = {
        {10, nullptr}, {110, a.get()}, {20, b.get()}};
    for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k]->type(), MouseEvent::MOUSE_OVER) << k;
        EXPECT_DOUBLE_EQ(kept[k]->stageX(), sent[k].first) << k;
        EXPECT_EQ(kept[k]->relatedObject().get(), sent[k].second) << k;
    }

    // Lets go of the kept events first, since the last one names b as its related object.
    kept.clear();
    std::weak_ptr<DisplayObject> gone = b;
    // Moves on to the empty stage, so that neither a nor b is under the pointer any more.
    pointer.move(180, 180);
    stage->removeChild(b);
    // The stage and this variable were the owners known here; if b still lives, something the
    // input keeps is holding it.
    b.reset();
    EXPECT_TRUE(gone.expired());
}
