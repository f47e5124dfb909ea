#pragma once

namespace resourcestack {

// Anything a stack can hand to one owner at a time.
class IResource {
public:
    virtual ~IResource() = default;
};

} // namespace resourcestack
