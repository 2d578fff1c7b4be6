#!/usr/bin/env bash
# Plants each fault the source checks look for in a scratch tree and expects the check to name it.
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/town/hud"
printf '#include "platform/core/Core.h"\n' > "$scratch/town/hud/Clean.cpp"
bash "$check" "$scratch" > /dev/null || { echo "a clean tree was reported"; exit 1; }

printf '#include "platform/core/detail/Lifecycle.h"\n' > "$scratch/town/hud/Planted.cpp"
out=$(bash "$check" "$scratch") && { echo "the planted detail include passed"; exit 1; }
grep -q 'town/hud/Planted.cpp:1:' <<< "$out" || { echo "the report does not name the file: $out"; exit 1; }
echo "1 passed, 0 failed"
