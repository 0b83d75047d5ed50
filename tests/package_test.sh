#!/usr/bin/env bash
# Builds the packages as scripts/package.sh does, unpacks the .deb and checks it: Debian's lintian
# and hardening-check pass; the program, its menu entry, icons, MIME type, man pages, changelog
# and copyright are where they belong; the package names the libraries the program needs.
# Usage: package_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

JOBS=${JOBS:-4} "$src/scripts/package.sh" --no-deps "$work/out" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; fail "the package build failed"; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
root=$work/root
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)

# Every error and warning fails; there are no overrides.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1; then
  grep -v '^running with root privileges' "$work/lintian" >&2
  fail "lintian reports errors or warnings"
fi

# Control-flow protection is asked of the linked program only by its marking, which Debian 12's C
# start files (Scrt1.o, crti.o) lack, so no program linked there carries it; instead every object
# of ours must be built with it.
for program in usr/bin/prokhodchik usr/libexec/prokhodchik/prokhodchik-commands; do
  hardening-check --nocfprotection "$root/$program" || fail "$program lacks a hardening feature"
done
if [[ $(dpkg-architecture -qDEB_HOST_ARCH_CPU) == @(amd64|i386) ]]; then
  # The objects of the build as it stands, not those left over from sources since removed.
  mapfile -t objects < <(ninja -C "$src/build/package" -t targets all |
    sed -n 's/^\(.*\.o\): CXX_COMPILER.*/\1/p')
  ((${#objects[@]})) || fail "no object files found in build/package"
  unmarked=()
  for object in "${objects[@]}"; do
    readelf -n "$src/build/package/$object" | grep -q 'x86 feature: IBT, SHSTK' || unmarked+=("$object")
  done
  ((${#unmarked[@]} == 0)) || fail "${#unmarked[@]} objects built without -fcf-protection: ${unmarked[*]:0:3} ..."
fi

# The installed program finds the one that runs its commands where it is installed: a --solve
# waiting on its input is that program.
mkfifo "$work/input"
exec 3<>"$work/input"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/prokhodchik" --solve - <&3 >/dev/null 2>&1 &
waiting=$!
for _ in $(seq 100); do
  running=$(readlink "/proc/$waiting/exe" || true)
  [[ $running == */prokhodchik-commands ]] && break
  sleep 0.05
done
kill "$waiting"
wait "$waiting" 2>/dev/null || true
exec 3>&-
[[ $running == "$root/usr/libexec/prokhodchik/prokhodchik-commands" ]] ||
  fail "the installed program's --solve runs in $running"

entry=$(ls "$root"/usr/share/applications/*.desktop)
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry"
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
exec_name=$(key Exec | cut -d' ' -f1)
[[ $(key Exec) == "$exec_name %f" ]] || fail "Exec does not take a file: $(key Exec)"
icon=$(key Icon)
[[ -x $root/usr/bin/$exec_name ]] || fail "no program usr/bin/$exec_name"
icons=$root/usr/share/icons/hicolor
[[ -f $icons/scalable/apps/$icon.svg ]] || fail "no icon $icon.svg"
for size in 16 24 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$icon.png
  [[ -f $png ]] || fail "no icon ${size}x$size/apps/$icon.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "not a $size x $size PNG: $(file "$png")"
done

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo for $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
appstreamcli validate --no-net "$metainfo" >/dev/null
grep -q "<project_license>MIT</project_license>" "$metainfo"
xpath() { xmllint --xpath "$1" "$metainfo"; }
homepage=$(field Homepage)
[[ $(xpath 'string(//url[@type="homepage"])') == "$homepage" ]] ||
  fail "the metainfo's homepage is not the package's $homepage"
[[ $(xpath 'string(//releases/release[1]/@version)') == "$version" ]] ||
  fail "the metainfo's newest release is not $version"
# The screenshots are the README's pictures, as the homepage serves the source tree.
shots=$(xpath '//screenshot/image/text()')
[[ -n $shots ]] || fail "the metainfo shows no screenshots"
for url in $shots; do
  picture=${url#"$homepage"}
  [[ $url == "$homepage$picture" && -f $src/$picture ]] || fail "screenshot $url is no file of the sources"
  grep -qF "($picture)" "$src/README.md" || fail "screenshot $picture is not the README's"
done

# The maze files' type: installed, valid, named by the menu entry, and found by its glob.
mime=$root/usr/share/mime/packages/$id.xml
[[ -f $mime ]] || fail "no MIME type package $id.xml"
xmllint --noout "$mime"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[[ $(key MimeType) == "$type;" ]] || fail "the entry's MimeType is not $type"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null
grep -q "^50:$type:\*\.maze$" "$work/mime/globs2" || fail "*.maze does not map to $type"

# gzip -n leaves the time out of the header, so the same sources give the same bytes.
unstamped() { [[ $(od -An -tu4 -j4 -N4 "$1" | tr -d ' ') == 0 ]] || fail "$1 carries a time stamp"; }

# The man pages: the default one and the Russian one, each from the program's own help.
for page in man/man1 man/ru/man1; do
  file=$root/usr/share/$page/$exec_name.1.gz
  [[ -f $file ]] || fail "no man page $page/$exec_name.1.gz"
  unstamped "$file"
  zcat "$file" | grep -q "^\.TH .* \"$exec_name $version\"" || fail "$page does not name version $version"
  zcat "$file" | grep -qF '\-\-solve' || fail "$page lacks the command line"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$page: $warnings"
done
zcat "$root/usr/share/man/ru/man1/$exec_name.1.gz" | grep -q '^\.SH ОПИСАНИЕ' ||
  fail "the Russian man page has no Russian headings"
zcat "$root/usr/share/man/man1/$exec_name.1.gz" | grep -q '^Show this help\.$' ||
  fail "the default man page is not made from the English help"
zcat "$root/usr/share/man/ru/man1/$exec_name.1.gz" | grep -q '^Показать эту справку\.$' ||
  fail "the Russian man page is not made from the Russian help"

# The changelog: made from the history (or, in a tarball, the committed one), for this version.
doc=$root/usr/share/doc/prokhodchik
[[ -f $doc/changelog.gz ]] || fail "no changelog"
unstamped "$doc/changelog.gz"
zcat "$doc/changelog.gz" >"$work/changelog"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$version" ]] ||
  fail "the changelog is not for $version"
[[ $(dpkg-parsechangelog -l "$src/data/changelog" -S Version) == "$version" ]] ||
  fail "data/changelog, used without git, is not for $version"

# Every file of the package carries the changelog's date, not the time it was built.
when=$(date -u -d "@$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)" '+%F %T')
dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time >"$work/listing"
stamped=$(grep -v -F " $when " "$work/listing" || true)
[[ -z $stamped ]] || fail "files not dated $when: $stamped"

# The copyright in Debian's machine-readable form, holding LICENSE's own terms.
copyright=$doc/copyright
[[ -f $copyright ]] || fail "no copyright in the package"
[[ $(head -n 1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright is not machine-readable"
grep -qx 'Files: \*' "$copyright" || fail "the copyright covers no files"
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$src/LICENSE")" "$copyright" ||
  fail "the copyright does not name LICENSE's holder"
# Every line of the text is indented by one blank and an empty one is a dot: a blank line would
# end the paragraph there.
terms=$(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2)
bad=$(grep -v -E '^ [^ ]' <<<"$terms" || true)
[[ -z $bad ]] || fail "the copyright's licence text has lines that are not continuations: '$bad'"
diff <(sed -e 's/^ //' -e 's/^\.$//' <<<"$terms") \
  <(sed -n '/^Permission is hereby granted/,$p' "$src/LICENSE") >&2 ||
  fail "the copyright's licence text is not LICENSE's"

depends=$(field Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libstdc++6 qt6-translations-l10n; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib"
done
[[ $(field Maintainer) == *"<developers@prokhodchik.io>" ]] || fail "Maintainer: $(field Maintainer)"
# Only the program (with the one that runs its commands) and its desktop files: nothing of the
# tests or the build.
unexpected=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin/prokhodchik|libexec/prokhodchik/prokhodchik-commands$|share/(applications|metainfo|icons|mime/packages|man)/|share/doc/prokhodchik/)' || true)
[[ -z $unexpected ]] || fail "unexpected files: $unexpected"
echo "ok: /usr/bin/$exec_name, $id.desktop, $icon.svg and PNGs, $type, man pages, changelog"
