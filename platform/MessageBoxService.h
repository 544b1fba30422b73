#pragma once
#include <string_view>

namespace zelvani::platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question, Information, Exclamation, Critical };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes: the call returns when the user has answered.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MessageAnswer Show(std::u16string_view text, std::u16string_view title,
                               MessageButtons buttons, MessageIcon icon) = 0;
};

}  // namespace zelvani::platform
