# The two commands a newcomer needs: `make run` and `make test`. Each installs what it needs.
SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
NATIVE := build/native
ASAN := build/native-asan
WINDOWS := build/windows
FUZZ := build/fuzz
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release $(if $(ZELVANI_CONTENT_PASSPHRASE),-DZELVANI_CONTENT_PASSPHRASE="$(ZELVANI_CONTENT_PASSPHRASE)")

.PHONY: all setup native windows asan fuzzers test test-native test-asan test-fuzz test-windows test-release release \
        run run-setup tour bench bench-wine fuzz fuzz-corpus clean

all: windows

setup:
	@scripts/setup.sh

native: setup
	@cmake -S . -B $(NATIVE) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

asan: setup
	@cmake -S . -B $(ASAN) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DZELVANI_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)

windows: native
	@cmake -S . -B $(WINDOWS) $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	    -DZELVANI_NATIVE_BUILD=$(CURDIR)/$(NATIVE) >/dev/null
	@cmake --build $(WINDOWS) -j $(JOBS)

test-native: native
	@cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	@cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

# The fuzz targets, each for a fixed number of runs from the kept corpus (fuzz/corpus), so that
# they keep compiling and what they once reached stays sound.
FUZZ_RUNS ?= 20000
test-fuzz: fuzzers
	@scripts/fuzz.sh $(FUZZ) --runs $(FUZZ_RUNS)

test-windows: windows
	@ZELVANI_TEST_SESSION=1 scripts/wine-session.sh ctest --test-dir $(WINDOWS) --output-on-failure

# The programs built a second time in another folder must equal build/windows's, and a
# throw-away certificate signs and verifies them (scripts/test-release.sh).
test-release: windows
	@JOBS=$(JOBS) scripts/test-release.sh

test: test-native test-asan test-fuzz test-windows test-release

# Both programs from a fresh tree of the committed sources, signed when SIGN_CERT and SIGN_KEY
# are given (SIGN_TIMESTAMP: a time-stamp server), into build/release with SHA256SUMS.
release: setup
	@JOBS=$(JOBS) SIGN_CERT="$(SIGN_CERT)" SIGN_KEY="$(SIGN_KEY)" SIGN_TIMESTAMP="$(SIGN_TIMESTAMP)" \
	    ZELVANI_CONTENT_PASSPHRASE="$(ZELVANI_CONTENT_PASSPHRASE)" scripts/release.sh

run: windows
	@WINDOWS=$(WINDOWS) scripts/run-reader.sh

# The installer, on the display or on a private one (then a screenshot of its welcome page).
run-setup: windows
	@WINDOWS=$(WINDOWS) scripts/run-setup.sh

# A walk through the reader with real clicks and keys on a private display, at the design size and
# again on a 1920 x 1080 screen and on a 125 % (120 DPI) one, then through the installer;
# screenshots in build/tour, build/tour/1920x1080 and build/tour/120dpi, and the README's pictures
# in docs/screenshots refreshed from them.
tour: windows
	@WINDOWS=$(WINDOWS) scripts/tour.sh
	@WINDOWS=$(WINDOWS) ZELVANI_SCREEN=1920x1080 ZELVANI_TOUR=build/tour/1920x1080 scripts/tour.sh
	@WINDOWS=$(WINDOWS) ZELVANI_DPI=120 ZELVANI_TOUR=build/tour/120dpi scripts/tour.sh
	@scripts/tour-setup.sh --tour $(WINDOWS)
	@scripts/tour-docs.sh build/tour

bench: native
	@scripts/bench.sh $(NATIVE)

# Start-up of the programs under Wine against a minimal Win32 program: medians and ratios.
bench-wine: windows
	@cmake --build $(WINDOWS) -j $(JOBS) --target startup_minimal startup_bench
	@scripts/wine-session.sh scripts/bench-wine.sh $(WINDOWS)

# The libFuzzer targets, built with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
fuzzers: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVANI_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzz_stored_text fuzz_file_decrypt fuzz_png_decode

# Each target for FUZZ_SECONDS (default 120); new inputs stay in build/fuzz/corpus.
fuzz: fuzzers
	@scripts/fuzz.sh $(FUZZ) --seconds $${FUZZ_SECONDS:-120}

# The kept corpus made again, minimised, from itself and what `make fuzz` found.
fuzz-corpus: fuzzers
	@scripts/fuzz.sh $(FUZZ) --merge

clean:
	rm -rf build
