#!/usr/bin/env bash
# Plays the real program with real clicks until the climber falls and the run is over, then closes it.
# Usage, on a virtual display: play_in_window.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$1 folder=$2

ALSOFT_DRIVERS=null "$program" --size 360x640 --data-dir "$folder" 2>"$folder/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Tarno Zuvir')

# Clicking blindly gets through the tutorial, which forgives misses and waits at each rock. The first miss after it
# is a fall, and a click beside the revive button declines the offer.
until grep -q 'Games service: score' "$folder/log"; do
    kill -0 $game
    xdotool mousemove --window "$window" 8 320 click 1
    sleep 0.3
done

# SDL turns this into the same event as the window's close button.
kill -TERM $game
wait $game
