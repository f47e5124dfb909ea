#pragma once

#include <stdexcept>

namespace client::serialization::xmlserialization {

// Ends a read or write that cannot give a result; the controller logs it and gives none.
class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace client::serialization::xmlserialization
