"""Rights granted as a user grants them: "Configurações > Usuários", each form chosen in the tree of
modules and forms, each of its rights ticked in the rights list beside it, with the keyboard (the
window has no command that grants everything at once).

    import direitos
    direitos.conceder_todos(s)      # every right of the catalogue to the user the register shows
"""
import time

import aceitacao as a

TITULO = "Cadastro de Us"  # "Cadastro de Usuário - [...]": the register's caption holds the user's name
DEPENDENCIA = "Você não pode marcar"  # a right refused while the one it depends on is not held yet


def _marcado(no):
    return no.getState().contains(a.pyatspi.STATE_CHECKED)


def _selecionado(no):
    return no.getState().contains(a.pyatspi.STATE_SELECTED)


def _expansivel(no):
    return no.getState().contains(a.pyatspi.STATE_EXPANDABLE)


def _celulas(lista):
    return [c for c in a.filhos(lista) if a.papel(c) in ("table cell", "list item")]


def _listas(s, cadastro):
    """The tree of modules and forms and the rights list, the two first lists of the register."""
    arvore = s.controle(cadastro, None, ("tree", "tree table"))
    direitos = s.controle(cadastro, None, ("list",))
    return arvore, direitos


def _expandir_modulos(s, arvore):
    """Every module node opened, from the last up, so that the nodes above keep their rows."""
    modulos = len([c for c in _celulas(arvore) if _expansivel(c)])
    s.clicar(_celulas(arvore)[0])
    s.teclas("End", "Right", *(["Up", "Right"] * (modulos - 1)))
    a.esperar(lambda: all(c.getState().contains(a.pyatspi.STATE_EXPANDED)
                          for c in _celulas(arvore) if _expansivel(c)), "os módulos abertos na árvore", 10, 0.02)


def _marcar_linhas(s, direitos, janela):
    """Ticks the rights list's unticked lines, top to bottom; False when a line was refused with a message
    (it depends on a right further down: the caller comes back to it)."""
    linhas = _celulas(direitos)
    pendentes = [i for i, c in enumerate(linhas) if not _marcado(c)]
    if not pendentes:
        return True
    s.teclas("Tab")
    a.esperar(lambda: direitos.getState().contains(a.pyatspi.STATE_FOCUSED), "o foco na lista de direitos", 5, 0.01)
    posicao, completo = 0, True
    for i in pendentes:
        s.teclas(*(["Down"] * (i - posicao)), "space")
        posicao = i
        linha = linhas[i]
        a.esperar(lambda: _marcado(linha) or s.mensagem_aberta(DEPENDENCIA), "o direito %r marcado" % a.nome(linha),
                  5, 0.01)
        if not _marcado(linha):
            s.responder(DEPENDENCIA)
            s.apontar(janela)
            completo = False
    s.teclas("<Shift>Tab")
    return completo


def conceder_todos(s, login=a.SUPERVISOR["login"]):
    """Every right of the catalogue to the user the register opens on (the supervisor of a fresh
    installation, `login`), then the register closed: its grants count as soon as it closes."""
    if not login.isalnum():
        raise ValueError("login de teste inesperado: %r" % login)
    with s.passo("todos os direitos concedidos em Configurações > Usuários"):
        inicio = time.monotonic()
        s.menu("Configurações", "Usuários")
        cadastro = s.janela(TITULO, contem=True)
        arvore, direitos = _listas(s, cadastro)
        _expandir_modulos(s, arvore)
        s.teclas("Home")
        celulas = _celulas(arvore)  # the rows stay put once every module is open
        formularios = [i for i, c in enumerate(celulas) if not _expansivel(c)]
        posicao = 0

        def escolher(i):
            nonlocal posicao
            s.teclas(*(["Down" if i > posicao else "Up"] * abs(i - posicao)))
            posicao = i
            a.esperar(lambda: _selecionado(celulas[i]), "o formulário %r escolhido" % a.nome(celulas[i]), 5, 0.01)

        voltar = []
        for i in formularios:
            escolher(i)
            if not _marcar_linhas(s, direitos, cadastro):
                voltar.append(i)
        for i in voltar:  # rights refused until the right they depend on was ticked
            escolher(i)
            if not _marcar_linhas(s, direitos, cadastro):
                raise a.Falha("o formulário %r recusa um direito com todos os outros marcados" % a.nome(celulas[i]))
        a._log("%d formulários com todos os direitos em %.1f s" % (len(formularios), time.monotonic() - inicio))
        s.clicar(s.controle(cadastro, "Fechar", ("menu item", "menu")))
        s.responder("Caso tenha alterado alguma permiss")
        a.esperar(lambda: s.fechada(cadastro), "o cadastro de usuários fechar")
    with s.passo("os direitos gravados"):
        faltam = s.sql("select c.cad from cadastro c left join acesso x on x.codcad = c.cod and x.codusu = %s "
                       "where coalesce(x.lib, c.valdef) <> 1 order by c.cad" % ("(select cod from usuario where log = '%s')" % login))
        if faltam:
            raise a.Falha("direitos não concedidos: %s" % ", ".join(f[0] for f in faltam))
