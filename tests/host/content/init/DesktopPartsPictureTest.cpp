/*
 * Compares rendered pictures of the desktop parts with stored golden images. A factory function
 * builds each part in a fixed state, the test puts it on a stage of the case's size, renders that
 * into a bitmap and matches the bitmap by name. A change to the sample values in a factory
 * therefore changes its picture.
 */
#include "host/client/menutoolbar/components/MenuToolbar.h"
#include "host/client/userToolbar/UserToolbar.h"
#include "host/forms/loginForm/MainLogin.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using client::menutoolbar::CommonToolbarConfigurationModel;
using client::menutoolbar::components::MenuChipMap;
using client::menutoolbar::components::MenuToolbar;

platform::display::DisplayObjectPtr menuToolbarWithChips() {
    auto toolbar = MenuToolbar::create(818);
    CommonToolbarConfigurationModel request;
    request.setShowChips(true);
    auto chips = std::make_shared<MenuChipMap>();
    chips->add("RedChip", std::make_shared<platform::Number>(1));
    chips->add("BlueChip", std::make_shared<platform::Number>(5));
    request.setMenuChips(chips);
    // The buttons come from the toolbar's current model, so the request differs from it by the
    // chips and not by the buttons.
    request.setMenuButtons(toolbar->configurationModel()->MenuButtons());
    toolbar->reconfigureToolbar(request, 818);
    // Credits and bet are set after the reconfiguration, so the picture does not depend on their
    // surviving it.
    toolbar->setCredits(1250);
    toolbar->setBet(5);
    toolbar->setY(20);
    return toolbar;
}

platform::display::DisplayObjectPtr userToolbar() {
    auto toolbar = client::userToolbar::UserToolbar::create(808);
    toolbar->setUserName("alice");
    toolbar->setLoginButtonText("LOGOUT");
    return toolbar;
}

platform::display::DisplayObjectPtr loginForm() {
    auto form = forms::loginForm::MainLogin::create();
    form->userName_txt->setText("alice");
    form->password_txt->setText("secret");
    // No typing or server answer happens here, so the checker text is switched on by hand to get
    // it into the picture.
    form->unameChecker_txt->setVisible(true);
    return form;
}

// Each desktop part as the player would see it on a dark page.
TEST(DesktopPartsPicture, TheToolbarsAndTheLoginFormLookAsDesigned) {
    struct Case {
        std::string golden;
        int width;
        int height;
        // A function and not a finished object, so a part is built when its turn comes.
        std::function<platform::display::DisplayObjectPtr()> make;
    };
    const std::vector<Case> cases = {{"menu_toolbar_two_chips", 818, 50, menuToolbarWithChips},
                                     {"user_toolbar", 818, 30, userToolbar},
                                     {"login_form", 368, 163, loginForm}};
    for (const auto& c : cases) {
        auto stage = std::make_shared<platform::display::Stage>(c.width, c.height);
        stage->setColor(0x404040);
        stage->addChild(c.make());
        auto picture = std::make_shared<platform::display::BitmapData>(c.width, c.height, false, 0);
        platform::display::Renderer().renderStage(*stage, *picture);
        // EXPECT lets the remaining pictures be compared after a mismatch, and the printed name
        // tells which one failed.
        EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, c.golden)) << c.golden;
    }
}

} // namespace
