/*
 * Gives each test its own empty folder under the system temp directory, named after the running
 * test, and removes it when the object is destroyed. Write and Read move raw bytes in binary mode.
 * RunCommand runs a shell command and collects its exit status and combined output. Quote prepares
 * paths for that command line.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zelvani::testing {

// A fresh folder for one test, removed again when the test ends.
class TempDir {
public:
    // Relies on a test running: outside one, current_test_info returns null.
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The object's address keeps two TempDirs in the same test apart.
        path_ = std::filesystem::temp_directory_path() /
                ("zelvani-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
        // Clears a leftover folder of the same name before creating it.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // Only one object may own, and later remove, the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path_ / name;
    }
    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

struct CommandResult {
    int status;
    std::string output;  // standard output and standard error together
};

// Runs a shell command line (arguments already quoted) and collects what it prints.
inline CommandResult RunCommand(const std::string& command) {
    CommandResult result{-1, {}};
    // Appending 2>&1 sends standard error into the same pipe.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    const int status = pclose(pipe);
    // Gives -1 when the child did not exit normally, as it does when popen fails.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Single quotes keep a path with spaces as one shell argument.
inline std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace zelvani::testing
