# Shared by the install checks (sourced): a scratch folder $work removed on exit with any game still
# running, fail(), and the checks of the files desktops, software centres and `man` read, of the
# command line of an installed game, and of a headless start from / that reaches the menu and
# closes in order.

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/  game: /' "$work/stderr" >&2; exit 1; }

# SHARE is the installed share/ folder.
check_desktop_files() {
  local share="$1" size icon
  local desktop="$share/applications/quendara-silverpane.desktop"
  [ -f "$desktop" ] || fail "no launcher entry"
  grep -qx 'Exec=quendara-silverpane' "$desktop" || fail "the launcher entry does not start the game"
  desktop-file-validate "$desktop" || fail "desktop-file-validate refused the launcher entry"
  local metainfo="$share/metainfo/example.quendara_silverpane.silverpane.metainfo.xml"
  [ -f "$metainfo" ] || fail "no AppStream data"
  grep -q '<launchable type="desktop-id">quendara-silverpane.desktop</launchable>' "$metainfo" \
    || fail "the AppStream data does not name the launcher entry"
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli refused the AppStream data"; }
  for size in 16 22 24 32 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/quendara-silverpane.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(file -b "$icon" | cut -d, -f1-2)" = "PNG image data, $size x $size" ] || fail "$icon: $(file -b "$icon")"
  done
  grep -q '<svg' "$share/icons/hicolor/scalable/apps/quendara-silverpane.svg" || fail "no scalable icon"
  local man="$share/man/man6/quendara-silverpane.6.gz"
  [ -f "$man" ] || fail "no manual page"
  [ -z "$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)" ] \
    || fail "the manual page has mistakes: $(man --warnings -l -Tutf8 -Z "$man" 2>&1 >/dev/null)"
  for f in copyright changelog.gz; do
    [ -f "$share/doc/quendara-silverpane/$f" ] || fail "no share/doc/quendara-silverpane/$f"
  done
}

# --help and --version answer on standard output with status 0; an unknown option is refused.
check_command_line() {
  local game="$1" out rc
  out="$("$game" --version)" || fail "--version exited with $?"
  case "$out" in "Quendara: Silverpane "[0-9]*) ;; *) fail "--version printed \"$out\"" ;; esac
  out="$("$game" --help)" || fail "--help exited with $?"
  case "$out" in *"--seed N"*) ;; *) fail "--help does not name --seed" ;; esac
  rc=0
  out="$("$game" --no-such-option 2>/dev/null)" || rc=$?
  [ "$rc" -eq 2 ] && [ -z "$out" ] || fail "an unknown option gave status $rc and \"$out\" on standard output"
}

# Started from / with a fresh data home and no display: after the splash and title pictures (three
# of two seconds) it must still be running at its menu (a game that cannot find its pictures stops
# at once with an error), then close in order on SIGTERM and save the settings on the way out.
run_to_menu_and_quit() {
  local game="$1" rc
  mkdir -p "$work/home"
  (cd / && exec env -u QD_SEED XDG_DATA_HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$game" 2>"$work/stderr" >/dev/null) &
  pid=$!
  sleep "${QD_MENU_WAIT_SECONDS:-10}"
  kill -0 "$pid" 2>/dev/null || { pid=""; fail "the game stopped by itself"; }
  kill -TERM "$pid"
  rc=0
  wait "$pid" || rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "the game exited with $rc on SIGTERM"
  [ -f "$work/home/Qd-Sp/Qd-Sp.hls" ] || fail "the settings were not saved on the way out"
  if grep -qi 'could not\|cannot\|error' "$work/stderr"; then fail "the game reported an error"; fi
}
