#pragma once

#include <stdexcept>

namespace platform::xml {

// A text that is not well-formed XML, or an operation the document model cannot do.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::xml
