# Entry points for people: `make test` and (with the main window) `make run`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build test format format-check bench run clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Every test, then the format check.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	bash scripts/check-format.sh

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

format-check:
	bash scripts/check-format.sh

# Every benchmark, the window's and the splash's headless.
bench: build
	for b in $(BUILD)/bench/kemvot_*bench; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done

run: build
	$(BUILD)/app/kemvot

clean:
	rm -rf $(BUILD)
