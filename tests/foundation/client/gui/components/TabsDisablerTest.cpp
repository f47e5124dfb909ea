/*
 * Checks how tab stops and focus rectangles are switched off across a small display tree. Both
 * functions change the object they are given and its direct children, but go deeper only through
 * movie clips, and the tree has a branch of each kind to show where they stop. Null is accepted
 * and does nothing.
 */
#include "foundation/client/gui/components/TabsDisabler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

using client::gui::components::TabsDisabler;
using namespace platform::display;

namespace {

// root (clip) -> form (clip) -> button (sprite)
//             -> panel (sprite, not a timeline clip) -> field (sprite)
//             -> art (shape)
struct Tree {
    Tree() {
        // Tab stops are switched on for each object first, so a false value later can only come
        // from the function under test.
        for (const auto& object :
             std::vector<std::shared_ptr<DisplayObject>>{root, form, button, panel, field, art}) {
            object->setTabEnabled(true);
        }
        root->addChild(form);
        form->addChild(button);
        root->addChild(panel);
        panel->addChild(field);
        root->addChild(art);
    }
    std::shared_ptr<MovieClip> root = std::make_shared<MovieClip>();
    std::shared_ptr<MovieClip> form = std::make_shared<MovieClip>();
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> field = std::make_shared<Sprite>();
    std::shared_ptr<Shape> art = std::make_shared<Shape>();
};

} // namespace

// The sprite panel is switched off as a direct child of the root but not entered, so its field
// keeps its tab stop. The button lies inside the clip form and is reached. The shape keeps its
// value although it is a direct child.
TEST(TabsDisablerTest, DisableTabsEntersTimelineClipsOnly) {
    Tree tree;
    TabsDisabler::disableTabs(tree.root);
    EXPECT_FALSE(tree.root->tabEnabled());
    EXPECT_FALSE(tree.form->tabEnabled());
    EXPECT_FALSE(tree.button->tabEnabled());
    EXPECT_FALSE(tree.panel->tabEnabled());
    EXPECT_TRUE(tree.field->tabEnabled());
    EXPECT_TRUE(tree.art->tabEnabled());
    EXPECT_NO_THROW(TabsDisabler::disableTabs(nullptr));
}

// Focus rectangles go only from form and panel, one level down. Below that, the clip form has its
// tab stops disabled, so the button loses its tab stop but keeps its rectangle.
TEST(TabsDisablerTest, DisableFocusRectHidesDirectChildrenRectsAndTabsBelowThem) {
    Tree tree;
    TabsDisabler::disableFocusRect(tree.root);
    EXPECT_FALSE(tree.root->tabEnabled());
    EXPECT_FALSE(tree.form->focusRect());
    EXPECT_FALSE(tree.panel->focusRect());
    EXPECT_TRUE(tree.art->focusRect());
    EXPECT_FALSE(tree.button->tabEnabled());
    EXPECT_TRUE(tree.button->focusRect());
    EXPECT_TRUE(tree.panel->tabEnabled());
    EXPECT_NO_THROW(TabsDisabler::disableFocusRect(nullptr));
}
