#!/usr/bin/env bash
# scripts/check-format and scripts/tidy on a small repository of their own: each must fail on
# a fault, name the file that holds it, and pass once it is mended. Takes the case to run
# (check-format or tidy) and the repository whose scripts and settings it tries.
set -uo pipefail
case_name=$1
repo=$(cd "$2" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# Runs a script of the copy, keeping its output in $work/out and its exit code in $status.
run() {
  (cd "$work/repo" && "$@") >"$work/out" 2>&1
  status=$?
}
expect() {  # expect STATUS TEXT WHAT: the last run's exit code and a text its output must hold
  if [ "$status" -ne "$1" ] || ! grep -qF -- "$2" "$work/out"; then
    fail "$3: wanted exit $1 and \"$2\", got exit $status:"
    sed 's/^/    /' "$work/out"
  fi
}
refuse() {  # refuse TEXT WHAT: a text the last run's output must not hold
  if grep -qF -- "$1" "$work/out"; then
    fail "$2: \"$1\" in the output"
  fi
}

mkdir -p "$work/repo/scripts" "$work/repo/engine"
cp "$repo/scripts/$case_name" "$work/repo/scripts/"
cp "$repo/.clang-format" "$repo/.clang-tidy" "$work/repo/"
cd "$work/repo"
git init -q -b main .
git config user.email tests@pawpop.invalid
git config user.name tests

case "$case_name" in
check-format)
  printf 'int twice(int x) {\n    return 2 * x;\n}\n' >engine/Good.cpp
  printf 'int  half( int x ){return x/2;}\n' >engine/Bad.cpp
  printf 'int  notOurs( int x ){return x;}\n' >Elsewhere.cpp  # outside our folders
  git add -A
  run scripts/check-format
  expect 1 "engine/Bad.cpp" "a file out of format fails the check"
  refuse "engine/Good.cpp" "a formatted file is not named"
  refuse "Elsewhere.cpp" "a file outside our folders is not checked"
  # The command it prints formats what it named; the check passes after it.
  fix=$(sed -n 's/^  \(clang-format-[0-9]* -i .*\)$/\1/p' "$work/out")
  if [ -z "$fix" ]; then
    fail "the output names no clang-format command"
  else
    (cd "$work/repo" && $fix)
    run scripts/check-format
    expect 0 "all 2 C++ files are formatted" "the printed command mends the file"
  fi
  ;;
tidy)
  cat >CMakeLists.txt <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(tidied CXX)
add_library(tidied engine/Clean.cpp engine/Later.cpp)
EOF
  cat >CMakePresets.json <<'EOF'
{
  "version": 6,
  "configurePresets": [{
    "name": "dev", "generator": "Ninja", "binaryDir": "${sourceDir}/build/dev",
    "cacheVariables": { "CMAKE_CXX_COMPILER": "clang++", "CMAKE_EXPORT_COMPILE_COMMANDS": "ON" }
  }]
}
EOF
  printf 'build/\n' >.gitignore
  printf 'int clean(int x) { return x + 1; }\n' >engine/Clean.cpp
  printf 'int later(int x) { return x - 1; }\n' >engine/Later.cpp
  git add -A && git commit -qm start
  git checkout -q -b change
  run scripts/tidy
  expect 0 "no C++ file changed" "a branch with no change checks nothing"

  # A fault in a file the branch changes: a moved-from string read again.
  cat >engine/Later.cpp <<'EOF'
#include <string>
#include <utility>
std::string later(std::string text) {
    std::string kept = std::move(text);
    return kept + text;
}
EOF
  run scripts/tidy
  expect 1 "engine/Later.cpp" "a fault in a changed file fails the run"
  expect 1 "bugprone-use-after-move" "the finding names its check"
  expect 1 "checking 1 files" "only the changed file is checked"
  git commit -qam "a fault"
  run scripts/tidy --all
  expect 1 "checking 2 files" "--all checks every file"
  printf 'int later(int x) { return x - 1; }\n' >engine/Later.cpp
  run scripts/tidy --all
  expect 0 "2 files clean" "the run passes once the fault is mended"

  # On main, what the last merge brought in; a header through a source that includes it.
  mkdir -p engine/inner
  printf '#pragma once\ninline int shared(int x) { return x; }\n' >engine/inner/Shared.h
  printf '#include "inner/Shared.h"\nint clean(int x) { return shared(x) + 1; }\n' >engine/Clean.cpp
  git add -A && git commit -qm "a shared header"
  git checkout -q main && git merge -q --no-ff change -m "the branch"
  run scripts/tidy
  expect 0 "1 files clean" "on main, the files the last merge changed are checked"
  cat >engine/inner/Shared.h <<'EOF'
#pragma once
#include <string>
#include <utility>
inline std::string shared(std::string text) {
    std::string kept = std::move(text);
    return kept + text;
}
EOF
  printf '#pragma once\ninline int unused(int x) { return x; }\n' >engine/inner/Unused.h
  git add -A && git commit -qm "the header changes, and one that nothing includes"
  run scripts/tidy
  expect 1 "engine/inner/Shared.h" "a changed header is checked through a source that includes it"
  expect 1 "checking 1 files" "the one source that includes the header is checked"
  expect 1 "engine/inner/Unused.h is left out" "a header nothing includes is named and left out"
  ;;
*)
  echo "scripts_test: unknown case '$case_name'" >&2
  exit 2
  ;;
esac

if [ "$failures" -ne 0 ]; then
  echo "$case_name: $failures failed"
  exit 1
fi
echo "$case_name: passed"
