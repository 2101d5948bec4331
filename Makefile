# Two commands do everything on a fresh Debian 12 machine: `make play` and `make test`.
PACKAGES := cmake g++ ninja-build pkg-config python3 libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev \
            fonts-dejavu-core libbox2d-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth clang-format
# Only for `make screens`: ImageMagick joins the scenes' pictures into one contact sheet.
SCREENS_PACKAGES := imagemagick
# Only for `make fuzz`: clang and its runtimes (libFuzzer, the sanitizers).
FUZZ_PACKAGES := clang libclang-rt-dev
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-sanitize
# Inputs each fuzz target tries in `make fuzz`.
FUZZ_RUNS ?= 1000000
# Game time each scene is played in `make soak`, in seconds (100 steps a second).
SOAK_SECONDS ?= 60
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# Scenes shot at once by `make screens`.
SCREENS_JOBS ?= 4

.PHONY: deps fuzz-deps build play test bench screens fuzz fuzz-corpus soak clean

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

fuzz-deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES) $(FUZZ_PACKAGES)"

.PHONY: install-packages
install-packages:
	@missing=$$(for p in $(WANTED); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; echo "  apt-get update && apt-get install -y $$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/durvantex

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/durvantex_bench

# A picture of every scene of the scene table after it has settled, and a contact sheet of them
# all, in docs/screens/ (see tools/screens.py).
screens: build
	@$(MAKE) --no-print-directory install-packages WANTED="$(SCREENS_PACKAGES)"
	python3 tools/screens.py --binary $(BUILD)/durvantex --jobs $(SCREENS_JOBS)

# Every fuzz target for FUZZ_RUNS inputs, starting from its committed corpus. New inputs go to
# $(FUZZ_BUILD)/fuzz-work/<target>/, a crash's input to that folder as crash-*; keep a crash's
# input in fuzz/corpus/<target>/ once it is fixed.
fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DDX_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	@set -e; for t in $$(ls fuzz/corpus); do \
	  work=$(FUZZ_BUILD)/fuzz-work/$$t; mkdir -p $$work/new; \
	  echo "fuzz: $$t, $(FUZZ_RUNS) inputs"; \
	  ./$(FUZZ_BUILD)/fuzz/fuzz_$$t -runs=$(FUZZ_RUNS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$$work/ $$work/new fuzz/corpus/$$t; \
	done

# Every committed fuzz input once, as CI does.
fuzz-corpus: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DDX_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS)

# Every scene of the scene table with random input for SOAK_SECONDS of game time, under the
# sanitizer build; see tools/soak/soak.py.
soak: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DDX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target durvantex
	python3 tools/soak/soak.py --binary $(SANITIZE_BUILD)/durvantex --seconds $(SOAK_SECONDS) --jobs $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
