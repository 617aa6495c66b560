#!/usr/bin/env python3
"""The constant instalment of an annuity, from its closed form, in exact
decimal arithmetic: for each argument "count:rate:amount" (rate in percent
per period) prints amount * i * (1+i)^n / ((1+i)^n - 1), cents rounded half
away from zero, one per line."""
import sys
from decimal import Decimal, ROUND_HALF_UP, getcontext

getcontext().prec = 50

for caso in sys.argv[1:]:
    n, taxa, valor = caso.split(":")
    i = Decimal(taxa) / 100
    fator = (1 + i) ** int(n)
    parcela = Decimal(valor) * i * fator / (fator - 1)
    print(parcela.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))
