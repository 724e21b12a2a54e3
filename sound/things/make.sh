#!/bin/bash
# Remakes the sounds of things (clicks, tools, toys, chimes, the phone, the violin...) as
# sound/<Asset>.ogg, and their part of the sound manifest, sound/things.yaml.
#
# Each block below is the recipe of one asset. Three kinds of source go into them:
#   abc/<Asset>.abc   a few notes for an instrument of the General MIDI soundfont
#   noise NAME ...    shaped noise and tones from sox's synth and filters
#   synth NAME        a modelled sound from synth.py (bounces, springs, croaks, gulps)
# shape.py lays the parts out, closes the loops and sets the levels.
#
# Needs: abc2midi, fluidsynth, the MuseScore General (small) soundfont, sox, oggenc, python3.
# The same sources give the same files: sox runs in repeatable mode and every Ogg stream gets a
# serial number made from its name.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
sounds=$(cd "$here/.." && pwd)
font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
manifest="$work/things.yaml"
printf '# Sounds of things: effects made by sound/things/make.sh.\nsounds:\n' >"$manifest"

shape() { python3 "$here/shape.py" "$@"; }

# synth NAME: the modelled sound NAME of synth.py, as $work/NAME.f32.
synth() { python3 "$here/synth.py" "$1" "$work/$1.f32"; }

# noise NAME SECONDS GENERATOR... EFFECTS...: sox's synth and effects, as $work/NAME.f32.
# Full-scale noise would clip in the filters' ringing: the effects start 6 dB down.
noise() {
  local name=$1
  shift
  local length=$1 generator=$2
  shift 2
  if [[ ${1-} =~ ^[0-9] ]]; then
    generator="$generator $1"   # its frequency or sweep
    shift
  fi
  sox -R -n -r 44100 -c 1 -t f32 "$work/$name.f32" synth "$length" $generator gain -6 "$@"
}

# played ASSET: abc/ASSET.abc through the soundfont, mixed to mono, as $work/ASSET.f32.
played() {
  abc2midi "$here/abc/$1.abc" -o "$work/$1.mid" >/dev/null
  fluidsynth -niq -g 0.5 -r 44100 -O float -F "$work/$1.wav" "$font" "$work/$1.mid" >/dev/null
  # fluidsynth's float header is short of one field, which sox reads fine but warns about.
  sox -V1 -R "$work/$1.wav" -t f32 -c 1 "$work/$1.f32"
}

# parts PART...: NAME[@START[@DB]] turned into the file names that shape.py takes.
parts() {
  local part name
  for part in "$@"; do
    name=${part%%@*}
    echo "$work/$name.f32${part#"$name"}"
  done
}

# lay OUT SECONDS PART...: parts (NAME[@START[@DB]]) mixed on a line, as $work/OUT.f32.
lay() {
  local out=$1 length=$2
  shift 2
  shape mix "$work/$out.f32" "$length" $(parts "$@")
}

# circle OUT PERIOD PART...: parts laid round a loop of PERIOD seconds, as $work/OUT.f32.
circle() {
  local out=$1 period=$2
  shift 2
  shape ring "$work/$out.f32" "$period" $(parts "$@")
}

# encode ASSET LOOP WHAT: the shaped $work/ASSET.done into sound/ASSET.ogg, and its manifest line.
encode() {
  local asset=$1 looping=$2 what=$3 serial seconds
  serial=$(($(printf '%s' "$asset" | cksum | cut -d' ' -f1) % 2147483647))
  sox -R -t f32 -r 44100 -c 1 "$work/$asset.done" -b 16 "$work/$asset.wav"
  oggenc -Q -q2 -s "$serial" -o "$work/$asset.ogg" "$work/$asset.wav"
  mv "$work/$asset.ogg" "$sounds/$asset.ogg"
  seconds=$(soxi -D "$sounds/$asset.ogg")
  printf '  %s: {kind: effect, loop: %s, seconds: %.2f, what: "%s"}\n' \
    "$asset" "$looping" "$seconds" "$what" >>"$manifest"
  printf '%-28s %s  ' "$asset" "$looping"
  shape stats "$work/$asset.done" "$([ "$looping" = true ] && echo 1 || echo 0)"
}

# one ASSET GAIN WHAT SOURCE [LONGEST]: a one-shot played at GAIN, at most LONGEST seconds.
one() {
  shape oneshot "$work/$4.f32" "$work/$1.done" "$2" "${5:-0}"
  encode "$1" false "$3"
}

# loop ASSET GAIN WHAT SOURCE PERIOD fold|blend [START]: a loop of PERIOD seconds.
loop() {
  shape loop "$work/$4.f32" "$work/$1.done" "$5" "$2" "$6" "${7:-0}"
  encode "$1" true "$3"
}

# ---- Buttons, panels and chimes -----------------------------------------------------------

played ClickSound_Lumora
one ClickSound_Lumora 2 "a wood-block click as an object is picked up" ClickSound_Lumora 0.25

played SelectionSound_Lumora
one SelectionSound_Lumora 4 "two quick marimba notes for a pressed screen button" \
  SelectionSound_Lumora 0.5

played MouseOver_Lumora
one MouseOver_Lumora 2 "one soft harp pluck as the pointer reaches Next" MouseOver_Lumora 0.5

played ButtonSelection_Lumora
one ButtonSelection_Lumora 1 "a wooden tap and a vibraphone note for a make-up button" \
  ButtonSelection_Lumora 0.45

played ObjectSelectedTwo_Lumora
one ObjectSelectedTwo_Lumora 1 "two celesta notes stepping up as a choice is made" \
  ObjectSelectedTwo_Lumora 0.8

played StarSound1_Lumora
one StarSound1_Lumora 4 "a glockenspiel twinkle as a star lands" StarSound1_Lumora 0.45

played HighlightSoundLoop_Lumora
one HighlightSoundLoop_Lumora 1 "a tinkle of small bells as an offered object lights up" \
  HighlightSoundLoop_Lumora 0.3

played ActivityCompleted_Lumora
one ActivityCompleted_Lumora 1 "a celesta running up to its chord: a sub-task is done" \
  ActivityCompleted_Lumora 1.4

played LevelUp_Lumora
one LevelUp_Lumora 0.5 "a harp sweep crowned by a glockenspiel as a score panel comes up" \
  LevelUp_Lumora 1.8

played RaysAppear_Lumora
one RaysAppear_Lumora 1 "coins ringing as they fly to the score" RaysAppear_Lumora 1.0

played AppearOne_Lumora
one AppearOne_Lumora 1 "three xylophone notes running up as a small item pops up" \
  AppearOne_Lumora 0.4

played ConversationPopUp_Lumora
noise pop 0.04 pinknoise lowpass 1500 fade l 0.0005 0.04 0.039
noise pop-body 0.05 sine 250-700 fade l 0.001 0.05 0.048
lay bubble-up 0 pop pop-body@0@-4 ConversationPopUp_Lumora@0.01@-2
one ConversationPopUp_Lumora 1 "a bubble's pop and a vibraphone note as a talk or a choice appears" \
  bubble-up 0.6

played AppearTwoStep3_Lumora
one AppearTwoStep3_Lumora 1 "a rising whoosh and a celesta run up as a menu pops up" \
  AppearTwoStep3_Lumora 0.7

played DisappearTwoStep3_Lumora
one DisappearTwoStep3_Lumora 1 "a breathy swish and a celesta run down as a menu leaves" \
  DisappearTwoStep3_Lumora 0.7

played WrongSound_Lumora
one WrongSound_Lumora 1 "a bassoon's friendly uh-oh: try again" WrongSound_Lumora 1.0

# ---- Swishes and comings and goings --------------------------------------------------------

played SwishFrHand_Lumora
one SwishFrHand_Lumora 2 "the swish of a hand or a tool" SwishFrHand_Lumora 0.4

played AppearSound_Lumora
one AppearSound_Lumora 2 "a deep whoosh of air as someone comes in or goes out" \
  AppearSound_Lumora 0.7

synth slide-down
noise drop-thud 0.08 sine 150-90 fade l 0.002 0.08 0.075
lay drop 0 slide-down drop-thud@0.3@-6
one DropSound_Lumora 1 "a slide whistle falling as a carried thing flies back, then a soft thud" \
  drop

synth door-creak
one DoorOpen_Lumora 0.7 "a latch clicks and a door creaks open" door-creak

# ---- The home: switch, remote, television, ball, bunny, phone ------------------------------

noise sw-a 0.006 whitenoise bandpass 2800 1k fade 0.0005 0.006 0.005
noise sw-body 0.05 sine 1900 fade l 0.0005 0.05 0.049
noise sw-b 0.005 whitenoise bandpass 5000 2k fade 0.0005 0.005 0.004
lay switch 0 sw-a sw-body@0@-10 sw-b@0.03@-4 sw-body@0.03@-16
one SwitchOnOff_Lumora 2 "a light switch flips: tick-click" switch

noise rk-press 0.012 pinknoise lowpass 1800 bandpass 900 600 fade 0.001 0.012 0.01
noise rk-release 0.01 pinknoise lowpass 2500 bandpass 1300 600 fade 0.001 0.01 0.008
lay remote 0 rk-press rk-release@0.07@-5
one RemoteKeyPress_Lumora 0.7 "a rubber key of the remote control pressed and let go" remote

synth frog-tv
one FrogTv_Lumora 0.5 "ribbit, ribbit: the cartoon frog on the television" frog-tv

synth ball-one
one BallCaughtOne_Lumora 1 "a rubber ball slapping into the hands" ball-one

synth ball-two
one BallCaughtTwo_Lumora 1 "the ball caught again, higher, with a little bounce" ball-two

synth bunny-jump
one JumpSound_Lumora 1.5 "a cartoon spring: boing, the bunny jumps" bunny-jump

played MobileRing_Lumora
loop MobileRing_Lumora 1 "the phone rings: two short rings and a rest, round and round" \
  MobileRing_Lumora 2.4 fold

# ---- The salon and the make-up room ---------------------------------------------------------

noise spray-short 0.16 whitenoise highpass 3000 highpass 3000 bandpass 7000 5k \
  fade q 0.004 0.16 0.13
one HairSprayDes_Lumora 1 "a short hiss of hair spray: tss" spray-short

noise spray-long 1.5 whitenoise highpass 2500 lowpass 10000 tremolo 7 20 fade q 0.05 1.5 0.4
one HairSprayLong_Lumora 1 "a long hiss of conditioner spray" spray-long

noise snip-a 0.025 whitenoise bandpass 5500 1.5k fade 0.001 0.025 0.02
noise snip-b 0.035 whitenoise bandpass 3800 600 fade 0.001 0.035 0.03
noise snip-ring 0.06 sine 6200 fade l 0.001 0.06 0.059
circle snips 0.6 snip-a snip-ring@0@-14 snip-b@0.045 snip-a@0.3@-1 snip-ring@0.3@-15 \
  snip-b@0.345@-1
loop ScissorDes_Lumora 1 "the stylist's scissors snipping, two snips a round" snips 0.6 fold

noise puff 0.34 pinknoise lowpass 1000 lowpass 1000 fade h 0.02 0.34 0.3
noise puff-body 0.2 sine 110-60 fade l 0.005 0.2 0.18
lay smoke 0 puff puff-body@0@-8
one Smoke_Lumora 1 "a soft poof of a puff of styling mist" smoke

synth gulp
synth bubble-7
circle gulps 0.5 gulp bubble-7@0.26@-9
loop WaterDrinkSound_Lumora 1 "gulp after gulp of juice" gulps 0.5 fold

noise munch 0.09 brownnoise lowpass 1400 fade q 0.01 0.09 0.06
noise crumb 0.03 whitenoise bandpass 3000 1.5k fade q 0.002 0.03 0.025
lay eating 0 munch crumb@0.01@-8 munch@0.27@-2 crumb@0.29@-10 munch@0.55 crumb@0.56@-9
one EatSound_Lumora 1 "three soft munches of cake" eating

noise rattle 0.045 whitenoise highpass 2000 bandpass 4000 2.5k fade q 0.003 0.045 0.035
noise rattle-low 0.05 whitenoise bandpass 2200 1k fade q 0.004 0.05 0.04
circle rattles 0.4 rattle rattle-low@0.1@-3 rattle@0.2@-1 rattle-low@0.3@-4
loop ShakeObj_Lumora 2 "a rattle shaking: ch-ch-ch-ch" rattles 0.4 fold

# ---- The fashion rooms -----------------------------------------------------------------------

noise cloth-cut 0.09 brownnoise highpass 600 bandpass 2500 2k fade q 0.005 0.09 0.07
noise cloth-close 0.02 whitenoise bandpass 4200 800 fade 0.001 0.02 0.018
lay cloth 0 cloth-cut cloth-close@0.08 cloth-cut@0.33@-1 cloth-close@0.41@-1 \
  cloth-cut@0.66 cloth-close@0.74
one ScissorLoopOne_Lumora 1 "big scissors crunching through cloth, three cuts" cloth

noise stitch-click 0.015 whitenoise bandpass 1600 800 fade 0.001 0.015 0.013
noise stitch-thump 0.06 sine 120-80 fade l 0.002 0.06 0.055
noise stitch-tick 0.01 whitenoise bandpass 3000 1k fade 0.001 0.01 0.009
lay stitch 0 stitch-thump stitch-click@0@-3 stitch-tick@0.07@-8
one StitchOne_Lumora 1 "one chk of the sewing machine's needle" stitch 0.15

# ---- The studio --------------------------------------------------------------------------------

noise shut-a 0.008 whitenoise bandpass 4500 2k fade 0.0005 0.008 0.007
noise shut-slap 0.05 pinknoise bandpass 1500 1k fade l 0.001 0.05 0.048
noise shut-b 0.01 whitenoise bandpass 3200 1.5k fade 0.0005 0.01 0.009
noise shut-whir 0.18 sawtooth 180-260 lowpass 1500 fade q 0.02 0.18 0.05
lay shutter 0 shut-a shut-slap@0.003@-4 shut-b@0.085@-2 shut-whir@0.12@-18
one PhotoSound_Lumora 1 "a camera shutter: click-clack and the wind-on" shutter

played TrumpetLoopOne_Lumora
one TrumpetLoopOne_Lumora 1 "a toy trumpet's little fanfare" TrumpetLoopOne_Lumora 2.2

played ViolinLoopOne_Lumora
loop ViolinLoopOne_Lumora 1.5 "a violin playing a two-bar waltz figure, round and round" \
  ViolinLoopOne_Lumora 3.6 fold

synth toy-squeak
one ToySqueak_Lumora 1 "a squeaky toy squeezed and let go" toy-squeak

for i in $(seq 0 13); do synth "bubble-$i"; done
circle bubbles 3.0 bubble-0@0.05 bubble-1@0.31@-4 bubble-2@0.52@-2 bubble-3@0.70@-6 \
  bubble-4@0.98 bubble-5@1.12@-5 bubble-6@1.40@-3 bubble-7@1.63@-1 bubble-8@1.80@-6 \
  bubble-9@2.07@-2 bubble-10@2.25@-4 bubble-11@2.48 bubble-12@2.70@-5 bubble-13@2.88@-3
loop Bubbles_Lumora 1 "soap bubbles popping here and there" bubbles 3.0 fold

noise burst 0.45 whitenoise lowpass 7000 fade l 0 0.45 0.44 pad 0 0.3 reverb 30 50 40
noise burst-thump 0.12 sine 80-40 fade l 0.001 0.12 0.11
lay balloon 0 burst burst-thump@0@-4
one BalloonSound_Lumora 1 "a balloon bursts: bang" balloon

played ClapSound_Lumora
loop ClapSound_Lumora 1 "hand claps over a happy crowd's applause" ClapSound_Lumora 2.0 blend 2.0

mv "$manifest" "$sounds/things.yaml"
