#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
source "$(dirname "$0")/common.sh"
qor_install_dependencies
export QOR_SANITIZE="${QOR_SANITIZE:-1}"
export QOR_BUILD_DIR="${QOR_BUILD_DIR:-$QOR_ROOT/build-test}"
# Warnings are errors in the test build; the benchmarks are only compiled, as cheaply as test code; the
# files of each target compile a few at a time as one.
export QOR_CMAKE_ARGS="-DQOR_WERROR=ON -DQOR_BENCH_AS_TEST_CODE=ON -DQOR_UNITY=ON ${QOR_CMAKE_ARGS:-}"
qor_build
export QT_QPA_PLATFORM=offscreen
# Freed memory is filled (0x55), so that a read of a freed object inside Qt, which is built without the
# sanitizers, crashes here as it would in a build without them instead of finding the old bytes.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:max_free_fill_size=4096}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$QOR_ROOT/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The model built and tested once more in a build folder of its own, with Qt not even searched for, and
# without the sanitizers, under which the full build has just run the same tests.
bash "$QOR_ROOT/tests/check_model_without_qt.sh" "$QOR_ROOT" "${QOR_BUILD_DIR}-model-without-qt" OFF
cd "$QOR_BUILD_DIR"
# Fuzzing with libFuzzer (its clang build, the fixed-count and the timed runs) is left out: the fuzz targets
# replay their seed corpus in this build instead (label fuzz_replay); ctest -L libfuzzer runs the fuzzing.
ctest --output-on-failure -j "$(nproc)" --timeout 600 -LE libfuzzer "$@"
