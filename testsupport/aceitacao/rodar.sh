#!/usr/bin/env bash
# Runs one acceptance scenario against the real program:
#   rodar.sh CENARIO.py [PASTA_DE_SAIDA]
# The scenario gets a D-Bus session of its own (the accessibility bus lives
# on it); the Python module starts the virtual display, the accessibility
# bus, the database cluster and the program itself.  Debian's Python runs it:
# dogtail and pyatspi are Debian packages.
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
cenario="$1"
case "$cenario" in /*) ;; *) cenario="$aqui/$cenario" ;; esac
export NORVEL_RAIZ="${NORVEL_RAIZ:-$(cd "$aqui/../.." && pwd)}"
export NORVEL_PROGRAMA="${NORVEL_PROGRAMA:-${BUILD_DIR:-$NORVEL_RAIZ/build}/app/norvel}"
nome="$(basename "$cenario" .py)"
export NORVEL_SAIDA="${2:-${NORVEL_SAIDA:-$(dirname "$NORVEL_PROGRAMA")/../aceitacao/$nome}}"
mkdir -p "$NORVEL_SAIDA"
# Only what an earlier run of the scenario left there.
rm -f "$NORVEL_SAIDA"/*.png "$NORVEL_SAIDA"/*.log "$NORVEL_SAIDA"/falha.txt "$NORVEL_SAIDA"/falhas.txt
export PYTHONPATH="$aqui${PYTHONPATH:+:$PYTHONPATH}"
# The accessibility bus of a session started while others start beside it
# sometimes refuses the scenario's first connection, and the library ends the
# process on the spot; and a program started while many others start beside
# it sometimes never shows on that bus.  Such an attempt, which never reached
# the program's windows, is made again on a new session; any failure after
# the scenario found the program stands.
for tentativa in 1 2 3; do
  set +e
  dbus-run-session -- /usr/bin/python3 -u "$cenario" 2>&1 | tee "$NORVEL_SAIDA/cenario.log"
  codigo=${PIPESTATUS[0]}
  set -e
  [ "$codigo" -eq 0 ] && exit 0
  # Code 3: the harness read a node the program had just replaced (a race of
  # the reading, never an assertion of the scenario): once more from the start.
  if [ "$codigo" -eq 3 ] && [ "$tentativa" -eq 1 ]; then
    cp "$NORVEL_SAIDA/cenario.log" "$NORVEL_SAIDA/cenario-1.log"
    echo "um objeto de acessibilidade sumiu durante a leitura (código 3): o cenário de novo, numa nova sessão"
    continue
  fi
  if grep -q "programa iniciado" "$NORVEL_SAIDA/cenario.log" &&
     ! grep -q "não encontrado em [0-9]* s: o programa no barramento de acessibilidade" "$NORVEL_SAIDA/cenario.log"; then
    exit "$codigo"
  fi
  [ "$tentativa" -lt 3 ] && echo "a sessão de acessibilidade falhou antes de o cenário achar o programa (código $codigo): nova sessão"
  sleep $((tentativa * 2))
done
exit "$codigo"
