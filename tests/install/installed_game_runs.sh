#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game from another working
# folder, with a home folder of its own: it finds its installed content and saves into the
# user's data folder. Usage: installed_game_runs.sh CMAKE BUILD_DIR SCRATCH_DIR
set -euo pipefail
cmake="$1" build="$2" scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch/work" "$scratch/home"
"$cmake" --install "$build" --prefix "$scratch/prefix" >/dev/null

prefix="$scratch/prefix"
for file in bin/webhero share/webhero/content/scenes.json share/applications/webhero.desktop \
  share/icons/hicolor/256x256/apps/webhero.png; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done

cd "$scratch/work"
env -u XDG_DATA_HOME HOME="$scratch/home" "$prefix/bin/webhero" --headless --frames 60
[ -f "$scratch/home/.local/share/webhero/store.db" ] || { echo "no save in the data folder" >&2; exit 1; }
[ -z "$(ls -A "$scratch/work")" ] || { echo "wrote into the working folder" >&2; exit 1; }
rm -rf "$scratch"
