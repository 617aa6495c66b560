#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL cluster and
# runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

tmp="$(mktemp -d /tmp/norvel-test.XXXXXX)"
chmod 755 "$tmp"
port=5432
cleanup() { "$root/scripts/pgcluster.sh" stop "$tmp/data"; rm -rf "$tmp"; }
trap cleanup EXIT
PG_FSYNC=off "$root/scripts/pgcluster.sh" start "$tmp/data" "$tmp/sock" "$port"
psql -q -h "$tmp/sock" -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 \
  -c "create database modelo_teste"

export PGTEST_HOST="$tmp/sock" PGTEST_PORT="$port"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "${TEST_JOBS:-$(nproc)}" "$@"
