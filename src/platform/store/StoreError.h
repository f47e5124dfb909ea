#pragma once

#include <stdexcept>

namespace platform::store {

// A store file that cannot be written, or a key that cannot be made or read.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::store
