#!/usr/bin/env bash
# Builds the .deb, unpacks it and checks that the program, its menu entry and its icon are where
# the entry says, and that the package names the libraries the program needs.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
root=$work/root

entry=$(ls "$root"/usr/share/applications/*.desktop)
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry"
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
exec_name=$(key Exec | cut -d' ' -f1)
[[ $(key Exec) == "$exec_name %f" ]] || { echo "Exec does not take a file: $(key Exec)" >&2; exit 1; }
icon=$(key Icon)
[[ -x $root/usr/bin/$exec_name ]] || { echo "no program usr/bin/$exec_name" >&2; exit 1; }
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || { echo "no icon $icon.svg" >&2; exit 1; }
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || { echo "no metainfo for $id" >&2; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
appstreamcli validate --no-net "$metainfo" >/dev/null
grep -q "<project_license>MIT</project_license>" "$metainfo"

# The maze files' type: installed, valid, named by the menu entry, and found by its glob.
mime=$root/usr/share/mime/packages/$id.xml
[[ -f $mime ]] || { echo "no MIME type package $id.xml" >&2; exit 1; }
xmllint --noout "$mime"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[[ $(key MimeType) == "$type;" ]] || { echo "the entry's MimeType is not $type" >&2; exit 1; }
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null
grep -q "^50:$type:\*\.maze$" "$work/mime/globs2" || { echo "*.maze does not map to $type" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libstdc++6 qt6-translations-l10n; do
  [[ $depends == *"$lib"* ]] || { echo "Depends lacks $lib" >&2; exit 1; }
done
# Only the program and its desktop files: nothing of the tests or the build.
unexpected=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin/prokhodchik|share/(applications|metainfo|icons|mime/packages)/|share/doc/prokhodchik/)' || true)
[[ -z $unexpected ]] || { echo "unexpected files: $unexpected" >&2; exit 1; }
[[ -f $root/usr/share/doc/prokhodchik/copyright ]] || { echo "no licence in the package" >&2; exit 1; }
echo "ok: /usr/bin/$exec_name, $id.desktop, $icon.svg, $type"
