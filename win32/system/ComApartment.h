#pragma once

namespace zelvani::win32 {

// COM on the calling thread for as long as the object lives (single-threaded apartment, as
// the shell's objects and dialogs want). Initialising twice is harmless; each success is
// balanced by one uninitialise.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

}  // namespace zelvani::win32
