#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what the desktop
# reads: the launcher entry, the icons, the AppStream metainfo and the setup
# files' type.
#   install-validate.sh <build dir> <application id>
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/quenzel" ] || fail "bin/quenzel is missing"
entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$entry" ] || fail "$entry is missing"
[ -f "$metainfo" ] || fail "$metainfo is missing"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon is missing"
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "$png is missing"
  # The PNG header's width and height (big-endian at bytes 16 and 20).
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done

grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
grep -qx "Categories=Science;Engineering;" "$entry" || fail "the entry's categories"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the launchable"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id"

# The setup files' type: defined for *.quenzel, opened by the entry, named by the metainfo.
mime="$prefix/share/mime/packages/$id.xml"
setup_type=application/x-quenzel-setup
[ -f "$mime" ] || fail "$mime is missing"
xmllint --noout "$mime" || fail "$mime is not well-formed"
update-mime-database "$prefix/share/mime" || fail "update-mime-database refused $mime"
grep -q "^[0-9]*:$setup_type:\*\.quenzel\$" "$prefix/share/mime/globs2" || fail "no glob *.quenzel for $setup_type"
grep -qx "Exec=quenzel %f" "$entry" || fail "the entry does not pass the file"
grep -qx "MimeType=$setup_type;" "$entry" || fail "the entry's MimeType"
sed -n '/<provides>/,/<\/provides>/p' "$metainfo" | grep -q "<mediatype>$setup_type</mediatype>" ||
  fail "the metainfo's provides lacks the setup type"

# desktop-file-validate fails on errors only; its warnings and hints count too.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --pedantic "$metainfo"
# The installed program answers without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quenzel" --version)" = "Quenzel 1.1" ] || fail "--version"
echo "installed and valid: $id"
