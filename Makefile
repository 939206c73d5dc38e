# Two entry points that do everything on a fresh machine: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
# The sanitizer build uses clang, so every change is built by both compilers (gcc for
# `make test`). scripts/setup installs this version.
CLANG_VERSION ?= 22
# One compile job per core, but no more than one per free GiB of memory (a job of the game's
# larger files takes up to about 0.7 GiB), so a small machine does not swap.
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/MemAvailable/ {print int($$2 / 1048576)}' /proc/meminfo 2>/dev/null); \
	[ -n "$$m" ] && [ "$$m" -lt "$$n" ] && n=$$m; [ "$$n" -lt 1 ] && n=1; echo $$n)
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: run test build setup configure asan-test fuzz bench clean format

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program and what it links: a new player does not wait for the tests.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ashvale
	$(BUILD)/ashvale $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The sanitizer build also builds the fuzz harnesses; its test run includes a short run of
# each over its seed corpus (label "fuzz", FUZZ_CI_SECONDS each).
FUZZ_CI_SECONDS ?= 5
FUZZ_SECONDS ?= 60
SANITIZE_CONFIGURE = cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DASHVALE_SANITIZE=ON \
	-DASHVALE_BENCH=OFF -DASHVALE_FUZZ=ON \
	-DCMAKE_C_COMPILER=clang-$(CLANG_VERSION) -DCMAKE_CXX_COMPILER=clang++-$(CLANG_VERSION)
# Reports name functions and lines when a symbolizer is installed (any version reads clang's
# debug information).
SYMBOLIZER ?= $(shell command -v llvm-symbolizer-$(CLANG_VERSION) || command -v llvm-symbolizer)
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	$(if $(SYMBOLIZER),ASAN_SYMBOLIZER_PATH=$(SYMBOLIZER))

asan-test: setup
	@$(SANITIZE_CONFIGURE) -DASHVALE_FUZZ_SECONDS=$(FUZZ_CI_SECONDS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Longer fuzzing of every harness (FUZZ_SECONDS each, in parallel); findings land in
# $(ASAN_BUILD)/fuzz-artifacts.
fuzz: setup
	@$(SANITIZE_CONFIGURE) -DASHVALE_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ctest -L fuzz --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
