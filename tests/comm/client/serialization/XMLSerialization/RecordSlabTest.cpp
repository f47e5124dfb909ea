/*
 * Checks the life of records placed in a slab: they behave as ordinary shared records, stay valid
 * after the maker closes the slab, and come from the heap once its room is used up. Each test
 * counts destructor calls, and the maker does not touch the slab after close().
 */
#include "comm/client/serialization/XMLSerialization/RecordSlab.h"

#include "platform/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using client::serialization::xmlserialization::direct::RecordSlab;
using client::serialization::xmlserialization::direct::RecordSlabAllocator;

namespace {

// A record that notes when it goes; its text is long enough to live on the heap.
class NotedRecord : public platform::Object {
public:
    // Holds a reference to the counter, so the counter must outlive the record; both tests declare
    // it first.
    NotedRecord(int& gone, std::string text) : text(std::move(text)), _gone(gone) {}
    ~NotedRecord() override { ++_gone; }

    std::string text;

private:
    int& _gone;
};

// allocate_shared takes the record and its reference counts from the slab's allocator in one
// piece, so the last release also hands the memory back through that allocator.
std::shared_ptr<NotedRecord> make(RecordSlab& slab, int& gone, int index) {
    return std::allocate_shared<NotedRecord>(RecordSlabAllocator<NotedRecord>(slab), gone,
                                             "a record's text of some length, number " +
                                                 std::to_string(index));
}

} // namespace

// The sanitizers' leak and use-after-free checks watch the slab's memory in both cases.
TEST(RecordSlabTest, RecordsOfASlabAreOrdinarySharedRecordsThatOutliveTheirMaker) {
    int gone = 0;
    std::vector<std::shared_ptr<NotedRecord>> records;
    RecordSlab* slab = RecordSlab::open(3, RecordSlab::roomFor<NotedRecord>());
    for (int index = 0; index < 3; ++index) {
        records.push_back(make(*slab, gone, index));
    }
    // Closed while all three records live: from here on they alone keep the memory in use.
    slab->close();
    for (const auto& record : records) {
        EXPECT_EQ(record->shared_from_this(), record);
    }
    std::shared_ptr<NotedRecord> last = records[1];
    // The extra pointer still holds record 1, so two of three go, and its text must stay readable
    // in memory shared with the two that are gone.
    records.clear();
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(last->text, "a record's text of some length, number 1");
    last.reset();
    EXPECT_EQ(gone, 3);
}

TEST(RecordSlabTest, RecordsBeyondItsRoomComeFromTheHeapAndMayGoBeforeTheMakerIsDone) {
    int gone = 0;
    RecordSlab* slab = RecordSlab::open(1, RecordSlab::roomFor<NotedRecord>());
    auto inSlab = make(*slab, gone, 0);
    auto beyond = make(*slab, gone, 1);
    auto droppedEarly = make(*slab, gone, 2);
    // Released while the slab is still open, so a record from the heap need not wait for close().
    droppedEarly.reset();
    EXPECT_EQ(gone, 1);
    slab->close();
    inSlab.reset();
    EXPECT_EQ(beyond->text, "a record's text of some length, number 1");
    EXPECT_EQ(beyond->shared_from_this(), beyond);
    beyond.reset();
    EXPECT_EQ(gone, 3);
}
