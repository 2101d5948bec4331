# Two commands do everything on a fresh Debian 12 machine: `make play` and `make test`.
PACKAGES := cmake g++ ninja-build pkg-config python3 libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev \
            fonts-dejavu-core libbox2d-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps build play test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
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

clean:
	rm -rf $(BUILD)
