# The two commands: `make run` and `make test`. Everything else is set up here.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# warnings are errors in every build the two commands make
WERROR ?= ON
# the sanitizer build: clang, so one extra build checks clang's warnings too
ASAN_BUILD ?= build-asan
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test test-asan bench bench-build bench-check assets contact-sheet build setup configure fuzz fuzz-long monkey monkey-asan crash-test format format-check clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

assets: configure
	@cmake --build $(BUILD) -j$(JOBS) --target assets

contact-sheet: configure
	@cmake --build $(BUILD) -j$(JOBS) --target contact-sheet
	@echo "contact sheets in $(BUILD)/contact-sheets/"

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found. Run headless instead, for example:"; \
	  echo "  $(BUILD)/salon --headless --scenario tests/scenarios/boot.txt --out shots"; \
	  exit 1; \
	fi
	@$(BUILD)/salon

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 600

# ASan + UBSan with the leak checker on (only the graphics and font libraries' own leaks are suppressed).
# It compiles every file on its own, without precompiled headers or test units, so it also checks that
# each file names its own includes and that no two test files need their units to build.
# A failed test gets one more try: on a loaded machine the leak checker can fail to stop a child
# program's threads at exit ("LeakSanitizer has encountered a fatal error"); a real fault fails twice.
test-asan: setup
	@CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DSALON_SANITIZE=ON -DSALON_WERROR=$(WERROR) -DSALON_BENCH_IN_ALL=ON \
	  -DSALON_PCH=OFF -DSALON_UNITY_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@$(ASAN_ENV) cmake --build $(ASAN_BUILD) -j$(JOBS)
	@cd $(ASAN_BUILD) && $(ASAN_ENV) LD_PRELOAD=$(CURDIR)/$(ASAN_BUILD)/liblsan_keep_libraries.so \
	  ctest --output-on-failure -j$(JOBS) --timeout 900 --repeat until-pass:2 $(ASAN_CTEST_ARGS)

# the benchmarks are built on request only: `make test` does not need them
bench-build: build
	@cmake --build $(BUILD) -j$(JOBS) --target salon_bench

bench: bench-build
	@$(BUILD)/salon_bench

# Fails when a ratio of the benchmark table is over its goal by more than 15 % (not part of make test).
bench-check: bench-build
	@$(BUILD)/salon_bench --check

# every fuzz target runs for FUZZ_SECONDS (default 60) on its seeds in fuzz/corpus/<target>/
FUZZ_TARGETS = nrbf_reader_fuzz profile_mapping_fuzz preference_file_fuzz remote_answer_fuzz asset_json_fuzz scenario_fuzz decor_data_fuzz
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_FUZZ=ON -DSALON_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j$(JOBS) --target $(FUZZ_TARGETS)
	@set -e; for t in $(FUZZ_TARGETS); do \
	  seeds=fuzz/corpus/$${t%_fuzz}; mkdir -p build-fuzz/corpus/$$t; \
	  echo "== $$t ($${FUZZ_SECONDS:-60} s)"; \
	  build-fuzz/$$t -max_total_time=$${FUZZ_SECONDS:-60} -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
	    -print_final_stats=1 build-fuzz/corpus/$$t $$seeds; \
	done

# Seeded random input through every screen, killed and restarted, rules checked every frame (not part of
# make test). MONKEY_SECONDS (default 60) and MONKEY_SEED (default 1) change it.
monkey: build
	@tools/monkey/monkey.py --binary $(BUILD)/salon --seed $${MONKEY_SEED:-1} --seconds $${MONKEY_SECONDS:-60} \
	  --segment $${MONKEY_SEGMENT:-3000}

# The long form in the sanitizer build: MONKEY_EVENTS input events (default 1,000,000).
monkey-asan: setup
	@CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DSALON_SANITIZE=ON -DSALON_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS) --target salon
	@tools/monkey/monkey.py --binary $(ASAN_BUILD)/salon --seed $${MONKEY_SEED:-1} \
	  --events $${MONKEY_EVENTS:-1000000} --segment $${MONKEY_SEGMENT:-25000}

# SIGKILL at random moments during saves of the profile, the preferences and a decoration record
# (CRASH_ROUNDS rounds each, default 1000; not part of make test, which runs a short form).
crash-test: build
	@$(BUILD)/salon_crash_test --rounds $${CRASH_ROUNDS:-1000} --seed $${CRASH_SEED:-1}

# every fuzz target for FUZZ_SECONDS (default 1800) with FUZZ_PARALLEL (default 4) at a time, niced so
# other work on the machine goes on; a summary line per target at the end, logs in build-fuzz/logs/
fuzz-long: setup
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_FUZZ=ON -DSALON_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j$(JOBS) --target $(FUZZ_TARGETS)
	@tools/fuzz/run_all.sh $${FUZZ_SECONDS:-1800} $${FUZZ_PARALLEL:-4} $(FUZZ_TARGETS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# fails on any tracked source file the repository style would change
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
