#!/usr/bin/env bash
# Makes the game's sound files in assets/audio/: tools/audio/compose.py synthesises every
# note and noise (pure Python, fixed seeds), SoX (Debian's "sox"; libsox-fmt-base writes the
# OGG files) adds the room and encodes. Run from anywhere:
#   bash tools/make_audio.sh
# -R keeps SoX's own random numbers (dither, the OGG stream serial) fixed, so a rerun gives
# the same bytes.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/assets/audio"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
SOX=(sox -R -q)

python3 "$ROOT/tools/audio/compose.py" "$WORK"
rm -rf "$OUT/bgm" "$OUT/sfx"
mkdir -p "$OUT/bgm" "$OUT/sfx"

# Music: OGG at a modest quality. The reverb runs over the loop played twice and the second
# copy is kept, so the room's tail of the last bar rings into the first and the loop joins
# without a seam.
for f in "$WORK"/bgm/*.wav; do
    name=$(basename "$f" .wav)
    len=$(soxi -s "$f")
    "${SOX[@]}" "$f" "$f" "$WORK/twice.wav" gain -2 reverb 35 50 70
    "${SOX[@]}" "$WORK/twice.wav" -C 0 "$OUT/bgm/$name.ogg" trim "${len}s" "${len}s" norm -2
done

# Effects: short 16-bit WAV so they start at once; the magical ones get a little room.
for f in "$WORK"/sfx/*.wav; do
    name=$(basename "$f" .wav)
    case $name in
    level_up | rebirth | skill_learn | talent_level_up | explosion | skill_ball2 | monster_Ghost | monster_Guardian | \
        monster_Poltergeist | monster_LampGhost | monster_SandWraith | monster_FrostWraith | monster_DeepTitan | \
        monster_SphinxGuardian | monster_FrostGiant | monster_ElderDragon)
        "${SOX[@]}" "$f" "$WORK/room.wav" pad 0 0.3 gain -2 reverb 25 50 50
        "${SOX[@]}" "$WORK/room.wav" -b 16 "$OUT/sfx/$name.wav" fade q 0 -0 0.2
        ;;
    *) cp "$f" "$OUT/sfx/$name.wav" ;;
    esac
done

du -ch "$OUT"/bgm/* "$OUT"/sfx/* | tail -1
