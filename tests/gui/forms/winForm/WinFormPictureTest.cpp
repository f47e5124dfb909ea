/*
 * Renders whole message boxes to bitmaps and compares them with stored golden images. Each box
 * takes the real path: a request goes to the popup controller with a new form, the controller puts
 * the form on the stage clip it finds in the shared variable holder, and the renderer draws the
 * stage. The stage clip therefore has to be registered before a box is shown and emptied before
 * the next one.
 */
#include "gui/forms/winForm/WinForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/services/gui/MessagesController.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace forms::winform {
namespace {

using client::interfaces::enums::MessageTypes;
using client::interfaces::gui::ConfigFormModel;

// The message box as the player sees it, drawn with the real text engine and placed on the
// phone's stage by the popup controller, upright and turned for the landscape games.
class WinFormPictureTest : public ::testing::Test {
protected:
    // The art folder is set before any form is created, and the clip is put on the stage as well
    // as in the holder, since only what hangs on the stage is drawn.
    void SetUp() override {
        WinFormLibrary::setFolder(test::SHIPPED_ART);
        stage->setColor(0x202020);
        stage->addChild(stageClip);
        client::settings::VariableHolder::getInstance().StageMC(stageClip);
    }
    // The holder is a single shared instance that outlives the test, so the clip is taken out
    // again here.
    void TearDown() override { client::settings::VariableHolder::getInstance().StageMC(nullptr); }

    std::shared_ptr<platform::display::BitmapData> show(const std::string& title, const std::string& message,
                                                        int messageType, int optionType, int rotate) {
        auto request = std::make_shared<ConfigFormModel>(title, message, nullptr, messageType, optionType);
        request->setRotate(rotate);
        services::gui::MessagesController controller;
        controller.showMessage(request, std::make_shared<WinForm>());
        // The picture has the size of the stage, 640 x 1136, for the turned boxes too.
        auto picture = std::make_shared<platform::display::BitmapData>(stage->stageWidth(),
                                                                       stage->stageHeight(), false, 0);
        platform::display::Renderer().renderStage(*stage, *picture);
        return picture;
    }

    platform::display::StagePtr stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<platform::display::Sprite> stageClip = std::make_shared<platform::display::Sprite>();
};

TEST_F(WinFormPictureTest, BoxesLookAsDesignedUprightAndTurned) {
    struct Case {
        const char* golden;
        const char* title;
        const char* message;
        int messageType;
        int optionType;
    };
    const std::vector<Case> cases = {
        {"message_box_ok", "Information", "Your session is ready.", MessageTypes::PLAIN_MESSAGE, -1},
        {"message_box_yes_no", "Question", "Do you want to continue the game?",
         MessageTypes::QUESTION_MESSAGE, 1},
        {"message_box_error", "Error", "The connection to the server was lost.", MessageTypes::ERROR_MESSAGE,
         -1},
    };
    for (const auto& c : cases) {
        for (const int rotate : {0, 90}) {
            // Any rotation other than 0 adds the suffix, so three cases at two rotations need six
            // images, such as message_box_ok and message_box_ok_rotated.
            const std::string golden = std::string(c.golden) + (rotate ? "_rotated" : "");
            auto picture = show(c.title, c.message, c.messageType, c.optionType, rotate);
            EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, golden)) << golden;
            // Without this the next picture would still show the box before it.
            stageClip->removeChildren();
        }
    }
}

} // namespace
} // namespace forms::winform
