#pragma once
#include "platform/MessageBoxService.h"

namespace zelvani::testing {

// Answers every message box with OK and keeps nothing: for benchmarks and fuzzing, where a
// recording fake would grow without bound.
class SilentMessageBox final : public platform::MessageBoxService {
public:
    platform::MessageAnswer Show(std::u16string_view, std::u16string_view, platform::MessageButtons,
                                 platform::MessageIcon) override {
        return platform::MessageAnswer::Ok;
    }
};

}  // namespace zelvani::testing
