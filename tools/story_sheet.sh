#!/bin/sh
# Photographs the story scenes in a hidden window, at their start and in play, and lays the
# pictures out on one contact sheet with the scene's name under each.
#   tools/story_sheet.sh [ORCA] [OUT_DIR]
# ORCA defaults to build/release/app/orca, OUT_DIR to /work/shots/story. Needs ImageMagick's
# `montage`. Each scene's steps are in tools/story_shots/<Scene>.yaml.
set -e
here=$(cd "$(dirname "$0")" && pwd)
orca=$(realpath "${1:-$here/../build/release/app/orca}")
out=${2:-/work/shots/story}
mkdir -p "$out"
cd "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
for f in "$here"/story_shots/*.yaml; do
  "$orca" scenario --window --data-dir :memory: "$f" >/dev/null || echo "story_sheet: $(basename "$f") did not play through"
done
set --
for f in "$here"/story_shots/*.yaml; do
  scene=$(basename "$f" .yaml)
  for moment in start choose ask play; do
    if [ -f "${scene}_$moment.png" ]; then set -- "$@" -label "$scene ($moment)" "${scene}_$moment.png"; fi
  done
done
montage "$@" -tile 4x -geometry 480x270+8+8 -pointsize 18 -background '#20242c' -fill white contact_sheet.png
echo "story_sheet: $out/contact_sheet.png"
