#!/usr/bin/env bash
# The game as a player meets it: the real executable in a real window on an X server of its own,
# taps and keys sent as X input, and what the window shows read back from its pixels.
#
#   tests/story/real_window.sh BIN_DIR OUT_DIR [story | menu]
#
# The walk `story` (the default): the start screen until its button is there, the tap on it, the
# menu's Play, the card's Start, level 1 until Zorie wishes for the sofa, the pause button and the
# pause screen's Play, the pause button and the back key, the back key to the menu, the back key to
# the exit screen and its Yes. The walk `menu` is its start and end alone: the start screen's tap,
# the menu, the back key to the exit screen and its Yes. The game must then end by itself with
# status 0. Each screen is known by a few spots of the window whose colours only that screen shows
# there. The game starts in the working directory of the caller.
#
# Exit status: 0 passed, 1 failed (with a picture of the window in OUT_DIR), 77 skipped: no X
# server could be started on this machine.
set -euo pipefail

bin_dir=${1:?usage: real_window.sh BIN_DIR OUT_DIR}
out_dir=${2:?usage: real_window.sh BIN_DIR OUT_DIR}
walk=${3:-story}
case $walk in
  story | menu) ;;
  *) echo "FAIL: no walk '$walk': story or menu" >&2 && exit 1 ;;
esac
readonly kSkip=77
# The display numbers this test may take; a number in use is passed over.
readonly kFirstDisplay=71 kLastDisplay=79
# Seconds. Generous: a machine with no GPU draws every picture in software, slower still under
# the sanitizers, and a stall makes the game drop time rather than hurry.
readonly kServerWait=10 kScreenWait=40 kRetapAfter=4
# How far a spot's mean colour may be from the drawn one, per channel of 0..255 (scaling and
# blending soften edges a little; the screens differ by far more).
readonly kTolerance=40
# A window of the canvas's own size, on a larger screen, so that window and canvas points agree
# and the window's place on the screen does not matter.
readonly kWindowSize=800x480 kScreenSize=1024x768x24
# Where the pointer rests between taps: inside the window (leaving it is an event of its own)
# and clear of every spot below.
readonly kRestX=790 kRestY=470

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in Xvfb xdotool xwd xwdtopnm pamdepth pamcut pnmnoraw pnmtopng; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup installs it)"
done
[ -x "$bin_dir/lumora" ] || fail "no executable at $bin_dir/lumora"
mkdir -p "$out_dir"
work=$(mktemp -d)
server=""
game=""
cleanup() {
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill "$game" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# --- The X server -------------------------------------------------------------------------------

# Xvfb writes its display number to -displayfd once it takes connections; one that cannot have its
# number (in use, or no way to run at all) exits without writing.
start_server() {
  local n ready waited
  for ((n = kFirstDisplay; n <= kLastDisplay; n++)); do
    [ -e "/tmp/.X$n-lock" ] && continue
    ready="$work/display$n"
    : >"$ready"
    Xvfb ":$n" -screen 0 "$kScreenSize" -nolisten tcp -noreset -displayfd 3 3>"$ready" \
      >"$work/xvfb$n.log" 2>&1 &
    server=$!
    for ((waited = 0; waited < kServerWait * 10; waited++)); do
      if [ -s "$ready" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
  done
  return 1
}

if ! start_server; then
  echo "SKIP: no X server could be started on displays :$kFirstDisplay to :$kLastDisplay" >&2
  tail -n 5 "$work/xvfb$kLastDisplay.log" >&2 2>/dev/null || true
  exit "$kSkip"
fi

# --- Reading the window -------------------------------------------------------------------------

shot="$work/shot.ppm"
# The screen as shown, cut to the window: a grab of the window alone reads its colour channels in
# the order of its own visual, which the converter may take the wrong way round.
grab() {
  xwd -root -silent 2>/dev/null | xwdtopnm 2>/dev/null | pamdepth 255 |
    pamcut -left "$win_x" -top "$win_y" -width "$win_w" -height "$win_h" >"$shot"
}

# The mean colour "R G B" of the 6 × 6 pixels around (x, y) of the last grab.
colour_at() {
  pamcut -left $(($1 - 3)) -top $(($2 - 3)) -width 6 -height 6 "$shot" | pnmnoraw |
    awk 'NR > 3 { for (i = 1; i <= NF; i++) sum[n++ % 3] += $i }
         END { k = n / 3; printf "%d %d %d\n", sum[0] / k, sum[1] / k, sum[2] / k }'
}

# Each screen: spots "x,y:r,g,b" that it shows and the screens around it in this walk do not.
declare -A screen=(
  [start]="405,300:246,108,97"                               # the red start button
  [menu]="615,255:124,200,96 30,455:232,181,124"              # green Play; the floor, unshaded
  [card]="395,360:124,200,96 60,300:255,250,240"              # green Start on the cream card
  [level]="745,40:243,98,87 30,455:235,181,127"               # red pause button; the floor
  [wish]="745,40:243,98,87 425,135:145,114,215 440,95:255,255,255"  # the sofa in the cloud
  [pause]="360,100:255,111,97 375,165:124,200,96"             # the red tab; green Play
  [exit]="30,455:78,47,63 375,205:177,151,238"                # the dark veil; the purple door
)

# Whether the last grab shows screen $1; the spots that differ go to $work/why.
shows() {
  local spot xy want got ok=0
  : >"$work/why"
  for spot in ${screen[$1]}; do
    xy=${spot%%:*}
    want=${spot#*:}
    got=$(colour_at "${xy%,*}" "${xy#*,}")
    if ! awk -v got="$got" -v want="$want" -v tol="$kTolerance" 'BEGIN {
           split(got, g, " "); split(want, w, ",")
           for (i = 1; i <= 3; i++) if (g[i] - w[i] > tol || w[i] - g[i] > tol) exit 1 }'; then
      echo "  at ($xy): $got, drawn $want" >>"$work/why"
      ok=1
    fi
  done
  return "$ok"
}

game_log="$work/game.log"
step=0

# Ends the test: says what was awaited, keeps the window's picture and the game's output.
give_up() {
  local picture="$out_dir/real_window_step$step.png"
  echo "FAIL: step $step: $*" >&2
  [ -s "$work/why" ] && cat "$work/why" >&2
  if [ -s "$shot" ] && pnmtopng <"$shot" >"$picture" 2>/dev/null; then
    echo "  the window as last seen: $picture" >&2
  fi
  echo "--- the game's output:" >&2
  tail -n 40 "$game_log" >&2 || true
  exit 1
}

# Waits until the window shows screen $1. With a tap "x y" as $2 and $3: the tap is made again
# while the screen $4 is still shown, for a button that is drawn a moment before it answers.
await() {
  local name=$1 started=$SECONDS last_tap=$SECONDS
  step=$((step + 1))
  while ((SECONDS - started < kScreenWait)); do
    kill -0 "$game" 2>/dev/null || give_up "the game ended while '$name' was awaited"
    if grab && shows "$name"; then
      echo "step $step: $name after $((SECONDS - started)) s"
      return 0
    fi
    if [ $# -eq 4 ] && ((SECONDS - last_tap >= kRetapAfter)) && shows "$4"; then
      echo "step $step: still '$4'; tapping again"
      tap "$2" "$3"
      last_tap=$SECONDS
    fi
    sleep 0.2
  done
  grab || true
  shows "$name" || true
  give_up "'$name' not shown within $kScreenWait s"
}

tap() {
  xdotool mousemove --window "$win" "$1" "$2" click 1 || give_up "no tap at ($1, $2) could be sent"
  # The tap may have ended the game, and its window with it.
  xdotool mousemove --window "$win" "$kRestX" "$kRestY" 2>/dev/null || true
}

back_key() { xdotool key Escape || give_up "no back key could be sent"; }

# --- The walk -----------------------------------------------------------------------------------

started=$SECONDS
# The video driver of a real window, whatever the surrounding tests ask for; no sound card.
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
  "$bin_dir/lumora" --size "$kWindowSize" >"$game_log" 2>&1 &
game=$!

win=$(timeout "$kScreenWait" xdotool search --sync --onlyvisible --pid "$game" | head -n 1) ||
  give_up "no window of the game appeared"
[ -n "$win" ] || give_up "no window of the game appeared"
win_x="" win_y="" win_w="" win_h=""
while IFS='=' read -r key value; do
  case $key in
    X) win_x=$value ;;
    Y) win_y=$value ;;
    WIDTH) win_w=$value ;;
    HEIGHT) win_h=$value ;;
  esac
done < <(xdotool getwindowgeometry --shell "$win")
[ "${win_w}x${win_h}" = "$kWindowSize" ] ||
  give_up "the window is ${win_w}x${win_h}, not the $kWindowSize asked for"
# Keys go to the focused window; nothing else on this server takes the focus away.
timeout "$kServerWait" xdotool windowfocus --sync "$win" || give_up "the window took no focus"
xdotool mousemove --window "$win" "$kRestX" "$kRestY"

await start
# The button fades in a few frames before it is armed, and a tap before that is answered by
# nothing: a moment's wait, and one more tap should the first have come too early all the same.
sleep 1
tap 405 300
await menu 405 300 start
if [ "$walk" = story ]; then
  tap 615 255
  await card
  tap 395 360
  await level
  await wish

  tap 760 30
  await pause
  tap 400 195
  await wish
  tap 760 30
  await pause
  back_key
  await wish

  back_key
  await menu
fi
back_key
await exit
# Yes answers once the popup has slid in; a tap before is answered by nothing.
tap 310 325
step=$((step + 1))
tapped=$SECONDS
asked=$SECONDS
while kill -0 "$game" 2>/dev/null; do
  ((SECONDS - asked < kScreenWait)) || give_up "the game did not end after Yes"
  if ((SECONDS - tapped >= kRetapAfter)) && grab && shows exit; then
    echo "step $step: the exit screen is still shown; tapping Yes again"
    tap 310 325
    tapped=$SECONDS
  fi
  sleep 0.2
done
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || give_up "the game ended with status $status"
echo "step $step: the game ended with status 0; the walk took $((SECONDS - started)) s"
