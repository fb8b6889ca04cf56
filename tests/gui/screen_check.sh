#!/usr/bin/env bash
# Whole-program check in an X server of its own: the fake-API program, with
# a script naming one LAN camera and settings asking to replay it, must
# show the clip with no input. A screenshot is compared with the source
# picture below the tile's overlay band; the PSNR must reach 30 dB.
# Usage: screen_check.sh <camtrove-fakeapi> <work folder>   (inside xvfb-run)
set -euo pipefail
PROGRAM="$1"
WORK="$2"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK"
mkdir -p "$WORK/config/vy" "$WORK/data" "$WORK/runtime"
chmod 700 "$WORK/runtime"
cd "$WORK"
FF="ffmpeg -nostdin -v error -y"

# A still, smooth picture with a 16-pixel magenta frame, as 1280x720 H.264 at 25 fps.
$FF -f lavfi -i "gradients=s=1280x720:seed=7" -frames:v 1 \
    -vf "drawbox=x=0:y=0:w=iw:h=ih:color=magenta:t=16" source.png
$FF -loop 1 -framerate 25 -i source.png -t 2 -c:v libx264 -pix_fmt yuv420p -bf 0 -g 25 -f h264 clip.h264

echo "lan CAMTSCREEN01 H264 $WORK/clip.h264" > script.txt
cat > config/vy/camtrove.conf <<CONF
[General]
FIRST_USE=1
autoPlayLastDevice=true
lastPlayMode=1

[lastPlayWidget]
lastPlayWidget_LAN\\CAMTSCREEN01=true
CONF

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/runtime"
# No window draws with GL: Qt is to load no GL driver.
export VY_FAKE_API_SCRIPT="$WORK/script.txt" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
"$PROGRAM" 2> program.err &
PID=$!
trap 'kill $PID 2>/dev/null || true' EXIT

# Shots until the magenta frame shows (generous deadline).
W=1280 H=800  # the screen xvfb-run is given
found=""
for _ in $(seq 1 300); do
  sleep 1
  $FF -f x11grab -video_size "${W}x${H}" -i "$DISPLAY" -frames:v 1 shot.ppm || continue
  if box=$(python3 "$HERE/magenta_box.py" shot.ppm); then found="$box"; break; fi
done
[ -n "$found" ] || { echo "no picture on the screen"; cat program.err; exit 1; }
# Under load the tile may drop frames and show a damaged picture until the
# next key frame (one a second): the best of sixty shots counts.
best=""
for _ in $(seq 1 60); do
  sleep 1
  $FF -f x11grab -video_size "${W}x${H}" -i "$DISPLAY" -frames:v 1 shot.ppm || continue
  box=$(python3 "$HERE/magenta_box.py" shot.ppm) || continue
  read -r X Y BW BH <<< "$box"
  # The overlay band: the top eighth of the picture. The magenta frame's own
  # edges are left out too: a one-pixel shift of a hard edge would dominate.
  BAND=$(( BH / 8 ))
  IN=$(( 32 * BW / 1280 + 2 ))
  CROP="crop=$((BW - 2 * IN)):$((BH - BAND - IN)):${IN}:${BAND}"
  $FF -i shot.ppm -vf "crop=${BW}:${BH}:${X}:${Y},${CROP}" shot_part.png
  $FF -i source.png -vf "scale=${BW}:${BH}:flags=neighbor,${CROP}" source_part.png
  PSNR=$(ffmpeg -nostdin -i shot_part.png -i source_part.png -lavfi psnr -f null - 2>&1 | sed -n 's/.*average:\([0-9.inf]*\).*/\1/p' | tail -1)
  echo "picture at ${X},${Y} size ${BW}x${BH}: PSNR ${PSNR} dB"
  if python3 -c "import sys; v=sys.argv[1]; sys.exit(0 if v=='inf' or float(v) >= 30 else 1)" "$PSNR"; then
    best="$PSNR"; break
  fi
done
if grep -q "QObject::connect" program.err; then echo "Qt connect warning"; cat program.err; exit 1; fi
[ -n "$best" ] || { echo "no shot reached 30 dB"; exit 1; }
echo "PSNR ${best} dB"
