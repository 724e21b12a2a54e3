#!/bin/bash
# Remakes every sound of the game from its sources: the music tracks, the voices and the
# things, each group by its own script. A group whose folder is not there yet is skipped.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
for group in music voices things; do
  script="$here/$group/make.sh"
  if [ -x "$script" ]; then
    echo "== $group"
    "$script"
  elif [ -e "$script" ]; then
    echo "== $group"
    bash "$script"
  fi
done
