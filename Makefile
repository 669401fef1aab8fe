# SPDX-License-Identifier: MIT
# Short names for the usual work; everything goes through the CMake presets.
# `make play` and `make test` expect the packages of scripts/install-deps.sh.
# bash for the recipes: shellcheck's file list is read with read -d ''.
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PUZZLE ?= puzzles/cydokyp1.txt

# The C++ sources that the formatter and clang-tidy look at.
SOURCES = git ls-files '*.cpp' '*.h'
# The sources that only the Windows build compiles: the core's Windows
# layer and its tests, the end-to-end cases' helper, the form's threads on
# Windows, the Win32 view with its tests, and the Wine driver. `make tidy`
# leaves them out, since this platform does not compile them; `make
# tidy-windows` checks them from the windows preset's compile database.
WINDOWS_ONLY_SOURCES = 'core/*_win32.cpp' ':!:core/system_errors_win32.cpp' \
	'core/tests/console_text_win32_test.cpp' 'console/tests/hold_open.cpp' \
	'window/form/*_win32.cpp' 'window/win32/*.cpp' 'tests/wine/*.cpp' \
	':!:tests/wine/layout_compare.cpp'
TIDY_WINDOWS_SOURCES = git ls-files $(WINDOWS_ONLY_SOURCES)
# Those this platform compiles.
TIDY_SOURCES = git ls-files '*.cpp' | grep -vxF -f <($(TIDY_WINDOWS_SOURCES))
MINGW_CXX ?= x86_64-w64-mingw32-g++-posix

# Configures and builds the dev preset (the targets given, or all) with no
# output unless the build fails; then the build's own output is shown.
quiet_build = log=$$(mktemp) && \
	{ cmake --preset dev && cmake --build --preset dev $(1); } >"$$log" 2>&1 || \
	{ cat "$$log"; rm -f "$$log"; exit 1; }; rm -f "$$log"

.PHONY: build play window test sanitize format format-check tidy tidy-windows shellcheck clean

build:
	cmake --preset dev
	cmake --build --preset dev

play:
	@$(call quiet_build,--target digitcon)
	@build/dev/console/digitcon $(PUZZLE)

window:
	@$(call quiet_build,--target digitwin)
	@build/dev/window/digitwin

test: build
	ctest --preset dev -j $(JOBS)

sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

format:
	$(SOURCES) | xargs clang-format -i

# Fails, naming each place, when a source is not formatted as `make format` would.
format-check:
	$(SOURCES) | xargs clang-format --dry-run -Werror

# clang-tidy with the committed .clang-tidy, JOBS files at a time; any finding
# fails. The compiler's "N warnings generated." counts (of the system headers,
# which are not checked) are left out of what it prints.
tidy: build
	@log=$$(mktemp); status=0; \
	$(TIDY_SOURCES) | xargs -P $(JOBS) -n 1 clang-tidy -p build/dev --quiet 2>"$$log" || status=$$?; \
	grep -v 'warnings\? generated\.$$' "$$log" >&2; rm -f "$$log"; \
	if [ $$status -eq 0 ]; then echo "tidy: no findings"; else echo "tidy: findings above" >&2; exit 1; fi

# The same for the Windows-only sources, compiled for the mingw-w64 target.
# clang does not find the cross compiler's C++ headers by itself: it is
# given those the cross compiler searches. Only the windows preset's
# compile database is needed, no build.
tidy-windows:
	@cmake --preset windows >/dev/null
	@includes=$$(echo | $(MINGW_CXX) -x c++ -E -v - 2>&1 | \
		sed -n '/<\.\.\.> search starts/,/^End of/p' | grep '/c++' | sed 's/^ */--extra-arg=-isystem/'); \
	[ -n "$$includes" ] || { echo "tidy-windows: $(MINGW_CXX) names no C++ headers" >&2; exit 1; }; \
	log=$$(mktemp); status=0; \
	$(TIDY_WINDOWS_SOURCES) | xargs -P $(JOBS) -n 1 clang-tidy -p build/windows --quiet \
		--extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++ $$includes \
		2>"$$log" || status=$$?; \
	grep -v 'warnings\? generated\.$$' "$$log" >&2; rm -f "$$log"; \
	if [ $$status -eq 0 ]; then echo "tidy-windows: no findings"; \
	else echo "tidy-windows: findings above" >&2; exit 1; fi

# shellcheck at the warning level on every tracked shell script (found by its
# first line), on the bash completion and on the benchmarks' sourced part,
# which have none.
shellcheck:
	git ls-files -z | while IFS= read -r -d '' f; do \
		head -n1 "$$f" | grep -qE '^#!.*\b(ba)?sh\b' && printf '%s\0' "$$f"; done | \
		xargs -0 shellcheck -S warning
	shellcheck -S warning -s bash digitgen/bash-completion/digitgen
	shellcheck -S warning bench/start_rounds.sh

clean:
	rm -rf build
