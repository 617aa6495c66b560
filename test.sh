#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL cluster,
# builds the templates the database tests clone, and runs every test through
# ctest.  Ends with the time budget: each stage's wall time and CPU work, and
# the ten slowest test programs, by ctest's own timing.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
agora() { date +%s.%N; }
segundos() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%7.1f s", b - a }'; }
# CPU seconds (user + system) of the processes this script has waited for:
# the work of a stage, which a busy machine does not inflate as it does the
# wall time.  The test cluster's server is no child of the script: its own
# work is read from it before it stops.
tiques=$(getconf CLK_TCK)
cpu_filhos() { awk -v t="$tiques" '{ sub(/^.*\) /, ""); printf "%.1f", ($14 + $15) / t }' /proc/$$/stat; }
cpu_servidor() {
  local pid
  pid=$(head -1 "$1/postmaster.pid" 2>/dev/null) &&
    awk -v t="$tiques" '{ sub(/^.*\) /, ""); printf "%.1f", ($12 + $13 + $14 + $15) / t }' "/proc/$pid/stat" 2>/dev/null ||
    echo 0
}
trabalho() { awk -v a="$1" -v b="$2" -v s="${3:-0}" 'BEGIN { printf "%7.1f s", b - a + s }'; }

t_inicio=$(agora)
c_inicio=$(cpu_filhos)
"$root/scripts/setup.sh"
# The independent validators the tests consult (npm), pinned by the lock file;
# only the tests need them, so the program's own start does not fetch them.
oraculos="$root/testsupport/oracles"
if [ ! -f "$oraculos/node_modules/.package-lock.json" ] ||
   [ "$oraculos/package-lock.json" -nt "$oraculos/node_modules/.package-lock.json" ]; then
  echo "Instalando os validadores de teste (npm ci)"
  (cd "$oraculos" && npm ci --no-audit --no-fund --loglevel=error)
fi
t_setup=$(agora)
c_setup=$(cpu_filhos)
"$root/scripts/build.sh"
t_build=$(agora)
c_build=$(cpu_filhos)

tmp="$(mktemp -d /tmp/norvel-test.XXXXXX)"
chmod 755 "$tmp"
port=5432
cleanup() { "$root/scripts/pgcluster.sh" stop "$tmp/data"; rm -rf "$tmp"; }
s_modelos=0
s_ctest=0
trap cleanup EXIT
PG_FSYNC=off "$root/scripts/pgcluster.sh" start "$tmp/data" "$tmp/sock" "$port"
export PGTEST_HOST="$tmp/sock" PGTEST_PORT="$port"
# What every test program of the run may share instead of making again (the
# throwaway certificates: seconds of key generation each time).
export NORVEL_TESTE_COMUM="$tmp/comum"
export QT_QPA_PLATFORM=offscreen
build="${BUILD_DIR:-$root/build}"
# The program writes each settings file whole and syncs it; the tests write
# them hundreds of times and need none of it on disk for good.
semsync=()
command -v eatmydata >/dev/null 2>&1 && semsync=(eatmydata)
"${semsync[@]}" "$build/testsupport/preparar_modelos_teste"
t_modelos=$(agora)
c_modelos=$(cpu_filhos)
s_modelos=$(cpu_servidor "$tmp/data")

cd "$build"
rc=0
# Half as many jobs again as cores: a test waits on its server, the display
# and the program it drives, and at one job a core two cores stood idle a
# quarter of the stage.
nucleos=$(nproc)
"${semsync[@]}" ctest --output-on-failure -j "${TEST_JOBS:-$((nucleos + (nucleos + 1) / 2))}" "$@" 2>&1 |
  tee "$tmp/ctest.log" || rc=$?
t_ctest=$(agora)
c_ctest=$(cpu_filhos)
s_ctest=$(awk -v a="$s_modelos" -v b="$(cpu_servidor "$tmp/data")" 'BEGIN { printf "%.1f", b - a }')

echo
echo "Tempo do ./test.sh                tempo     trabalho (CPU)"
echo "  preparação (pacotes)        $(segundos "$t_inicio" "$t_setup")  $(trabalho "$c_inicio" "$c_setup")"
echo "  compilação                  $(segundos "$t_setup" "$t_build")  $(trabalho "$c_setup" "$c_build")"
echo "  cluster e bancos modelo     $(segundos "$t_build" "$t_modelos")  $(trabalho "$c_build" "$c_modelos" "$s_modelos")"
echo "  ctest                       $(segundos "$t_modelos" "$t_ctest")  $(trabalho "$c_modelos" "$c_ctest" "$s_ctest")"
echo "  total                       $(segundos "$t_inicio" "$t_ctest")  $(trabalho "$c_inicio" "$c_ctest" "$(awk -v a="$s_modelos" -v b="$s_ctest" 'BEGIN { print a + b }')")"
echo "  (o trabalho do ctest não conta os servidores dos cenários de aceitação, fora desta árvore de processos)"
echo "Os dez programas de teste mais lentos (ctest):"
# awk reads to the end (no early exit, so no broken pipe under pipefail).
sed -nE 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$tmp/ctest.log" |
  sort -rn | awk 'NR <= 10 { printf "  %8.2f s  %s\n", $1, $2 }'
# A long run's log may reach a reader cut in its middle: each failed test's
# last lines again, after everything else.
falhos=$(sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) \(.*\)$/\1/p' "$tmp/ctest.log")
for teste in $falhos; do
  echo
  echo "Últimas linhas de $teste:"
  awk -v t="$teste" '$0 ~ "^[0-9]+/[0-9]+ Test: " t "$" { dentro = 1; n = 0; next }
                     dentro && /^<end of output>$/ { exit }
                     dentro { linhas[n++ % 40] = $0 }
                     END { for (i = (n > 40 ? n - 40 : 0); i < n; i++) print "  " linhas[i % 40] }' \
    "$build/Testing/Temporary/LastTest.log" || true
done
exit "$rc"
