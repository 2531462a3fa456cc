#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the repository is not laid out as
# .clang-format says. Fix with: clang-format -i <file>...
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find app bench controls core forms fuzz platform tests \
        -name '*.cpp' -o -name '*.h' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "no sources found" >&2; exit 1; }
# One run over all files; its warnings start with the file's name.
if ! out=$("$CLANG_FORMAT" --dry-run --Werror "${files[@]}" 2>&1); then
    echo "Not formatted with $("$CLANG_FORMAT" --version):" >&2
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$out" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    exit 1
fi
echo "${#files[@]} sources formatted"
