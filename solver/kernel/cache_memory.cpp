#include "solver/kernel/cache_memory.h"

#include <iterator>
#include <map>
#include <mutex>

namespace torvi::cache_memory {

namespace {

struct KeptBlocks {
    std::mutex lock;
    std::multimap<std::size_t, void*> blocks;  // by size
};

// Never destroyed: caches may give their blocks back while the program ends.
KeptBlocks& kept() {
    static KeptBlocks* const blocks = new KeptBlocks;
    return *blocks;
}

}  // namespace

void* take(std::size_t bytes) {
    KeptBlocks& k = kept();
    {
        const std::lock_guard<std::mutex> guard(k.lock);
        const auto it = k.blocks.lower_bound(bytes);
        if (it != k.blocks.end() && it->first / 2 <= bytes) {
            void* block = it->second;
            k.blocks.erase(it);
            return block;
        }
    }
    return ::operator new(bytes);
}

void give(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    KeptBlocks& k = kept();
    void* surplus = block;
    try {
        const std::lock_guard<std::mutex> guard(k.lock);
        k.blocks.emplace(bytes, block);
        surplus = nullptr;
        if (k.blocks.size() > kKeptBlocks) {
            const auto largest = std::prev(k.blocks.end());
            surplus = largest->second;
            k.blocks.erase(largest);
        }
    } catch (...) {
        // no room to note it: it goes back at once
    }
    ::operator delete(surplus);
}

}  // namespace torvi::cache_memory
