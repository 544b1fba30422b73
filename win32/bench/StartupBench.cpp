// Start-up benchmark: starts each program in turn, several rounds, and takes for every start
// the time from CreateProcess until the program has shown its window and waits for input
// (WaitForInputIdle) and the process's peak working set at that moment. Prints the medians and
// each program's ratios to the first one, the yardstick.
//   startup_bench.exe ROUNDS YARDSTICK.exe PROGRAM.exe [PROGRAM.exe ...]
// A first round is run and not counted, so that every program starts from a warm file cache.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Start {
    double milliseconds = 0;
    double peakMiB = 0;
};

struct Program {
    std::wstring path;
    std::vector<Start> starts;
};

constexpr DWORD kIdleTimeoutMs = 60000;

// One start of PATH, measured; the program is then ended, and gone before this returns.
bool MeasureStart(const std::wstring& path, Start& start) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + path + L"\"";
    LARGE_INTEGER frequency, begin, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fwprintf(stderr, L"startup_bench: cannot start %ls (error %lu)\n", path.c_str(), GetLastError());
        return false;
    }
    const DWORD idle = WaitForInputIdle(process.hProcess, kIdleTimeoutMs);
    QueryPerformanceCounter(&end);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool measured = idle == 0 && GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    if (idle != 0) std::fwprintf(stderr, L"startup_bench: %ls never waited for input\n", path.c_str());
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, kIdleTimeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!measured) return false;
    start.milliseconds = 1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);
    start.peakMiB = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::wstring NameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? _wtoi(argv[1]) : 0;
    if (argc < 4 || rounds < 1) {
        std::fwprintf(stderr, L"usage: startup_bench ROUNDS YARDSTICK.exe PROGRAM.exe [PROGRAM.exe ...]\n");
        return 2;
    }
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) programs.push_back({argv[i], {}});

    for (int round = 0; round <= rounds; ++round) {
        for (Program& program : programs) {
            Start start;
            if (!MeasureStart(program.path, start)) return 1;
            if (round > 0) program.starts.push_back(start);
        }
    }

    std::vector<double> times, peaks;
    std::wprintf(L"Start-up under Wine, %d rounds in alternation, medians:\n", rounds);
    for (const Program& program : programs) {
        std::vector<double> programTimes, programPeaks;
        for (const Start& start : program.starts) {
            programTimes.push_back(start.milliseconds);
            programPeaks.push_back(start.peakMiB);
        }
        times.push_back(Median(programTimes));
        peaks.push_back(Median(programPeaks));
        std::wprintf(L"  %-22ls until waiting for input %7.1f ms (%6.1f to %6.1f)   peak working set %5.1f MiB\n",
                     NameOf(program.path).c_str(), times.back(),
                     *std::min_element(programTimes.begin(), programTimes.end()),
                     *std::max_element(programTimes.begin(), programTimes.end()), peaks.back());
        if (&program == &programs.front()) continue;
        // Each start against the yardstick's start of the same round, which ran just before it
        // under the same load: steadier on a busy machine than the ratio of the medians.
        std::vector<double> timeRatios;
        for (size_t round = 0; round < program.starts.size(); ++round) {
            timeRatios.push_back(program.starts[round].milliseconds / programs.front().starts[round].milliseconds);
        }
        std::wprintf(L"  %-22ls ratios to %ls: time %.2fx (median of the rounds' ratios %.2fx), memory %.2fx\n", L"",
                     NameOf(programs.front().path).c_str(), times.back() / times[0], Median(timeRatios),
                     peaks.back() / peaks[0]);
    }
    return 0;
}
