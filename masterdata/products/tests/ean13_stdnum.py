#!/usr/bin/python3
# Our EAN-13 check digits against python3-stdnum's on 1,000 generated
# bodies (a fixed seed, so a failure can be run again).
import random
import subprocess
import sys

from stdnum import ean

gerador = random.Random(20261213)
corpos = ["%012d" % gerador.randrange(10**12) for _ in range(1000)]
corpos[:3] = ["000000000000", "999999999999", "100000000123"]
saida = subprocess.run([sys.argv[1]], input="\n".join(corpos) + "\n", capture_output=True, text=True, check=True)
nossos = dict(linha.split() for linha in saida.stdout.splitlines())
erros = [c for c in corpos if nossos.get(c) != ean.calc_check_digit(c)]
for c in erros[:10]:
    print("diferente:", c, "nosso", nossos.get(c), "stdnum", ean.calc_check_digit(c))
print(len(corpos) - len(erros), "de", len(corpos), "iguais")
sys.exit(1 if erros else 0)
