"""The program ends in order with windows open.  "Lançar Cortes" (Utilitários > Outros Utilitários >
Rotinas Específicas > Velínto Alimentos) on a workstation not started for deboning says so and ends the
program; with "Comercial > Relatórios > Vendas" open behind it the program still ends by itself, with
exit code 0.  Started again with the same report open, "Sair" closes the report and the program goes
on; "Sair" again logs off, and the login left with Escape ends the program, again with exit code 0."""
import time

import aceitacao as a
import direitos

RELATORIO = "Relatório de Vendas"
# The deboning station's messages on a workstation not started for it: its fields declared, its scale
# not found, and the end of the program.
MENSAGENS_DA_ESTACAO = ("Instalação completada", "Erro ao abrir porta", "Erro ao abrir programa", "encerrado")


def abrir_relatorio(s):
    s.menu("Comercial", "Relatórios", "Vendas")
    return s.janela(RELATORIO, 20)


def esperar_fim(s, tempo=60.0):
    """Answers the station's messages with OK until the program ends by itself; its exit code."""
    limite = time.time() + tempo
    while time.time() < limite:
        if not s.vivo():
            return s.programa.returncode
        for trecho in MENSAGENS_DA_ESTACAO:
            caixa = None
            try:
                caixa = s.mensagem_aberta(trecho)
            except a.Falha:
                return s.programa.wait()   # it ended while the boxes were read
            if caixa is not None:
                try:
                    s.clicar(s.controle(caixa, "OK", ("push button",), 2))
                except Exception:  # the box went, or the program ended, meanwhile
                    pass
                break
        time.sleep(0.2)
    raise a.Falha("o programa não terminou em %d s" % tempo)


def entrar(s):
    """The login, waiting as long as a busy machine's start-up takes for the main window."""
    with s.passo("login"):
        senha = s.janela("Senha", 120)
        s.digitar_em(senha, "Login:", a.SUPERVISOR["login"])
        s.digitar_em(senha, "Senha:", a.SUPERVISOR["senha"])
        s.tecla("Return")
        return s.principal(180)


def cenario(s):
    a.cadastrar_supervisor(s)
    entrar(s)
    direitos.conceder_todos(s)
    with s.passo("o relatório de vendas aberto"):
        abrir_relatorio(s)
    with s.passo("o fim pedido pela estação de desossa"):
        s.menu("Utilitários", "Outros Utilitários", "Rotinas Específicas", "Velínto Alimentos", "Lançar Cortes")
        codigo = esperar_fim(s)
        if codigo != 0:
            raise a.Falha("o programa terminou com o código %s (esperado 0)" % codigo)

    s.iniciar_programa()
    entrar(s)
    with s.passo("Sair com o relatório aberto fecha o relatório"):
        relatorio = abrir_relatorio(s)
        s.menu("Sair")
        a.esperar(lambda: s.fechada(relatorio), "o relatório fechar", 10)
        s.exigir_vivo("depois de Sair fechar o relatório")
        s.principal(5)
    with s.passo("Sair sem janelas abertas desliga o usuário; o login deixado termina o programa"):
        s.menu("Sair")
        senha = s.janela("Senha", 20)
        s.tecla("Escape", senha)
        a.esperar(lambda: not s.vivo(), "o programa terminar", 30)
        if s.programa.returncode != 0:
            raise a.Falha("o programa terminou com o código %s (esperado 0)" % s.programa.returncode)


a.executar(cenario, modelo=True)
