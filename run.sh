#!/usr/bin/env bash
# Builds the program and starts it wired to the simulated transceiver: both
# use a profile folder of their own (build/run/config), never your own
# settings, and the profile's port 1 is the simulator. Press CONTROL (or
# Control > ON) to connect. The simulator's log is build/run/radiosim.log.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target ORVANE5 radiosim

run_dir="$PWD/build/run"
mkdir -p "$run_dir/config"
export XDG_CONFIG_HOME="$run_dir/config"

build/bin/radiosim --port 1 --log "$run_dir/radiosim.log" </dev/null >"$run_dir/radiosim.out" 2>&1 &
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true; wait "$simulator" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "$XDG_CONFIG_HOME/VORNATH/ports/COM1" ] && break
  sleep 0.1
done
build/bin/ORVANE5
