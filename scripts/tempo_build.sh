#!/usr/bin/env bash
# Measures a cold build: a clean clone of the current commit in a temporary
# folder, compiler cache off, pinned to N cores (default 2).  Prints the wall
# time of configure, build and the test run, the average compile cost per
# library and per test file, and the slowest compile and link steps from
# .ninja_log.  Usage: scripts/tempo_build.sh [N] [--sem-testes]
# NUCLEOS picks the cores (taskset list, default 0 to N-1); GUARDAR_LOG, a
# file to keep ninja's log in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
n="${1:-2}"
testes=1
[ "${2:-}" = "--sem-testes" ] && testes=0
nucleos="${NUCLEOS:-0-$((n - 1))}"
tmp="$(mktemp -d /tmp/norvel-tempo.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
git clone -q "$root" "$tmp/src"
cd "$tmp/src"
export CCACHE_DISABLE=1

agora() { date +%s.%N; }
t0=$(agora)
taskset -c "$nucleos" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > "$tmp/configurar.log"
t1=$(agora)
# CPU time too: on a busy machine the wall time of the pinned cores is
# inflated, the work is not (work / N is the build of an idle N-core machine).
/usr/bin/time -f '%U %S' -o "$tmp/cpu" taskset -c "$nucleos" cmake --build build -j "$n" > "$tmp/build.log"
t2=$(agora)
t3=$t2
if [ "$testes" = 1 ]; then
  BUILD_DIR="$tmp/src/build" TEST_JOBS="$n" taskset -c "$nucleos" ./test.sh > "$tmp/testes.log" 2>&1 ||
    { tail -30 "$tmp/testes.log"; echo "testes falharam"; }
  t3=$(agora)
fi

printf 'commit: %s\n' "$(git -C "$tmp/src" log -1 --format='%h %s')"
printf 'núcleos: %s (%s)\n' "$n" "$nucleos"
segundos() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%6.0f s", b - a }'; }
echo "configurar: $(segundos "$t0" "$t1")"
echo "compilar:   $(segundos "$t1" "$t2")"
awk -v n="$n" '{ printf "trabalho da compilação (CPU): %.0f s, ÷ %d núcleos = %.0f s\n", $1 + $2, n, ($1 + $2) / n }' "$tmp/cpu"
[ "$testes" = 1 ] && echo "testes:     $(segundos "$t2" "$t3")"
# Sources compiled inside unity batches count one by one; the batches of
# test programs (targets named *_testes) are test files, the rest library.
contar() { (grep -h '^#include' $(find build -path "$1" -name 'unity_*.cxx') 2>/dev/null || true) | wc -l; }
fontes_lib=$(contar '*/CMakeFiles/*/Unity/*' )
fontes_teste=$(contar '*/CMakeFiles/*_testes.dir/Unity/*')
fontes_lib=$((fontes_lib - fontes_teste))
# .ninja_log: start and end in ms, then the output.
awk -F'\t' -v fl="$fontes_lib" -v ft="$fontes_teste" 'NR > 1 && $4 ~ /\.o$/ && $4 !~ /autogen|cmake_pch/ {
    d = ($2 - $1) / 1000
    teste = ($4 ~ /_testes\.dir\// || $4 ~ /\/tests\//)
    unidade = ($4 ~ /Unity\/unity_/)
    if (teste) { t += d; ot++; if (!unidade) ft++ } else { l += d; ol++; if (!unidade) fl++ }
  }
  END {
    printf "arquivos de biblioteca: %d em %d objetos, %.0f s, média %.2f s por arquivo\n", fl, ol, l, (fl ? l / fl : 0)
    printf "arquivos de teste: %d em %d objetos, %.0f s, média %.2f s por arquivo\n", ft, ot, t, (ft ? t / ft : 0)
  }' build/.ninja_log
# Qt's generation steps (moc, uic) with the compile of their output, and
# the links of libraries and programs.
# A step with several outputs has one line per output: the generation step
# is counted by its relative timestamp only.
awk -F'\t' 'NR > 1 {
    d = ($2 - $1) / 1000
    if ($4 ~ /_autogen\/timestamp$/ && $4 !~ /^\//) g += d
    else if ($4 ~ /autogen.*\.o$/) m += d
    else if ($4 !~ /autogen/ && $4 !~ /\.(o|gch|hxx|cxx|cpp|h)$/ && $4 !~ /\.ninja|CMakeFiles/) k += d
  }
  END { printf "geração do Qt (moc, uic): %.0f s; objetos do moc: %.0f s; ligações: %.0f s\n", g, m, k }' build/.ninja_log
# The program alone (what ./run.sh builds): the steps whose output the
# program's target needs, by ninja's own graph.
{ ninja -C build -t inputs norvel; echo app/norvel; } > "$tmp/programa.txt"
awk -F'\t' -v n="$n" 'NR == FNR { precisa[$0] = 1; next }
  FNR > 1 && ($4 in precisa) { s += ($2 - $1) / 1000; if ($4 ~ /\.o$/) o++ }
  END { printf "só o programa (./run.sh): %d objetos, %.0f s de trabalho, ÷ %d núcleos = %.0f s\n", o, s, n, s / n }' \
  "$tmp/programa.txt" build/.ninja_log
# Cores left idle while the build ran (a step waiting on another, the
# precompiled headers at the start, the last objects at the end): the wall
# time above the work ÷ N.
awk -F'\t' 'NR > 1 { print $1, 1; print $2, -1 }' build/.ninja_log | sort -n |
  awk -v n="$n" 'NR > 1 && a < n { ocioso += (n - a) * ($1 - t) } { a += $2; t = $1 }
    END { printf "núcleos parados durante a compilação: %.0f s (÷ %d = %.0f s de espera)\n", ocioso / 1000, n, ocioso / 1000 / n }'
[ -n "${GUARDAR_LOG:-}" ] && cp build/.ninja_log "$GUARDAR_LOG"
echo "dez compilações mais lentas:"
awk -F'\t' 'NR > 1 && $4 ~ /\.o$/ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' build/.ninja_log | sort -rn | head -10
echo "cinco ligações mais lentas:"
awk -F'\t' 'NR > 1 && $4 !~ /\.(o|gch|hxx|cxx|cpp|h)$/ && $4 !~ /autogen|\.ninja|CMakeFiles/ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' build/.ninja_log | sort -rn | head -5
