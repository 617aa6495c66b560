#!/usr/bin/env python3
"""Check digit of a bank slip's our-number, computed independently of the
program from the published rules of each bank, for the banks whose rule is a
plain weighted sum: 237, 341, 748 and 756; for bank 104 the line gives the
check digit of the agency (modulo 11 over the agency as twelve digits).

Reads lines "bank;assignor;assignor digit;agency;post;account;wallet;number"
from standard input and writes one digit per line."""
import sys


def zeros(texto, n):
    return texto.strip().rjust(n, "0")[-n:]


def mod11_dv(numero):
    """Weights 2..9 from the right; 11 - remainder, 0 for 10 and 11."""
    soma = sum(int(c) * (2 + i % 8) for i, c in enumerate(reversed(numero)))
    dv = 11 - soma % 11
    return "0" if dv > 9 else str(dv)


def mod10_dv(numero):
    soma = 0
    for i, c in enumerate(reversed(numero)):
        p = int(c) * (2 if i % 2 == 0 else 1)
        soma += p // 10 + p % 10
    return str((10 - soma % 10) % 10)


def bradesco(carteira, nosso):
    numero = zeros(carteira, 2) + zeros(nosso, 11)
    soma = sum(int(c) * (2 + i % 6) for i, c in enumerate(reversed(numero)))
    resto = soma % 11
    if resto == 0:
        return "0"
    return "P" if resto == 1 else str(11 - resto)


def itau(agencia, conta, carteira, nosso):
    k, n = zeros(carteira, 3), zeros(nosso, 8)
    if carteira in ("126", "131", "146", "150", "168"):
        return mod10_dv(k + n)
    c = zeros(conta, 6 if carteira == "112" else 5)
    return mod10_dv(zeros(agencia, 4) + c + k + n)


def sicoob(agencia, cedente, digito, nosso):
    if len(nosso) != 7:
        return ""
    numero = zeros(agencia, 4) + zeros(cedente, 9) + digito + nosso
    pesos = (3, 1, 9, 7)
    soma = sum(int(c) * pesos[i % 4] for i, c in enumerate(numero))
    resto = soma % 11
    return "0" if resto in (0, 1) else str(11 - resto)


def digito(banco, cedente, dc, agencia, posto, conta, carteira, nosso):
    banco = zeros(banco, 3)
    if banco == "104":
        return mod11_dv(zeros(agencia, 12))
    if banco == "237":
        return bradesco(carteira, nosso)
    if banco == "341":
        return itau(agencia, conta, carteira, nosso)
    if banco == "748":
        return mod11_dv(agencia + posto + cedente + nosso)
    if banco == "756":
        return sicoob(agencia, cedente, dc, nosso)
    raise SystemExit("banco sem regra: " + banco)


for linha in sys.stdin:
    linha = linha.rstrip("\r\n")
    if linha:
        print(digito(*linha.split(";")))
