// Build-time generator of the catalogue's pictures, drawn from the reader's catalogue table.
//
//   artgen --backdrop BACKDROP.svg --out DIR
//       writes DIR/catalogue.svg (the backdrop with the chart over it) and
//       DIR/highlight_01.svg .. DIR/highlight_17.svg.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "reader/layout/CatalogueTable.h"
#include "tools/artgen/CatalogueArt.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Written whole or not at all: a half-written picture must not look up to date to the build.
void WriteFile(const fs::path& path, const std::string& text) {
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, path);
}

int Usage() {
    std::cerr << "usage: artgen --backdrop BACKDROP.svg --out DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path backdrop, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--backdrop") {
            backdrop = argv[++i];
        } else if (arg == "--out") {
            out = argv[++i];
        } else {
            return Usage();
        }
    }
    if (backdrop.empty() || out.empty()) return Usage();
    try {
        fs::create_directories(out);
        WriteFile(out / "catalogue.svg", zelvani::art::CatalogueSvg(ReadFile(backdrop)));
        for (int16_t n = 1; n <= zelvani::reader::kLastTopic; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "highlight_%02d.svg", n);
            WriteFile(out / name, zelvani::art::HighlightSvg(n));
        }
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
