#!/usr/bin/env bash
# The installed tree as a player gets it: `cmake --install` into a folder of its own, which is then
# moved elsewhere and started from yet another working directory.
#
#   tests/story/installed_tree.sh BUILD_DIR OUT_DIR
#
# Checks that the tree holds the game, its data, a valid desktop entry and the icon that the entry
# names; that it weighs at most 25 MB; that nothing in it leads back to the build or source tree
# (no RUNPATH but the tree's own lib/, no library found there, no file naming either folder); and
# that the moved tree reaches the menu in a real window and ends with status 0 after the exit
# screen's Yes (real_window.sh's walk `menu`).
#
# Exit status: 0 passed, 1 failed, 77 skipped: no X server could be started for the window.
set -euo pipefail

build_dir=$(cd "${1:?usage: installed_tree.sh BUILD_DIR OUT_DIR}" && pwd)
out_dir=${2:?usage: installed_tree.sh BUILD_DIR OUT_DIR}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
readonly kMaxBytes=25000000

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in cmake readelf ldd desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup installs it)"
done
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" ||
  fail "cmake --install failed: $(tail -n 3 "$work/install.log")"
# Moved, so that the prefix it was installed for exists no more.
mkdir "$work/elsewhere"
mv "$work/prefix" "$work/elsewhere/lumora"
tree="$work/elsewhere/lumora"

for path in bin/lumora bin/Lumora.so lib/liblumora_display.so share/lumora/textures \
  share/lumora/assets share/lumora/sound share/lumora/fonts share/lumora/notices \
  share/applications/lumora.desktop share/icons/hicolor/256x256/apps/lumora.png; do
  [ -e "$tree/$path" ] || fail "the tree has no $path"
done
bytes=$(du -sb "$tree" | cut -f1)
echo "the installed tree: $bytes bytes"
((bytes <= kMaxBytes)) || fail "the tree is $bytes bytes, over $kMaxBytes"

desktop-file-validate "$tree/share/applications/lumora.desktop" ||
  fail "the desktop entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$tree/share/applications/lumora.desktop")
[ -e "$tree/share/icons/hicolor/256x256/apps/$icon.png" ] ||
  fail "the desktop entry names the icon '$icon', which the tree does not hold"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$tree/share/applications/lumora.desktop")
[ -x "$tree/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', not in bin/"

for elf in bin/lumora bin/Lumora.so lib/liblumora_display.so; do
  while read -r runpath; do
    case $runpath in
      '$ORIGIN/../lib' | '$ORIGIN') ;;
      *) fail "$elf has the RUNPATH or RPATH '$runpath'" ;;
    esac
  done < <(readelf -d "$tree/$elf" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p' | tr ':' '\n')
  ldd "$tree/$elf" >"$work/ldd" || fail "ldd cannot read $elf"
  ! grep -q 'not found' "$work/ldd" || fail "$elf misses a library: $(grep 'not found' "$work/ldd")"
  ! grep -q -e "$build_dir" -e "$source_dir" "$work/ldd" ||
    fail "$elf loads a library from the build or source tree: $(grep -e "$build_dir" "$work/ldd")"
done
if grep -r -l -F -e "$build_dir" -e "$source_dir" "$tree" >"$work/named"; then
  fail "files that name the build or source tree: $(tr '\n' ' ' <"$work/named")"
fi

# From a working directory with nothing of the game in it.
mkdir "$work/cwd"
cd "$work/cwd"
"$here/real_window.sh" "$tree/bin" "$out_dir" menu
