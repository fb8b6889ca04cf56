#!/usr/bin/env bash
# Takes the main window's screenshots in this folder from camtrove-fakeapi
# with ten scripted LAN cameras (clips made by ffmpeg) and one that never
# sends a picture, in an X server of its own, in English and, where a shot
# shows a sentence, German too:
#   bash docs/screenshots/main_window_shots.sh build/dev/gui/camtrove-fakeapi docs/screenshots
# Needs xvfb-run, xdotool, xwininfo, ImageMagick's import, ffmpeg and openbox.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] || [ -z "${VY_SHOTS_INNER:-}" ]; then
  exec env VY_SHOTS_INNER=1 xvfb-run -a -s "-noreset -screen 0 1280x800x24" bash "$0" "$@"
fi
PROGRAM="$(realpath "$1")"
OUT="$(realpath "$2")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
FF="ffmpeg -nostdin -v error -y"

SOURCES=(
  "testsrc2=s=640x360:r=15" "smptehdbars=s=640x360:r=15" "mandelbrot=s=640x360:r=15"
  "testsrc2=s=640x360:r=15,hue=H=2*PI*t/4" "gradients=s=640x360:r=15:speed=0.05"
  "smptehdbars=s=640x360:r=15,hue=H=PI/2:s=0.6" "rgbtestsrc=s=640x360:r=15" "testsrc=s=640x360:r=15"
  "mptestsrc=t=dc_luma:r=15,scale=640:360" "gradients=s=640x360:r=15:seed=3:speed=0.08")
ALIASES=("Front door" "Garden" "Garage" "Hallway" "Office" "Parking" "Lobby" "Backyard" "Warehouse" "Kitchen")
for i in "${!SOURCES[@]}"; do
  $FF -f lavfi -i "${SOURCES[$i]}" -t 4 -c:v libx264 -preset veryfast -pix_fmt yuv420p -bf 0 -g 15 \
      -f h264 "$WORK/cam$i.h264"
  echo "lan CAM1000$i H264 $WORK/cam$i.h264" >> "$WORK/script.txt"
done
echo "lan CAM20000 H264 $WORK/no-such-clip.h264" >> "$WORK/script.txt"

# The program's language setting (3 English, 5 German) for the next start.
LANGUAGE=3

# Runs the program with the layout and the cameras to replay; leaves X, Y
# (the window's corner) and PID set.
start() {
  local layout="$1"; shift
  local run="$WORK/run$layout-$LANGUAGE"
  mkdir -p "$run/config/vy" "$run/data" "$run/runtime" "$run/rec" "$run/snap"
  chmod 700 "$run/runtime"
  {
    printf '[General]\nFIRST_USE=1\nhideTool=false\nlastTabIndex=0\nlastPlayMode=%s\n' "$layout"
    printf 'PAGE0_sysLanguage=%s\n' "$LANGUAGE"
    printf 'autoPlayLastDevice=true\nPAGE1_CRFolder=%s\nPAGE1_CFFolder=%s\n\n[LanDataListAlias]\n' "$run/rec" "$run/snap"
    for i in "${!ALIASES[@]}"; do echo "CAM1000$i=${ALIASES[$i]}"; done
    printf 'CAM20000=Side gate\n\n[lastPlayWidget]\n'
    for id in "$@"; do echo "lastPlayWidget_LAN\\$id=true"; done
  } > "$run/config/vy/camtrove.conf"
  XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" XDG_RUNTIME_DIR="$run/runtime" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS=detect_leaks=0 VY_FAKE_API_SCRIPT="$WORK/script.txt" "$PROGRAM" 2> "$run/err" &
  PID=$!
  xdotool mousemove 5 5
  local win=""
  for _ in $(seq 1 60); do
    sleep 1
    win=$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | tail -1) && [ -n "$win" ] && break
  done
  # The client area's corner on the screen, below a title bar if any.
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"
  sleep 8
}
stop() { kill "$PID"; wait "$PID" 2>/dev/null || true; }
shot() { import -window root -crop "$3x$4+$(( X + $1 ))+$(( Y + $2 ))" +repage -strip "$OUT/$5"; }
window() { shot 0 0 940 590 "$1"; }
at() { xdotool mousemove $(( X + $1 )) $(( Y + $2 )); }

# Positions in the 940 x 590 window.
TILE1=(177 183) TILE2=(510 183) RECORD=(755 460) TILT_UP=(741 330) TREE_ITEM=(780 118)
LAYOUT1=(457 31) NOWHERE=(900 580)

start 4
window main_window_empty.png
stop

start 4 CAM10000 CAM10001 CAM10002 CAM10003
at "${TILE1[@]}"; xdotool click 1; sleep 1          # select the first tile
at "${RECORD[@]}"; xdotool click 1; sleep 2         # record it
at "${TILT_UP[@]}"; xdotool mousedown 1; sleep 1.2  # hold tilt up: the arrow shows
# The recording mark blinks: of a few shots, the one showing most of its red.
best=-1
for k in 1 2 3 4 5; do
  window "shot$k.png"
  n=$(convert "$OUT/shot$k.png" -fuzz 8% -fill black +opaque '#ff1744' -fill white -opaque '#ff1744' \
        -format '%[fx:int(mean*w*h)]' info:)
  if [ "$n" -gt "$best" ]; then best=$n; mv "$OUT/shot$k.png" "$OUT/four_tiles_ptz.png"; else rm "$OUT/shot$k.png"; fi
  sleep 0.35
done
xdotool mouseup 1; sleep 1
at "${TILE2[@]}"; sleep 1.5                          # the hover buttons
window tile_hover_buttons.png
at "${TREE_ITEM[@]}"; xdotool click 3; sleep 1.5     # the tree's context menu
shot 0 0 1075 590 tree_context_menu.png
xdotool key Escape
stop

start 16 CAM10000 CAM10001 CAM10002 CAM10003 CAM10004 CAM10005 CAM10006 CAM10007 CAM10008 CAM10009 CAM20000
sleep 4
window sixteen_tiles.png
stop

# Three cameras play and one never sends a picture: the 1 layout is refused
# with a sentence in the status line, and after the play time-out (30 s) the
# silent camera's message shows. A window manager draws the message's title.
openbox --sm-disable > /dev/null 2>&1 &
WM=$!
sleep 1
for lang in 3:en_US 5:de_DE; do
  LANGUAGE=${lang%%:*}
  start 4 CAM10000 CAM10001 CAM10002 CAM20000
  at "${LAYOUT1[@]}"; xdotool click 1; sleep 0.5
  at "${NOWHERE[@]}"; sleep 1
  window "layout_refused_${lang#*:}.png"
  box=""
  for _ in $(seq 1 60); do
    sleep 1
    [ "$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l)" -gt 1 ] && box=1 && break
  done
  [ -n "$box" ] || { echo "no message box from the silent camera" >&2; exit 1; }
  sleep 1.5
  window "did_not_answer_${lang#*:}.png"
  stop
done
kill "$WM"; wait "$WM" 2>/dev/null || true
