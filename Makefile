# The two set-up commands: `make test` and `make run`.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build build-run test run asan bench build-cost clean format format-check

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# What `make run` starts and what they need (the target morvane_run): the
# program, its screenshot tool and the securing program, no test program.
build-run: configure
	cmake --build $(BUILD) -j $(JOBS) --target morvane_run

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# With a display: the program. Without one: under xvfb-run (when there), a
# screenshot of its first page in $(BUILD)/screenshot.png. The program writes
# its send-page template into the program folder itself when it lodges. The
# securing program is the built sealrun (found along PATH) unless the program
# folder holds a SEALRUN.EXE.
run: build-run
	@progdir="$${MORVANE_PROGDIR:-$${XDG_DATA_HOME:-$$HOME/.local/share}/morvane2001}"; \
	  mkdir -p -m 0700 "$$progdir"
	@export PATH="$(abspath $(BUILD))/tools/sealrun:$$PATH"; \
	if [ ! -x $(BUILD)/program/app/morvane2001 ]; then \
	  echo "morvane2001: the program is not built yet: only its libraries and their tests exist so far."; \
	  exit 1; \
	elif [ -n "$$DISPLAY" ]; then \
	  exec $(BUILD)/program/app/morvane2001; \
	elif command -v xvfb-run >/dev/null 2>&1 && [ -x $(BUILD)/tools/morvane_screenshot ]; then \
	  echo "No display: the program runs under xvfb-run and its first page is saved as a screenshot."; \
	  xvfb-run -a $(BUILD)/tools/morvane_screenshot $(BUILD)/screenshot.png && \
	  echo "Screenshot of the first page: $(abspath $(BUILD))/screenshot.png"; \
	else \
	  exec $(BUILD)/program/app/morvane2001; \
	fi

# The tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# The benchmarks (never part of `make test`).
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DMORVANE_BUILD_BENCH=ON -DMORVANE_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

# What a cold build costs: the CPU time of building everything `make test`
# builds in a fresh clone of HEAD with the compiler cache off, and the
# preprocessed size of a sample page unit (scripts/build-cost).
build-cost: deps
	bash scripts/build-cost --cold --jobs $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-bench

# One layout for every C++ file: the root .clang-format.
format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --style=file -i

format-check: deps
	bash scripts/format-check
