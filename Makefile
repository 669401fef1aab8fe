# Short names for the usual work; everything goes through the CMake presets.
# `make play` and `make test` expect the packages of scripts/install-deps.sh.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PUZZLE ?= puzzles/cydokyp1.txt

.PHONY: build play window test sanitize format tidy clean

build:
	cmake --preset dev
	cmake --build --preset dev

play: build
	build/dev/console/digitcon $(PUZZLE)

window: build
	build/dev/window/digitwin

test: build
	ctest --preset dev -j $(JOBS)

sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The Windows-only sources are checked by the windows preset's build instead.
tidy: build
	git ls-files '*.cpp' ':!:core/system_io_win32.cpp' ':!:console/tests/hold_open.cpp' | \
		xargs clang-tidy -p build/dev --quiet

clean:
	rm -rf build
