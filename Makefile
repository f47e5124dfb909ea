# The two commands of the README, and the benchmarks and fuzzing. CI runs `make test` as it stands.
# `make test` builds with the sanitizers and warnings as errors; `make run` starts the optimised
# release build, as a player sees the app. PRESET=clang tests the clang build instead.
PRESET ?= ci
JOBS ?= $(shell nproc)
# Seconds that `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60

.PHONY: deps build test run bench fuzz clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# Only the app and the local server: what it runs.
run: deps
	cmake --preset release >/dev/null
	cmake --build --preset run -j $(JOBS)
	scripts/run-app build/release

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b; done

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
