#pragma once

namespace zelvani::platform {

// Tells whether another instance of the same program is already running. The first instance
// holds the lock until it ends.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    virtual bool PreviousInstanceRunning() const = 0;
};

}  // namespace zelvani::platform
