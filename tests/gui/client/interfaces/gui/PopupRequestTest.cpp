/*
 * Pins down the values of a popup request and of the event that closes it, along with the mapping
 * from server message types to levels. The numbers are compared literally, so a changed default or
 * a moved constructor parameter fails here before it changes a popup.
 */
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"

#include <gtest/gtest.h>

using namespace client::interfaces::gui;

TEST(ConfigFormModelTest, DefaultsDescribeAPlainYesNoGameMessageCentredOnTheStage) {
    const ConfigFormModel request;
    EXPECT_EQ(request.Title(), "");
    EXPECT_EQ(request.Message(), "");
    EXPECT_EQ(request.MessageType(), 1);
    EXPECT_EQ(request.OptionType(), 1);
    EXPECT_EQ(request.MessageLevel(), 1);
    EXPECT_EQ(request.PosX(), -1);
    EXPECT_EQ(request.PosY(), -1);
    EXPECT_EQ(request.Rotate(), 0);
    // The callback is an empty function by default, so whoever handles the button has to test it
    // before calling.
    EXPECT_FALSE(request.callbackRef());
    EXPECT_EQ(request.ScreenLocker(), nullptr);
    EXPECT_FALSE(request.Transparent());
    EXPECT_FALSE(request.hideText());
}

TEST(ConfigFormModelTest, ConstructorArgumentsLandInTheirFields) {
    // The arguments are positional and several share a type. The distinct numbers 3, 2, 5, 10, 20
    // and 90 show that none has slipped into another's field.
    const ConfigFormModel request("T", "M", nullptr, 3, 2, nullptr, {}, {}, {}, true, 5, true, 10, 20, {"a"},
                                  90);
    EXPECT_TRUE(request.hideText());
    EXPECT_EQ(request.MessageType(), 3);
    EXPECT_EQ(request.OptionType(), 2);
    EXPECT_EQ(request.MessageLevel(), 5);
    EXPECT_TRUE(request.Transparent());
    EXPECT_EQ(request.PosX(), 10);
    EXPECT_EQ(request.PosY(), 20);
    EXPECT_EQ(request.ButtonTexts(), std::vector<std::string>{"a"});
    EXPECT_EQ(request.Rotate(), 90);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this prefix.
    EXPECT_EQ(
        request.toString().rfind("ConfigFormModel object. _messageType = 3, optionType = 2, title = T", 0),
        0u);
}

TEST(MessageLevelsEnumTest, MapsServerMessageTypesToLevels) {
    // Types outside the known range, here 0, 12 and -1, get level 7, the same as type 6. Levels
    // are not unique: types 3 and 5 both give 5.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 3}, {3, 5},  {4, 2}, {5, 5},
                                                    {6, 7}, {0, 7}, {12, 7}, {-1, 7}};
    for (const auto& [type, level] : cases) {
        EXPECT_EQ(MessageLevelsEnum::getLevelFromType(type), level) << "message type " << type;
    }
}

TEST(WinFormEventTest, ATypeAloneGivesInformationTypeAndNoButton) {
    const WinFormEvent event(WinFormEvent::FORM_CLOSED);
    EXPECT_EQ(event.type(), "FormClosed");
    EXPECT_EQ(event.MessageType(), 4);
    EXPECT_EQ(event.OptionType(), -1);
    // Tests false when no button was pressed, so a form closed in another way can be told from one
    // closed by a button.
    EXPECT_FALSE(event.PressedButtonName());
    EXPECT_FALSE(event.bubbles());
}
