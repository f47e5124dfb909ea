/*
 * Draws a preview sheet of the gamble, help and cindral art into one PNG. Three clip libraries are
 * loaded, then clips made from them are posed, given sample texts and placed on one stage, which
 * is rendered to a bitmap and written out. The assertions cover only the loading of the libraries;
 * the finished picture is compared with nothing.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/DisplayObjectContainer.h"

namespace {

TEST(ArtPreview, Write) {
    std::string error;
    auto gamble = platform::display::ClipLibrary::load(std::string(VELBROOK_ASSETS) + "/art/gamble", error);
    // A failed load must end the test here, since the library is dereferenced further down; the
    // loader's message in error goes into the failure text.
    ASSERT_TRUE(gamble) << error;
    auto help = platform::display::ClipLibrary::load(std::string(VELBROOK_ASSETS) + "/art/help", error);
    ASSERT_TRUE(help) << error;
    auto cindral = platform::display::ClipLibrary::load(std::string(VELBROOK_ASSETS) + "/art/cindral", error);
    ASSERT_TRUE(cindral) << error;
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->setColor(0x404858);
    auto g = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(gamble->create("Gamble"));
    g->setX(20); g->setY(20);
    stage->addChild(g);
    std::dynamic_pointer_cast<platform::display::TextField>(g->getChildByName("gambleWin"))->setText("2000");
    std::dynamic_pointer_cast<platform::display::TextField>(g->getChildByName("gambleLoose"))->setText("500");
    auto g2 = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(gamble->create("Gamble"));
    g2->setX(20); g2->setY(340);
    stage->addChild(g2);
    // The second copy is posed differently from the first: its dice clip stands on frame 5, and
    // the result and two highlights are hidden, so one sheet shows both states.
    std::dynamic_pointer_cast<platform::display::MovieClip>(g2->getChildByName("diceRoll"))->gotoAndStop(5);
    g2->getChildByName("diceResult")->setVisible(false);
    g2->getChildByName("gambleHighlightLoose")->setVisible(false);
    g2->getChildByName("gambleHighlightSafe")->setVisible(false);
    std::dynamic_pointer_cast<platform::display::MovieClip>(g2->getChildByName("redButton"))->gotoAndStop(6);
    std::dynamic_pointer_cast<platform::display::MovieClip>(g2->getChildByName("blackButton"))->gotoAndStop(4);
    auto card = std::dynamic_pointer_cast<platform::display::MovieClip>(gamble->create("GambleCardResult"));
    // One card per frame, counted from 1. The step of 125 puts them at x = 10, 135, 260, 385 and
    // 510 in a single row. Each frame needs a clip of its own, as a clip shows one frame at a
    // time.
    for (int f = 1; f <= 5; ++f) {
        auto c = gamble->create("GambleCardResult");
        std::dynamic_pointer_cast<platform::display::MovieClip>(c)->gotoAndStop(f);
        c->setX(10 + (f - 1) * 125); c->setY(660);
        stage->addChild(c);
    }
    auto h = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(help->create("HelpPaylines"));
    h->setX(20); h->setY(850);
    std::dynamic_pointer_cast<platform::display::TextField>(h->getChildByName("title"))->setText("Paylines");
    std::dynamic_pointer_cast<platform::display::TextField>(h->getChildByName("message"))->setText("Tap a line button to see its payline.");
    stage->addChild(h);
    auto b = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cindral->create("HelpBonusGames"));
    b->setX(20); b->setY(1010);
    std::dynamic_pointer_cast<platform::display::TextField>(b->getChildByName("title"))->setText("Bonus games");
    std::dynamic_pointer_cast<platform::display::TextField>(b->getChildByName("message"))->setText("Three fires start the pick-a-fire.");
    stage->addChild(b);
    // The bitmap has the stage's size, so the render covers the whole stage.
    platform::display::BitmapData picture(640, 1136, false, 0);
    platform::display::Renderer().renderStage(*stage, picture);
    picture.writePng("/tmp/gamble_art.png");
}

} // namespace
