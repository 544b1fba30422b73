/*
 * Loads one content source file and turns it into its stored form, collecting every problem rather
 * than stopping at the first. It decodes UTF-8 and turns each LF into CR LF. Each character is
 * checked against the code page, and the text for NUL, stray CR, and heading brackets left
 * unbalanced on their line. A missing file or bad UTF-8 ends the load with a single problem and
 * empty text; any other problem still leaves the converted text in the result. Lines count from 1
 * by LFs.
 */
#include "tools/textgen/SourceText.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "content/Utf8.h"

namespace zelvani::tools {
namespace {

// Prefix of a problem line, for example "a.txt:3: ".
std::string Where(const std::filesystem::path& file, int line) {
    return file.string() + ":" + std::to_string(line) + ": ";
}

// The code point as "U+" and at least four upper-case hex digits: 0x3010 gives U+3010, 0x20000
// gives U+20000.
std::string Hex(uint32_t value) {
    std::ostringstream out;
    out << "U+" << std::uppercase << std::hex;
    out.width(4);
    out.fill('0');
    out << value;
    return out.str();
}

}  // namespace

SourceText LoadSourceText(const std::filesystem::path& file, const platform::AnsiCodePage& codePage) {
    SourceText result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.problems.push_back(file.string() + ": missing (every text of the table needs its file)");
        return result;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::optional<content::Utf8Error> utf8Error;
    const std::u16string text = content::DecodeUtf8(bytes, &utf8Error);
    if (utf8Error) {
        // The line of the bad byte is one plus the LFs before its offset.
        const int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + utf8Error->byteOffset, '\n'));
        result.problems.push_back(Where(file, line) + "not valid UTF-8 (byte " + std::to_string(utf8Error->byteOffset) + ")");
        return result;
    }

    int line = 1;
    int bracketDepth = 0;
    bool bracketBroken = false;
    // Runs at each LF. It reports the line if a bracket was left open or was closed before
    // opening, then resets both for the next line.
    auto endLine = [&] {
        if (bracketDepth != 0 || bracketBroken)
            result.problems.push_back(Where(file, line) + "unbalanced \u3010 \u3011 (a heading must open and close on its line)");
        bracketDepth = 0;
        bracketBroken = false;
        ++line;
    };
    std::u16string stored;
    stored.reserve(text.size() + text.size() / 20);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            // A CR just before an LF is dropped, since the LF itself stores CR LF.
            if (i + 1 < text.size() && text[i + 1] == u'\n') continue;
            result.problems.push_back(Where(file, line) + "a CR that does not end a line");
            continue;
        }
        if (c == u'\n') {
            stored += u"\r\n";
            endLine();
            continue;
        }
        if (c == u'\0') {
            result.problems.push_back(Where(file, line) + "holds a NUL character");
            continue;
        }
        if (c == u'\u3010') ++bracketDepth;
        // A close with nothing open marks the line even if a later open brings the depth back to
        // zero.
        if (c == u'\u3011' && --bracketDepth < 0) bracketBroken = true;
        size_t units = 1;
        // A high surrogate followed by any unit is taken with it as one two-unit character,
        // checked and stored together.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) units = 2;
        const std::u16string_view character(text.data() + i, units);
        // The code page gives "?" for anything it cannot encode, so a literal "?" is left out of
        // the test.
        if (c != u'?' && codePage.ToAnsi(character) == "?") {
            // For a pair, the code point is 0x10000 plus the high unit's ten bits shifted up by
            // ten plus the low unit's ten bits.
            const uint32_t value = units == 2 ? 0x10000 + ((c - 0xD800u) << 10) + (text[i + 1] - 0xDC00u) : c;
            result.problems.push_back(Where(file, line) + "character " + content::EncodeUtf8(character) + " (" +
                                      Hex(value) + ") is not in code page 936");
        }
        stored.append(character);
        // Steps over the low surrogate already appended.
        i += units - 1;
    }
    // A last line without an LF still gets its bracket check.
    if (bracketDepth != 0 || bracketBroken) endLine();
    result.text = std::move(stored);
    return result;
}

}  // namespace zelvani::tools
