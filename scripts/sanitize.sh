#!/usr/bin/env bash
# Builds the core tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan
# and runs them; any report fails the run (UBSAN_OPTIONS=halt_on_error=0 lists them all
# instead). Pass test program names (test_project test_db ...) to build and run only those.
# .ci/run runs it after the Release suite on every landing; run it yourself after changes to
# code that reads project files or does arithmetic on what they hold.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-asan"
jobs=${JOBS:-2}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(test_base test_db test_genetic_model test_session test_genetics test_calendar test_report
           test_evaluation test_sim test_project test_farm_options
           test_classroom test_flock_views test_breeding_views test_class_table test_cli)
fi

flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DTARNWICK_BUILD_UI=OFF -DTARNWICK_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
  echo "== $target"
  "$build/tests/$target" --gtest_brief=1 || status=1
done
exit $status
