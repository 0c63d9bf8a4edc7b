#!/usr/bin/env bash
# Starts the real executable with empty settings, and waits for its frame and its log.
set -euo pipefail

folder=$(mktemp -d)
cd "$folder"
XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb "$1" &
program=$!
trap 'kill $program; rm -rf "$folder"' EXIT

timeout 60 xdotool search --sync --onlyvisible --name '^Korvane$'
grep -F "ouverture de $folder/MyData/logFile.txt" MyData/logFile.txt
sleep 1
kill -0 $program
