# Thin wrapper: every target installs what is missing, configures and builds as needed.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build test format-check run run-stock bench clean

deps:
	@scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

test: build format-check
	@scripts/firebird-server.sh
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# Unformatted code fails the test command, so CI refuses it too.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

run: build
	@BUILD=$(abspath $(BUILD)) scripts/demo.sh zelvan61

# The warehouse program on the same demo folder.
run-stock: build
	@BUILD=$(abspath $(BUILD)) scripts/demo.sh zelstock

# Three runs of each benchmark; the ratio tables use the medians of their CPU time.
bench: build
	@for b in $(BUILD)/bench/*/*_bench; do echo "== $$b"; \
	  $$b --benchmark_repetitions=3 --benchmark_report_aggregates_only=true; done

clean:
	@rm -rf $(BUILD)
