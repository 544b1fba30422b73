#pragma once
#include <windows.h>
#include <winternl.h>

#include <cstdint>

#include "win32/gdi/GdiOwners.h"

namespace zelvani::testing {

// Counts this process's GDI objects from the GDI handle table the system maps into every
// process (the process block's GdiSharedHandleTable): entries in use that carry the same
// owner mark as a pen made for the purpose. The system's own count is not available under
// every system this runs on.
class GdiObjectCount {
public:
    GdiObjectCount() {
        using Query = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
        const auto query = reinterpret_cast<Query>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
        PROCESS_BASIC_INFORMATION basic{};
        query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr);
        auto* peb = reinterpret_cast<const uint8_t*>(basic.PebBaseAddress);
        table_ = *reinterpret_cast<const Entry* const*>(peb + 0xF8);
        const win32::OwnedPen probe(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        owner_ = table_[reinterpret_cast<uintptr_t>(probe.Get()) & 0xFFFF].owner;
    }

    int Now() const {
        int count = 0;
        for (int i = 0; i < 0x10000; ++i) count += table_[i].type != 0 && table_[i].owner == owner_;
        return count;
    }

private:
#pragma pack(push, 1)
    struct Entry {
        uint64_t object;
        uint16_t owner;
        uint16_t count;
        uint16_t unique;
        uint8_t type;
        uint8_t flags;
        uint64_t user;
    };
#pragma pack(pop)
    static_assert(sizeof(Entry) == 24);

    const Entry* table_ = nullptr;
    uint16_t owner_ = 0;
};

}  // namespace zelvani::testing
