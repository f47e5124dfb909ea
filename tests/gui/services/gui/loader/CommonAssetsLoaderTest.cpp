/*
 * Tests CommonAssetsLoader, which fetches component movies, optional skins and avatar pictures by
 * address and passes the results on. A component request goes from loadComponent through the test
 * scheduler to a new instance, whose ready report hands it to the receiver and then runs the
 * callback. Nothing arrives until runLoop is called, so tests can look at the state in between. A
 * shared journal records the order of hand-over and callback, and failures are collected from the
 * error event. The avatar tests work on real picture files in a temporary directory.
 */
#include "gui/services/gui/loader/CommonAssetsLoader.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/client/interfaces/gui/ComponentLoadErrorEvent.h"
#include "gui/client/interfaces/gui/ComponentsEnum.h"
#include "gui/services/gui/components/CommonComponent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using client::interfaces::gui::ComponentLoadErrorEvent;
using client::interfaces::gui::ComponentsEnum;
using client::interfaces::gui::IComponentSkin;
using platform::display::DisplayObjectPtr;
using services::gui::components::ComponentRegistry;
using services::gui::loader::CommonAssetsLoader;

// Ends each address expected below, including those quoted in warnings.
const std::string VERSION = "?Version=1.0.14612.3335";
const std::string LOADER_LOGGER = "net.Lumora.online.client.gui.CommonAssetsLoader";

// Ready inside init, like the ready-made base; remembers the skin it was given.
class TestComponent : public services::gui::components::CommonComponent {
public:
    void init(const std::shared_ptr<platform::display::DisplayObjectContainer>& destination,
              const std::shared_ptr<IComponentSkin>& skin) override {
        // The count and skin are stored before the base init runs, because that call reports ready
        // at once and listeners may then look at this object.
        ++inits;
        givenSkin = skin;
        CommonComponent::init(destination, skin);
    }
    // Repeats the ready report through the base init, leaving the count and the stored skin
    // unchanged.
    void announceAgain() { CommonComponent::init(); }

    int inits = 0;
    std::shared_ptr<IComponentSkin> givenSkin;
};

// Both a display object and a skin. The tests compare only its identity, so it has no graphics to
// give.
class TestSkin : public platform::display::Sprite, public IComponentSkin {
public:
    DisplayObjectPtr getGraphics(const std::string&) override { return nullptr; }
};

class Receiver : public client::interfaces::gui::IDisplayDrawing {
public:
    // Keeps a reference to the journal, which must therefore outlive the receiver.
    explicit Receiver(std::vector<std::string>& journal) : _journal(journal) {}
    void componentLoaded(const DisplayObjectPtr& child) override {
        received.push_back(child);
        _journal.push_back("received");
    }
    std::vector<DisplayObjectPtr> received;

private:
    std::vector<std::string>& _journal;
};

class CommonAssetsLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The base path lives in a singleton, so the old value is kept for TearDown to restore.
        previousBase = settings().BaseContentPath();
        settings().BaseContentPath(std::string("base/"));
    }
    void TearDown() override { settings().BaseContentPath(previousBase); }

    static client::settings::VariableHolder& settings() {
        return client::settings::VariableHolder::getInstance();
    }

    void registerChat() {
        registry.addComponent(ComponentsEnum::CHAT, [this] {
            // Each creation overwrites lastMade, so a test that compares two instances must copy
            // the first one before making the second.
            lastMade = std::make_shared<TestComponent>();
            return lastMade;
        });
    }

    std::shared_ptr<CommonAssetsLoader> makeLoader(bool withReceiver = true) {
        auto loader = std::make_shared<CommonAssetsLoader>(withReceiver ? receiver : nullptr, nullptr,
                                                           registry, client::testing::testScheduler());
        // Attached before any request is made, so no failure can be missed. All loaders of a test
        // append to the same list, and tests that loop over cases clear it for each one.
        loader->addEventListener(ComponentLoadErrorEvent::COMPONENT_LOAD_ERROR, [this](const auto& event) {
            errors.push_back(std::static_pointer_cast<ComponentLoadErrorEvent>(event)->componentName());
        });
        return loader;
    }

    std::function<void()> journalled() {
        return [this] { journal.push_back("callback"); };
    }

    // Runs the work that is due on the shared scheduler; requests made before this call stay
    // pending until then.
    static void runLoop() { client::testing::testScheduler().runDue(); }

    std::optional<std::string> previousBase;
    // Shared by the loaders of one test and new for the next, so what one loader has loaded is
    // known to a second but not to other tests.
    ComponentRegistry registry;
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    // Members are built in the order of declaration, so the journal has to stay above this line.
    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>(journal);
    std::shared_ptr<TestComponent> lastMade;
};

TEST_F(CommonAssetsLoaderTest, LoadsTheMovieOnALaterTurnThenHandsOverBeforeCallingBack) {
    registerChat();
    auto loader = makeLoader();

    loader->loadComponent(ComponentsEnum::CHAT, journalled());
    // The address can be read as soon as the request is made: base path, the table's movie path,
    // the ".movie" ending and the version.
    EXPECT_EQ(loader->lastAddress(), "base/Components/ChatComponent.movie" + VERSION);
    EXPECT_TRUE(journal.empty());

    runLoop();

    ASSERT_NE(lastMade, nullptr);
    EXPECT_EQ(lastMade->inits, 1);
    EXPECT_EQ(lastMade->givenSkin, nullptr);
    // The receiver must have the component before the callback runs, so that a callback can count
    // on the hand-over being done.
    EXPECT_EQ(journal, (std::vector<std::string>{"received", "callback"}));
    ASSERT_EQ(receiver->received.size(), 1u);
    EXPECT_EQ(receiver->received[0], lastMade);
}

TEST_F(CommonAssetsLoaderTest, AnotherComponentOfALoadedMovieIsCreatedWithoutLoading) {
    registerChat();
    auto first = makeLoader();
    // Being registered is not enough: the class stays unknown until its movie has been loaded.
    EXPECT_EQ(first->getInternalComponentClass(ComponentsEnum::CHAT), nullptr);
    first->loadComponent(ComponentsEnum::CHAT, journalled());
    runLoop();
    auto firstMade = lastMade;

    auto second = makeLoader();
    auto known = second->getInternalComponentClass(ComponentsEnum::CHAT);
    ASSERT_NE(known, nullptr);
    // Has to precede createComponentInstance, which hands over and calls back before it returns; a
    // callback set later would miss the report.
    second->setLoadedCallback(journalled());
    second->createComponentInstance(known, nullptr);

    EXPECT_NE(lastMade, firstMade);
    // Two entries come from the first load and two from this creation, with no runLoop in between.
    EXPECT_EQ(journal.size(), 4u) << "handed over and called back before returning";
}

// Loading "ChipsHolder component" makes the class known to the registry under the long name from
// the table. The look-up by the short key still gives null afterwards, so each request for a short
// key has to load the movie again.
TEST_F(CommonAssetsLoaderTest, ShortKeysAlwaysLoadTheirMovieAndYieldTheTableClass) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {ComponentsEnum::CHIP_HOLDER, "net.Lumora.online.common.components.chipsHolder.ChipsHolder"},
        {ComponentsEnum::CARDS_HOLDER, "net.Lumora.online.common.components.cardsHolder.CardsHolder"},
        {ComponentsEnum::BUTTONS_HOLDER, "net.Lumora.online.common.components.buttonsHolder.ButtonsHolder"},
    };
    for (const auto& [key, className] : cases) {
        ASSERT_TRUE(registry.addComponent(key, [] { return std::make_shared<TestComponent>(); }));
        auto loader = makeLoader();
        loader->loadComponent(key, journalled());
        runLoop();
        EXPECT_NE(registry.getClass(className), nullptr) << key;
        EXPECT_EQ(loader->getInternalComponentClass(key), nullptr)
            << key << " is never found without its movie";
    }
    EXPECT_EQ(receiver->received.size(), 3u);
    // Registration answers false for a key that has no row in the table.
    EXPECT_FALSE(registry.addComponent("not.a.table.Key", [] { return std::make_shared<TestComponent>(); }));
}

// The loader keeps listening after the first ready report, so a callback must allow for running
// more than once per request. The null receiver shows that the hand-over is optional.
TEST_F(CommonAssetsLoaderTest, EveryReadyReportHandsOverAndCallsBackAgain) {
    registerChat();
    auto loader = makeLoader(false);
    loader->loadComponent(ComponentsEnum::CHAT, journalled());
    runLoop();

    lastMade->announceAgain();

    EXPECT_EQ(journal, (std::vector<std::string>{"callback", "callback"}))
        << "no receiver: only the callback";
}

TEST_F(CommonAssetsLoaderTest, SkinnedRequestInitialisesTheComponentWithTheSkin) {
    registerChat();
    auto skin = std::make_shared<TestSkin>();
    registry.addSkin(ComponentsEnum::CHAT, "Dark", [skin] { return skin; });
    auto loader = makeLoader();

    loader->loadComponentWithSkin(ComponentsEnum::CHAT, "Dark", journalled());
    // The skin's movie is requested first, with "_Dark" placed between the movie path and its
    // ending. The single runLoop below then has to finish both the skin and the component.
    EXPECT_EQ(loader->lastAddress(), "base/Components/ChatComponent_Dark.movie" + VERSION);
    runLoop();

    ASSERT_NE(lastMade, nullptr);
    EXPECT_EQ(lastMade->givenSkin, skin);
    EXPECT_EQ(journal, (std::vector<std::string>{"received", "callback"}));
}

// A skin that cannot be loaded costs only a warning. The component still arrives with a null skin,
// and no error event is sent, since the request as a whole succeeded.
TEST_F(CommonAssetsLoaderTest, MissingSkinMovieStillYieldsTheComponentWithoutSkin) {
    client::testing::LogCapture log(LOADER_LOGGER);
    registerChat();
    auto loader = makeLoader();

    loader->loadComponentWithSkin(ComponentsEnum::CHAT, "Gone", journalled());
    runLoop();

    ASSERT_NE(lastMade, nullptr);
    EXPECT_EQ(lastMade->givenSkin, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"received", "callback"}));
    EXPECT_TRUE(log.contains("WARNING loadingSkinError. error = No built-in movie at "
                             "base/Components/ChatComponent_Gone.movie" +
                             VERSION + ". Loading component without skin."));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CommonAssetsLoaderTest, FailedRequestsReportTheErrorEventAndCallNobody) {
    // This class loads but is a plain sprite, so the request fails only after its movie has
    // arrived.
    registry.addComponent(ComponentsEnum::INFO_BAR,
                          [] { return std::make_shared<platform::display::Sprite>(); });
    struct Case {
        std::string key;
        std::vector<std::string> warnings;
    };
    // The three rows fail at different points: the chat component was never registered, the
    // unknown key has no row and leaves the movie path empty ("base/" + ".movie"), and the info
    // bar is the wrong type.
    const std::vector<Case> cases = {
        {ComponentsEnum::CHAT,
         {"WARNING componentLoadingError. error = No built-in movie at base/Components/ChatComponent.movie" +
          VERSION}},
        {"not.a.table.Key",
         {"WARNING componentLoadingError. error = No built-in movie at base/.movie" + VERSION}},
        {ComponentsEnum::INFO_BAR,
         {"WARNING Component is not implementing iconfigurableComponent interface.",
          "WARNING Components loading will not continue"}},
    };
    for (const auto& c : cases) {
        client::testing::LogCapture log(LOADER_LOGGER);
        errors.clear();
        auto loader = makeLoader();
        loader->loadComponent(c.key, journalled());
        runLoop();
        EXPECT_EQ(log.atLevel("WARNING"), c.warnings) << c.key;
        // The event carries the requested key even when the table does not know it.
        EXPECT_EQ(errors, std::vector<std::string>{c.key});
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(CommonAssetsLoaderTest, AfterStopContentNothingReachesTheReceiverOrCallback) {
    registerChat();
    auto loader = makeLoader();
    loader->loadComponent(ComponentsEnum::CHAT, journalled());
    runLoop();
    // Drops the entries of the first, successful load so that only reports after stopContent would
    // show.
    journal.clear();

    auto pending = makeLoader();
    // The loop has not run for this request, so it is still pending when stopped, and lastMade is
    // still the first loader's component.
    pending->loadComponent(ComponentsEnum::CHAT, journalled());
    loader->stopContent();
    pending->stopContent();
    // Covers the loader that had finished, whose ready listener must be gone; the runLoop after it
    // covers the one still pending.
    lastMade->announceAgain();
    runLoop();

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(errors.empty());
}

class AvatarLoadTest : public CommonAssetsLoaderTest {
protected:
    void SetUp() override {
        // Has to run first: it saves the old base path, which the line at the end of this method
        // replaces with the temporary directory.
        CommonAssetsLoaderTest::SetUp();
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("avatar-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "content/Components/avatars");
        platform::display::BitmapData picture(3, 2, true, 0xFF00FF00);
        // Only the left default picture exists, so loading the default for the right side would
        // fail.
        ASSERT_TRUE(picture.writePng((dir / "content/Components/avatars/defaultAvatarLeft.png").string()));
        // A picture beside the content base, which no avatar path may reach.
        ASSERT_TRUE(picture.writePng((dir / "outside.png").string()));
        settings().BaseContentPath(base());
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        CommonAssetsLoaderTest::TearDown();
    }

    // Ends with a slash, while the default avatar paths start with one, which explains the double
    // slash in the addresses expected below.
    std::string base() const { return "file://" + (dir / "content").string() + "/"; }

    CommonAssetsLoader::AvatarCallback keep() {
        return [this](const auto& clip) { clips.push_back(clip); };
    }

    std::filesystem::path dir;
    std::vector<std::shared_ptr<platform::display::MovieClip>> clips;
};

TEST_F(AvatarLoadTest, AddressesCarryTheVersion) {
    struct Case {
        std::optional<std::string> path;
        std::optional<std::string> skin;
        bool left;
        std::string expected;
    };
    // Without a path the side picks Left or Right and the skin is appended to the name, giving
    // "defaultAvatarRightS.png". A given path is used as it is, and skin and side are ignored.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, true, base() + "/Components/avatars/defaultAvatarLeft.png" + VERSION},
        {std::nullopt, "S", false, base() + "/Components/avatars/defaultAvatarRight" + "S.png" + VERSION},
        {"avatars/7.png", "S", true, base() + "avatars/7.png" + VERSION},
    };
    for (const auto& c : cases) {
        auto loader = makeLoader();
        loader->loadAvatar(keep(), c.path, {}, c.skin, c.left);
        EXPECT_EQ(loader->lastAddress(), c.expected);
        // This test never runs the loop, so each request is stopped to keep it from finishing in a
        // later test on the shared scheduler, when the callback's fixture is gone.
        loader->stopContent();
    }
}

TEST_F(AvatarLoadTest, CallbackGetsANewClipHoldingThePicture) {
    int progressEvents = 0;
    auto loader = makeLoader();
    // Leaves out skin and side, so the defaults must lead to the left picture, the only one
    // written.
    loader->loadAvatar(keep(), std::nullopt, [&](const auto&) { ++progressEvents; });
    runLoop();

    ASSERT_EQ(clips.size(), 1u);
    ASSERT_EQ(clips[0]->numChildren(), 1);
    auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(clips[0]->getChildAt(0));
    ASSERT_NE(bitmap, nullptr);
    // A width of 3 identifies the picture written in SetUp, which is 3 by 2 pixels.
    EXPECT_EQ(bitmap->bitmapData()->width(), 3);
    EXPECT_GT(progressEvents, 0);
}

TEST_F(AvatarLoadTest, FailedOrRefusedPicturesNeverCallBack) {
    // The last two paths both lead to outside.png, which does exist, so they must fail by being
    // refused and not because the file is missing. In the third, "%2e" and "%2E" stand for a dot,
    // so it reads "avatars/../../outside.png" and climbs out of the content directory.
    const std::vector<std::string> paths = {"missing.png", "../outside.png",
                                            "avatars/%2e%2e/%2E%2E/outside.png"};
    for (const auto& path : paths) {
        client::testing::LogCapture log(LOADER_LOGGER);
        errors.clear();
        auto loader = makeLoader();
        loader->loadAvatar(keep(), path, {}, std::nullopt, false);
        runLoop();
        EXPECT_EQ(log.atLevel("WARNING").size(), 1u) << path;
        // An avatar has no component key, so its error event carries an empty name.
        EXPECT_EQ(errors, std::vector<std::string>{""}) << path;
    }
    EXPECT_TRUE(clips.empty());
}

} // namespace
