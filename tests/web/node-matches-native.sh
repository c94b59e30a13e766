#!/usr/bin/env bash
# The headless game compiled to WebAssembly, run in node, against the native build: the same
# scene, seed and bot for 600 simulated seconds must give the same state dump, byte for byte.
# Usage: tests/web/node-matches-native.sh NATIVE_GLUMO WASM_GLUMO_NODE_JS
set -euo pipefail
native=$1
wasm=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# scene seed: the menu (the bot taps its way into runs, dies and retries) and straight into a run.
cases=("ANAMENU 7" "OYUN 3" "ANAMENU 11")
passed=0
failed=0
for c in "${cases[@]}"; do
  read -r scene seed <<<"$c"
  name="$scene-$seed"
  args=(--headless --autoplay --scene "$scene" --seed "$seed" --seconds 600 --quiet)
  ASAN_OPTIONS=detect_leaks=0 "$native" "${args[@]}" --data-dir "$tmp/$name-native" \
    --dump-state "$tmp/$name-native.json" >"$tmp/$name-native.log" 2>&1 ||
    { cat "$tmp/$name-native.log"; echo "FAIL $name: the native game failed"; failed=$((failed + 1)); continue; }
  # node 20's fetch cannot read a file path; emscripten's loader falls back to reading the file.
  node --no-experimental-fetch "$wasm" "${args[@]}" --data-dir "$tmp/$name-wasm" \
    --dump-state "$tmp/$name-wasm.json" >"$tmp/$name-wasm.log" 2>&1 ||
    { cat "$tmp/$name-wasm.log"; echo "FAIL $name: the wasm game failed"; failed=$((failed + 1)); continue; }
  if cmp -s "$tmp/$name-native.json" "$tmp/$name-wasm.json"; then
    echo "ok $name: the same state after 600 s ($(wc -c <"$tmp/$name-native.json") bytes)"
    passed=$((passed + 1))
  else
    echo "FAIL $name: the state dumps differ after 600 s:"
    diff <(python3 -m json.tool "$tmp/$name-native.json") <(python3 -m json.tool "$tmp/$name-wasm.json") | head -n 20
    failed=$((failed + 1))
  fi
done
echo "wasm: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
