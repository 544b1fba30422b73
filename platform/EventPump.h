#pragma once

namespace zelvani::platform {

// Lets the windows handle what is waiting for them (painting, input) in the middle of a long
// operation on the user-interface thread.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessPending() = 0;
};

}  // namespace zelvani::platform
