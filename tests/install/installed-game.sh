#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix puts the executable in bin/, its data in
# share/quendara-silverpane/, the launcher entry and its icon where desktops look; started from
# another folder, the game finds its data, runs, and shuts down in order when asked to close.
# Usage: installed-game.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/  game: /' "$work/stderr" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
[ -x "$prefix/bin/quendara-silverpane" ] || fail "no bin/quendara-silverpane"
data="$prefix/share/quendara-silverpane"
for f in images/backgrounds/800x600/4444_038a_en_TitleMenu.jpg sounds story hlhod; do
  [ -e "$data/$f" ] || fail "share/quendara-silverpane/$f is missing"
done
[ ! -e "$data/quendara-silverpane" ] || fail "the executable was copied into the data folder too"
desktop="$prefix/share/applications/quendara-silverpane.desktop"
[ -f "$desktop" ] || fail "no launcher entry"
grep -qx 'Exec=quendara-silverpane' "$desktop" || fail "the launcher entry does not start the game"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the launcher entry"
icon="$prefix/share/icons/hicolor/256x256/apps/quendara-silverpane.png"
[ -f "$icon" ] || fail "no icon"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the icon is not a PNG"

# Started from / with a fresh data home: it must still be running after a few seconds (a game that
# cannot find its pictures stops at once with an error), then close in order on SIGTERM.
mkdir -p "$work/home"
(cd / && exec env XDG_DATA_HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/quendara-silverpane" 2>"$work/stderr" >/dev/null) &
pid=$!
sleep 5
kill -0 "$pid" 2>/dev/null || { pid=""; fail "the installed game stopped by itself"; }
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "the installed game exited with $rc on SIGTERM"
[ -f "$work/home/Qd-Sp/Qd-Sp.hls" ] || fail "the settings were not saved on the way out"
if grep -qi 'could not\|cannot\|error' "$work/stderr"; then fail "the installed game reported an error"; fi
echo "installed game: ok"
