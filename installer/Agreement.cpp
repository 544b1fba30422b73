#include "installer/Agreement.h"

#include <array>
#include <string_view>

namespace zelvani::installer {

namespace {

// One line each; "#" stands for the product's decorated name. Lines are short enough that
// they stay within 33 characters with the name put in.
constexpr std::array<std::u16string_view, 19> kLines = {
    u"#软件使用协议",
    u"",
    u"感谢您选择#软件。在使用本软件之前，请您",
    u"仔细阅读以下各项条款。本协议规定了本软件的使用范围，并说",
    u"明作者对本软件所作的担保。一旦您安装、复制或以其他任何方",
    u"式使用本软件，即表示您接受本协议的全部条款。如果您不接受",
    u"本协议中的任何一项条款，请立即停止使用本软件。",
    u"",
    u"著作权声明",
    u"您安装并拥有本软件，只获得存储本软件的权利；本软件的一切",
    u"权利，包括著作权在内，仍归其作者所有。您承诺不做以下行为：",
    u"1. 将本系统的任何权利授予、出租或转让给他人；",
    u"2. 对本系统进行反向工程、反向编译或拆解；",
    u"3. 复制、传播或转交本系统的全部或任何一部分。",
    u"",
    u"适用法律",
    u"本协议适用中华人民共和国有关知识产权保护的法规、著作权法",
    u"和专利法。您阅读至此，即表示您已阅读并理解本协议，同意严",
    u"格遵守本协议的全部条款和条件。",
};

}  // namespace

std::u16string AgreementText() {
    std::u16string text;
    for (size_t i = 0; i < kLines.size(); ++i) {
        if (i > 0) text += u"\r\n";
        text += kLines[i];
    }
    return text;
}

}  // namespace zelvani::installer
