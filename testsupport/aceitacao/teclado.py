"""The program driven by the keyboard alone, as a person who cannot use a mouse (or who hears the screen
through a reader) drives it: a window manager gives the focus to each window that opens, and nothing but
key events reach the display.  After each step the control holding the focus is read as a screen reader
reads it: a step that leaves no control focused, or one announced without a name, fails.

    import teclado as t
    t.executar(cenario)                 # the session under a window manager, the pointer forbidden
    t.tab_ate(s, "Login:")              # Tab until the focused control reads "Login:"
    t.conferir_foco(s, "login")         # a focused control, announced by name
"""
import contextlib
import os
import subprocess
import sys
import traceback

import aceitacao as a


class PonteiroProibido(a.Falha):
    """A keyboard-only scenario reached for the mouse."""


def _sem_ponteiro(*_args, **_kwargs):
    raise PonteiroProibido("evento de ponteiro num cenário só de teclado")


def _gerenciador_ativo():
    saida = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return saida.returncode == 0 and "window id" in saida.stdout


class SessaoTeclado(a.Sessao):
    """A session whose display runs a light window manager (openbox: it focuses each new window, as a
    desktop does) and whose input is keys only: every way the harness has to move or press the pointer
    fails the scenario."""

    def _display(self):
        super()._display()
        if os.environ.get("NORVEL_DISPLAY"):
            return
        log = open(os.path.join(self.saida, "openbox.log"), "w")
        self.processos.append(subprocess.Popen(["openbox", "--sm-disable"], stdout=log, stderr=subprocess.STDOUT))
        a.esperar(_gerenciador_ativo, "o gerenciador de janelas", 15)

    # The pointer is never used: the harness's clicks, pointer moves and the window manager's close
    # button are refused.
    clicar = clicar_em = apontar = digitar_no = digitar_em = apertar = clicar_fechar_interna = _sem_ponteiro

    def tecla(self, nome_tecla, janela=None):
        """One key, into whatever has the focus (a window is never pointed at); returns once the program
        has taken it."""
        self.teclas(nome_tecla)
        self.ocioso()

    def menu(self, *caminho, mouse=False):
        raise PonteiroProibido("o menu se abre pelas teclas (menu_teclado)")


def executar(cenario):
    """`aceitacao.executar` on a keyboard-only session; the X pointer calls are refused as well."""
    a.mover_x = a.botao_x = a.clique_x = _sem_ponteiro
    try:
        with SessaoTeclado() as s:
            _ouvir()  # the focus events heard from the first window on
            cenario(s)
    except a.Falha as e:
        a._log("CENÁRIO FALHOU: %s" % e)
        sys.exit(1)
    except Exception:
        a._log("CENÁRIO FALHOU com um erro do próprio cenário:\n%s" % traceback.format_exc())
        sys.exit(2)
    a._log("cenário passou")


# --- what holds the focus ----------------------------------------------------------------------------

def _tem(no, estado):
    try:
        return no.getState().contains(estado)
    except Exception:
        return False


def janela_ativa(s):
    """The program's active top-level window (the one the window manager gave the keyboard), or None."""
    for j in reversed(s.janelas()):
        if _tem(j, a.pyatspi.STATE_ACTIVE):
            return j
    return None


def _celula_focada(visao):
    """The focused (else current) row or cell of a list, table or tree (estrada.selecionado reads it)."""
    import estrada
    with contextlib.suppress(Exception):
        return estrada.selecionado(visao)
    for i, filho in enumerate(a.filhos(visao)):
        if i > 400:
            break
        if _tem(filho, a.pyatspi.STATE_FOCUSED) or _tem(filho, a.pyatspi.STATE_SELECTED):
            return filho
    return None


class _Ouvinte:
    """The last control the program announced as focused, as a screen reader learns it: from the
    accessibility bus's focus events, not from a walk of the window (a walk asks every control of the
    window, one call each, at every Tab).  Every control announced since the last look is kept too, so
    that each focus change is checked, the Tab stops passed on the way included."""

    def __init__(self):
        self.ultimo = None
        self.contexto = None
        self.anunciados = []
        with contextlib.suppress(Exception):
            from gi.repository import GLib
            self.contexto = GLib.MainContext.default()
            a.pyatspi.Registry.registerEventListener(self._evento, "object:state-changed:focused")

    def _evento(self, evento):
        if evento.detail1:
            self.ultimo = evento.source
            self.anunciados.append(evento.source)
        elif self.ultimo is not None and evento.source == self.ultimo:
            self.ultimo = None

    def ouvir(self):
        """The events the bus has delivered so far."""
        if self.contexto is None:
            raise a.Falha("os eventos de foco do programa não são ouvidos")
        for _ in range(1000):
            if not self.contexto.iteration(False):
                break

    def novos(self):
        """The controls announced as focused since the last call, in order."""
        self.ouvir()
        novos, self.anunciados = self.anunciados, []
        return novos

    def atual(self):
        """The control last announced as focused, still focused and on the screen, or None."""
        if self.contexto is None:
            return None
        self.ouvir()
        no = self.ultimo
        if no is None or not _tem(no, a.pyatspi.STATE_FOCUSED) or not a.mostrando(no):
            return None
        return no


_ouvinte = []


def _ouvir():
    if not _ouvinte:
        _ouvinte.append(_Ouvinte())
    return _ouvinte[0]


def _pelo_evento():
    """(control, row) from the last focus event, or None when it no longer holds (then the window is
    walked)."""
    no = _ouvir().atual()
    if no is None:
        return None
    if a.papel(no) in ("table cell", "list item", "tree item"):
        visao = no
        for _ in range(4):
            with contextlib.suppress(Exception):
                visao = visao.parent
            if visao is None:
                return None
            if a.papel(visao) in a.PAPEIS_DE_ITENS:
                return visao, no
        return None
    if a.papel(no) in a.JANELAS_INTERNAS or a.papel(no) in ("frame", "dialog", "window"):
        return None
    if a.papel(no) in a.PAPEIS_DE_ITENS:
        return no, _celula_focada(no)
    return no, None


def focado(s):
    """(control, its row or None) holding the keyboard in the active window; (None, None) when nothing
    holds it.  A list, table or tree is read with its current row, as a reader announces it."""
    achado = _pelo_evento()
    if achado is not None:
        return achado
    janela = janela_ativa(s)
    if janela is None:
        return None, None
    # In the main window the focus is mostly in one of the windows it holds: those are read first,
    # the whole main window only when none holds it.
    if a.chave(janela) == a.chave(s.principal(0)):
        for interna in s.internas():
            if _tem(interna, a.pyatspi.STATE_FOCUSED) or _tem(interna, a.pyatspi.STATE_ACTIVE):
                achado = _focado_em(interna)
                if achado[0] is not None and a.papel(achado[0]) not in a.JANELAS_INTERNAS:
                    return achado
    return _focado_em(janela)


def _focado_em(janela):
    moldura = None
    for no in a.percorrer(janela, itens=False):
        if no is janela or not _tem(no, a.pyatspi.STATE_FOCUSED):
            continue
        if a.papel(no) in a.JANELAS_INTERNAS:  # a window inside the main window reads focused with its control
            moldura = moldura or no
            continue
        if a.papel(no) in a.PAPEIS_DE_ITENS:
            return no, _celula_focada(no)
        if a.papel(no) in ("table cell", "list item", "tree item"):
            return no, None
        return no, None
    # A view publishes the focus on its row only.
    for no in a.percorrer(janela, itens=False):
        if a.papel(no) in a.PAPEIS_DE_ITENS:
            for i, filho in enumerate(a.filhos(no)):
                if i > 400:
                    break
                if _tem(filho, a.pyatspi.STATE_FOCUSED):
                    return no, filho
    if moldura is not None:
        return moldura, None
    if _tem(janela, a.pyatspi.STATE_FOCUSED):
        return janela, None
    return None, None


def _anuncio(controle, linha):
    return a.papel(controle), a.nome(controle).strip(), (a.nome(linha).strip() if linha is not None else None)


def anunciado(s):
    """What a screen reader says of the focused control: (role, name, row) or None when nothing holds
    the focus."""
    controle, linha = focado(s)
    if controle is None:
        return None
    return _anuncio(controle, linha)


# What the main window shows besides the controls a user acts on: its menu (reached by Alt) and the
# frames that hold its windows.
_FORA_DO_FOCO = ("menu bar", "menu", "menu item", "layered pane", "scroll bar") + a.JANELAS_INTERNAS


def _controle_focavel(principal):
    """The first control shown in the main window that could take the keys (its menu aside), or None."""
    for no in a.percorrer(principal, itens=False):
        if no is principal or a.papel(no) in _FORA_DO_FOCO:
            continue
        if _tem(no, a.pyatspi.STATE_FOCUSABLE) and _tem(no, a.pyatspi.STATE_ENABLED):
            return no
    return None


def _principal(s, no):
    """Whether `no` is the main window itself and may hold the keys: only while it shows no control of
    its own to act on (no home panel, no window inside it), as after a login without panels, its Alt
    opening the menu.  A main window with a control to act on holding the focus on its frame leaves a
    person in silence."""
    try:
        principal = s.principal(0)
        return a.chave(no) == a.chave(principal) and _controle_focavel(principal) is None
    except Exception:
        return False


def _dentro(no, janela):
    """Whether the control `no` lies inside `janela` (the window itself included)."""
    alvo = a.chave(janela)
    for _ in range(40):
        if no is None:
            return False
        if a.chave(no) == alvo:
            return True
        try:
            no = no.parent
        except Exception:
            return False
    return False


# A window's frame (a dialog, a window inside the main window) is no place for the keys: the control
# inside it that a user acts on is.  The main window itself is, where it holds no control of its own.
MOLDURAS = a.JANELAS_INTERNAS + ("dialog", "window")
CELULAS = ("table cell", "list item", "tree item")


def _sem_nome(nome):
    return not nome or "&" in nome.replace("&&", "")


def _falta_no_anuncio(anuncio):
    """Why the announcement (role, name, row) leaves a listener lost, or None."""
    papel, nome, linha = anuncio
    if _sem_nome(nome):
        return "anunciado sem nome"
    if papel in a.PAPEIS_DE_ITENS and linha is not None and not linha and papel != "table":
        return "lista anunciada sem a linha atual"
    return None


def _anuncio_do_evento(no):
    """What a reader says as `no` takes the focus: (role, name, row), or None for a window's frame (it is
    checked where it holds the focus, at a step's end)."""
    # Read directly, not through a.papel/a.nome: a control gone since raises, and is skipped.
    papel = no.getRoleName()
    if papel in MOLDURAS:
        return None
    nome = (no.name or "").strip()
    if papel in CELULAS:
        visao = no
        for _ in range(4):
            visao = visao.parent
            if visao is None:
                break
            if visao.getRoleName() in a.PAPEIS_DE_ITENS:
                return visao.getRoleName(), (visao.name or "").strip(), nome
    return papel, nome, None


def conferir_anuncios(passo):
    """Fails the step when a control announced as focused since the last look (every Tab stop on the way,
    not only where the step ends) was announced without a name."""
    for no in _ouvir().novos():
        try:
            anuncio = _anuncio_do_evento(no)
        except Exception:  # the control is gone (a list refilled, a window closed): it was heard already
            continue
        falta = anuncio and _falta_no_anuncio(anuncio)
        if falta:
            raise a.Falha("%s: o foco passou por um controle %s: %r" % (passo, falta, anuncio))


def conferir_foco(s, passo, tempo=15.0, janela=None):
    """Fails the step when no control holds the focus, when a window's frame holds it (the main window
    itself aside: see _principal), or when the
    focused control is announced without a name (a list without its name, or without its current row's);
    and when any control the focus passed on the way was announced without a name.  Given `janela` (the
    window the next keys are meant for: a message box, a register), the focus must be inside it: a person
    looks before pressing, so the step waits for it there (a loaded machine moves the focus late) and fails
    a focus left in another window."""
    visto = [None]
    fora = [False]
    s.ocioso()  # what the step's keys started has returned: the focus read is where it stays

    def nomeado():
        controle, linha = focado(s)
        anuncio = None if controle is None else _anuncio(controle, linha)
        visto[0] = anuncio
        fora[0] = False
        if anuncio is None or (anuncio[0] in MOLDURAS and not _principal(s, controle)):
            return False
        if janela is not None and not _dentro(controle, janela):
            fora[0] = True
            return False
        papel, nome, linha = anuncio
        if _sem_nome(nome):
            return False
        return not (papel in a.PAPEIS_DE_ITENS and linha is not None and not linha)
    try:
        a.esperar(nomeado, "um controle em foco com nome", tempo, 0.1)
    except a.Falha:
        if visto[0] is None:
            raise a.Falha("%s: nenhum controle tem o foco" % passo)
        if fora[0]:
            raise a.Falha("%s: o foco está fora de %s: %r" % (passo, a.descricao(janela), visto[0]))
        if visto[0][0] in MOLDURAS:
            raise a.Falha("%s: a moldura de uma janela tem o foco, nenhum controle dela: %r" % (passo, visto[0]))
        raise a.Falha("%s: o controle em foco é anunciado sem nome: %r" % (passo, visto[0]))
    conferir_anuncios(passo)
    a._log("foco após %s: %r" % (passo, visto[0]))
    return visto[0]


def nome_focado(s):
    anuncio = anunciado(s)
    return "" if anuncio is None else anuncio[1]


def _igual(nome, legenda):
    limpo = a.sem_mnemonico(nome).strip().rstrip(":").strip().lower()
    return limpo == a.sem_mnemonico(legenda).strip().rstrip(":").strip().lower()


def _onde(controle, linha):
    """Where the focus is, as told apart from the next stop: the control (role, name, place) and its row."""
    return None if controle is None else (a.chave(controle), None if linha is None else a.nome(linha))


def _esperar_mudar(s, antes, tempo=5.0):
    """Waits until the reader announces the focus somewhere else than `antes`: the bus delivers the focus
    event after the program has taken the key, late on a loaded machine, and a key pressed before it is
    heard overshoots the control sought.  A key that leaves the focus where it was is let go after `tempo`
    seconds (stretched by FATOR_TEMPO): the caller reads the focus again."""
    with contextlib.suppress(a.Falha):
        a.esperar(lambda: _onde(*focado(s)) != antes, "o foco em outro controle", tempo, 0.05)


def tab_ate(s, legenda, papeis=None, maximo=60, tecla="Tab"):
    """Tab (or `tecla`) until the focused control reads `legenda` (':' and '&' ignored) and has one of
    `papeis`; returns it.  A person listening to the reader does the same."""
    for _ in range(maximo):
        conferir_anuncios("Tab até %r" % legenda)
        controle, linha = focado(s)
        if controle is not None and _igual(a.nome(controle), legenda) and (not papeis or a.papel(controle) in papeis):
            return controle
        s.teclas(tecla)
        s.ocioso()  # the key taken before the focus is read again
        _esperar_mudar(s, _onde(controle, linha))
    raise a.Falha("%r não recebeu o foco em %d teclas %s (por último: %r)" % (legenda, maximo, tecla, anunciado(s)))


def esperar_papel(s, papeis, tempo=15.0):
    """Waits until the focused control has one of `papeis` (an item of a menu just opened); returns it."""
    return a.esperar(lambda: (lambda c: c if c is not None and a.papel(c) in papeis else None)(focado(s)[0]),
                     "o foco num controle %s (por último: %r)" % ("/".join(papeis), anunciado(s)), tempo)


def esperar_foco(s, legenda, papeis=None, tempo=10.0):
    """Waits until the focused control reads `legenda`."""
    return a.esperar(lambda: (lambda c: c if c is not None and _igual(a.nome(c), legenda) and
                              (not papeis or a.papel(c) in papeis) else None)(focado(s)[0]),
                     "o foco em %r (por último: %r)" % (legenda, anunciado(s)), tempo)


def digitar_em(s, legenda, texto, papeis=("text", "password text", "spin button", "combo box")):
    """Tab to the box read as `legenda`, select what it holds and type `texto`."""
    campo = tab_ate(s, legenda, papeis)
    s.teclas("<Control>a")
    s.digitar(texto)
    if texto and a.papel(campo) != "password text":
        a.esperar(lambda: s.texto_de(campo).strip(), "o texto em %s" % a.descricao(campo), 3)
    return campo


def janela_ativa_chamada(s, trecho, tempo=15.0):
    """Waits for the active window (or the window inside the main window that holds the focus) whose
    caption holds `trecho`."""
    def achar():
        j = janela_ativa(s)
        if j is not None and trecho in a.nome(j):
            return j
        for interna in s.internas():
            if trecho in a.nome(interna) and any(_tem(n, a.pyatspi.STATE_FOCUSED)
                                                 for n in a.percorrer(interna, itens=False)):
                return interna
        return None
    return a.esperar(achar, "a janela %r com o foco" % trecho, tempo)
