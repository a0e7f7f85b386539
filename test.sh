#!/usr/bin/env bash
# Builds everything and runs every test with CTest: first the normal build;
# then everything again with AddressSanitizer and UndefinedBehaviorSanitizer
# (every library, program and test, the GUI tests offscreen included); then
# the code with threads (platform, link, simulator, visual scan) and their
# tests with ThreadSanitizer; and the fuzz targets of the link's parser, the profile's
# INI text, the audio editor's design file, the keying window's text files
# and the terminal's log files over their committed corpora for a bounded
# number of inputs. The sanitizer builds leave out the benchmarks and the
# snapshot tool.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh

jobs=$(nproc)
# The tests mostly wait for the simulated radio's answers, not the processor.
test_jobs=$((jobs * 2))
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$test_jobs" --output-on-failure --timeout 300

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize -j "$test_jobs" --output-on-failure --timeout 300

CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_TSAN=ON >/dev/null
cmake --build build-tsan -j "$jobs"
TSAN_OPTIONS=second_deadlock_stack=1 \
  ctest --test-dir build-tsan -j "$test_jobs" --output-on-failure --timeout 300

fuzz_out=$(mktemp -d)
trap 'rm -rf "$fuzz_out"' EXIT
# New inputs go to the temporary folder (the first); the corpus stays as committed.
build-sanitize/bin/cadrel_fuzz -runs=30000 -max_len=1100 -seed=1 "$fuzz_out" link/fuzz/corpus
mkdir "$fuzz_out/profile"
build-sanitize/bin/profile_fuzz -runs=10000 -max_len=600 -seed=1 "$fuzz_out/profile" platform/fuzz/corpus
mkdir "$fuzz_out/design"
build-sanitize/bin/design_file_fuzz -runs=20000 -max_len=400 -seed=1 "$fuzz_out/design" \
  features/audio_editor/fuzz/corpus
mkdir "$fuzz_out/keying"
build-sanitize/bin/keying_file_fuzz -runs=20000 -max_len=400 -seed=1 "$fuzz_out/keying" features/keying/fuzz/corpus
mkdir "$fuzz_out/terminal"
build-sanitize/bin/terminal_log_fuzz -runs=20000 -max_len=600 -seed=1 "$fuzz_out/terminal" \
  features/terminal/fuzz/corpus
