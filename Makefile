# The two commands of the README, and the benchmarks. CI sets CI=true and gets the strict preset.
PRESET ?= $(if $(CI),ci,dev)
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

run: build
	scripts/run-app build/$(PRESET)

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
