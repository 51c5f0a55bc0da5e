#include "engine/core/PackedMemory.h"

#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace PackedMemory {

namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);
constexpr size_t kPerBlock = 64;

size_t Rounded(size_t size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

struct Store {
    std::mutex mutex;
    /// By rounded size. Free places stay poisoned under the address sanitizer, so a use after free is caught.
    std::unordered_map<size_t, std::vector<std::byte*>> free;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

/// Never destroyed: an object may be freed while the program exits.
Store& TheStore() {
    static Store* const store = new Store;
    return *store;
}

}  // namespace

void* Allocate(size_t size) {
    const size_t rounded = Rounded(size);
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    std::vector<std::byte*>& free = store.free[rounded];
    if (free.empty()) {
        std::byte* block = store.blocks.emplace_back(new std::byte[rounded * kPerBlock]).get();
        ASAN_POISON_MEMORY_REGION(block, rounded * kPerBlock);
        // Handed out from the front, so that objects made one after another lie in that order.
        for (size_t place = kPerBlock; place-- > 0;) free.push_back(block + place * rounded);
    }
    std::byte* memory = free.back();
    free.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
    return memory;
}

void Free(void* memory, size_t size) {
    if (!memory) return;
    const size_t rounded = Rounded(size);
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    ASAN_POISON_MEMORY_REGION(memory, rounded);
    store.free[rounded].push_back(static_cast<std::byte*>(memory));
}

}  // namespace PackedMemory
