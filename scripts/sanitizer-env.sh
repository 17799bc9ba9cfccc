# Settings of the sanitized test build (build/asan): stop at the first report of any kind and
# fail the test that made it. Source it before running ctest there:
#   source scripts/sanitizer-env.sh && ctest --test-dir build/asan
# shellcheck shell=bash
lesson_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$lesson_root/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset lesson_root
