#include "foundation/client/storage/StorageService.h"
#include "foundation/client/interfaces/storage/event/CreateItemsCompletedEvent.h"
#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "foundation/client/interfaces/storage/event/UpdateItemsCompletedEvent.h"
#include "foundation/client/service/ServiceFactory.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/StoreSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using client::interfaces::storage::IStorageServices;
using client::interfaces::storage::StorageItem;
using client::interfaces::storage::StorageItemPtr;
using namespace client::interfaces::storage::event;

namespace {

StorageItemPtr item(const std::string& name, double value) {
    return std::make_shared<StorageItem>(name, std::make_shared<platform::Number>(value));
}

// "A=1" per item, in order.
std::string text(const std::vector<StorageItemPtr>& items) {
    std::string result;
    for (const auto& stored : items) {
        const auto number = std::dynamic_pointer_cast<platform::Number>(stored->Value);
        result += (result.empty() ? "" : " ") + stored->Name + "=" +
                  (number ? std::to_string(static_cast<int>(number->value())) : "?");
    }
    return result;
}

class StorageServiceTest : public ::testing::Test {
protected:
    StorageServiceTest() { listenTo(factory); }

    void listenTo(const std::shared_ptr<client::service::ServiceFactory>& owner) {
        subscriptions.clear();
        storage = owner->getStorageServices();
        for (const char* type : {CreateItemsCompletedEvent::CREATE_ITEMS_COMPLETED,
                                 ReadStorageItemsCompletedEvent::READ_STORAGE_ITEMS_COMPLETED,
                                 UpdateItemsCompletedEvent::UPDATE_ITEMS_COMPLETED}) {
            subscriptions.add(*storage, type,
                              [this](const platform::events::EventPtr& event) { answers.push_back(event); });
        }
    }

    // The items of the one read answer that the call gives.
    std::string read(const std::string& correlation, const std::vector<std::string>& names) {
        answers.clear();
        storage->readItemsMultiAsync(correlation, names);
        EXPECT_EQ(answers.size(), 1u);
        const auto answer =
            answers.empty() ? nullptr : std::dynamic_pointer_cast<ReadStorageItemsCompletedEvent>(answers[0]);
        return answer ? text(answer->items()) : "no answer";
    }

    std::string readFirst(const std::string& correlation, const std::string& name) {
        answers.clear();
        storage->readItemsAsync(correlation, name);
        const auto answer =
            answers.empty() ? nullptr : std::dynamic_pointer_cast<ReadStorageItemsCompletedEvent>(answers[0]);
        return answer ? text(answer->items()) : "no answer";
    }

    std::vector<std::string> answerTypes() const {
        std::vector<std::string> types;
        for (const auto& answer : answers) {
            types.push_back(answer->type());
        }
        return types;
    }

    platform::store::testsupport::TemporaryDataHome dataHome;
    std::shared_ptr<client::service::ServiceFactory> factory =
        std::make_shared<client::service::ServiceFactory>();
    std::shared_ptr<IStorageServices> storage;
    std::vector<platform::events::EventPtr> answers;
    platform::events::Subscriptions subscriptions;
};

} // namespace

TEST_F(StorageServiceTest, UpdatesSetItemsInPlaceAndAppendNewOnes) {
    storage->updateItemsAsync("game", {item("A", 1), item("B", 2)});
    EXPECT_EQ(read("game", {"A", "B", "C"}), "A=1 B=2");
    storage->updateItemsAsync("game", {item("B", 5), item("C", 3)});
    EXPECT_EQ(read("game", {"A", "B", "C"}), "A=1 B=5 C=3");
    // Stored order, not asked order; a name nothing matches gives nothing.
    EXPECT_EQ(read("game", {"C", "A", "A", "X"}), "A=1 C=3");
    EXPECT_EQ(read("game", {"X"}), "");
    EXPECT_EQ(read("other", {"A"}), "");
}

TEST_F(StorageServiceTest, ItemsOfOneNameAreAllSetReadAndDeletedTogether) {
    storage->createItemsAsync("game", {item("A", 1), item("B", 2), item("A", 3)});
    storage->updateItemsAsync("game", {item("A", 7)});
    EXPECT_EQ(read("game", {"A"}), "A=7 A=7");
    storage->createItemsAsync("game", {item("A", 1), item("B", 2), item("A", 3)});
    EXPECT_EQ(readFirst("game", "A"), "A=1");
    answers.clear();
    storage->deleteItemsAsync("game", "A");
    EXPECT_EQ(answerTypes(), std::vector<std::string>{"updateItemsCompleted"});
    EXPECT_EQ(read("game", {"A", "B"}), "B=2");
    storage->deleteItemsMultiAsync("game", {"B", "X"});
    EXPECT_EQ(read("game", {"A", "B"}), "");
}

TEST_F(StorageServiceTest, EveryOperationAnswersBeforeItReturns) {
    storage->createItemsAsync("game", {});
    EXPECT_EQ(read("game", {"A"}), "");
    answers.clear();
    storage->createItemsAsync("game", {item("A", 1)});
    storage->deleteItemsAsync("game", "X");
    EXPECT_EQ(answerTypes(), (std::vector<std::string>{"createItemsCompleted", "updateItemsCompleted"}));
    EXPECT_EQ(read("game", {"A"}), "A=1");
}

// A caller waiting for the answer of a delete must get one, and learn that nothing went.
TEST_F(StorageServiceTest, ADeleteAnswersAndSaysWhenNothingWasDeleted) {
    storage->createItemsAsync("emptied", {});
    storage->createItemsAsync("game", {item("A", 1), item("B", 2)});
    const std::vector<std::pair<std::function<void()>, bool>> cases = {
        {[&] { storage->deleteItemsAsync("never-written", "A"); }, true},
        {[&] { storage->deleteItemsMultiAsync("never-written", {"A"}); }, true},
        {[&] { storage->deleteItemsAsync("emptied", "A"); }, true},
        {[&] { storage->deleteItemsAsync("game", "X"); }, true},
        {[&] {
             storage->deleteItemsMultiAsync("game", {"X", "A"});
         },
         false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        answers.clear();
        cases[i].first();
        ASSERT_EQ(answers.size(), 1u) << "case " << i;
        const auto answer = std::dynamic_pointer_cast<UpdateItemsCompletedEvent>(answers[0]);
        ASSERT_TRUE(answer) << "case " << i;
        EXPECT_EQ(answer->nothingDeleted(), cases[i].second) << "case " << i;
        EXPECT_FALSE(answer->error()) << "case " << i;
    }
    EXPECT_EQ(read("game", {"A", "B"}), "B=2");
}

TEST_F(StorageServiceTest, ValuesSurviveARestartWithTheirKinds) {
    auto list = std::make_shared<platform::List>(
        std::vector<platform::ObjectPtr>{std::make_shared<platform::Text>("x"), nullptr});
    storage->createItemsAsync(
        "game",
        {std::make_shared<StorageItem>("ambienceSound", std::make_shared<platform::Flag>(true)),
         std::make_shared<StorageItem>("level", std::make_shared<platform::Number>(3.5)),
         std::make_shared<StorageItem>("name", std::make_shared<platform::Text>("ann")),
         std::make_shared<StorageItem>("list", list), std::make_shared<StorageItem>("nothing", nullptr)});
    listenTo(std::make_shared<client::service::ServiceFactory>());
    answers.clear();
    storage->readItemsMultiAsync("game", {"ambienceSound", "level", "name", "list", "nothing"});
    ASSERT_EQ(answers.size(), 1u);
    const auto& items = std::dynamic_pointer_cast<ReadStorageItemsCompletedEvent>(answers[0])->items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Flag>(items[0]->Value)->value());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(items[1]->Value)->value(), 3.5);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(items[2]->Value)->value(), "ann");
    const auto storedList = std::dynamic_pointer_cast<platform::List>(items[3]->Value);
    ASSERT_TRUE(storedList);
    ASSERT_EQ(storedList->items().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(storedList->items()[0])->value(), "x");
    EXPECT_EQ(storedList->items()[1], nullptr);
    EXPECT_EQ(items[4]->Value, nullptr);
    // The answer's items are copies: changing one leaves the store as it was.
    items[1]->Value = std::make_shared<platform::Number>(9);
    EXPECT_EQ(read("game", {"level"}), "level=3");
}

// A store that cannot be used must not leave its caller waiting, nor be reported as written.
TEST_F(StorageServiceTest, AStoreThatCannotBeOpenedOrWrittenIsAnsweredWithItsError) {
    std::filesystem::create_directories(dataHome.storeDirectory());
    {
        std::ofstream broken(platform::store::DataDirectory::fileFor("storage-broken", ".store"));
        broken << "not a store";
    }
    storage->readItemsAsync("broken", "A");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ReadStorageItemsCompletedEvent>(answers[0])->error());

    // The data directory is a file now, so nothing can be written under it.
    std::filesystem::remove_all(dataHome.storeDirectory());
    {
        std::ofstream inTheWay(dataHome.storeDirectory());
        inTheWay << "in the way";
    }
    answers.clear();
    storage->createItemsAsync("game", {item("A", 1)});
    storage->updateItemsAsync("game", {item("A", 1)});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CreateItemsCompletedEvent>(answers[0])->error());
    EXPECT_TRUE(std::dynamic_pointer_cast<UpdateItemsCompletedEvent>(answers[1])->error());
}

TEST_F(StorageServiceTest, ACorrelationTextCannotLeadOutOfTheDataDirectory) {
    storage->createItemsAsync("../../escape", {item("A", 1)});
    EXPECT_EQ(read("../../escape", {"A"}), "A=1");
    std::vector<std::string> outside;
    for (const auto& entry : std::filesystem::directory_iterator(dataHome.path())) {
        outside.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(outside, std::vector<std::string>{"velbrook"});
}
