#!/bin/sh
# Fails, naming each file and line, when a tracked C++ file differs from .clang-format.
# Usage: check_format.sh [REPOSITORY_ROOT]
cd "${1:-$(dirname "$0")/..}" || exit 2
command -v clang-format > /dev/null || { echo "check_format: clang-format is missing (tools/bootstrap installs it)"; exit 2; }
files=$(git ls-files '*.h' '*.cpp') || exit 2
# shellcheck disable=SC2086 # file names have no spaces
clang-format --dry-run --Werror $files
