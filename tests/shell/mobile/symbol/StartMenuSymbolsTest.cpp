/*
 * Checks that the start menu's symbols, built from the art folder, have the named children, kinds
 * and frame counts that are expected of them. Tables list each symbol with dotted child paths;
 * find() walks such a path and isKind() tests what it reaches, so a missing child and one of the
 * wrong kind fail alike. A last test puts the login symbol on a stage and taps it through pointer
 * input. The art folder is a static setting that the fixture switches for each test and sets back
 * afterwards.
 */
#include "shell/mobile/symbol/StartMenuSymbols.h"

#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerInput.h"
#include "shell/mobile/symbol/ChildTap.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using mobile::symbol::StartMenuSymbols;
using namespace platform::display;

namespace {

// The kinds overlap: an Input is a Text whose type is "input", and a Clip can also pass as a
// Container. A table entry therefore names the least that the child must be.
enum class Kind { Clip, Button, Text, Input, Container };

struct Part {
    const char* path; // child names from the symbol, joined by "."
    Kind kind;
};

// A null object fails each of the casts, so a child that was not found is of no kind.
bool isKind(const DisplayObjectPtr& object, Kind kind) {
    switch (kind) {
    case Kind::Clip:
        return std::dynamic_pointer_cast<MovieClip>(object) != nullptr;
    case Kind::Button:
        return std::dynamic_pointer_cast<SimpleButton>(object) != nullptr;
    case Kind::Text:
        return std::dynamic_pointer_cast<TextField>(object) != nullptr;
    case Kind::Input: {
        auto field = std::dynamic_pointer_cast<TextField>(object);
        return field && field->type() == "input";
    }
    case Kind::Container:
        return std::dynamic_pointer_cast<DisplayObjectContainer>(object) != nullptr;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

// Walks down one name at a time. For "playForFunBut.main" the first round takes characters 0 to
// 12, the second starts at 14 and takes the rest. A missing child, or a step into something that
// is no container, gives null and ends the walk.
DisplayObjectPtr find(DisplayObjectPtr object, const std::string& path) {
    std::size_t start = 0;
    while (object && start <= path.size()) {
        const auto end = path.find('.', start);
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
        // On the last name end is npos, and the huge count that results makes substr take
        // everything that is left.
        object = container ? container->getChildByName(path.substr(start, end - start)) : nullptr;
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return object;
}

// Adds a button for each entry of the game list to a copy of the given parts. The logged-in screen
// and the fun game selection both use it, so a new game is at once expected on both.
std::vector<Part> withGameButtons(std::vector<Part> parts) {
    for (const auto& game : StartMenuSymbols::GAME_BUTTONS) {
        parts.push_back({game.button, Kind::Button});
    }
    return parts;
}

class StartMenuSymbolsTest : public ::testing::Test {
protected:
    // Must run before any symbol is created, because the folder decides where the art comes from.
    void SetUp() override { StartMenuSymbols::setFolder(std::string(VELBROOK_ASSETS) + "/art/startmenu"); }
    void TearDown() override { StartMenuSymbols::setFolder(StartMenuSymbols::DEFAULT_FOLDER); }
};

} // namespace

TEST_F(StartMenuSymbolsTest, EverySymbolHasTheNamedChildrenOfTheirKinds) {
    struct Symbol {
        const char* className;
        Kind kind;
        std::vector<Part> parts;
    };
    // Only a named table for readability: the parts of the free spin layer, used once below.
    const std::vector<Part> freespinOffer = {{"closeBtn", Kind::Button},
                                             {"FreeSpinHeaderTxt", Kind::Text},
                                             {"FreeSpinInfoTxt", Kind::Text},
                                             {"FreeSpinImage", Kind::Clip}};
    const std::vector<Part> birthdayOffer = {
        {"closeBtn", Kind::Button}, {"noBtn", Kind::Button}, {"yesBtn", Kind::Button}};
    // Paths with a dot reach into nested panels, so "birthdayFreeSpinPanel.yesBtn" also requires
    // that the panel itself can hold children. A symbol with an empty list is checked for its own
    // kind only.
    const std::vector<Symbol> symbols = {
        {StartMenuSymbols::LOGIN,
         Kind::Container,
         {{"developerModeBanner", Kind::Clip},
          {"usernameTxt", Kind::Input},
          {"passwordTxt", Kind::Input},
          {"usernameErrorTxt", Kind::Text},
          {"passwordErrorTxt", Kind::Text},
          {"loginBut", Kind::Button},
          {"signUpBut", Kind::Button},
          {"forgottenPWDTxt", Kind::Text},
          {"playForFunBut", Kind::Clip},
          {"playForFunBut.main", Kind::Button},
          {"plus18But", Kind::Clip},
          {"lgaLizenzBut", Kind::Clip},
          {"lizenzBut", Kind::Clip},
          {"versionTxt", Kind::Text}}},
        {StartMenuSymbols::LOGOUT, Kind::Container,
         withGameButtons({{"developerModeBanner", Kind::Clip},
                          {"usernameTxt", Kind::Text},
                          {"userCreditTxt", Kind::Text},
                          {"soundOnOffPlaceholder", Kind::Container},
                          {"logoutBut", Kind::Button},
                          {"chargeAccountBut", Kind::Button},
                          {"withdrawBut", Kind::Button},
                          {"birthdayFreeSpinPanel", Kind::Clip},
                          {"birthdayFreeSpinPanel.yesBtn", Kind::Button},
                          {"freeSpinPanel", Kind::Clip},
                          {"freeSpinPanel.FreeSpinImage", Kind::Clip}})},
        {StartMenuSymbols::SELECT_GAME_FUN_MODE, Kind::Clip,
         withGameButtons({{"developerModeBanner", Kind::Clip},
                          {"soundOnOffPlaceholder", Kind::Container},
                          {"goBackBut", Kind::Button}})},
        {StartMenuSymbols::SPLASH_SCREEN,
         Kind::Clip,
         {{"loader", Kind::Clip}, {"restartLogin", Kind::Button}, {"status", Kind::Text}}},
        {StartMenuSymbols::BIRTHDAY_FREESPIN_LAYER, Kind::Clip, birthdayOffer},
        {StartMenuSymbols::FREESPIN_LAYER, Kind::Clip, freespinOffer},
        {StartMenuSymbols::BUTTON_SOUND_ON_OFF, Kind::Clip, {}},
        {StartMenuSymbols::MIST, Kind::Clip, {}},
        {StartMenuSymbols::UPDATE,
         Kind::Container,
         {{"versionTxt", Kind::Text},
          {"messageTxt", Kind::Text},
          {"updateIsRequiredInfoTxt", Kind::Text},
          {"updateBut", Kind::Button},
          {"closeAppBut", Kind::Button},
          {"quitUpdateBut", Kind::Button}}},
        {StartMenuSymbols::UPDATE_REMEMBER_GUI,
         Kind::Clip,
         {{"butRemEverytime", Kind::Button},
          {"butRemNextWeek", Kind::Button},
          {"butRemNever", Kind::Button}}},
    };
    for (const auto& symbol : symbols) {
        const auto instance = StartMenuSymbols::create(symbol.className);
        // Stops the test here, since without an instance each part would be reported as well.
        ASSERT_TRUE(instance) << symbol.className;
        EXPECT_TRUE(isKind(instance, symbol.kind)) << symbol.className;
        for (const auto& part : symbol.parts) {
            // The message names symbol and path, as the check itself would only say that a
            // condition was false.
            EXPECT_TRUE(isKind(find(instance, part.path), part.kind)) << symbol.className << "." << part.path;
        }
    }
    const auto login = StartMenuSymbols::create(StartMenuSymbols::LOGIN);
    // Both fields are inputs, so the table cannot tell them apart; what differs is that the
    // password field hides its text.
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(login, "passwordTxt"))->displayAsPassword());
    EXPECT_FALSE(std::dynamic_pointer_cast<TextField>(find(login, "usernameTxt"))->displayAsPassword());
}

TEST_F(StartMenuSymbolsTest, FramedSymbolsHaveTheFramesTheStartMenuShows) {
    struct Framed {
        const char* className;
        const char* path;
        int frames;
    };
    // An empty path stands for the symbol itself, whereas "FreeSpinImage" names a clip inside it
    // that carries the frames.
    for (const auto& framed : std::vector<Framed>{{StartMenuSymbols::SPLASH_SCREEN, "", 9},
                                                  {StartMenuSymbols::BUTTON_SOUND_ON_OFF, "", 9},
                                                  {StartMenuSymbols::FREESPIN_LAYER, "FreeSpinImage", 5}}) {
        auto symbol = StartMenuSymbols::create(framed.className);
        // The empty path must not go to find(), which would look for a child with an empty name.
        auto clip = std::dynamic_pointer_cast<MovieClip>(*framed.path ? find(symbol, framed.path) : symbol);
        ASSERT_TRUE(clip) << framed.className;
        EXPECT_EQ(clip->totalFrames(), framed.frames) << framed.className;
    }
    // The splash keeps its parts on the general frame and on each game's frame.
    auto splash =
        std::dynamic_pointer_cast<MovieClip>(StartMenuSymbols::create(StartMenuSymbols::SPLASH_SCREEN));
    for (const auto& game : StartMenuSymbols::GAME_BUTTONS) {
        // Goes back to frame 1 before each game's frame, so the parts must also survive a return
        // to the general frame.
        for (int frame : {1, game.splashFrame}) {
            splash->gotoAndStop(frame);
            for (const char* part : {"loader", "restartLogin", "status", "dynamicBackground"}) {
                // Looked up afresh after each move, because the children of a clip can change with
                // its frame.
                EXPECT_TRUE(splash->getChildByName(part)) << part << " on frame " << frame;
            }
        }
    }
}

TEST_F(StartMenuSymbolsTest, OnlyATapOnTheFunButtonsMainPartCounts) {
    auto stage = std::make_shared<Stage>(640, 1136);
    auto login =
        std::dynamic_pointer_cast<DisplayObjectContainer>(StartMenuSymbols::create(StartMenuSymbols::LOGIN));
    // The symbol has to be on the stage for pointer input at stage positions to reach it.
    stage->addChild(login);
    const auto fun = find(login, "playForFunBut");
    ASSERT_TRUE(fun);
    int taps = 0;
    // Holds the listener for the rest of the test, and is declared after the counter that the
    // callback changes.
    platform::events::Subscriptions subscriptions;
    mobile::symbol::ChildTap::listen(subscriptions, *fun, "main", [&] { ++taps; });
    platform::input::PointerInput input(stage);
    // Pressing and releasing at the same point makes one tap.
    const auto tapAt = [&](double x, double y) {
        input.press(x, y);
        input.release(x, y);
    };
    const auto main = find(login, "playForFunBut.main");
    // The main part lies inside the fun button, so its own x and y are not stage positions; asking
    // for its bounds in the stage's space gives values that can be tapped directly.
    const auto pill = main->getBounds(stage.get());
    // Beside the pill: a coin of the fun button, part of the button but not of its main part.
    tapAt(fun->x() + 22, fun->y() + 54);
    EXPECT_EQ(taps, 0);
    // The middle of the bounds, farthest from the edges. As the tap before it left the count at 0,
    // the 1 that follows can only come from this one.
    tapAt(pill.x + pill.width / 2, pill.y + pill.height / 2);
    EXPECT_EQ(taps, 1);
}
