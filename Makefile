# The two commands of the README. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build setup bench clean install sanitize fuzz

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/kinvora-tree

test: build
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The program, launcher entry, icons and AppStream file under PREFIX (DESTDIR honoured).
install: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cmake --install $(BUILD_DIR)

bench: build
	for b in $(BUILD_DIR)/bench/*_bench; do $$b; done

# The whole suite built with the address and undefined-behaviour sanitizers, leaks
# checked (Qt's one known leak suppressed in scripts/lsan.supp). Tests only, with
# clang at -O1 and line tables only: about half the build time of an optimised,
# fully debuggable build, and the reports still name file and line.
SANITIZE_DIR ?= build-sanitize
sanitize: setup
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DKINVORA_SANITIZE=ON -DKINVORA_BENCHMARKS=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, starting from a copy of its seed corpus in fuzz/corpus.
# The address sanitizer's quarantine of freed memory is kept small: decoding pictures
# frees large buffers quickly, and a full quarantine would read as running out of memory.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: setup
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
	  -DKINVORA_FUZZ=ON -DBUILD_TESTING=OFF -DKINVORA_BENCHMARKS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	for target in $(FUZZ_DIR)/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); corpus=$(FUZZ_DIR)/corpus/$$name; \
	  mkdir -p $$corpus && cp -n fuzz/corpus/$$name/* $$corpus/ && \
	  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=quarantine_size_mb=64 \
	  $$target -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -rss_limit_mb=4096 \
	    -print_final_stats=1 $$corpus || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR)
