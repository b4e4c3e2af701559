# Entry points for people: `make test` and (with the main window) `make run`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build test fuzz format format-check tidy ci bench run clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The quick run: every test but the fuzz smoke run, then the format check.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE fuzz
	bash scripts/check-format.sh

# A short run of each fuzz target.
fuzz: build
	cd $(BUILD) && ctest --output-on-failure -L fuzz

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

format-check:
	bash scripts/check-format.sh

tidy: build
	bash scripts/tidy.sh $(BUILD) $(JOBS)

# Everything CI does, in build-ci/ (see scripts/ci.sh).
ci:
	bash scripts/ci.sh

# Every benchmark, the window's and the splash's headless.
bench: build
	for b in $(BUILD)/bench/kemvot_*bench; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done

run: build
	$(BUILD)/app/kemvot

clean:
	rm -rf $(BUILD)
