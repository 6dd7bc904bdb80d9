#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks what a desktop would see: the
# installed files, the menu entry, the AppStream metadata and the project file type. Then it
# starts both installed programs with their folder read-only.
#
# Read-only has to hold for the program, not just in the mode bits: root may write anywhere,
# whatever chmod says. So when this runs as root (as CI does) the programs run as the
# unprivileged user "nobody" through setpriv, and the kernel refuses their writes for real.
#
# usage: staged_install_test.sh BUILD_DIR MIME_PROBE VERSION
set -euo pipefail

build=$1
mime_probe=$2
version=$3

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Under /tmp, traversable by the unprivileged user.
stage=$(mktemp -d /tmp/tarnwick-stage-XXXXXX)
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  chmod -R u+w "$stage" 2>/dev/null || true
  rm -rf "$stage"
}
trap cleanup EXIT
chmod 755 "$stage"

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > "$stage/install.log"
prefix="$stage/root/usr"

# --- the installed files, and nothing else
expected=(
  bin/tarnwick
  bin/tarnwick-cli
  share/applications/org.tarnwick.Tarnwick.desktop
  share/metainfo/org.tarnwick.Tarnwick.metainfo.xml
  share/mime/packages/org.tarnwick.Tarnwick.xml
  share/tarnwick/documentation/breeding_values.html
  share/tarnwick/documentation/classroom.html
  share/tarnwick/documentation/guide.css
  share/tarnwick/documentation/index.html
  share/tarnwick/documentation/selection_pays.html
  share/tarnwick/documentation/selection_working.html
  share/tarnwick/documentation/units.html
  share/tarnwick/tarnwick.res
  share/icons/hicolor/scalable/apps/tarnwick.svg
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/tarnwick.png"); done
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$installed"))"
[ -x "$prefix/bin/tarnwick" ] && [ -x "$prefix/bin/tarnwick-cli" ] || fail "the programs are not executable"

# --- what the desktop reads
desktop-file-validate "$prefix/share/applications/org.tarnwick.Tarnwick.desktop" ||
  fail "the desktop entry is not valid"
grep -qx 'Exec=tarnwick %f' "$prefix/share/applications/org.tarnwick.Tarnwick.desktop" ||
  fail "the desktop entry does not pass the file to open"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tarnwick.Tarnwick.metainfo.xml" > "$stage/appstream.log" ||
  fail "the AppStream metadata is not valid: $(cat "$stage/appstream.log")"

# A project is an SQLite file named *.mdb: other programs' .mdb files and other SQLite files
# keep their own types. One MIME database holding the system's types and ours, as after the
# package is installed.
mime="$stage/mime-check/mime"
mkdir -p "$mime/packages" "$stage/samples"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/org.tarnwick.Tarnwick.xml" "$mime/packages/"
update-mime-database "$mime" > /dev/null 2>&1 || fail "update-mime-database rejects the project type"
printf 'SQLite format 3\0\20\0' > "$stage/samples/farm.mdb"
printf '\0\1\0\0Standard Jet DB\0' > "$stage/samples/access.mdb"
printf 'SQLite format 3\0\20\0' > "$stage/samples/other.sqlite3"
types=$(XDG_DATA_DIRS="$stage/mime-check" XDG_DATA_HOME="$stage/mime-check" "$mime_probe" \
  "$stage/samples/farm.mdb" "$stage/samples/access.mdb" "$stage/samples/other.sqlite3" | tr '\n' ' ')
[ "$types" = "application/x-tarnwick-project application/vnd.ms-access application/vnd.sqlite3 " ] ||
  fail "file types: $types"

# --- the programs, from a read-only program folder
chmod -R a-w "$prefix"
home="$stage/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
user_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
  QT_QPA_PLATFORM=offscreen)
run() { "${as_user[@]}" "${user_env[@]}" "$@"; }
if run sh -c "touch '$prefix/bin/written'" 2> /dev/null; then fail "the program folder is writable for the programs"; fi

[ "$(run "$prefix/bin/tarnwick-cli" --version)" = "tarnwick-cli $version" ] || fail "tarnwick-cli --version"
[ "$(run "$prefix/bin/tarnwick" --version)" = "tarnwick $version" ] || fail "tarnwick --version"
run "$prefix/bin/tarnwick-cli" new "$home/farm.mdb" --seed 3 2> "$stage/cli.log" || fail "tarnwick-cli new: $(cat "$stage/cli.log")"
run "$prefix/bin/tarnwick-cli" status "$home/farm.mdb" | grep -q '^Ewes: 20$' || fail "tarnwick-cli status"

# Starts the windowed program in the background and waits until it says which window it shows.
start_until() {
  local shown=$1 log=$2
  shift 2
  # exec: the process started is the program itself, so that it can be stopped by its id.
  (exec "${as_user[@]}" "${user_env[@]}" QT_LOGGING_RULES="tarnwick.startup.info=true" "$prefix/bin/tarnwick" "$@" \
    > "$log" 2>&1) &
  app_pid=$!
  for _ in $(seq 1 300); do
    if grep -q "showing the $shown window" "$log"; then return 0; fi
    kill -0 "$app_pid" 2> /dev/null || fail "tarnwick ended before showing the $shown window: $(cat "$log")"
    sleep 0.1
  done
  fail "tarnwick did not show the $shown window within 30 s: $(cat "$log")"
}
stop_app() {
  kill "$app_pid"
  wait "$app_pid" 2> /dev/null || true
  app_pid=""
}

data="$home/data/tarnwick"
start_until splash "$stage/splash.log"
grep -q "resources in $prefix/share/tarnwick - working files in $data$" "$stage/splash.log" || fail "resources: $(cat "$stage/splash.log")"
[ -f "$data/sheep_info.txt" ] || fail "no debugging file in $data"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder is readable by others"
stop_app

# A project named on the command line opens at once; its working copy is in the data folder.
start_until main "$stage/main.log" "$home/farm.mdb"
[ -s "$data/sheep_project.tmp" ] || fail "no working copy in $data"
stop_app

[ -z "$(find "$prefix" -newer "$stage/install.log" -type f)" ] || fail "something was written into the program folder"
echo "staged install: OK"
