import time
import aceitacao as a
import teclado as t

def ver(s, onde):
    a._log("%s: foco %r" % (onde, t._focado_em(s.principal(0))))
    for j in s.janelas():
        a._log("   janela %s" % a.descricao(j))

def cenario(s):
    a.entrar(s)
    for caminho, titulo in ((("Utilitários", "Relatório Log"), "Relatório de Log"),
                            (("Utilitários", "Calculadora"), "Calculadora")):
        s.menu(*caminho)
        j = s.janela(titulo) if titulo != "Relatório de Log" else None
        time.sleep(1)
        ver(s, "aberta " + titulo)
        for n in a.percorrer(s.principal(0), itens=False):
            if n.getState().contains(a.pyatspi.STATE_FOCUSED):
                a._log("   focado: %s" % a.descricao(n))
        s.foto("aberta_" + caminho[1].replace(" ", "_"))
        s.teclas("Escape"); time.sleep(1)
        ver(s, "depois do Esc " + titulo)

a.executar(cenario, modelo=True)
