#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeFormsHost.h"
#include "fakes/RecordingMessageBox.h"
#include "installer/Form1.h"

namespace zelvani::testing {

// What the installer asked of the system, in order: one line per call ("create C:\x").
using CallLog = std::vector<std::string>;

inline std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Message boxes that also enter the call log.
class LoggingMessageBox final : public platform::MessageBoxService {
public:
    explicit LoggingMessageBox(CallLog& log) : log_(log) {}
    platform::MessageAnswer Show(std::u16string_view text, std::u16string_view title, platform::MessageButtons buttons,
                                 platform::MessageIcon icon) override {
        log_.push_back("message");
        return recorded.Show(text, title, buttons, icon);
    }
    RecordingMessageBox recorded;

private:
    CallLog& log_;
};

// A file system in memory. Paths compare as Windows compares them here: runs of backslashes
// count as one and a trailing backslash is ignored. Tests mark files read-only and limit how
// many bytes a write can put down (a full disk).
class MemoryFileSystem final : public platform::FileSystem {
public:
    explicit MemoryFileSystem(CallLog& log) : log_(log) {}

    struct Node {
        bool folder = false;
        bool readOnly = false;
        std::vector<uint8_t> bytes;
        bool running = false;  // a program started from it: neither removed nor replaced
    };
    std::map<std::u16string, Node> nodes;
    std::optional<size_t> diskSpace;  // bytes any one write can put down
    bool flushFails = false;          // the disk does not take what was written
    std::optional<uint64_t> reportedFreeSpace;  // what the volume says is free; unknown when unset
    mutable std::vector<std::u16string> freeSpaceAsked;
    int openFiles = 0;

    static std::u16string Key(std::u16string_view path) {
        std::u16string key;
        for (char16_t c : path) {
            if (c == u'/') c = u'\\';
            if (c == u'\\' && !key.empty() && key.back() == u'\\') continue;
            key += c;
        }
        if (key.size() > 3 && key.back() == u'\\') key.pop_back();  // "C:\" stays a root
        return key;
    }
    static std::u16string ParentOf(const std::u16string& key) {
        const size_t slash = key.rfind(u'\\');
        if (slash == std::u16string::npos) return {};
        return slash == 2 ? key.substr(0, 3) : key.substr(0, slash);
    }

    void AddFolder(std::u16string_view path) { nodes[Key(path)] = Node{true, false, {}}; }
    void AddFile(std::u16string_view path, std::vector<uint8_t> bytes, bool readOnly = false) {
        nodes[Key(path)] = Node{false, readOnly, std::move(bytes)};
    }
    const Node* Find(std::u16string_view path) const {
        const auto found = nodes.find(Key(path));
        return found == nodes.end() ? nullptr : &found->second;
    }

    bool Exists(std::u16string_view path) const override {
        log_.push_back("exists " + Narrow(path));
        return Find(path) != nullptr;
    }
    bool IsOrdinaryFile(std::u16string_view path) const override {
        log_.push_back("is-file " + Narrow(path));
        const Node* node = Find(path);
        return node && !node->folder;
    }
    bool CreateFolder(std::u16string_view path) override {
        log_.push_back("create " + Narrow(path));
        const std::u16string key = Key(path);
        if (nodes.count(key) || !IsFolder(ParentOf(key))) return false;
        nodes[key] = Node{true, false, {}};
        return true;
    }
    bool RemoveFile(std::u16string_view path) override {
        log_.push_back("remove " + Narrow(path));
        const auto found = nodes.find(Key(path));
        if (found == nodes.end() || found->second.folder || found->second.readOnly || found->second.running ||
            openFiles > 0)
            return false;
        nodes.erase(found);
        return true;
    }
    bool MoveReplacing(std::u16string_view from, std::u16string_view to) override {
        log_.push_back("move " + Narrow(from) + " -> " + Narrow(to));
        const auto source = nodes.find(Key(from));
        if (source == nodes.end() || source->second.folder || openFiles > 0) return false;
        const std::u16string toKey = Key(to);
        if (const auto target = nodes.find(toKey);
            target != nodes.end() && (target->second.folder || target->second.readOnly || target->second.running))
            return false;
        if (!IsFolder(ParentOf(toKey))) return false;
        Node moved = std::move(source->second);
        nodes.erase(source);
        nodes[toKey] = std::move(moved);
        return true;
    }
    std::optional<uint64_t> FreeSpace(std::u16string_view path) const override {
        log_.push_back("free " + Narrow(path));
        freeSpaceAsked.emplace_back(path);
        return reportedFreeSpace;
    }
    std::unique_ptr<platform::WritableFile> CreateNewFile(std::u16string_view path) override {
        log_.push_back("create-file " + Narrow(path));
        const std::u16string key = Key(path);
        if (nodes.count(key) || !IsFolder(ParentOf(key))) return nullptr;
        nodes[key];  // created, empty, at once
        return std::make_unique<File>(*this, key);
    }

private:
    class File final : public platform::WritableFile {
    public:
        File(MemoryFileSystem& files, std::u16string key) : files_(files), key_(std::move(key)) { ++files_.openFiles; }
        ~File() override {
            if (open_) --files_.openFiles;
        }
        bool WriteFromStart(std::span<const uint8_t> bytes) override {
            files_.log_.push_back("write " + std::to_string(bytes.size()));
            const size_t room = files_.diskSpace.value_or(bytes.size());
            std::vector<uint8_t>& content = files_.nodes.at(key_).bytes;
            const size_t put = std::min(room, bytes.size());
            if (content.size() < put) content.resize(put);
            std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(put), content.begin());
            if (put < bytes.size()) return false;
            content.resize(put);
            return true;
        }
        bool Flush() override {
            files_.log_.push_back("flush");
            return !files_.flushFails;
        }
        bool Close() override {
            files_.log_.push_back("close");
            if (open_) --files_.openFiles;
            open_ = false;
            return true;
        }

    private:
        MemoryFileSystem& files_;
        std::u16string key_;
        bool open_ = true;
    };

    bool IsFolder(const std::u16string& key) const {
        const auto found = nodes.find(key);
        return found != nodes.end() && found->second.folder;
    }

    CallLog& log_;
};

class FakeResources final : public platform::CustomResources {
public:
    explicit FakeResources(CallLog& log) : log_(log) {}
    std::map<std::pair<std::u16string, int32_t>, std::vector<uint8_t>> resources;

    std::optional<std::vector<uint8_t>> Load(std::u16string_view type, int32_t id) const override {
        log_.push_back("load " + Narrow(type) + " " + std::to_string(id));
        const auto found = resources.find({std::u16string(type), id});
        if (found == resources.end()) return std::nullopt;
        return found->second;
    }
    std::optional<size_t> SizeOf(std::u16string_view type, int32_t id) const override {
        const auto found = resources.find({std::u16string(type), id});
        if (found == resources.end()) return std::nullopt;
        return found->second.size();
    }

private:
    CallLog& log_;
};

class FakeShortcuts final : public platform::ShortcutMaker {
public:
    explicit FakeShortcuts(CallLog& log) : log_(log) {}
    bool works = true;
    std::map<std::u16string, std::u16string> desktop;  // name → target

    bool CreateOnDesktop(std::u16string_view name, std::u16string_view target) override {
        log_.push_back("shortcut " + Narrow(name) + " -> " + Narrow(target));
        if (!works) return false;
        desktop[std::u16string(name)] = std::u16string(target);
        return true;
    }

private:
    CallLog& log_;
};

class FakeProcesses final : public platform::ProcessStarter {
public:
    explicit FakeProcesses(CallLog& log) : log_(log) {}
    struct Start {
        std::string how;  // "command", "program", "desktop shell" or "shell"
        std::u16string text;
        int16_t show;
        platform::WindowHandle owner = 0;
        std::u16string operation;
    };
    std::vector<Start> started;
    bool works = true;

    bool StartCommandLine(std::u16string_view commandLine, int16_t show) override {
        log_.push_back("start-command");
        started.push_back({"command", std::u16string(commandLine), show, 0, u""});
        return works;
    }
    bool StartProgram(std::u16string_view path, int16_t show) override {
        log_.push_back("start-program");
        started.push_back({"program", std::u16string(path), show, 0, u""});
        return works;
    }
    bool desktopShell = true;  // a desktop shell runs and starts what it is asked to
    bool StartThroughDesktopShell(std::u16string_view path, int16_t show) override {
        log_.push_back("start-desktop-shell");
        started.push_back({"desktop shell", std::u16string(path), show, 0, u""});
        return desktopShell;
    }
    void ShellOperation(platform::WindowHandle owner, std::u16string_view operation, std::u16string_view file,
                        int16_t show) override {
        log_.push_back("shell");
        started.push_back({"shell", std::u16string(file), show, owner, std::u16string(operation)});
    }

private:
    CallLog& log_;
};

// Dialogs that answer with what the test scripted and remember what they were asked.
class FakeDialogs final : public platform::CommonDialogs {
public:
    // The fake's record: counts its calls and keeps the filter index the "user" chose.
    struct Record final : platform::FileDialogRecord {
        int calls = 0;
        uint32_t filterIndex = 0;
    };

    // Folder browser: nothing (cancelled) or the 260-character buffer it fills.
    std::optional<std::u16string> folder;
    struct FolderCall {
        platform::WindowHandle owner;
        std::u16string title;
        uint32_t flags;
    };
    std::vector<FolderCall> folderCalls;

    std::optional<std::u16string> fileName;  // the whole name buffer as the dialog leaves it
    uint32_t chosenFilterIndex = 0;
    std::vector<std::pair<platform::FileDialogKind, platform::FileDialogRequest>> fileCalls;
    std::vector<uint32_t> filterIndexSeen;  // the record's filter index when each call began

    std::optional<uint32_t> colour;
    std::optional<platform::CustomColours> editedColours;  // what the user does to the custom colours
    std::vector<platform::CustomColours> coloursShown;

    std::optional<std::u16string> BrowseForFolder(platform::WindowHandle owner, std::u16string_view title,
                                                  uint32_t flags) override {
        folderCalls.push_back({owner, std::u16string(title), flags});
        return folder;
    }
    std::unique_ptr<platform::FileDialogRecord> NewFileDialogRecord() override { return std::make_unique<Record>(); }
    std::optional<std::u16string> ShowFileDialog(platform::FileDialogKind kind, platform::FileDialogRecord& record,
                                                 const platform::FileDialogRequest& request) override {
        auto& mine = dynamic_cast<Record&>(record);
        ++mine.calls;
        filterIndexSeen.push_back(mine.filterIndex);
        mine.filterIndex = chosenFilterIndex;
        fileCalls.emplace_back(kind, request);
        return fileName;
    }
    std::optional<uint32_t> ChooseColour(platform::WindowHandle, platform::CustomColours& customColours) override {
        coloursShown.push_back(customColours);
        if (editedColours) customColours = *editedColours;
        return colour;
    }
};

// Pending events: each pass runs what the test put in (clicks arriving mid-installation).
class HookedEvents final : public platform::EventPump {
public:
    explicit HookedEvents(CallLog& log) : log_(log) {}
    std::function<void()> during;
    void ProcessPending() override {
        log_.push_back("events");
        if (during) during();
    }

private:
    CallLog& log_;
};

class RecordingEnd final : public platform::ProgramEnd {
public:
    explicit RecordingEnd(CallLog& log) : log_(log) {}
    std::optional<int> exitCode;
    void EndProgram(int code) override {
        log_.push_back("end " + std::to_string(code));
        if (!exitCode) exitCode = code;
    }

private:
    CallLog& log_;
};

// The installer's window on a fake host, with every service faked, the reader's image as the
// payload and drive C: with its Program Files folder.
struct InstallerRig {
    InstallerRig() {
        files.AddFolder(u"C:\\");
        files.AddFolder(u"C:\\Program Files");
        files.AddFolder(u"D:\\");
        resources.resources[{u"custom", 101}] = Payload();
    }

    static std::vector<uint8_t> Payload() {
        std::vector<uint8_t> image(3000);
        for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 1);
        image[0] = 'M';
        image[1] = 'Z';
        return image;
    }

    installer::Form1& Start() {
        form.AttachHost(&host);
        form.hWnd = kWindow;
        form.FireLoad();
        form.Show();
        log.clear();
        return form;
    }

    // The point of the window a click on the control lands on: its middle unless given.
    forms::Control* HitAt(forms::Control& control, std::optional<forms::Twips> atX, std::optional<forms::Twips> atY,
                          forms::Twips& x, forms::Twips& y) {
        x = control.Left() + atX.value_or(control.Width() / 2);
        y = control.Top() + atY.value_or(control.Height() / 2);
        for (const forms::Container* parent = control.Parent(); parent && parent != &form; parent = parent->Parent()) {
            x += parent->Left();
            y += parent->Top();
        }
        return host.Find(form, x, y);
    }

    // A click on the control, found from the window as the system would: false when something
    // else lies on top of it there.
    bool Click(forms::Control& control, std::optional<forms::Twips> atX = {}, std::optional<forms::Twips> atY = {}) {
        forms::Twips x = 0, y = 0;
        if (HitAt(control, atX, atY, x, y) != &control) return false;
        return host.ClickAt(form, x, y);
    }

    // The user picks an option button (which must be reachable) or turns over a check box.
    bool Choose(forms::OptionButton& option) {
        forms::Twips x = 0, y = 0;
        if (HitAt(option, {}, {}, x, y) != &option) return false;
        option.UserChose();
        return true;
    }
    bool Toggle(forms::CheckBox& box) {
        forms::Twips x = 0, y = 0;
        if (HitAt(box, {}, {}, x, y) != &box) return false;
        box.UserToggled();
        return true;
    }

    // Walks forward from the welcome page to `page` (up to the ready page) with the default
    // answers: agreement accepted, destination as it stands.
    void WalkTo(int16_t page) {
        if (page >= installer::kAgreementPage) {
            ASSERT_TRUE(Click(*form.cmdnext));
        }
        if (page >= installer::kFolderPage) {
            ASSERT_TRUE(Choose(*form.Option1));
            ASSERT_TRUE(Click(*form.cmdnext));
        }
        if (page >= installer::kReadyPage) {
            ASSERT_TRUE(Click(*form.cmdnext));
        }
        ASSERT_EQ(form.curPage, page);
    }

    bool Ended() const { return end.exitCode.has_value(); }

    static constexpr platform::WindowHandle kWindow = 0x1234;
    CallLog log;
    LoggingMessageBox messages{log};
    MemoryFileSystem files{log};
    FakeResources resources{log};
    FakeShortcuts shortcuts{log};
    FakeProcesses processes{log};
    FakeDialogs dialogs;
    HookedEvents events{log};
    RecordingEnd end{log};
    installer::InstallerServices services{messages, files, resources, shortcuts, processes, dialogs, events, end};
    FakeFormsHost host{1024 * 15, 768 * 15};
    installer::Form1 form{services};
};

}  // namespace zelvani::testing
