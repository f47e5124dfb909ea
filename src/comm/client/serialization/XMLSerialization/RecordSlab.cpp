/*
 * Places a slab's header and its record room in one heap block, hands the room out front to back
 * and frees the block with its last owner. allocate counts a record even when the heap supplies
 * it, so deallocate gives up one hold in both cases.
 */
#include "comm/client/serialization/XMLSerialization/RecordSlab.h"

#include <new>

namespace client::serialization::xmlserialization::direct {

namespace {

// Rounded up so that the room behind the header starts at the strictest standard alignment: 40
// bytes at alignment 16 become 48.
constexpr std::size_t HEADER = (sizeof(RecordSlab) + alignof(std::max_align_t) - 1) /
                               alignof(std::max_align_t) * alignof(std::max_align_t);

} // namespace

RecordSlab* RecordSlab::open(std::size_t records, std::size_t bytes) {
    char* memory = static_cast<char*>(::operator new(HEADER + records * bytes));
    return ::new (memory) RecordSlab(memory + HEADER, memory + HEADER + records * bytes);
}

void* RecordSlab::allocate(std::size_t bytes, std::size_t alignment) {
    ++_allocated;
    const auto at = (reinterpret_cast<std::uintptr_t>(_next) + alignment - 1) / alignment * alignment;
    char* place = _next + (at - reinterpret_cast<std::uintptr_t>(_next));
    if (bytes <= static_cast<std::size_t>(_end - place)) {
        _next = place + bytes;
        return place;
    }
    return ::operator new(bytes);
}

void RecordSlab::deallocate(void* memory) {
    if (!holds(memory)) {
        ::operator delete(memory);
    }
    release(1);
}

void RecordSlab::release(std::size_t owners) {
    // fetch_sub returns the count before the subtraction, so equality means that this call brought
    // it to zero.
    if (_owners.fetch_sub(owners, std::memory_order_acq_rel) == owners) {
        this->~RecordSlab();
        ::operator delete(static_cast<void*>(this));
    }
}

} // namespace client::serialization::xmlserialization::direct
