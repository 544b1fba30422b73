#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/MessageBoxService.h"

namespace zelvani::testing {

// Records every message box and answers with the next scripted answer (Yes, then whatever
// was queued; Ok for OK-only boxes). While a box "shows", whileShown runs, as the real box's
// own message loop handles what arrives meanwhile.
class RecordingMessageBox final : public platform::MessageBoxService {
public:
    struct Shown {
        std::u16string text;
        std::u16string title;
        platform::MessageButtons buttons;
        platform::MessageIcon icon;
    };

    platform::MessageAnswer Show(std::u16string_view text, std::u16string_view title,
                                 platform::MessageButtons buttons, platform::MessageIcon icon) override {
        shown.push_back({std::u16string(text), std::u16string(title), buttons, icon});
        if (whileShown) whileShown();
        if (buttons == platform::MessageButtons::Ok) return platform::MessageAnswer::Ok;
        if (answers.empty()) return platform::MessageAnswer::Yes;
        const platform::MessageAnswer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    std::vector<Shown> shown;
    std::vector<platform::MessageAnswer> answers;
    std::function<void()> whileShown;
};

}  // namespace zelvani::testing
