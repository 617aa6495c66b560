#!/usr/bin/env bash
# Runs a benchmark executable against PGTEST_HOST/PGTEST_PORT when set, or a
# throwaway cluster of its own.  Prints figures; never fails the build.
#   run_bench.sh EXECUTABLE
exe="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "${PGTEST_HOST:-}" ]; then
  BENCH_HOST="$PGTEST_HOST" BENCH_PORT="${PGTEST_PORT:-5432}" "$exe" || echo "bench: falhou (ignorado)"
  exit 0
fi
tmp="$(mktemp -d "${TMPDIR:-/tmp}/norvel-bench.XXXXXX")"
chmod 755 "$tmp"
port=5432
cleanup() { "$root/scripts/pgcluster.sh" stop "$tmp/data"; rm -rf "$tmp"; }
trap cleanup EXIT
if PG_FSYNC=off "$root/scripts/pgcluster.sh" start "$tmp/data" "$tmp/sock" "$port"; then
  BENCH_HOST="$tmp/sock" BENCH_PORT="$port" "$exe" || echo "bench: falhou (ignorado)"
else
  echo "bench: não foi possível iniciar o PostgreSQL (ignorado)"
fi
exit 0
