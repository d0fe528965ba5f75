#!/bin/sh
# The design file type as a desktop sees it once the package is installed:
# the shared-mime-info package and the desktop entry are put into a data
# folder of the test's own, their databases built there, and GLib (what file
# managers ask) names the type of a saved design and the program that opens it.
# Usage: mime_type_test.sh MIME_XML DESKTOP_ENTRY
set -eu
mime_xml=$1
desktop=$2
tmp=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$tmp/share/mime/packages" "$tmp/share/applications" "$tmp/config" "$tmp/bin"
# The entry's TryExec hides it unless a kestrum is on the path: a stand-in.
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/kestrum"
chmod +x "$tmp/bin/kestrum"
PATH="$tmp/bin:$PATH"
cp "$mime_xml" "$tmp/share/mime/packages/"
cp "$desktop" "$tmp/share/applications/"
export XDG_DATA_HOME="$tmp/share" XDG_DATA_DIRS="$tmp/share:/usr/share" XDG_CONFIG_HOME="$tmp/config"
export XDG_CONFIG_DIRS="$tmp/config" LC_ALL=C
# Any word from the database builders is a fault in what was given to them.
said=$(update-mime-database "$tmp/share/mime" 2>&1) || fail "update-mime-database: $said"
[ -z "$said" ] || fail "update-mime-database said: $said"
said=$(update-desktop-database "$tmp/share/applications" 2>&1) || fail "update-desktop-database: $said"
[ -z "$said" ] || fail "update-desktop-database said: $said"

type_of() {
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

printf '{\n  "format": "kestrum-design",\n  "version": 1,\n  "kind": "compression"\n}\n' >"$tmp/spring.kestrum"
got=$(type_of "$tmp/spring.kestrum")
[ "$got" = application/x-kestrum-design ] || fail "spring.kestrum is '$got'"
# By its name alone, as a file manager lists a folder before reading a byte.
got=$(gio info -a standard::fast-content-type "$tmp/spring.kestrum" | sed -n 's/^ *standard::fast-content-type: //p')
[ "$got" = application/x-kestrum-design ] || fail "spring.kestrum by its name is '$got'"
# Another JSON file stays JSON.
printf '{"format": "other"}\n' >"$tmp/other.json"
got=$(type_of "$tmp/other.json")
[ "$got" = application/json ] || fail "other.json is '$got'"

grep -qx 'application/x-kestrum-design=example.ks.Kestrum.desktop;' "$tmp/share/applications/mimeinfo.cache" ||
    fail "mimeinfo.cache: $(cat "$tmp/share/applications/mimeinfo.cache")"
default=$(gio mime application/x-kestrum-design)
case "$default" in
*"Default application for"*"example.ks.Kestrum.desktop"*) ;;
*) fail "gio mime: $default" ;;
esac
# Double-clicking hands the file's path to the program.
grep -qx 'Exec=kestrum %f' "$desktop" || fail "the Exec line does not take the file: $(grep '^Exec=' "$desktop")"
echo "ok"
