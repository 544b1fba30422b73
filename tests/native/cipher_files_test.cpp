// The cipher's file operations as a user meets them, through zcipher: an output that is the
// input under another name is refused, a failure leaves no partial output and keeps an existing
// one, and every error names the system's own cause.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "fakes/TempDir.h"

namespace zelvani {
namespace {

namespace fs = std::filesystem;
using testing::Quote;
using testing::RunCommand;
using testing::TempDir;

// A tmpfs of a few pages mounted for one case: the real write path meets a real full disk.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const fs::path& where) : where_(where) {
        fs::create_directories(where_);
        if (::mount("tmpfs", where_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

private:
    fs::path where_;
    bool mounted_ = false;
};

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Read with C's calls: the path may be a link, and a missing file reads as nothing.
std::string ReadBytes(const fs::path& path) {
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

std::string Pattern(size_t n) {
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 31 + 7) % 251);
    return bytes;
}

struct Fixture {
    TempDir dir;
    std::unique_ptr<SmallFileSystem> small;
    std::string skipped;  // why the case could not be set up here
};

struct Case {
    const char* what;
    const char* mode;
    // Prepares the files; returns the input and output names as zcipher is given them.
    std::function<std::pair<fs::path, fs::path>(Fixture&)> arrange;
    int status;
    const char* message;       // part of the one error line; empty for success
    const char* outputBefore;  // an output file that exists beforehand (null: none)
};

constexpr const char* kEarlier = "the earlier output, to be kept";

TEST(CipherFiles, SameFileFailuresAndTheRoundTrip) {
    const std::string plain = Pattern(5000);
    const auto writePlain = [&](Fixture& f) { return f.dir.Write("plain", plain); };
    const Case cases[] = {
        {"output is the input, same path", "encrypt",
         [&](Fixture& f) { const auto p = writePlain(f); return std::pair{p, p}; }, 1, "the output is the input file",
         nullptr},
        {"output is the input, spelt another way", "encrypt",
         [&](Fixture& f) { const auto p = writePlain(f); return std::pair{p, f.dir.Path() / "." / "plain"}; }, 1,
         "the output is the input file", nullptr},
        {"output is a hard link of the input", "encrypt",
         [&](Fixture& f) {
             const auto p = writePlain(f);
             fs::create_hard_link(p, f.dir / "link");
             return std::pair{p, f.dir / "link"};
         },
         1, "the output is the input file", nullptr},
        {"output is a symbolic link to the input", "encrypt",
         [&](Fixture& f) {
             const auto p = writePlain(f);
             fs::create_symlink(p, f.dir / "link");
             return std::pair{p, f.dir / "link"};
         },
         1, "the output is the input file", nullptr},
        {"decrypt into a symbolic link to its input", "decrypt",
         [&](Fixture& f) {
             const auto c = f.dir.Write("cipher", std::string(64, 'c'));
             fs::create_symlink(c, f.dir / "link");
             return std::pair{c, f.dir / "link"};
         },
         1, "the output is the input file", nullptr},
        {"output folder missing", "encrypt",
         [&](Fixture& f) { return std::pair{writePlain(f), f.dir / "missing" / "out"}; }, 1,
         "No such file or directory", nullptr},
        {"read-only existing output", "encrypt",
         [&](Fixture& f) {
             const auto out = f.dir.Write("out", std::string(kEarlier));
             fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return std::pair{writePlain(f), out};
         },
         1, "Permission denied", kEarlier},
        {"full disk", "encrypt",
         [&](Fixture& f) {
             // Larger than the whole file system, so the disk fills whatever is on it.
             const auto p = f.dir.Write("plain", Pattern(200'000));
             f.small = std::make_unique<SmallFileSystem>(f.dir / "small");
             if (!f.small->Mounted()) {
                 f.skipped = "mounting a 64 KiB tmpfs needs root (CAP_SYS_ADMIN); the full-disk case did not run";
                 return std::pair{p, f.dir / "small" / "out"};
             }
             return std::pair{p, f.dir.Write("small/out", std::string(kEarlier))};
         },
         1, "No space left on device", kEarlier},
        {"round trip over an existing output", "encrypt",
         [&](Fixture& f) { return std::pair{writePlain(f), f.dir.Write("out", std::string(kEarlier))}; }, 0, "",
         kEarlier},
    };

    std::vector<std::string> skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.dir.Write("pass", std::string("pass phrase"));
        const auto [in, out] = c.arrange(f);
        if (!f.skipped.empty()) {
            skipped.push_back(f.skipped);
            continue;
        }
        const std::string inputBefore = ReadBytes(in);
        const fs::path outFolder = out.parent_path();
        const bool folderExists = fs::exists(outFolder);
        const std::set<std::string> namesBefore = folderExists ? Names(outFolder) : std::set<std::string>{};

        const auto run = RunCommand(std::string(ZELVANI_ZCIPHER) + " " + c.mode + " --pass-file " +
                                    Quote(f.dir / "pass") + " " + Quote(in) + " " + Quote(out));
        EXPECT_EQ(run.status, c.status) << run.output;

        if (c.status != 0) {
            EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
            EXPECT_EQ(ReadBytes(in), inputBefore) << "the input must stay untouched";
            if (c.outputBefore) {
                EXPECT_EQ(ReadBytes(out), c.outputBefore) << "an existing output must stay as it was";
            }
            // Nothing new in the output's folder: no partial output, no temporary file.
            if (folderExists) {
                EXPECT_EQ(Names(outFolder), namesBefore);
            } else {
                EXPECT_FALSE(fs::exists(outFolder));
            }
        } else {
            EXPECT_EQ(fs::file_size(out), 16 * (plain.size() / 16) + 16);
            const auto back = RunCommand(std::string(ZELVANI_ZCIPHER) + " decrypt --pass-file " +
                                         Quote(f.dir / "pass") + " " + Quote(out) + " " + Quote(f.dir / "back"));
            ASSERT_EQ(back.status, 0) << back.output;
            EXPECT_EQ(ReadBytes(f.dir / "back"), plain);
            std::set<std::string> expected = namesBefore;
            expected.insert("back");
            EXPECT_EQ(Names(outFolder), expected);
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped.front();
}

TEST(CipherFiles, AWrongKeyStillWritesTheOutputAndZcipherSaysWhatThatMeans) {
    TempDir dir;
    dir.Write("pass", std::string("pass phrase"));
    dir.Write("other", std::string("another phrase"));
    dir.Write("plain", Pattern(100));
    const std::string zcipher = ZELVANI_ZCIPHER;
    ASSERT_EQ(RunCommand(zcipher + " encrypt --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "plain") + " " +
                         Quote(dir / "cipher")).status, 0);
    // Some other key leaves a last byte above 15 (a key that happens to give 0..15 is tried past).
    for (int attempt = 0; attempt < 40; ++attempt) {
        dir.Write("other", "another phrase " + std::to_string(attempt));
        const auto run = RunCommand(zcipher + " decrypt --pass-file " + Quote(dir / "other") + " " +
                                    Quote(dir / "cipher") + " " + Quote(dir / "back"));
        if (run.status == 0) continue;
        EXPECT_EQ(run.status, 3) << run.output;
        EXPECT_NE(run.output.find("Wrong key or keysize?"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find((dir / "back").string() + " was written"),
                  std::string::npos) << run.output;
        EXPECT_NE(run.output.find("the key or key size is probably wrong"), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_EQ(fs::file_size(dir / "back"), 112u);  // every deciphered byte, fill included
        return;
    }
    FAIL() << "no other pass phrase gave a bad length field";
}

}  // namespace
}  // namespace zelvani
