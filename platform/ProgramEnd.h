#pragma once

namespace zelvani::platform {

// Ending the program at once: no further events, no clean-up of the program's own; the system
// closes its open files. The real service does not return; a test's service records the end
// and returns, and the caller then stops what it was doing.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void EndProgram(int exitCode) = 0;
};

}  // namespace zelvani::platform
