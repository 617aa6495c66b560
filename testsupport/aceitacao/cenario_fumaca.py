"""Smoke road: a fresh installation starts, the supervisor is registered at the first-start message,
logs in, opens one main-menu item and closes it, and the program is still running."""
import aceitacao as a


def cenario(s):
    a.cadastrar_supervisor(s)
    with s.passo("o supervisor gravado"):
        linhas = s.sql("select cod, trim(usu), trim(log) from usuario order by cod")
        if linhas != [["1", a.SUPERVISOR["usuario"], a.SUPERVISOR["login"]]]:
            raise a.Falha("usuários gravados: %r" % linhas)
    a.entrar(s)
    with s.passo("um item do menu aberto"):
        s.menu("Utilitários", "Calculadora")
        calculadora = s.janela("Calculadora")
    with s.passo("a janela fechada"):
        if not s.fechar(calculadora, escape=False):
            raise a.Falha("a calculadora não fechou pelo botão de fechar")
        s.exigir_vivo("depois de fechar a janela")
        s.principal(5)


a.executar(cenario)
