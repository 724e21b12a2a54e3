#!/bin/sh
# Remakes every voice of the game: the spoken lines of lines.txt and the
# laughs, cries and sobs of the scores in this folder, as sound/<asset>.ogg.
#   sound/voices/make.sh            (all of them)
#   sound/voices/make.sh ASSET...   (only these)
# Needs festival with the slt voice, flite, praat, sox, oggenc, abc2midi,
# fluidsynth and the small General MIDI soundfont.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/.." && pwd)
tools="$out/tools"
soundfont=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox dithers whatever it writes at 16 bits; -R makes that dither the same
# every time, so that a remake gives the same files.
sox() { command sox -R "$@"; }

# Levels in dBFS (RMS, peak), before a gain above 1 lowers them.
speech_rms=-15
speech_peak=-3
effect_rms=-20
effect_peak=-6
# The encoder's small ripples can lift a peak by a few tenths of a dB.
encoder_headroom=0.5

# The number that `sox stats` prints for a measure ("RMS lev dB", "Pk lev dB").
measure() {
    sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF }'
}

# Scales a mono wav to the level of its kind at its gain, and encodes it.
#   finish IN.wav ASSET speech|effect GAIN
finish() {
    case $3 in
    speech) rms=$speech_rms peak=$speech_peak ;;
    *) rms=$effect_rms peak=$effect_peak ;;
    esac
    have_rms=$(measure "$1" "RMS lev dB")
    have_peak=$(measure "$1" "Pk lev dB")
    # The stricter of the two targets wins; a gain above 1 lowers both.
    db=$(awk -v r="$rms" -v p="$peak" -v hr="$have_rms" -v hp="$have_peak" -v g="$4" \
        -v room="$encoder_headroom" 'BEGIN {
        drop = (g > 1) ? 20 * log(g) / log(10) : 0
        up = r - drop - hr
        if (p - room - drop - hp < up) up = p - room - drop - hp
        printf "%.2f", up }')
    sox "$1" -b 16 "$work/level.wav" gain "$db"
    oggenc -Q -q3 --serial 1 -o "$out/$2.ogg" "$work/level.wav"
}

# Takes a line from the first voiced sound to the end of the last one, with
# short fades so that neither end clicks.
trim() {
    sox "$1" "$2" silence 1 0.005 -50d fade h 0.005 reverse \
        silence 1 0.005 -50d fade h 0.03 reverse
}

# Speaks one line of lines.txt into $work/line.wav.
#   speak VOICE MELODY PACE WORDS
speak() {
    case $1 in
    zorie)
        "$tools/child_voice.sh" "$4" "$2" "$work/raw.wav" "$3"
        # Plosives come out of the speed-up as sharp ticks; above 10 kHz
        # there is nothing of her voice to lose.
        sox "$work/raw.wav" "$work/soft.wav" lowpass 10000
        trim "$work/soft.wav" "$work/line.wav"
        return ;;
    stylist*)
        echo "$4" | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -o "$work/raw.wav" ;;
    designer*)
        flite -voice awb -t "$4" -o "$work/raw.wav" ;;
    photographer*)
        flite -voice rms -t "$4" -o "$work/raw.wav" ;;
    esac
    # The compander lifts the words and pushes the hiss between them down.
    sox "$work/raw.wav" "$work/paced.wav" rate 44100 tempo -s "$3" highpass 80 \
        lowpass 10000 compand 0.002,0.08 6:-80,-110,-50,-56,-30,-20,0,-8 0 -30 0.005
    case $1 in
    *phone)
        # A telephone passes about 300 Hz to 3.4 kHz and rounds off the peaks.
        sox "$work/paced.wav" "$work/band.wav" sinc 300-3400 overdrive 4 30 \
            equalizer 1500 1q 3 ;;
    *) cp "$work/paced.wav" "$work/band.wav" ;;
    esac
    trim "$work/band.wav" "$work/line.wav"
}

# Makes the spoken assets named in $@ (all when empty) from lines.txt.
make_lines() {
    grep -v '^#' "$here/lines.txt" | grep -v '^ *$' |
    while IFS='|' read -r asset voice melody pace longest gain words; do
        asset=$(echo $asset)
        longest=$(echo $longest)
        wanted "$asset" "$@" || continue
        speak "$(echo $voice)" "$(echo $melody)" "$(echo $pace)" "$(echo $words)"
        length=$(soxi -D "$work/line.wav")
        case $longest in
        loop*)
            # A babble loop: the line, then a breath of silence up to the
            # loop length; both ends are faded to nothing, so the seam is quiet.
            loop=$(echo "$longest" | awk '{ printf "%d", $2 * 44100 }')
            have=$(soxi -s "$work/line.wav")
            sox "$work/line.wav" "$work/padded.wav" pad 0 "$((loop - have))s"
            mv "$work/padded.wav" "$work/line.wav"
            longest=$(echo "$longest" | awk '{ print $2 }') ;;
        esac
        if awk -v l="$length" -v m="$longest" 'BEGIN { exit !(l > m) }'; then
            echo "$asset: $length s is longer than its $longest s" >&2
            exit 1
        fi
        finish "$work/line.wav" "$asset" speech "$(echo $gain)"
        echo "$asset $(soxi -D "$out/$asset.ogg") s"
    done
}

# True when the asset is among the names given, or no name is given.
wanted() {
    name=$1
    shift
    [ $# -eq 0 ] && return 0
    for n in "$@"; do [ "$n" = "$name" ] && return 0; done
    return 1
}

# Folds what rings on past the loop's end into its start and cuts it at the
# exact loop length, so that the loop goes round without a step.
#   fold IN.wav SAMPLES OUT.wav
fold() {
    sox "$1" "$work/head.wav" trim 0 "${2}s"
    sox "$1" "$work/tail.wav" trim "${2}s"
    sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$3" trim 0 "${2}s"
}

# Plays the scores of scores/ (laughs, cries, sobs) as their assets. A score
# that names a loop length in samples ("% loop: N samples") is a loop; the
# others end when their last note has died away. "% gain: G" is the asset's
# gain in the sound table.
make_scores() {
    for score in "$here"/scores/*.abc; do
        asset=$(basename "$score" .abc)
        wanted "$asset" "$@" || continue
        abc2midi "$score" -o "$work/score.mid" >/dev/null
        fluidsynth -niq -g 0.5 -r 44100 -O float -F "$work/raw.wav" "$soundfont" \
            "$work/score.mid" >/dev/null
        # A score may colour its sound further ("% sox: EFFECTS"), a cry's wobble.
        colour=$(sed -n 's/^% sox: //p' "$score")
        sox -V1 "$work/raw.wav" "$work/mono.wav" remix - $colour
        loop=$(sed -n 's/^% loop: \([0-9]*\) samples.*/\1/p' "$score")
        if [ -n "$loop" ]; then
            fold "$work/mono.wav" "$loop" "$work/shaped.wav"
        else
            sox "$work/mono.wav" "$work/shaped.wav" reverse silence 1 0.005 -60d \
                fade h 0.05 reverse
        fi
        gain=$(sed -n 's/^% gain: \([0-9.]*\).*/\1/p' "$score")
        finish "$work/shaped.wav" "$asset" effect "${gain:-1}"
        echo "$asset $(soxi -D "$out/$asset.ogg") s"
    done
}

make_lines "$@"
make_scores "$@"
