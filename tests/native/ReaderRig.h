#pragma once
#include <map>
#include <string>

#include "content/ContentCodec.h"
#include "content/MemoryTextTable.h"
#include "fakes/FakeFormsHost.h"
#include "fakes/FakeScreen.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/native/IconvCodePage.h"
#include "reader/Form1.h"

namespace zelvani::testing {

// The reader's main window on a fake host and screen, with a small text table of plain texts:
// the introduction, the product-scope notice and the entries of topics 2 and 3.
struct ReaderRig {
    explicit ReaderRig(int32_t screenWidth = 1024, int32_t screenHeight = 768)
        : screen(screenWidth, screenHeight), host(screenWidth * 15, screenHeight * 15) {}

    static std::map<int32_t, std::u16string> Texts() {
        std::map<int32_t, std::u16string> texts{{103, u"本部分属于其他产品。"}, {104, u"软件介绍的正文。"}};
        for (int32_t entry = 1; entry <= 5; ++entry) texts[200 + entry] = u"第二个主题的文章。";
        for (int32_t entry = 1; entry <= 3; ++entry) texts[300 + entry] = u"第三个主题的文章。";
        return texts;
    }

    // Window initialisation done: the form is connected, loaded and shown.
    reader::Form1& Start() {
        form.AttachHost(&host);
        form.FireLoad();
        form.Show();
        return form;
    }

    void Key(int16_t keyCode) { form.DispatchKeyDown(&form, keyCode, 0); }

    // A click in the middle of a control, found from the form's inner area as the system
    // would: false when something else lies on top of it there.
    bool Click(forms::Control& control) {
        forms::Twips x = control.Left() + control.Width() / 2, y = control.Top() + control.Height() / 2;
        for (const forms::Container* parent = control.Parent(); parent && parent != &form; parent = parent->Parent()) {
            x += parent->Left();
            y += parent->Top();
        }
        if (host.Find(form, x, y) != &control) return false;
        return host.ClickAt(form, x, y);
    }

    FakeScreen screen;
    RecordingMessageBox messages;
    content::MemoryTextTable texts{Texts()};
    platform::IconvCodePage936 codePage;
    content::ContentCodec codec{u"pass phrase", messages, codePage};
    reader::ReaderServices services{messages, screen, texts, codec, codePage};
    FakeFormsHost host;
    reader::Form1 form{services};
};

}  // namespace zelvani::testing
