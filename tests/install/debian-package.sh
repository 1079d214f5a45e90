#!/usr/bin/env bash
# The Debian package (scripts/package): lintian finds no error, the layout is Debian's for games,
# every member carries the sources' time, Depends was worked out by dpkg-shlibdeps, the version is one everywhere, the desktop files pass
# their validators, and the game unpacked with `dpkg-deb -x` into a scratch root starts from there
# headless, reaches its menu and quits. Prints lintian's report and the package's file list.
# Usage: debian-package.sh PACKAGE.deb
set -euo pipefail
deb="$(realpath "$1")"
. "$(dirname "$0")/install-checks.sh"

echo "lintian:"
lintian --fail-on error --display-info --show-overrides "$deb" | sed 's/^/  /' || fail "lintian reports an error"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quendara-silverpane ] || fail "the package is called $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends="$(field Depends)"
case "$depends" in *libsdl2-2.0-0*libc6* | *libc6*libsdl2-2.0-0*) ;; *) fail "Depends lacks SDL or the C library: $depends" ;; esac

# Packed reproducibly: every member carries the time of the sources (SOURCE_DATE_EPOCH, which
# scripts/package takes from the last commit) and belongs to root.
epoch="${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "$0")" log -1 --format=%ct)}"
stamp="$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')"
for part in --fsys-tarfile --ctrl-tarfile; do
  odd="$(dpkg-deb "$part" "$deb" | TZ=UTC tar tv --full-time | awk -v s="$stamp" '$4 " " $5 != s || $2 != "root/root"')"
  [ -z "$odd" ] || fail "members not of $stamp or not root's: $(echo "$odd" | head -n3)"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
echo "files:"
(cd "$root" && find . -type f -o -type l | sort | sed 's/^/  /')
game="$root/usr/games/quendara-silverpane"
[ -x "$game" ] || fail "no /usr/games/quendara-silverpane"
data="$root/usr/share/games/quendara-silverpane"
for f in images/backgrounds/800x600/4444_038a_en_TitleMenu.jpg images/fonts sounds/music story hlhod; do
  [ -e "$data/$f" ] || fail "/usr/share/games/quendara-silverpane/$f is missing"
done
stray="$(cd "$root" && find . -type f ! -path './usr/games/quendara-silverpane' ! -path './usr/share/*')"
[ -z "$stray" ] || fail "files outside /usr/games and /usr/share: $stray"
stray="$(cd "$root" && find . -name '*.stamp' -o -name '*.log' -o -name 'tests_*' -o -name 'qd_*')"
[ -z "$stray" ] || fail "build files in the package: $stray"
check_desktop_files "$root/usr/share"

# One version: the package's, the game's own, the newest release in the AppStream data and in the
# changelog.
version="$(field Version)"
[ "$("$game" --version | head -n1)" = "Quendara: Silverpane $version" ] || fail "the game is not version $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/"*.metainfo.xml || fail "no release $version in the AppStream data"
[ "$(zcat "$root/usr/share/doc/quendara-silverpane/changelog.gz" | head -n1 | cut -d' ' -f2)" = "($version)" ] \
  || fail "the changelog's newest entry is not $version"

check_command_line "$game"
run_to_menu_and_quit "$game"
echo "Debian package: ok"
