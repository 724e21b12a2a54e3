#!/bin/bash
# Remakes the game's music tracks, sound/<Asset>.ogg, from the scores beside this script.
#
# Each score (<Asset>.abc) holds melody and chords; abc2midi adds the bass and drums from its
# %%MIDI lines, and the General MIDI soundfont plays it. A track loops, so the render is cut at
# the exact length of its bars ("% bars: N" in the score, with its M: and Q:) and whatever
# rings on past that point (reverb, release) is mixed back into the start: the loop then runs
# on as the music would have. Levels follow the style of the game: -26 dBFS RMS or -9 dBFS
# peak, whichever is stricter.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out_dir=$(cd "$here/.." && pwd)
soundfont=${LUMORA_SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
rate=44100
target_rms=-26
target_peak=-9

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds in one pass of a score: bars x bar length, from its metre and tempo.
loop_seconds() {
  awk '
    /^% bars:/ { bars = $3 }
    /^M:/ { split(substr($0, 3), m, "/"); bar = m[1] / m[2] }
    /^Q:/ { q = substr($0, 3); split(q, p, "="); split(p[1], u, "/"); beat = u[1] / u[2]; bpm = p[2] }
    END { printf "%.9f\n", bars * bar / beat * 60 / bpm }' "$1"
}

# "RMS lev dB" and "Pk lev dB" of the whole file, both channels together.
level() {
  sox -V1 "$1" -n stats 2>&1 | awk -v key="$2" '$0 ~ "^" key { print $(NF - 2) }'
}

for score in "$here"/*.abc; do
  name=$(basename "$score" .abc)
  seconds=$(loop_seconds "$score")
  frames=$(awk -v s="$seconds" -v r=$rate 'BEGIN { printf "%d\n", s * r + 0.5 }')

  abc2midi "$score" -o "$work/$name.mid" -silent >/dev/null
  fluidsynth -niq -g 0.5 -r $rate -O float -F "$work/$name.raw.wav" "$soundfont" \
    "$work/$name.mid" >/dev/null 2>&1

  # One pass, and the tail after it laid over its start.
  sox -V1 "$work/$name.raw.wav" "$work/$name.head.wav" trim 0 "${frames}s"
  sox -V1 "$work/$name.raw.wav" "$work/$name.tail.wav" trim "${frames}s"
  sox -V1 -m -v 1 "$work/$name.head.wav" -v 1 "$work/$name.tail.wav" "$work/$name.loop.wav"
  sox -V1 "$work/$name.loop.wav" "$work/$name.cut.wav" trim 0 "${frames}s"

  rms=$(level "$work/$name.cut.wav" "RMS lev dB")
  peak=$(level "$work/$name.cut.wav" "Pk lev dB")
  gain=$(awk -v r="$rms" -v p="$peak" -v tr=$target_rms -v tp=$target_peak \
    'BEGIN { a = tr - r; b = tp - p; printf "%.3f\n", (a < b) ? a : b }')
  sox -V1 "$work/$name.cut.wav" "$work/$name.wav" gain "$gain"

  # oggenc notes the "fact" chunk of a float WAV that it skips; errors still stop the script.
  oggenc -Q -q3 --serial 1 -o "$out_dir/$name.ogg.part" "$work/$name.wav" 2>/dev/null
  mv "$out_dir/$name.ogg.part" "$out_dir/$name.ogg"
  printf '%-22s %6.2f s  RMS %6s dB  peak %6s dB\n' "$name" "$seconds" \
    "$(level "$work/$name.wav" "RMS lev dB")" "$(level "$work/$name.wav" "Pk lev dB")"
done
