# The two commands a new machine needs: `make run` and `make test`.
.PHONY: run test bench fuzz bootstrap

ARGS ?=

bootstrap:
	@tools/bootstrap

run: bootstrap
	cmake --preset release
	cmake --build --preset release
	./build/release/app/slamvik $(ARGS)

test: bootstrap
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug
	tools/run-fuzz 6

# Longer libFuzzer runs over the save-file readers (clang); `make test` runs them six seconds each.
fuzz: bootstrap
	tools/run-fuzz 10

bench: bootstrap
	cmake --preset release
	cmake --build --preset release
	tools/run-benchmarks build/release/bench
