/*
 * Checks how a display object is exchanged for one from a skin: a general child, a text field, a
 * button's states, and the tint and colour helpers. The exchange happens on the parent, at the old
 * child's index, and flags decide whether properties and the name go along. When something needed
 * is missing nothing is changed and a warning is logged, which the tests read through a log
 * capture. Most cases build a small display tree from the helpers below, call one function and
 * look at both the old and the new object.
 */
#include "gui/client/interfaces/skin/ReskinUtil.h"

#include "foundation/client/LogCapture.h"
#include "gui/client/interfaces/skin/INamedReferences.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace {

using client::interfaces::skin::ReskinUtil;
using platform::display::DisplayObjectPtr;
using platform::display::Shape;
using platform::display::SimpleButton;
using platform::display::Sprite;
using platform::display::TextField;

// Has to equal the name the utility logs under, since the captures below listen to this logger.
const std::string RESKIN_LOGGER = "net.Lumora.online.client.interfaces.components.reskin.ReskinUtil";

// A parent that keeps a member for its child "bar_mc", as built-in parts do.
class PartWithMember : public Sprite, public client::interfaces::skin::INamedReferences {
public:
    // Null for any other name, which tells the caller that this parent keeps no member for it.
    DisplayObjectPtr namedReference(const std::string& name) const override {
        return name == "bar_mc" ? bar_mc : nullptr;
    }
    void setNamedReference(const std::string& name, const DisplayObjectPtr& object) override {
        // Other names are ignored, so offering a child this parent has no member for changes
        // nothing.
        if (name == "bar_mc") {
            bar_mc = object;
        }
    }
    // Adding a child does not fill this member. The test sets it by hand and then looks at which
    // object it points to.
    DisplayObjectPtr bar_mc;
};

// Has a name and a position but nothing drawn, which is enough for tests about the display list.
std::shared_ptr<Shape> named(const std::string& name, double x = 0, double y = 0) {
    auto shape = std::make_shared<Shape>();
    shape->setName(name);
    shape->setX(x);
    shape->setY(y);
    return shape;
}

// Ten by ten with its corner at the shape's origin, so its centre at 5, 5 lies inside the fill.
std::shared_ptr<Shape> filledSquare(std::uint32_t rgb, double alpha = 1) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(rgb, alpha);
    shape->graphics().drawRect(0, 0, 10, 10);
    shape->graphics().endFill();
    return shape;
}

TEST(ReskinUtilTest, ReplacementStandsAtTheChildsIndex) {
    auto parent = std::make_shared<Sprite>();
    // Three children, so that the middle index differs from both the front and the end of the
    // list.
    auto a = named("A"), b = named("B"), c = named("C");
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);
    auto d = named("D");

    EXPECT_TRUE(ReskinUtil::replaceChildsSkin(b, d));

    ASSERT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(parent->getChildAt(0), a);
    EXPECT_EQ(parent->getChildAt(1), d);
    EXPECT_EQ(parent->getChildAt(2), c);
    // The old child has to be let go too, or it would name a parent that no longer lists it.
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(ReskinUtilTest, ReplacementLeavesTheSkinObjectItCameFrom) {
    auto parent = std::make_shared<Sprite>();
    auto child = named("stroke");
    parent->addChild(child);
    auto skinGraphic = std::make_shared<Sprite>();
    auto replacement = named("stroke");
    // A display object has one parent at a time, so the replacement must leave this sprite when it
    // enters the other.
    skinGraphic->addChild(replacement);

    EXPECT_TRUE(ReskinUtil::replaceChildsSkin(child, replacement));

    EXPECT_EQ(skinGraphic->numChildren(), 0);
    EXPECT_EQ(replacement->parent(), parent);
}

TEST(ReskinUtilTest, PositionIsTakenPerAxisWhereTheReplacementsIsZero) {
    // The position the replacement starts with, whether properties are copied, and where it should
    // stand afterwards. The replaced child is at 30, 40 in each case.
    struct Case {
        const char* what;
        double ownX, ownY;
        bool copyProperties;
        double expectedX, expectedY;
    };
    // Zero counts as not set, separately for x and y. A replacement at 12, 0 keeps its 12 and
    // takes 40 from the child, which gives 12, 40.
    const std::vector<Case> cases = {
        {"at the origin it takes both", 0, 0, true, 30, 40},
        {"a set x is kept", 12, 0, true, 12, 40},
        {"a set y is kept", 0, 7, true, 30, 7},
        {"without copying it keeps its own", 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto child = named("frame", 30, 40);
        parent->addChild(child);
        auto replacement = named("skin", c.ownX, c.ownY);
        ASSERT_TRUE(ReskinUtil::replaceChildsSkin(child, replacement, c.copyProperties));
        EXPECT_EQ(replacement->x(), c.expectedX) << c.what;
        EXPECT_EQ(replacement->y(), c.expectedY) << c.what;
    }
}

TEST(ReskinUtilTest, VisibilityAndMaskAreCopiedOnlyWithProperties) {
    for (bool copyProperties : {true, false}) {
        auto parent = std::make_shared<Sprite>();
        auto child = named("frame");
        auto mask = named("mask");
        parent->addChild(mask);
        parent->addChild(child);
        child->setMask(mask);
        // A new shape is visible by default, so the child is hidden to make a copied value differ
        // from an untouched one.
        child->setVisible(false);
        auto replacement = named("skin");

        ASSERT_TRUE(ReskinUtil::replaceChildsSkin(child, replacement, copyProperties));

        EXPECT_EQ(replacement->visible(), !copyProperties);
        EXPECT_EQ(replacement->mask(), copyProperties ? mask : nullptr);
    }
}

TEST(ReskinUtilTest, NameAndParentsMemberFollowOnlyWithCopyName) {
    for (bool copyName : {true, false}) {
        auto parent = std::make_shared<PartWithMember>();
        auto child = named("bar_mc");
        parent->addChild(child);
        // Set by hand, as the built part would have it before its skin is changed.
        parent->bar_mc = child;
        auto replacement = named("fromSkin");

        ASSERT_TRUE(ReskinUtil::replaceChildsSkin(child, replacement, true, copyName));

        EXPECT_EQ(replacement->name(), copyName ? "bar_mc" : "fromSkin");
        // Without the name the parent's member goes on pointing to the old child, even though that
        // child has left the display list.
        EXPECT_EQ(parent->bar_mc, copyName ? DisplayObjectPtr(replacement) : DisplayObjectPtr(child));
    }
}

TEST(ReskinUtilTest, MissingObjectsOrParentChangeNothingAndWarn) {
    client::testing::LogCapture log(RESKIN_LOGGER);
    auto parent = std::make_shared<Sprite>();
    auto child = named("frame");
    parent->addChild(child);
    auto orphan = named("orphan");

    EXPECT_FALSE(ReskinUtil::replaceChildsSkin(child, nullptr));
    EXPECT_FALSE(ReskinUtil::replaceChildsSkin(nullptr, child));
    // This child is given and so is its replacement, but with no parent there is no index to put
    // the new one at.
    EXPECT_FALSE(ReskinUtil::replaceChildsSkin(orphan, named("skin")));

    EXPECT_EQ(parent->getChildAt(0), child);
    EXPECT_TRUE(
        log.contains("WARNING Child frame was NOT reskined. Parameter chilForReskin or reskinedChild are "
                     "NULL or the childForReskin parent is not defined."));
    // One warning for each refused call: no replacement, no child, and no parent.
    EXPECT_EQ(log.atLevel("WARNING").size(), 3u);
}

TEST(ReskinUtilTest, TextFieldReplacementTakesTheTextButNotTheName) {
    auto parent = std::make_shared<Sprite>();
    auto old = std::make_shared<TextField>();
    old->setName("text_txt");
    old->setText("Continue");
    // The new field stands at x 0, so it takes this 4 by the same rule as any other child.
    old->setX(4);
    parent->addChild(old);
    auto fresh = std::make_shared<TextField>();
    fresh->setName("skinText");

    // The field now in use is the return value, so a caller can store it in place of the old one.
    EXPECT_EQ(ReskinUtil::replaceTextFieldSkin(old, fresh), fresh);

    EXPECT_EQ(fresh->text(), "Continue");
    EXPECT_EQ(fresh->name(), "skinText");
    EXPECT_EQ(fresh->x(), 4);
    EXPECT_EQ(parent->getChildAt(0), fresh);
}

TEST(ReskinUtilTest, TextFieldWithoutReplacementIsGivenBackUnchanged) {
    client::testing::LogCapture log(RESKIN_LOGGER);
    auto old = std::make_shared<TextField>();
    old->setName("title_txt");
    old->setText("Error");

    // The old field comes back when there is no new one, so the caller can use the result without
    // checking which case it was. The field has no parent here, and that does not matter on this
    // path.
    EXPECT_EQ(ReskinUtil::replaceTextFieldSkin(old, nullptr), old);

    EXPECT_EQ(old->text(), "Error");
    EXPECT_TRUE(log.contains("WARNING TextField title_txt was NOT reskined."));
}

TEST(ReskinUtilTest, ButtonWithoutNewDownStateShowsTheNewOverStateWhenPressed) {
    auto oldUp = filledSquare(0x111111), oldOver = filledSquare(0x222222), oldDown = filledSquare(0x333333);
    // The states are given in the order up, over, down and hit test, so the old up state also
    // serves as the hit area at first.
    auto button = std::make_shared<SimpleButton>(oldUp, oldOver, oldDown, oldUp);
    auto newUp = filledSquare(0xAA0000), newOver = filledSquare(0x00AA00);
    newUp->setScaleX(2);
    auto replacement = std::make_shared<SimpleButton>(newUp, newOver, nullptr, nullptr);
    replacement->setX(15);
    replacement->setScaleY(3);

    ReskinUtil::replaceSimpleButtonSkin(button, replacement);

    EXPECT_EQ(button->upState(), newUp);
    EXPECT_EQ(button->overState(), newOver);
    // The hit area becomes the old down state. It has to be read before the down state is
    // overwritten, or newOver would turn up here as well.
    EXPECT_EQ(button->hitTestState(), oldDown);
    EXPECT_EQ(button->downState(), newOver);
    // The square is 10 wide and the new up state has a horizontal scale of 2, so the old one ends
    // up 20 wide.
    EXPECT_DOUBLE_EQ(oldUp->width(), 20) << "the replaced up state took the new one's size first";
    // The button object itself stays in place and takes the replacement's position and scale, so
    // references to it remain valid.
    EXPECT_EQ(button->x(), 15);
    EXPECT_EQ(button->y(), 0);
    EXPECT_EQ(button->scaleY(), 3);
}

TEST(ReskinUtilTest, ButtonWithoutReplacementIsLeftAlone) {
    client::testing::LogCapture log(RESKIN_LOGGER);
    auto up = filledSquare(0x111111);
    auto button = std::make_shared<SimpleButton>(up);
    button->setName("ok");

    ReskinUtil::replaceSimpleButtonSkin(button, nullptr);

    EXPECT_EQ(button->upState(), up);
    EXPECT_TRUE(log.contains("WARNING Button ok was not reskined."));
}

TEST(ReskinUtilTest, TintKeepsTransparency) {
    auto shape = filledSquare(0x123456);
    shape->setAlpha(0.5);
    // This is a copy, so the changed alpha values count only once it is set back on the shape.
    auto transform = shape->colorTransform();
    transform.alphaMultiplier = 0.5;
    transform.alphaOffset = 10;
    shape->setColorTransform(transform);

    ReskinUtil::tint(shape, 0xFF8000);

    const auto& tinted = shape->colorTransform();
    // Multipliers of 0 drop the drawn colour and the offsets alone supply the new one: 0xFF8000
    // splits into 0xFF, 0x80 and 0.
    EXPECT_EQ(tinted.redMultiplier, 0);
    EXPECT_EQ(tinted.greenMultiplier, 0);
    EXPECT_EQ(tinted.blueMultiplier, 0);
    EXPECT_EQ(tinted.redOffset, 0xFF);
    EXPECT_EQ(tinted.greenOffset, 0x80);
    EXPECT_EQ(tinted.blueOffset, 0);
    // The alpha part has to survive unchanged, since a see-through shape would otherwise turn
    // solid when tinted.
    EXPECT_EQ(tinted.alphaMultiplier, 0.5);
    EXPECT_EQ(tinted.alphaOffset, 10);
    EXPECT_EQ(shape->alpha(), 0.5);
}

TEST(ReskinUtilTest, GraphicsColorIsTheCentreOverWhite) {
    struct Case {
        const char* what;
        DisplayObjectPtr object;
        std::uint32_t expected;
    };
    auto offset = filledSquare(0x3366CC);
    // Moves the shape within its parent. The colour is taken in the shape's own coordinates, so
    // this must not shift the sampled point.
    offset->setX(200);
    // Two black bars at y 0 to 2 and 8 to 10 give bounds of 10 by 10 with nothing at the centre 5,
    // 5. The result is therefore white although every filled pixel is black.
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x000000);
    ring->graphics().drawRect(0, 0, 10, 2);
    ring->graphics().drawRect(0, 8, 10, 2);
    ring->graphics().endFill();
    const std::vector<Case> cases = {
        {"an opaque square", filledSquare(0x3366CC), 0x3366CC},
        {"its own position is left out", offset, 0x3366CC},
        {"a transparent centre shows white", ring, 0xFFFFFF},
        {"nothing drawn is white", std::make_shared<Shape>(), 0xFFFFFF},
        {"no object is white", nullptr, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReskinUtil::getGraphicsColor(c.object), c.expected) << c.what;
    }
}

} // namespace
