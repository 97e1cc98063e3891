#!/usr/bin/env bash
# Measures how soon zelvan61 shows its login window again after the previous run was
# killed (SIGKILL) on the demo database: start, wait for the window, kill, restart, and
# so on. Prints one time per restart and the slowest. Needs Xvfb and xwininfo (x11-utils).
# Usage: restart-after-kill.sh [RUNS]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
runs="${1:-16}"
title="Введите имя пользователя и пароль"
work=$(mktemp -d)
trap 'kill "${xvfb:-}" "${program:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/bin/zeldb" create "$work/zelvan.fdb" --demo > /dev/null
printf '\r\n%s\r\n1491\r\n' "$work/zelvan.fdb" > "$work/root.cfg"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 2> /dev/null &
xvfb=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
sleep 1

# Starts the program; `took` is the time until its login window is mapped, in seconds
# ("none" after 120 s without it).
start_and_wait() {
  local started=$EPOCHREALTIME
  (cd "$work" && exec "$build/bin/zelvan61" > /dev/null 2>&1) &
  program=$!
  until xwininfo -root -tree 2> /dev/null | grep -q "\"$title\""; do
    if [ "${EPOCHREALTIME%.*}" -gt $((${started%.*} + 120)) ]; then
      took=none
      return
    fi
    sleep 0.02
  done
  took=$(awk -v a="$EPOCHREALTIME" -v b="$started" 'BEGIN { printf "%.3f", a - b }')
}

start_and_wait
echo "first start: $took s"
slowest=0
for i in $(seq 1 "$runs"); do
  kill -KILL "$program"
  wait "$program" 2> /dev/null || true
  start_and_wait
  echo "restart $i: $took s"
  slowest=$(awk -v a="$took" -v b="$slowest" 'BEGIN { print (a + 0 > b + 0 || a !~ /^[0-9.]+$/) ? a : b }')
done
kill -KILL "$program"
echo "slowest restart: $slowest s"
