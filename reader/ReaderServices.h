#pragma once
#include "content/ContentCodec.h"
#include "content/TextTable.h"
#include "platform/AnsiCodePage.h"
#include "platform/MessageBoxService.h"
#include "platform/ScreenMetrics.h"

namespace zelvani::reader {

// What the reader asks of the system, handed in by main (or by a test).
struct ReaderServices {
    platform::MessageBoxService& messages;
    const platform::ScreenMetrics& screen;
    const content::TextTable& texts;
    const content::ContentCodec& codec;
    const platform::AnsiCodePage& codePage;
};

}  // namespace zelvani::reader
