#pragma once

namespace client::interfaces::util::protocol {

// A message class that stands for one command. Only such messages are matched against the
// command queue and recorded by it.
class ICommandMsg {
public:
    virtual ~ICommandMsg() = default;

    // 0: no group; another value: at most one queued command of that group.
    virtual double getGroupId() const = 0;
};

} // namespace client::interfaces::util::protocol
