#!/usr/bin/env bash
# The game plays the same on both builds: each console plays the same script
# from a fresh store (boot, taps, an upgrade, save, load, screenshot), then
# each resumes from both builds' stores. Every answer must be the same, and
# every screenshot the same pixel for pixel, or within TOLERANCE of 255 in
# each colour channel (both draw with SDL's software renderer, but the two
# builds of SDL and of its SVG rasteriser round some blends differently).
#   play_through.sh NATIVE_TOSEONG CROSS_TOSEONG PICTURE_DIFF [TOLERANCE]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
native=$1
cross=$2
diff_tool=$3
tolerance=${4:-0}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/play-through.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
faults=0

play() {  # BINARY FOLDER SCRIPT STORE
  mkdir -p "$2"
  (cd "$2" && "$1" --console --prefs "$4" < "$here/$3" > answers.txt)
  if grep -q '"ok":false' "$2/answers.txt"; then
    echo "$2: a command failed:"; grep -n '"ok":false' "$2/answers.txt" | head -5
    faults=$((faults + 1))
  fi
}
same() {  # WHAT A B
  if ! cmp -s "$2/answers.txt" "$3/answers.txt"; then
    echo "$1: the answers differ:"; diff "$2/answers.txt" "$3/answers.txt" | head -20
    faults=$((faults + 1))
  fi
  for shot in "$2"/*.png; do
    local name=${shot##*/}
    echo -n "$1, $name: "
    "$diff_tool" "$shot" "$3/$name" "$tolerance" || faults=$((faults + 1))
  done
}

play "$native" "$tmp/native" play_through.txt "$tmp/native.sqlite3"
play "$cross" "$tmp/cross" play_through.txt "$tmp/cross.sqlite3"
same "fresh play" "$tmp/native" "$tmp/cross"
lines=$(grep -c . "$tmp/native/answers.txt" || true)
echo "fresh play: $lines answers"
# Each build resumes from the other's store, and from its own.
for store in native cross; do
  for build in native cross; do
    cp "$tmp/$store.sqlite3" "$tmp/$store-for-$build.sqlite3"
    binary=$native; [ "$build" = cross ] && binary=$cross
    play "$binary" "$tmp/resume-$store-$build" resume.txt "$tmp/$store-for-$build.sqlite3"
  done
done
same "native store resumed" "$tmp/resume-native-native" "$tmp/resume-native-cross"
same "emulated store resumed" "$tmp/resume-cross-cross" "$tmp/resume-cross-native"
same "both stores" "$tmp/resume-native-native" "$tmp/resume-cross-native"
[ "$faults" -eq 0 ] && echo "play-through: same answers and pictures on both builds"
[ "$faults" -eq 0 ]
