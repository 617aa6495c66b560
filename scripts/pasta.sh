#!/usr/bin/env bash
# Lays out the program folder: the shipped INI files (never over the files the
# installation edits), the program's pictures, the folders of
# resources/pastas.txt, a config.ini pointing at the local cluster when there
# is none, and that cluster with its database.
#   pasta.sh REPO PASTA
set -euo pipefail
root="$1"; pasta="$2"
mkdir -p "$pasta/ini"
pasta="$(cd "$pasta" && pwd)"
protegido() {
  case "${1,,}" in config.ini|tabger.ini|tabelas.ini|find.ini|retorno.ini) return 0 ;; esac
  return 1
}
shopt -s nullglob
for f in "$root"/resources/ini/*; do
  nome="$(basename "$f")"
  if protegido "$nome"; then
    # Compared without regard to case, as the program looks files up.
    existe="$(find "$pasta/ini" -maxdepth 1 -iname "$nome" | head -1)"
    [ -n "$existe" ] && continue
  fi
  cp "$f" "$pasta/ini/$nome"
done
# The program's own pictures (user register, ...).
mkdir -p "$pasta/figuras"
cp "$root"/resources/figuras/* "$pasta/figuras/"
# The IBGE city table, one file per state, read by the NF-e engine.
mkdir -p "$pasta/MunIBGE"
cp "$root"/resources/nfe/MunIBGE/MunIBGE-UF*.txt "$pasta/MunIBGE/"
# The same cities as the start-up loader reads them (name|state|IBGE
# code|country), laid once: the loader removes the file it imported, and
# the mark keeps a later installation run from laying it again; a file the
# installation put there itself is never replaced.
marca="$pasta/MunIBGE/.cidade-gravada"
if [ ! -e "$marca" ] && [ -z "$(find "$pasta" -maxdepth 1 -iname CIDADE.txt | head -1)" ]; then
  cidades="$pasta/.CIDADE.txt.tmp"
  for f in "$root"/resources/nfe/MunIBGE/MunIBGE-UF*.txt; do
    codigo="$(basename "$f" .txt)"; codigo="${codigo#MunIBGE-UF}"
    case "$codigo" in
      11) uf=RO;; 12) uf=AC;; 13) uf=AM;; 14) uf=RR;; 15) uf=PA;; 16) uf=AP;; 17) uf=TO;;
      21) uf=MA;; 22) uf=PI;; 23) uf=CE;; 24) uf=RN;; 25) uf=PB;; 26) uf=PE;; 27) uf=AL;;
      28) uf=SE;; 29) uf=BA;; 31) uf=MG;; 32) uf=ES;; 33) uf=RJ;; 35) uf=SP;; 41) uf=PR;;
      42) uf=SC;; 43) uf=RS;; 50) uf=MS;; 51) uf=MT;; 52) uf=GO;; 53) uf=DF;;
      *) continue;;
    esac
    tr -d '\r' < "$f" | awk -v uf="$uf" 'NF >= 2 { cod = $1; sub(/^[^ ]+ /, ""); printf "%s|%s|%s|1058\r\n", $0, uf, cod }'
  done > "$cidades"
  mv "$cidades" "$pasta/CIDADE.txt"
  : > "$marca"
fi
# The country of those cities, which "Cadastrar Itens Defaults" adds from
# Pais.txt (code;name): a city whose country is not registered makes no
# invoice.  A list the installation put there itself is never replaced.
if [ -z "$(find "$pasta" -maxdepth 1 -iname Pais.txt | head -1)" ]; then
  printf '1058;Brasil\r\n' > "$pasta/.Pais.txt.tmp"
  mv "$pasta/.Pais.txt.tmp" "$pasta/Pais.txt"
fi
# The NF-e schema package, where the invoice forms point the engine.
mkdir -p "$pasta/Nfe/Schemas"
cp "$root"/resources/nfe/schemas/* "$pasta/Nfe/Schemas/"
# The MDF-e schema package, in a folder of its own (the manifest form points
# its component there; the two packages share a file name or two).
mkdir -p "$pasta/Nfe/Schemas/MDFe"
cp "$root"/resources/mdfe/schemas/*.xsd "$pasta/Nfe/Schemas/MDFe/"
# The authorities the HTTPS calls trust besides the system's: laid empty
# (comments only) and never over the file the installation filled.
existe="$(find "$pasta/Nfe" -maxdepth 1 -iname cadeias.pem | head -1)"
[ -n "$existe" ] || cp "$root/resources/nfe/cadeias.pem" "$pasta/Nfe/cadeias.pem"
# The service-note component's city and provider tables (never over the
# tables the installation edited: they hold its cities' service addresses).
mkdir -p "$pasta/NFSe/ArqIni"
for f in "$root"/resources/nfse/ArqIni/*; do
  [ -e "$pasta/NFSe/ArqIni/$(basename "$f")" ] || cp "$f" "$pasta/NFSe/ArqIni/"
done

# The stand-ins of the outside programs the forms start from the program
# folder, as the build leaves them beside the program.
build="${BUILD_DIR:-$root/build}"
for programa in DemoWebCam; do
  if [ -x "$build/app/$programa" ]; then cp "$build/app/$programa" "$pasta/$programa"; fi
done

# The folders the default configuration names.
while IFS= read -r sub; do
  case "$sub" in ''|'#'*) continue ;; esac
  mkdir -p "$pasta/$sub"
done < "$root/resources/pastas.txt"

# As root the server runs as the 'postgres' account, which must reach the
# cluster's folders: where it cannot reach the program folder (a checkout
# under /root), the cluster lives in a folder of its own, one per program
# folder, under /var/lib/norvel.
banco_em="$pasta"
if [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$pasta" 2>/dev/null; then
  banco_em="/var/lib/norvel/$(printf %s "$pasta" | sha1sum | cut -c1-12)"
  mkdir -p "$banco_em"
  chmod 755 /var/lib/norvel "$banco_em"
fi
sock="$banco_em/pgsock"
config="$(find "$pasta/ini" -maxdepth 1 -iname config.ini | head -1)"
if [ -z "$config" ]; then
  config="$pasta/ini/config.ini"
  printf '[geral]\r\nDIR=%s\r\nServer=%s\r\nDatabase=norvel\r\nPorta=5432\r\nUsuario=postgres\r\n' \
    "$pasta" "$sock" > "$config"
fi
# config.ini holds the users' mail passwords: owner and group only.
chmod 0640 "$config"
server="$(tr -d '\r' < "$config" | sed -n 's/^[Ss]erver=//p' | head -1)"
if [ "$server" = "$sock" ]; then
  "$root/scripts/pgcluster.sh" start "$banco_em/pgdata" "$sock" 5432
  banco="$(tr -d '\r' < "$config" | sed -n 's/^[Dd]atabase=//p' | head -1)"
  banco="${banco:-norvel}"
  if ! psql -h "$sock" -p 5432 -U postgres -d postgres -tAc \
      "select 1 from pg_database where datname = '$(printf %s "$banco" | sed "s/'/''/g")'" | grep -q 1; then
    createdb -h "$sock" -p 5432 -U postgres "$banco"
  fi
fi
