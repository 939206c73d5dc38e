#!/usr/bin/env bash
# Makes the game's sound files in assets/audio/ with SoX alone (Debian's "sox" package; its
# dependency libsox-fmt-base writes the OGG files). Run from anywhere:
#   bash tools/make_audio.sh
# Every note is synthesised, so the files are reproducible from this script; -R keeps SoX's
# random numbers (noise, the OGG stream serial) the same on every run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/assets/audio"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
RATE=22050
SOX=(sox -R -q)

mkdir -p "$OUT/bgm" "$OUT/sfx"

semitones() {
    local name=$1 letter octave offset
    letter=${name:0:1}
    octave=${name: -1}
    case $letter in
    C) offset=0 ;; D) offset=2 ;; E) offset=4 ;; F) offset=5 ;; G) offset=7 ;; A) offset=9 ;;
    B) offset=11 ;;
    esac
    [[ $name == *s* ]] && offset=$((offset + 1))
    # SoX's "%n" is n semitones from A4 (440 Hz).
    echo $((offset + (octave - 4) * 12 - 9))
}

# One voice from a list of "NOTE:BEATS" ("R" rests), written as one WAV file.
# voice FILE BEAT_SECONDS WAVEFORM GAIN_DB NOTE:BEATS...
voice() {
    local file=$1 beat=$2 wave=$3 gain=$4
    shift 4
    local parts=() i=0 note beats dur
    for item in "$@"; do
        note=${item%%:*}
        beats=${item##*:}
        dur=$(awk -v b="$beats" -v s="$beat" 'BEGIN { printf "%.4f", b * s }')
        local part="$WORK/$(basename "$file" .wav)_$i.wav"
        if [[ $note == R ]]; then
            "${SOX[@]}" -n -r $RATE -c 1 "$part" trim 0 "$dur"
        else
            "${SOX[@]}" -n -r $RATE -c 1 "$part" synth "$dur" "$wave" "%$(semitones "$note")" \
                fade q 0.01 "$dur" "$(awk -v d="$dur" 'BEGIN { printf "%.4f", d * 0.6 }')" \
                gain "$gain"
        fi
        parts+=("$part")
        i=$((i + 1))
    done
    "${SOX[@]}" "${parts[@]}" "$file"
}

# A chord held for some beats: one pad voice of several sines.
# pad FILE BEAT_SECONDS GAIN_DB BEATS NOTE NOTE NOTE...
pad() {
    local file=$1 beat=$2 gain=$3 beats=$4
    shift 4
    local dur tones=()
    dur=$(awk -v b="$beats" -v s="$beat" 'BEGIN { printf "%.4f", b * s }')
    for n in "$@"; do tones+=(sine "%$(semitones "$n")"); done
    "${SOX[@]}" -n -r $RATE -c 1 "$file" synth "$dur" "${tones[@]}" \
        tremolo 3 20 fade t 0.3 "$dur" 0.6 gain "$gain"
}

concat() {
    local out=$1
    shift
    "${SOX[@]}" "$@" "$out"
}

# ---- title music: a calm arpeggio over Am, F, C, G, twice (about 21 s, loops cleanly) ----
B=0.6667
arp() { # four eighth-note pairs per bar over a chord's notes
    local a=$1 b=$2 c=$3 d=$4
    echo "$a:0.5 $b:0.5 $c:0.5 $d:0.5 $c:0.5 $b:0.5 $c:0.5 $d:0.5"
}
# shellcheck disable=SC2046
voice "$WORK/t_arp.wav" $B pluck -9 \
    $(arp A3 C4 E4 A4) $(arp F3 A3 C4 F4) $(arp C4 E4 G4 C5) $(arp G3 B3 D4 G4) \
    $(arp A3 C4 E4 A4) $(arp F3 A3 C4 F4) $(arp C4 E4 G4 C5) $(arp G3 B3 D4 B4)
voice "$WORK/t_lead.wav" $B triangle -20 \
    R:4 A4:2 G4:1 E4:1 C5:3 B4:1 D5:2 B4:2 \
    E5:3 D5:1 C5:2 A4:2 G4:2 E4:2 B4:4
for i in 1 2; do
    pad "$WORK/t_pad_am$i.wav" $B -22 4 A2 E3 C4
    pad "$WORK/t_pad_f$i.wav" $B -22 4 F2 C3 A3
    pad "$WORK/t_pad_c$i.wav" $B -22 4 C3 G3 E4
    pad "$WORK/t_pad_g$i.wav" $B -22 4 G2 D3 B3
done
concat "$WORK/t_pad.wav" "$WORK"/t_pad_am1.wav "$WORK"/t_pad_f1.wav "$WORK"/t_pad_c1.wav \
    "$WORK"/t_pad_g1.wav "$WORK"/t_pad_am2.wav "$WORK"/t_pad_f2.wav "$WORK"/t_pad_c2.wav \
    "$WORK"/t_pad_g2.wav
"${SOX[@]}" -m "$WORK/t_arp.wav" "$WORK/t_lead.wav" "$WORK/t_pad.wav" -C 0 \
    "$OUT/bgm/title.ogg" reverb 40 50 60 norm -3

# ---- stage theme: a brisk march over C, G, Am, F, twice (16 s) ----
B=0.5
bassbar() { echo "$1:1 $1:0.5 $1:0.5 $2:1 $1:1"; }
# shellcheck disable=SC2046
voice "$WORK/s_bass.wav" $B square -24 \
    $(bassbar C3 G2) $(bassbar G2 D3) $(bassbar A2 E3) $(bassbar F2 C3) \
    $(bassbar C3 G2) $(bassbar G2 D3) $(bassbar A2 E3) $(bassbar F2 G2)
voice "$WORK/s_lead.wav" $B pluck -8 \
    E4:0.5 G4:0.5 C5:1 G4:0.5 E4:0.5 G4:1 \
    D4:0.5 G4:0.5 B4:1 D5:0.5 B4:0.5 G4:1 \
    C5:0.5 E5:0.5 A4:1 C5:0.5 A4:0.5 E4:1 \
    F4:0.5 A4:0.5 C5:1 A4:0.5 F4:0.5 A4:1 \
    E5:0.5 D5:0.5 C5:1 G4:0.5 A4:0.5 G4:1 \
    D5:0.5 C5:0.5 B4:1 G4:0.5 B4:0.5 D5:1 \
    C5:0.5 B4:0.5 A4:1 E4:0.5 A4:0.5 C5:1 \
    F4:0.5 A4:0.5 G4:1 B4:1 C5:1
# A hi-hat on every eighth, a little louder on the beat.
hats=()
for i in $(seq 0 63); do
    h="$WORK/s_hat_$i.wav"
    g=-30
    ((i % 2 == 0)) && g=-26
    "${SOX[@]}" -n -r $RATE -c 1 "$h" synth 0.03 whitenoise gain -6 highpass 6000 fade q 0 0.03 0.025 \
        gain $g pad 0 0.22
    hats+=("$h")
done
concat "$WORK/s_hats.wav" "${hats[@]}"
"${SOX[@]}" -m "$WORK/s_bass.wav" "$WORK/s_lead.wav" "$WORK/s_hats.wav" -C 0 \
    "$OUT/bgm/stage.ogg" reverb 20 norm -3

# ---- effects: short WAV so they start at once ----
# A soft wooden click for buttons.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT/sfx/button_click.wav" \
    synth 0.06 sine 1800 sine 900 fade q 0.002 0.06 0.05 gain -6 norm -4
# A hit: a noise burst with a falling thump under it.
"${SOX[@]}" -n -r $RATE -c 1 "$WORK/hit_noise.wav" synth 0.18 brownnoise fade q 0.002 0.18 0.16
"${SOX[@]}" -n -r $RATE -c 1 "$WORK/hit_thump.wav" synth 0.18 sine 180:60 fade q 0.002 0.18 0.12
"${SOX[@]}" -m "$WORK/hit_noise.wav" "$WORK/hit_thump.wav" -b 16 "$OUT/sfx/hit.wav" norm -2

ls -l "$OUT"/bgm "$OUT"/sfx
