// The programs load at start-up only the libraries their first window needs; the others are
// delay-loaded on first use. Read from the import tables of the built programs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace zelvani {
namespace {

using Names = std::set<std::string>;

struct ImportTables {
    Names loaded;   // loaded with the program
    Names delayed;  // loaded on first use
    bool read = false;
};

// The import and delay-import tables of a 64-bit program file.
class ProgramFile {
public:
    explicit ProgramFile(const char* path) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }

    ImportTables Imports() const {
        ImportTables tables;
        const auto* dos = At<IMAGE_DOS_HEADER>(0);
        if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return tables;
        const auto* nt = At<IMAGE_NT_HEADERS64>(static_cast<size_t>(dos->e_lfanew));
        if (!nt || nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
            return tables;
        }
        sections_ = reinterpret_cast<const IMAGE_SECTION_HEADER*>(
            reinterpret_cast<const uint8_t*>(&nt->OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader);
        sectionCount_ = nt->FileHeader.NumberOfSections;
        const IMAGE_DATA_DIRECTORY* directories = nt->OptionalHeader.DataDirectory;

        const DWORD imports = directories[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        for (DWORD at = imports; imports; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(Offset(at));
            if (!entry) return tables;
            if (entry->Name == 0) break;
            tables.loaded.insert(NameAt(entry->Name));
        }
        // The linker leaves the delay-import directory empty: the descriptors that the
        // delay-import libraries bring are found by their shape instead, addresses relative to
        // the program (attributes 1), a library's name, and the slots the helper fills.
        for (WORD i = 0; i < sectionCount_; ++i) {
            const IMAGE_SECTION_HEADER& section = sections_[i];
            const size_t end = std::min<size_t>(section.PointerToRawData + section.SizeOfRawData, bytes_.size());
            for (size_t at = section.PointerToRawData; at + sizeof(IMAGE_DELAYLOAD_DESCRIPTOR) <= end; at += 16) {
                const auto* entry = At<IMAGE_DELAYLOAD_DESCRIPTOR>(at);
                if (entry->Attributes.AllAttributes != 1 || entry->BoundImportAddressTableRVA != 0 ||
                    entry->UnloadInformationTableRVA != 0 || entry->TimeDateStamp != 0) {
                    continue;
                }
                if (Offset(entry->ModuleHandleRVA) == kNowhere || Offset(entry->ImportAddressTableRVA) == kNowhere ||
                    Offset(entry->ImportNameTableRVA) == kNowhere) {
                    continue;
                }
                const std::string name = NameAt(entry->DllNameRVA);
                if (name.size() > 4 && name.ends_with(".dll")) tables.delayed.insert(name);
            }
        }
        tables.read = true;
        return tables;
    }

private:
    static constexpr size_t kNowhere = SIZE_MAX;

    template <class T>
    const T* At(size_t offset) const {
        if (bytes_.size() < sizeof(T) || offset > bytes_.size() - sizeof(T)) return nullptr;
        return reinterpret_cast<const T*>(&bytes_[offset]);
    }

    // Where an address of the loaded program lies in the file.
    size_t Offset(DWORD rva) const {
        for (WORD i = 0; i < sectionCount_; ++i) {
            const IMAGE_SECTION_HEADER& s = sections_[i];
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData)) {
                return rva - s.VirtualAddress + s.PointerToRawData;
            }
        }
        return kNowhere;
    }

    // A library's name at an address; empty unless it is one, letters and digits and a few more.
    std::string NameAt(DWORD rva) const {
        std::string name;
        for (size_t at = Offset(rva); at < bytes_.size() && bytes_[at] && name.size() < 64; ++at) {
            const char c = static_cast<char>(bytes_[at]);
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return {};
            name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        return name;
    }

    std::vector<uint8_t> bytes_;
    mutable const IMAGE_SECTION_HEADER* sections_ = nullptr;
    mutable WORD sectionCount_ = 0;
};

struct Program {
    const char* name;
    const char* path;
    Names mayLoad;
    Names mayDelay;
};

const Names kFirstWindow{"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"};

TEST(ProgramImports, OnlyTheFirstWindowsLibrariesLoadWithTheProgram) {
    const Program programs[] = {
        {"Zelvani.exe", ZELVANI_READER_EXE, kFirstWindow, {"comctl32.dll"}},
        {"ZelvaniSetup.exe", ZELVANI_SETUP_EXE, kFirstWindow,
         {"comctl32.dll", "ole32.dll", "oleaut32.dll", "shell32.dll", "comdlg32.dll"}},
    };
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        const ImportTables tables = ProgramFile(program.path).Imports();
        ASSERT_TRUE(tables.read) << "not a 64-bit program file";
        EXPECT_TRUE(tables.loaded.contains("kernel32.dll")) << "the import table was not found";
        EXPECT_TRUE(tables.delayed.contains("comctl32.dll")) << "no delay-load was found";
        for (const std::string& library : tables.loaded) {
            EXPECT_TRUE(program.mayLoad.contains(library)) << library << " loads with the program";
        }
        for (const std::string& library : tables.delayed) {
            EXPECT_TRUE(program.mayDelay.contains(library)) << library << " is delay-loaded";
        }
    }
}

}  // namespace
}  // namespace zelvani
