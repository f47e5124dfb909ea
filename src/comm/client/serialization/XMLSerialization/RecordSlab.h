#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace client::serialization::xmlserialization::direct {

// One allocation for the records of a list, each made with its shared count in it by
// std::allocate_shared, in place of one allocation a record: a configuration's lists hold
// dozens of records, and their allocations and frees cost more than reading them. The records
// are ordinary shared records (shared_from_this works, each goes when its last owner lets go);
// the slab's memory goes when the maker and every record made from it are done with it. Only
// the maker allocates from a slab, on its own thread; records may go on any thread.
class RecordSlab {
public:
    // A slab with room for `records` allocations of `bytes` each; the maker holds it until close.
    static RecordSlab* open(std::size_t records, std::size_t bytes);
    RecordSlab(const RecordSlab&) = delete;
    RecordSlab& operator=(const RecordSlab&) = delete;

    // Memory for one record, from the slab while it has room and from the heap after that.
    void* allocate(std::size_t bytes, std::size_t alignment);
    void deallocate(void* memory);
    // The maker makes nothing more from the slab.
    void close() { release(UNCLOSED - _allocated); }

    // Room a record of that type takes with its shared count (a generous guess: a record
    // larger than the guess comes from the heap).
    template <typename Record> static constexpr std::size_t roomFor() {
        return (sizeof(Record) + 4 * sizeof(void*) + alignof(std::max_align_t) - 1) /
               alignof(std::max_align_t) * alignof(std::max_align_t);
    }

private:
    RecordSlab(char* begin, char* end) : _next(begin), _begin(begin), _end(end) {}
    bool holds(const void* memory) const { return memory >= _begin && memory < _end; }
    void release(std::size_t owners);

    // Owners still to let go, counted down from UNCLOSED: the maker's hold counts for UNCLOSED
    // less the allocations it made, each allocation for one.
    static constexpr std::size_t UNCLOSED = std::size_t(1) << (sizeof(std::size_t) * 8 - 2);
    std::atomic<std::size_t> _owners{UNCLOSED};
    std::size_t _allocated = 0;
    char* _next;
    char* _begin;
    char* _end;
};

// The allocator that std::allocate_shared uses to place a record and its count in a slab.
template <typename T> class RecordSlabAllocator {
public:
    using value_type = T;

    explicit RecordSlabAllocator(RecordSlab& slab) : _slab(&slab) {}
    template <typename U> RecordSlabAllocator(const RecordSlabAllocator<U>& other) : _slab(other._slab) {}

    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a slab's heap fallback aligns no further");

    T* allocate(std::size_t count) { return static_cast<T*>(_slab->allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* memory, std::size_t) { _slab->deallocate(memory); }

    template <typename U> bool operator==(const RecordSlabAllocator<U>& other) const {
        return _slab == other._slab;
    }

private:
    template <typename U> friend class RecordSlabAllocator;
    RecordSlab* _slab;
};

} // namespace client::serialization::xmlserialization::direct
