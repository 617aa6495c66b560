"""Every window of the main menu's "Fiscal" once (janelas.py): the menu shows with the accounting module,
which the installer switches on in the installation's section of config.ini."""
import os
import re

import janelas


def ligar_modulo_contabil(s):
    caminho = os.path.join(s.pasta, "ini", "config.ini")
    with open(caminho, "rb") as f:
        texto = f.read()
    secao = re.search(rb"^\[Instalacao\.0\][^\r\n]*\r?\n", texto, re.IGNORECASE | re.MULTILINE)
    if secao:
        texto = texto[:secao.end()] + b"ModContabil=1\r\n" + texto[secao.end():]
    else:
        if texto and not texto.endswith(b"\n"):
            texto += b"\r\n"
        texto += b"[Instalacao.0]\r\nModContabil=1\r\n"
    with open(caminho, "wb") as f:
        f.write(texto)


janelas.percorrer_menu("Fiscal", instalar=ligar_modulo_contabil)
