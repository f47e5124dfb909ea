#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace slot::simulation {

// The state vector of a simulated system: a fixed number of reals, 0 at construction.
class SystemState {
public:
    explicit SystemState(std::uint32_t length);

    // The elements, writable; the length stays fixed.
    std::span<double> x() { return _x; }
    std::span<const double> x() const { return _x; }

    // Copies source's elements into the elements of the same index. A longer source gives only
    // as many elements as this state has room for.
    void copyFrom(const SystemState& source);

private:
    std::vector<double> _x;
};

} // namespace slot::simulation
