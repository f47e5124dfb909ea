/*
 * Follows the stored mute setting from the storage service to the ambience channel and back
 * through the mute actions. Reading a store makes the service send an event, which the fixture
 * turns into a retrieved action for a new persistence logic. That logic raises an update, and the
 * logic factory double hands it to the one sound logic, which sets its flag and the static sound
 * controllers. Those controllers outlive a test and are cleared in teardown.
 */
#include "mvc/games/common/mvc/logic/CommonPersistentLogic.h"
#include "mvc/games/common/mvc/logic/CommonSoundLogic.h"

#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "foundation/client/service/ServiceFactory.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/sound/CommonSoundsCreator.h"
#include "platform/loop/TestScheduler.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WavSupport.h"
#include "platform/store/StoreSupport.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using client::interfaces::storage::IStorageServices;
using client::interfaces::storage::StorageItem;
using client::interfaces::storage::event::ReadStorageItemsCompletedEvent;
using client::interfaces::util::sound::SoundModel;
using client::interfaces::util::sound::SoundsController;
using sound::CommonSoundsCreator;

// Builds a loader and not the sounds themselves, so the model is created when the loader is
// called. The sound's name has to be the one ambienceChannel looks for, or the playing sound would
// not be found.
SoundsController::LibraryLoadingFunction ambienceLibrary() {
    return [] {
        auto ambience = std::make_shared<SoundModel>();
        ambience->setSoundName(CommonSoundLogic::SOUND_AMBIENCE);
        ambience->setSound(std::make_shared<platform::sound::Sound>(platform::sound::test::wavOf(1000)));
        return std::optional(std::vector<platform::ObjectPtr>{ambience});
    };
}

// The storage service of a game connection, its read answers routed to a new persistence logic
// each, as the service bridge routes them, and the update action to the one sound logic.
class CommonPersistenceAndSoundTest : public ::testing::Test {
protected:
    // Closes the loop that the service bridge and the routing would otherwise form. Because raised
    // actions are passed on at once, a test can look at the sound logic right after the update has
    // been raised.
    void SetUp() override {
        storage = factory->getStorageServices();
        answers.add(*storage, ReadStorageItemsCompletedEvent::READ_STORAGE_ITEMS_COMPLETED,
                    [this](const platform::events::EventPtr& event) {
                        persist(CommonActionsCreator::PERSISTENT_DATA_RETRIEVED_ACTION, event);
                    });
        logics.onRaise = [this](const std::string& id, const platform::ObjectPtr& model) {
            soundLogic.handleAction(id, model, nullptr);
        };
    }
    // Both slots are static. Were they left filled, the tests that expect no controllers would
    // depend on the order in which the tests run.
    void TearDown() override {
        CommonSoundsCreator::AMBIENCE_SOUND_CONTROLLER_INSTANCE.reset();
        CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE.reset();
    }
    // Uses one logic for one action and destroys it, so nothing kept in an instance can link a
    // read request to its answer. Whatever is needed later has to come from the store or from the
    // event.
    void persist(const std::string& actionId, const platform::ObjectPtr& model) {
        CommonPersistentLogic logic(&logics);
        logic.setService(storage);
        logic.handleAction(actionId, model, nullptr);
        logic.destroy();
    }
    void get(const std::string& store) {
        persist(CommonActionsCreator::PERSISTENT_DATA_GET_ACTION, std::make_shared<platform::Text>(store));
    }
    void set(const std::string& store, bool mute) {
        persist(CommonActionsCreator::PERSISTENT_DATA_SET_ACTION,
                std::make_shared<PersistentSoundModel>(store, mute));
    }
    bool lastUpdate() const {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns bool. That is also why the empty list is tested again
        // before back(), which is undefined on an empty vector.
        EXPECT_FALSE(logics.raised.empty());
        auto flag = logics.raised.empty()
                        ? nullptr
                        : std::dynamic_pointer_cast<platform::Flag>(logics.raised.back().second);
        EXPECT_TRUE(flag);
        // A missing flag gives false, but the expectation above has already failed the test by
        // then.
        return flag && flag->value();
    }
    platform::sound::SoundChannelPtr ambienceChannel() const {
        // Dereferences the static controller, so a test has to construct a CommonSoundsCreator of
        // the ambience type first. The sound is looked up by name and loop count together, and the
        // result is null when no such sound is playing.
        auto playing =
            CommonSoundsCreator::AMBIENCE_SOUND_CONTROLLER_INSTANCE->getSoundsModel().getPlayingSound(
                CommonSoundLogic::SOUND_AMBIENCE, CommonSoundLogic::AMBIENCE_LOOPS);
        return playing ? playing->getSoundChannel() : nullptr;
    }

    platform::loop::ManualScheduler& scheduler = client::testing::testScheduler();
    // Members are constructed in the order they are declared, so this exists before the factory
    // and the storage service and is destroyed after them.
    platform::store::testsupport::TemporaryDataHome dataHome;
    std::shared_ptr<client::service::ServiceFactory> factory =
        std::make_shared<client::service::ServiceFactory>();
    std::shared_ptr<IStorageServices> storage;
    platform::events::Subscriptions answers;
    testing::LogicFactoryDouble logics;
    // Unlike the persistence logic this one lives for the whole test, because its mute flags are
    // what the tests read back.
    CommonSoundLogic soundLogic{&logics};
};

TEST_F(CommonPersistenceAndSoundTest, StoredMuteStartsTheAmbienceSilentlyAndUnmuteBringsItAtHalfVolume) {
    CommonSoundsCreator(std::nullopt, ambienceLibrary(), CommonSoundsCreator::SOUND_AMBIENCE_TYPE);
    set("player", true);
    get("player");

    EXPECT_TRUE(lastUpdate());
    // True means muted here, in spite of the property's name: the stored mute arrives as true, and
    // unmuting below turns it to false.
    EXPECT_TRUE(soundLogic.AmbienceSound());
    auto channel = ambienceChannel();
    ASSERT_TRUE(channel) << "the ambience plays even while muted";
    EXPECT_EQ(channel->volume(), 0);

    // The channel fetched before is still the one in use, so unmuting changes its volume from 0 to
    // 0.5 and does not start the ambience anew.
    soundLogic.handleAction(CommonActionsCreator::MUTE_AMBIENCE_SOUND_ACTION,
                            std::make_shared<platform::Flag>(false), nullptr);
    EXPECT_EQ(channel->volume(), 0.5);
    EXPECT_FALSE(soundLogic.AmbienceSound());
}

TEST_F(CommonPersistenceAndSoundTest, StoreWithoutTheItemStartsTheAmbienceAudibly) {
    CommonSoundsCreator(std::nullopt, ambienceLibrary(), CommonSoundsCreator::SOUND_AMBIENCE_TYPE);
    // The store exists but holds another item, whose value is true. Were the item's name ignored,
    // the ambience would start muted.
    storage->updateItemsAsync(
        "player", {std::make_shared<StorageItem>("other", std::make_shared<platform::Flag>(true))});
    get("player");
    EXPECT_FALSE(lastUpdate());
    ASSERT_TRUE(ambienceChannel());
    EXPECT_EQ(ambienceChannel()->volume(), 0.5);
}

TEST_F(CommonPersistenceAndSoundTest, TheLastOfSeveralItemsCountsAndTheAnswerStaysWhole) {
    auto answer = std::make_shared<ReadStorageItemsCompletedEvent>(
        std::vector<client::interfaces::storage::StorageItemPtr>{
            std::make_shared<StorageItem>("ambienceSound", std::make_shared<platform::Flag>(false)),
            std::make_shared<StorageItem>("ambienceSound", std::make_shared<platform::Text>("yes"))});
    persist(CommonActionsCreator::PERSISTENT_DATA_RETRIEVED_ACTION, answer);
    EXPECT_TRUE(lastUpdate());
    EXPECT_EQ(answer->items().size(), 2u) << "other listeners of the storage service hear the whole answer";
}

TEST_F(CommonPersistenceAndSoundTest, WithoutControllersOnlyTheFlagsChange) {
    get("nobody");
    // Nothing was written to this store, and the answer still leads to an update, with false. The
    // slots are empty in this test, so the sound logic has to keep its flags without a controller
    // to act on.
    EXPECT_FALSE(lastUpdate());
    soundLogic.handleAction(CommonActionsCreator::PERSISTENT_DATA_UPDATE_ACTION,
                            std::make_shared<platform::Flag>(true), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Flag>(soundLogic.readProperty("AmbienceSound"))->value());
}

TEST_F(CommonPersistenceAndSoundTest, GamePlayMuteFollowsTheRequests) {
    // Without a type argument the creator fills the slot for game play sounds, which the next line
    // dereferences.
    CommonSoundsCreator(std::nullopt, ambienceLibrary());
    auto& gamePlay = CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE->SoundController();
    // True comes first and then false, so the second pass shows that a mute can be lifted and not
    // merely that the controller starts unmuted.
    for (bool mute : {true, false}) {
        soundLogic.handleAction(CommonActionsCreator::MUTE_GAME_PLAY_SOUNDS_ACTION,
                                std::make_shared<platform::Flag>(mute), nullptr);
        EXPECT_EQ(gamePlay.isSoundOnMute(), mute);
        EXPECT_EQ(soundLogic.GamePlaySound(), mute);
    }
}

TEST(CommonSoundsCreatorTest, AnotherTypeFillsNoSlot) {
    // The constructor does its work on the static slots, so the temporary can be dropped at once.
    // A type it does not know must leave both slots empty.
    CommonSoundsCreator(std::nullopt, nullptr, "otherSound");
    EXPECT_FALSE(CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE);
    EXPECT_FALSE(CommonSoundsCreator::AMBIENCE_SOUND_CONTROLLER_INSTANCE);
}

} // namespace
} // namespace games::common::mvc::logic
