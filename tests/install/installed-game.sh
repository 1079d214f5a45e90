#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix puts the executable in bin/, its data in
# share/quendara-silverpane/, the launcher entry, AppStream data, icons and manual page where
# desktops, software centres and `man` look; started from another folder, the game finds its data,
# answers --help and --version, runs to its menu, and shuts down in order when asked to close.
# Usage: installed-game.sh BUILD_DIR
set -euo pipefail
build="$1"
. "$(dirname "$0")/install-checks.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
[ -x "$prefix/bin/quendara-silverpane" ] || fail "no bin/quendara-silverpane"
data="$prefix/share/quendara-silverpane"
for f in images/backgrounds/800x600/4444_038a_en_TitleMenu.jpg sounds story hlhod; do
  [ -e "$data/$f" ] || fail "share/quendara-silverpane/$f is missing"
done
[ ! -e "$data/quendara-silverpane" ] || fail "the executable was copied into the data folder too"
check_desktop_files "$prefix/share"

check_command_line "$prefix/bin/quendara-silverpane"
run_to_menu_and_quit "$prefix/bin/quendara-silverpane"
echo "installed game: ok"
