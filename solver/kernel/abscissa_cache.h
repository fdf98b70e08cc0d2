// Values computed at a wave number m, kept for reuse: the integrals of one run are all taken on the
// same quadrature table, so the same abscissae recur for every component, point and load.
#pragma once

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace torvi {

template <class Value>
class AbscissaCache {
public:
    // The value stored for m, made by make() on first use.
    template <class Make>
    const Value& get(double m, Make&& make) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        auto it = values_.find(key);
        if (it == values_.end()) it = values_.emplace(key, make()).first;
        return it->second;
    }
    void clear() { values_.clear(); }
    std::size_t size() const { return values_.size(); }

private:
    std::unordered_map<std::uint64_t, Value> values_;
};

}  // namespace torvi
