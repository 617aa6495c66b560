#!/usr/bin/env bash
# Shows that the tests which lay out text (recorded pages, slips, DANFE,
# labels, report pages) do not depend on the machine's fonts: runs them
# through ./test.sh twice, first as the machine is, then with an extra font
# package that remaps "Arial" (fonts-urw-base35: "Arial" becomes Nimbus
# Sans) present in the system's font configuration.
#
# The package is not installed: `apt-get download` fetches it and `dpkg -x`
# unpacks it into a temporary folder.  A copy of /etc/fonts/fonts.conf that
# adds that folder's fonts and the package's conf.d rules to the system's is
# the FONTCONFIG_FILE of the second run, exactly what installing the package
# would give every program on the machine; the script checks that "Arial"
# then resolves to a font of the package.  The test programs set their own
# configuration (testsupport/fontes/fonts.conf) before the application
# starts, so both runs must pass with the same recorded files.
# Extra arguments go to ctest.  Usage: scripts/conferir_fontes.sh [ctest args]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d /tmp/norvel-fontes.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT

# The test entries (<folder>_<unit>_test) whose files, or the test headers
# they include, record drawn pages or measure text.
marcas='SaidasGravadas|CompararComDourado|QFontMetrics|QPicture|DANFE|Danfe|Danfce|etiqueta|Etiqueta'
cabecalhos=$(cd "$root" && grep -rlE "$marcas" --include='*.h' . | grep '/tests/' | xargs -r -n1 basename | paste -sd'|')
padrao="$marcas${cabecalhos:+|$cabecalhos}"
entradas=$(cd "$root" && grep -rlE "$padrao" --include='*_test.cpp' . | grep '/tests/' |
  sed -E 's#^\./##; s#/tests/([^/]+)\.cpp$#/\1#; s#/#_#g' | sort -u | paste -sd'|')
[ -n "$entradas" ] || { echo "nenhum teste de leiaute encontrado"; exit 1; }
echo "Testes de leiaute: $(tr '|' '\n' <<< "$entradas" | wc -l)"

echo "== 1. Com as fontes da máquina"
"$root/test.sh" -R "^($entradas)\$" "$@"

echo "== 2. Com fonts-urw-base35 na configuração do sistema"
(cd "$tmp" && apt-get download -q fonts-urw-base35 > /dev/null)
dpkg -x "$tmp"/fonts-urw-base35_*.deb "$tmp/raiz"
mkdir -p "$tmp/conf.d" "$tmp/cache"
for c in /etc/fonts/conf.d/*.conf; do ln -s "$(readlink -f "$c")" "$tmp/conf.d/$(basename "$c")"; done
# The package's conf.d entries point into its own conf.avail.
for c in "$tmp"/raiz/etc/fonts/conf.d/*.conf; do
  ln -sfn "$tmp/raiz/usr/share/fontconfig/conf.avail/$(basename "$(readlink "$c")")" "$tmp/conf.d/$(basename "$c")"
done
sed -e "s#<dir>/usr/share/fonts</dir>#&<dir>$tmp/raiz/usr/share/fonts</dir>#" \
    -e "s#<include ignore_missing=\"yes\">conf.d</include>#<include ignore_missing=\"yes\">$tmp/conf.d</include>#" \
    -e "s#<cachedir>/var/cache/fontconfig</cachedir>#<cachedir>$tmp/cache</cachedir>#" \
    /etc/fonts/fonts.conf > "$tmp/fonts.conf"
export FONTCONFIG_FILE="$tmp/fonts.conf"
arial=$(fc-match -f '%{file}' Arial)
echo "\"Arial\" na configuração do sistema: $arial"
case "$arial" in
  "$tmp"/*) ;;
  *) echo "o pacote extra não mudou a fonte de \"Arial\": a conferência não vale"; exit 1 ;;
esac
"$root/test.sh" -R "^($entradas)\$" "$@"
echo "Os testes de leiaute passaram com e sem a fonte extra."
