# The two set-up commands: `make play` and `make test`. Each installs what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps test play bench fuzz clean

deps:
	@bash scripts/install-deps

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target townlet
	bash scripts/play

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash scripts/bench

# libFuzzer targets of the loaders (clang), each run for FUZZ_SECONDS (default 60) seconds.
fuzz:
	@bash scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/fuzz

clean:
	rm -rf build
