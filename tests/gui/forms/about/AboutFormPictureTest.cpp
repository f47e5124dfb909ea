/*
 * Renders the complete About box into a bitmap and compares it with the golden image about_box.
 * The display root and the settings are passed through the VariableHolder singleton, so they are
 * in place before the service shows the box and are cleared after the comparison.
 */
#include "gui/forms/about/AboutForm.h"

#include "foundation/client/settings/VariableHolder.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/services/gui/GuiServices.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

namespace {

// The About box as the player would see it: opened through the GUI service on the phone's stage,
// with the versions and the link of the global settings, drawn from the shipped art.
TEST(AboutFormPictureTest, TheAboutBoxLooksAsDesigned) {
    forms::winform::WinFormLibrary::setFolder(forms::winform::test::SHIPPED_ART);
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->setColor(0x202020);
    auto stageClip = std::make_shared<platform::display::Sprite>();
    stage->addChild(stageClip);
    auto& holder = client::settings::VariableHolder::getInstance();
    holder.StageMC(stageClip);
    holder.ClientVersion("1.0.14612.3335");
    holder.ServerVersion("7.2.1");
    holder.AboutURL("https://dev.example");

    auto service = std::make_shared<services::gui::GuiServices>(
        services::gui::components::ComponentRegistry::instance(), client::testing::testScheduler());
    auto model = std::make_shared<forms::about::AboutFormModel>();
    model->setTitle("About");
    service->ShowAboutBox(model);
    // Has the size of the stage, so the picture covers all of it.
    auto picture = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0);
    platform::display::Renderer().renderStage(*stage, *picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, "about_box"));

    // The singleton and the art folder outlive this test, so both are put back for tests that run
    // later in the same process. The comparison above is an EXPECT, which lets a mismatch still
    // reach this cleanup.
    holder.StageMC(nullptr);
    holder.ClientVersion(std::nullopt);
    holder.ServerVersion(std::nullopt);
    holder.AboutURL(std::nullopt);
    forms::winform::WinFormLibrary::setFolder(forms::winform::WinFormLibrary::DEFAULT_FOLDER);
}

} // namespace
