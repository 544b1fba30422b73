#pragma once
#include "platform/InstanceLock.h"

namespace zelvani::win32 {

// A named mutex: the first instance creates it and holds it until it ends; a later instance
// finds it already there.
class Win32InstanceLock final : public platform::InstanceLock {
public:
    explicit Win32InstanceLock(const wchar_t* name);
    ~Win32InstanceLock() override;
    Win32InstanceLock(const Win32InstanceLock&) = delete;
    Win32InstanceLock& operator=(const Win32InstanceLock&) = delete;

    bool PreviousInstanceRunning() const override { return previous_; }

private:
    void* mutex_ = nullptr;
    bool previous_ = false;
};

}  // namespace zelvani::win32
