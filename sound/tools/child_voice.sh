#!/bin/sh
# Speaks a line in Zorie's voice (about 275 Hz, a child's formants):
#   child_voice.sh "Thank you!" "0 4 1 -3" out.wav [pace]
# The melody is in semitones, spread evenly over the voiced part of the line.
# The pace stretches the line before the 1.25 speed-up: 1.5 (the default)
# makes it 1.2 times as long as the plain reading, 1.0 makes it shorter.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)

echo "$1" | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -o "$work/plain.wav"
praat_nogui --run "$here/child_voice.praat" "$work/plain.wav" "$work/sung.wav" "$2" "${4:-1.5}"
# Speeding up raises the formants with the pitch, which is what makes it a child.
sox -R "$work/sung.wav" "$3" speed 1.25 rate 44100 highpass 150 \
    compand 0.002,0.05 6:-70,-70,-55,-55,-35,-22,0,-10 0 -30 0.005 \
    silence 1 0.005 -58d fade h 0.005 reverse silence 1 0.005 -58d fade h 0.02 reverse
