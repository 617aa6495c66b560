"""Drives the real program from outside, as a user does.

One `Sessao` per scenario: a virtual 1366x768 display, the accessibility bus,
a program folder laid by scripts/pasta.sh over a database cluster of its own,
and the program binary started on it.  Windows and controls are found over
AT-SPI by their role and the caption a user reads; keys and clicks are real
X events.  The database is only read, to check what the windows wrote.

    with Sessao() as s:
        with s.passo("login"):
            senha = s.janela("Senha")
            s.digitar_em(senha, "Login:", "supervisor")

A failing step leaves in the scenario's output folder a picture of the
screen and the accessibility path that was looked for.
"""

import contextlib
import ctypes
import fcntl
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

LARGURA, ALTURA = 1366, 768

RAIZ = os.environ.get("NORVEL_RAIZ") or os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PROGRAMA = os.environ.get("NORVEL_PROGRAMA") or os.path.join(RAIZ, "build", "app", "norvel")
SAIDA = os.environ.get("NORVEL_SAIDA") or os.path.join(tempfile.gettempdir(), "aceitacao")

# The program folder (with its database cluster, stopped) of a fresh installation after its first start,
# the supervisor registered at the first-start message: laid once per build (the ctest entry
# aceitacao_modelo, or the first scenario that finds it missing or older than the program) and copied by
# every scenario that starts from it (`executar(cenario, modelo=True)`) instead of laying its own.
MODELO = os.environ.get("NORVEL_MODELO") or os.path.join(os.path.dirname(os.path.dirname(PROGRAMA)), "testsupport",
                                                        "aceitacao", "modelo")

# Imported once the accessibility bus is up (see Sessao._acessibilidade).
pyatspi = None
dogtail_tree = None
rawinput = None


class Falha(AssertionError):
    """A step that did not find what a user would have found."""


def _log(texto):
    print(time.strftime("%H:%M:%S"), texto, flush=True)


# Waits are written for a machine of eight cores; one with fewer answers more slowly, and every wait
# stretches with it (or as ACEITACAO_FATOR_TEMPO says), so that a slow machine is not taken for a fault.
# The cores counted are those the scenario may run on (a run pinned to two cores of a larger machine is
# a two-core machine for it).
FATOR_TEMPO = float(os.environ.get("ACEITACAO_FATOR_TEMPO") or max(1.0, 6.0 / (len(os.sched_getaffinity(0)) or 1)))


def esperar(condicao, descricao, tempo=10.0, intervalo=0.1):
    """Polls `condicao` until it returns something true; Falha(descricao) after `tempo` seconds (stretched
    by FATOR_TEMPO)."""
    tempo *= FATOR_TEMPO
    fim = time.monotonic() + tempo
    while True:
        try:
            valor = condicao()
        except Exception:  # a node that vanished while being read: try again
            valor = None
        if valor:
            return valor
        if time.monotonic() > fim:
            raise Falha("não encontrado em %.0f s: %s" % (tempo, descricao))
        time.sleep(intervalo)


# --- reading the accessibility tree ---------------------------------------

# A node the program destroyed between two reads (a window that closes itself) raises on every read.
def sumiu(erro):
    """Whether an accessibility error only says the node is gone."""
    texto = str(erro)
    return "No such object path" in texto or "no longer exists" in texto or "UnknownObject" in texto


def ocupado_demais(erro):
    """Whether an accessibility error says only that the program took longer than the bus waits."""
    texto = str(erro).lower()
    return "noreply" in texto or "timeout" in texto or "timed out" in texto or "did not receive a reply" in texto


def papel(no):
    try:
        return no.getRoleName()
    except Exception as e:
        if sumiu(e):
            return ""
        raise


def nome(no):
    try:
        return no.name or ""
    except Exception as e:
        if sumiu(e):
            return ""
        raise


def filhos(no):
    try:
        return [f for f in no if f is not None]
    except Exception:
        return []


def mostrando(no):
    try:
        return no.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


# A window inside the main window: "internal frame", or "frame" while maximised.
JANELAS_INTERNAS = ("internal frame", "frame")


def visivel(no):
    """Showing, or a window inside the main window whose contents show: a maximised child window wider
    than the main window's area is published without the showing state of its own."""
    if mostrando(no):
        return True
    try:
        return papel(no) in JANELAS_INTERNAS and any(mostrando(f) for f in filhos(no))
    except Exception:
        return False


def aberta_na_area(janela, area):
    try:
        estado = janela.getState()
        if estado.contains(pyatspi.STATE_VISIBLE) or estado.contains(pyatspi.STATE_SHOWING):
            return True
        x, y, w, h = extensao(janela)
        ax, ay, aw, ah = extensao(area)
        cabe = x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah
        return not cabe and (estado.contains(pyatspi.STATE_FOCUSED) or estado.contains(pyatspi.STATE_ACTIVE))
    except Exception:
        return False


def extensao(no):
    """(x, y, largura, altura) on the screen."""
    e = no.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def chave(no):
    """What tells windows apart across reads: the accessibility layer hands a new object for the same
    window at each read, so windows are compared by role, caption and place on the screen."""
    try:
        return (papel(no), nome(no), extensao(no))
    except Exception:  # gone meanwhile
        return None


def descricao(no):
    return "[%s] %r" % (papel(no), nome(no))


def sem_mnemonico(texto):
    return texto.replace("&", "")


# Nodes whose children are rows and cells, not controls: walking them costs a call per cell.
PAPEIS_DE_ITENS = ("table", "tree table", "tree", "list")


def percorrer(raiz, so_visiveis=True, itens=True):
    """Every node under `raiz` (depth first), skipping hidden branches (and, without `itens`, the rows
    and cells of tables, trees and lists)."""
    pilha = [raiz]
    while pilha:
        no = pilha.pop()
        yield no
        if not itens and no is not raiz and papel(no) in PAPEIS_DE_ITENS:
            continue
        for f in reversed(filhos(no)):
            if not so_visiveis or visivel(f):
                pilha.append(f)


def achar(raiz, legenda=None, papeis=None, contem=False):
    """The first visible node under `raiz` with that caption (':' and '&' ignored) and role."""
    alvo = None if legenda is None else sem_mnemonico(legenda).strip().rstrip(":").strip()
    for no in percorrer(raiz):
        if no is raiz:
            continue
        if papeis and papel(no) not in papeis:
            continue
        if alvo is None:
            return no
        n = sem_mnemonico(nome(no)).strip().rstrip(":").strip()  # a mnemonic's label may end "Arquivo: "
        if n == alvo or (contem and alvo in n):
            return no
    return None


def achar_no_menu(menu, legenda, folha):
    """The row of an open menu with that caption: an item (`folha`, a row with no submenu) or a submenu.
    A submenu and an item may read the same ("Comercial > Relatórios > Romaneio", the submenu shown only
    to who holds its right), and both are published as menu items: what tells them apart is the
    submenu's own menu under its row.  Either, when only one reads so."""
    achados = []
    for no in percorrer(menu):
        if no is not menu and papel(no) in ("menu", "menu item") and \
                sem_mnemonico(nome(no)).strip().rstrip(":").strip() == sem_mnemonico(legenda).strip():
            if (not filhos(no)) == folha:
                return no
            achados.append(no)
    return achados[0] if achados else None


# --- X input that the accessibility registry cannot give -------------------

class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


def pedir_fechamento_x(titulo, lugar=None):
    """Asks the top-level window of that title to close, as a window manager's close button does
    (WM_DELETE_WINDOW); there is no window manager on the virtual display.  True when found.  A window
    published under a name other than its caption (a message box is read by its heading, its caption is
    "Mensagem" for every box) is found by its place (`lugar`: x, y, width, height on the screen)."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
        [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XFree.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        return False
    try:
        raiz = x.XDefaultRootWindow(d)
        net_nome = x.XInternAtom(d, b"_NET_WM_NAME", 0)
        utf8 = x.XInternAtom(d, b"UTF8_STRING", 0)
        r, p, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        lista = ctypes.POINTER(ctypes.c_ulong)()
        x.XQueryTree(d, raiz, ctypes.byref(r), ctypes.byref(p), ctypes.byref(lista), ctypes.byref(n))
        janelas = [lista[i] for i in range(n.value)]
        if lista:
            x.XFree(lista)
        for w in reversed(janelas):  # topmost first
            tipo, formato = ctypes.c_ulong(), ctypes.c_int()
            itens, resto, dados = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            x.XGetWindowProperty(d, w, net_nome, 0, 1024, 0, utf8, ctypes.byref(tipo), ctypes.byref(formato),
                                 ctypes.byref(itens), ctypes.byref(resto), ctypes.byref(dados))
            texto = ctypes.string_at(dados, itens.value).decode("utf-8", "replace") if dados.value else ""
            if dados.value:
                x.XFree(dados)
            if texto != titulo and not (lugar is not None and _no_lugar(x, d, w, lugar)):
                continue
            ev = _XEvent()
            ev.xclient.type = 33  # ClientMessage
            ev.xclient.window = w
            ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
            ev.xclient.format = 32
            ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
            ev.xclient.data[1] = 0  # CurrentTime
            x.XSendEvent(d, w, 0, 0, ctypes.byref(ev))
            x.XFlush(d)
            return True
        return False
    finally:
        x.XCloseDisplay(d)



def _no_lugar(x, d, janela, lugar):
    """The top-level X window stands at `lugar` (x, y, width, height), within a pixel or two."""
    raiz = ctypes.c_ulong()
    px, py = ctypes.c_int(), ctypes.c_int()
    w, h, borda, prof = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    if not x.XGetGeometry(d, janela, ctypes.byref(raiz), ctypes.byref(px), ctypes.byref(py), ctypes.byref(w),
                          ctypes.byref(h), ctypes.byref(borda), ctypes.byref(prof)):
        return False
    return all(abs(a - b) <= 2 for a, b in zip((px.value, py.value, w.value, h.value), lugar))


# --- the session ------------------------------------------------------------

# Input goes straight to the X server through its test extension, not through the accessibility
# registry: the registry's own key and mouse injection loses events while it starts under load, and a
# lost key is a failure no person would meet.  Keys and the mouse go through one connection of our own
# (a program started per key costs tens of milliseconds); typed text goes through xdotool, which maps
# any character to a key.
def _xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, env=os.environ)


# Between a combination's modifier and its key: a keyboard never sends both at one instant.
PAUSA_MODIFICADOR = 0.01


class _TesteX:
    """The X test extension on the session's display, opened on first use (and again when the display
    changes: a scenario that starts a new session)."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xt = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XKeycodeToKeysym.restype = ctypes.c_ulong
        self.x.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
        self.xt.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xt.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xt.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                 ctypes.c_ulong]
        self.x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                  ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        self.x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int)]
        self.x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        self.x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_int)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display, self.nome = None, None
        self._mapeadas = (None, {})  # the display's name, and the key code bound to each character on it

    def conexao(self):
        nome = os.environ.get("DISPLAY", "")
        if self.display is None or nome != self.nome:
            if self.display is not None:
                self.x.XCloseDisplay(self.display)
            self.display = self.x.XOpenDisplay(nome.encode())
            self.nome = nome
            if not self.display:
                self.display = None
                raise Falha("o display %r não abriu para a entrada de teclas e mouse" % nome)
        return self.display

    def codigo(self, nome_tecla):
        """The key code of an X key name, or None when the key is not on the keyboard as it is (not
        mapped, or only with a level modifier): such a key goes through xdotool."""
        d = self.conexao()
        simbolo = self.x.XStringToKeysym(nome_tecla.encode())
        if not simbolo:
            return None
        codigo = self.x.XKeysymToKeycode(d, simbolo)
        if not codigo or self.x.XKeycodeToKeysym(d, codigo, 0) != simbolo:
            return None
        return codigo

    def teclas(self, combinacoes):
        """Each combination ("ctrl+shift+F4", "Down") pressed and released in turn; False (nothing sent)
        when a key is not on the keyboard as it is."""
        modificadores = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
        sequencia = []
        for combinacao in combinacoes:
            partes = combinacao.split("+") if combinacao != "+" else ["plus"]
            codigos = [self.codigo(modificadores.get(p, p)) for p in partes]
            if None in codigos:
                return False
            sequencia.append(codigos)
        d = self.conexao()
        for codigos in sequencia:
            for c in codigos[:-1]:
                self.xt.XTestFakeKeyEvent(d, c, 1, 0)
                # A person holds the modifier down before the key: pressed at the same instant, the
                # toolkit takes Alt and the letter as two keys (Alt+O underlined the menu, opened nothing).
                self.x.XSync(d, 0)
                time.sleep(PAUSA_MODIFICADOR)
            self.xt.XTestFakeKeyEvent(d, codigos[-1], 1, 0)
            for c in reversed(codigos):
                self.xt.XTestFakeKeyEvent(d, c, 0, 0)
        self.x.XSync(d, 0)
        return True

    def mapear(self, letras):
        """Binds a spare key code to each of `letras` not yet bound on this display (both levels giving
        the character itself); the bound ones' codes by letter."""
        d = self.conexao()
        if self._mapeadas[0] != self.nome:
            self._mapeadas = (self.nome, {})
        mapeadas = self._mapeadas[1]
        for letra in letras:
            if letra in mapeadas:
                continue
            simbolo = ord(letra) if ord(letra) < 0x100 else 0x01000000 + ord(letra)
            codigo = self._tecla_livre(d, set(mapeadas.values()))
            simbolos = (ctypes.c_ulong * 2)(simbolo, simbolo)
            self.x.XChangeKeyboardMapping(d, codigo, 2, ctypes.cast(simbolos, ctypes.POINTER(ctypes.c_ulong)), 1)
            mapeadas[letra] = codigo
        self.x.XSync(d, 0)
        return mapeadas

    def caractere(self, letra, depois_de_mapear=None):
        """One character the keyboard has no key for (an accented letter under the session's bare
        keymap): a spare key code bound to it once, for the whole session.  The session binds the
        letters of the language before the program starts (LETRAS_ACENTUADAS); any other is bound on
        first use, and `depois_de_mapear()` then waits until the program has read the new keymap before
        the first press.  Rebinding a key per character and unbinding it at once, as xdotool does, races
        the program's reading of the keymap: the letter came out as nothing ("Célula" stored as
        "Clula")."""
        d = self.conexao()
        novo = self._mapeadas[0] != self.nome or letra not in self._mapeadas[1]
        codigo = self.mapear(letra)[letra]
        if novo and depois_de_mapear is not None:
            depois_de_mapear()
        self.xt.XTestFakeKeyEvent(d, codigo, 1, 0)
        self.xt.XTestFakeKeyEvent(d, codigo, 0, 0)
        self.x.XSync(d, 0)

    def _tecla_livre(self, d, usadas):
        """The highest key code with no symbol at all, not yet taken by this session."""
        minimo, maximo = ctypes.c_int(), ctypes.c_int()
        self.x.XDisplayKeycodes(d, ctypes.byref(minimo), ctypes.byref(maximo))
        quantos = maximo.value - minimo.value + 1
        por_tecla = ctypes.c_int()
        tabela = self.x.XGetKeyboardMapping(d, minimo.value, quantos, ctypes.byref(por_tecla))
        try:
            for codigo in range(maximo.value, minimo.value - 1, -1):
                inicio = (codigo - minimo.value) * por_tecla.value
                if codigo not in usadas and not any(tabela[inicio + i] for i in range(por_tecla.value)):
                    return codigo
        finally:
            self.x.XFree(ctypes.cast(tabela, ctypes.c_void_p))
        raise Falha("nenhuma tecla livre no teclado para digitar letras acentuadas")

    def mover(self, x, y):
        d = self.conexao()
        self.xt.XTestFakeMotionEvent(d, -1, int(x), int(y), 0)
        self.x.XSync(d, 0)

    def botao(self, numero, pressionado):
        d = self.conexao()
        self.xt.XTestFakeButtonEvent(d, int(numero), 1 if pressionado else 0, 0)
        self.x.XSync(d, 0)


_teste_x = None


def _x():
    global _teste_x
    if _teste_x is None:
        _teste_x = _TesteX()
    return _teste_x


def _combinacao_x(nome_tecla):
    """'<Control><Shift>F4' -> 'ctrl+shift+F4'; a plain X key name stays as it is."""
    modificadores = {"control": "ctrl", "ctrl": "ctrl", "shift": "shift", "alt": "alt", "super": "super"}
    partes = re.findall(r"<([^>]+)>", nome_tecla)
    tecla = re.sub(r"<[^>]+>", "", nome_tecla)
    return "+".join([modificadores[p.lower()] for p in partes] + [tecla])


def teclas_x(*nomes):
    """X key names ('Return', '<Control>a'...) pressed one after another, in order."""
    combinacoes = [_combinacao_x(n) for n in nomes]
    if combinacoes and not _x().teclas(combinacoes):
        _xdotool("key", "--clearmodifiers", *combinacoes)


def botao_x(numero, pressionado):
    _x().botao(numero, pressionado)


def clique_x(x, y):
    mover_x(x, y)
    botao_x(1, True)
    botao_x(1, False)


def mover_x(x, y):
    # The server has moved the pointer when the call returns.
    _x().mover(x, y)


# The language's usual accented letters, bound to spare keys of the session's own display before the
# program starts: it reads the keymap whole then, and none of them waits for a new one.  The virtual
# keyboard has about twenty spare keys: the rest stay for the letters bound on first use.
LETRAS_ACENTUADAS = "ãçóáêõéíúàôâ"


def digitar_x(texto, atraso_ms=12, depois_de_mapear=None):
    """ASCII runs through xdotool; each other character through a key bound to it for the session."""
    for trecho in re.findall(r"[\x00-\x7f]+|[^\x00-\x7f]", texto or ""):
        if trecho.isascii():
            _xdotool("type", "--delay", atraso_ms, "--", trecho)
        else:
            _x().caractere(trecho, depois_de_mapear)


def tecla_x(nome_tecla):
    teclas_x(nome_tecla)


def preparar_pastas_do_dogtail():
    """dogtail makes its folders under /tmp when first imported, testing and creating them apart: the
    scenarios that start together on a fresh machine race there and the loser fails on "File exists".
    Made here first, each call tolerating the others."""
    dono = os.getenv("LOGNAME") or pwd.getpwuid(os.getuid())[0]
    base = "/tmp/dogtail-" + dono
    mascara = os.umask(0)
    try:
        for pasta in (base, os.path.join(base, "data"), os.path.join(base, "logs")):
            os.makedirs(pasta, 0o777, exist_ok=True)
    finally:
        os.umask(mascara)


def feito_de():
    """What the laid installation is made of: the program binary, the scripts that lay the folder and its
    cluster, the files they lay and this module (their newest change), so that a template older than any
    of them is laid again."""
    mais_novo = max(os.stat(f).st_mtime_ns for f in (PROGRAMA, os.path.join(RAIZ, "scripts", "pasta.sh"),
                                                      os.path.join(RAIZ, "scripts", "pgcluster.sh"), __file__))
    for pasta, _, arquivos in os.walk(os.path.join(RAIZ, "resources")):
        for arquivo in arquivos:
            mais_novo = max(mais_novo, os.stat(os.path.join(pasta, arquivo)).st_mtime_ns)
    return "%s %d\n" % (PROGRAMA, mais_novo)


def modelo_em_dia():
    try:
        with open(os.path.join(MODELO, "feito_de")) as f:
            return f.read() == feito_de()
    except OSError:
        return False


def copiar_modelo(pasta):
    """MODELO's program folder copied to `pasta` (owners and modes kept: the cluster's files belong to its
    server's account), the laid folder's path in its text files changed to the new one."""
    with open(os.path.join(MODELO, "origem")) as f:
        origem = f.read().encode()
    subprocess.run(["cp", "-a", os.path.join(MODELO, "programa"), pasta], check=True)
    destino = os.path.abspath(pasta).encode()
    for raiz, pastas, arquivos in os.walk(pasta):
        if os.path.basename(raiz) == "pgdata":
            pastas[:] = []  # the cluster holds no path of the folder (its socket is given at start)
            continue
        for arquivo in arquivos:
            caminho = os.path.join(raiz, arquivo)
            if os.path.islink(caminho) or os.path.getsize(caminho) > 1 << 20:
                continue
            with open(caminho, "rb") as f:
                conteudo = f.read()
            if origem in conteudo:
                with open(caminho, "wb") as f:
                    f.write(conteudo.replace(origem, destino))


class Sessao:
    """The display, the accessibility bus, the program folder and its cluster, the program."""

    def __init__(self, nome_cenario=None, modelo=False):
        self.nome = nome_cenario or os.path.splitext(os.path.basename(sys.argv[0]))[0]
        self.modelo = modelo  # start from the laid installation (MODELO); "novo": lay it again first
        self.do_modelo = False  # the program folder is a copy of MODELO: its first start is done
        self.saida = SAIDA
        os.makedirs(self.saida, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix="norvel-aceitacao-")
        os.chmod(self.tmp, 0o755)  # the cluster's owner must reach it when run as root
        self.pasta = os.path.join(self.tmp, "programa")
        self.processos = []
        self.programa = None
        self.app = None
        self._principal = None  # (application, main window node, its MDI areas) last found
        self.socket = None
        self.pgdata = None
        self._eco = None  # the node last asked by `ocioso`
        self.ultima_tecla = 0.0  # when the last key was sent (time.monotonic())
        self.caminho = []  # what the current step is looking for, for the failure report

    # Starting and stopping --------------------------------------------------

    def __enter__(self):
        try:
            self._display()
            self._acessibilidade()
            if self.modelo:
                self._pasta_do_modelo()
            else:
                self._pasta()
            self.iniciar_programa()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, tipo, valor, tb):
        if tipo is not None and not isinstance(valor, Falha):
            with contextlib.suppress(Exception):
                self.foto("erro")
        self.encerrar_programa()
        if self.pgdata:
            subprocess.run([os.path.join(RAIZ, "scripts", "pgcluster.sh"), "stop", self.pgdata], check=False)
        for p in reversed(self.processos):
            with contextlib.suppress(Exception):
                p.terminate()
                p.wait(5)
        if tipo is None:
            shutil.rmtree(self.tmp, ignore_errors=True)
        else:
            _log("pasta do programa mantida em %s" % self.tmp)
        return False

    def _display(self):
        if os.environ.get("NORVEL_DISPLAY"):  # a display someone watches (README.md)
            os.environ["DISPLAY"] = os.environ["NORVEL_DISPLAY"]
            return
        leitura, escrita = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escrita), "-screen", "0", "%dx%dx24" % (LARGURA, ALTURA),
                                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                                pass_fds=(escrita,), stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(self.saida, "xvfb.log"), "w"))
        os.close(escrita)
        self.processos.append(xvfb)
        numero = b""
        while not numero.endswith(b"\n"):
            pedaco = os.read(leitura, 16)
            if not pedaco:
                raise Falha("o Xvfb não iniciou (veja xvfb.log)")
            numero += pedaco
        os.close(leitura)
        os.environ["DISPLAY"] = ":" + numero.decode().strip()
        _log("display %s" % os.environ["DISPLAY"])
        _x().mapear(LETRAS_ACENTUADAS)

    def _acessibilidade(self):
        global pyatspi, dogtail_tree, rawinput
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"), NO_AT_BRIDGE="0")
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"],
                       check=True)
        self.processos.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        esperar(lambda: subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                       capture_output=True).returncode == 0, "o barramento de acessibilidade", 15)
        import pyatspi as _pyatspi
        preparar_pastas_do_dogtail()
        from dogtail import config
        config.config.logDebugToFile = False
        config.config.logDebugToStdOut = False
        config.config.checkForA11y = False
        config.config.defaultDelay = 0.05
        config.config.actionDelay = 0.05
        config.config.typingDelay = 0.01
        config.config.searchBackoffDuration = 0.2
        config.config.searchCutoffCount = 10
        from dogtail import tree as _tree, rawinput as _rawinput
        pyatspi, dogtail_tree, rawinput = _pyatspi, _tree, _rawinput

    def _pasta(self):
        # The scenario's cluster is thrown away with it: no write waits for the disk.
        ambiente = dict(os.environ, BUILD_DIR=os.path.dirname(os.path.dirname(PROGRAMA)), PG_FSYNC="off")
        with open(os.path.join(self.saida, "pasta.log"), "w") as log:
            subprocess.run([os.path.join(RAIZ, "scripts", "pasta.sh"), RAIZ, self.pasta], check=True,
                           stdout=log, stderr=subprocess.STDOUT, env=ambiente)
        self._ler_socket()

    def _ler_socket(self):
        with open(os.path.join(self.pasta, "ini", "config.ini"), encoding="latin-1") as f:
            for linha in f:
                if linha.lower().startswith("server="):
                    self.socket = linha.split("=", 1)[1].strip()
        self.pgdata = os.path.join(os.path.dirname(self.socket), "pgdata")

    def _pasta_do_modelo(self):
        """The program folder copied from MODELO, laid first when it is missing, older than what it is
        made of, or `modelo == "novo"` (under a lock: scenarios started together lay it once)."""
        os.makedirs(os.path.dirname(MODELO), exist_ok=True)
        with open(MODELO + ".trava", "w") as trava:
            fcntl.flock(trava, fcntl.LOCK_EX)  # held while copying too: a scenario may lay it anew meanwhile
            if self.modelo == "novo" or not modelo_em_dia():
                self._lancar_modelo()
            if not self.do_modelo:
                inicio = time.monotonic()
                copiar_modelo(self.pasta)
                self.do_modelo = True
                _log("pasta do programa copiada do modelo em %.1f s" % (time.monotonic() - inicio))
        self._ler_socket()
        subprocess.run([os.path.join(RAIZ, "scripts", "pgcluster.sh"), "start", self.pgdata, self.socket, "5432"],
                       check=True, env=dict(os.environ, PG_FSYNC="off"))

    def _lancar_modelo(self):
        """A fresh installation laid in this session's folder and started, the supervisor registered at
        the first-start message as a user does (`cadastrar_supervisor`); the program and its cluster
        stopped, and the folder kept as MODELO.  The session goes on from it."""
        inicio = time.monotonic()
        _log("lançando o modelo da instalação em %s" % MODELO)
        self._pasta()
        self.iniciar_programa()
        cadastrar_supervisor(self)
        self.encerrar_programa()
        subprocess.run([os.path.join(RAIZ, "scripts", "pgcluster.sh"), "stop", self.pgdata], check=True)
        self.do_modelo = True
        if os.path.commonpath([self.pasta, self.pgdata]) != self.pasta:
            _log("o cluster fica fora da pasta do programa (%s): sem modelo a guardar" % self.pgdata)
            return
        novo = MODELO + ".novo"
        shutil.rmtree(novo, ignore_errors=True)
        os.makedirs(novo)
        subprocess.run(["cp", "-a", self.pasta, os.path.join(novo, "programa")], check=True)
        with open(os.path.join(novo, "origem"), "w") as f:
            f.write(self.pasta)
        with open(os.path.join(novo, "feito_de"), "w") as f:
            f.write(feito_de())
        velho = MODELO + ".velho"
        shutil.rmtree(velho, ignore_errors=True)
        if os.path.exists(MODELO):
            os.rename(MODELO, velho)
        os.rename(novo, MODELO)
        shutil.rmtree(velho, ignore_errors=True)
        _log("modelo da instalação lançado em %.1f s" % (time.monotonic() - inicio))

    def iniciar_programa(self):
        """Starts the program binary on the program folder and waits for it on the accessibility bus."""
        ambiente = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_ACCESSIBILITY="1", FONTCONFIG_FILE=os.path.join(RAIZ, "testsupport", "fontes", "fonts.conf"),
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        ambiente.pop("QT_SCALE_FACTOR", None)
        log = open(os.path.join(self.saida, "programa.log"), "a")
        self.programa = subprocess.Popen([PROGRAMA, "--pasta", self.pasta], cwd=self.pasta, env=ambiente,
                                         stdout=log, stderr=subprocess.STDOUT)
        self._eco = None
        _log("programa iniciado (pid %d)" % self.programa.pid)
        self.app = esperar(self._aplicacao, "o programa no barramento de acessibilidade", 60)

    def _aplicacao(self):
        for app in filhos(pyatspi.Registry.getDesktop(0)):
            with contextlib.suppress(Exception):
                if app.get_process_id() == self.programa.pid:
                    return app
        return None

    def encerrar_programa(self):
        if self.programa and self.programa.poll() is None:
            self.programa.terminate()
            try:
                self.programa.wait(10)
            except subprocess.TimeoutExpired:
                self.programa.kill()
                self.programa.wait()

    def vivo(self):
        return self.programa is not None and self.programa.poll() is None

    def exigir_vivo(self, onde):
        if not self.vivo():
            raise Falha("o programa terminou (código %s) %s" % (self.programa.returncode, onde))

    # Steps and their failure report ------------------------------------------

    @contextlib.contextmanager
    def passo(self, nome_passo):
        """A step of the scenario: on failure, the screen and the path looked for go to the output folder."""
        _log("passo: " + nome_passo)
        self.caminho = []
        try:
            yield
        except Exception as e:
            arquivo = self.foto(nome_passo)
            with open(os.path.join(self.saida, "falha.txt"), "a") as f:
                f.write("passo: %s\nprocurava: %s\nerro: %s\ntela: %s\n%s\n" % (
                    nome_passo, " > ".join(self.caminho) or "-", e, arquivo, traceback.format_exc()))
            _log("FALHOU: %s: %s (tela em %s; caminho procurado: %s)" % (nome_passo, e, arquivo,
                                                                        " > ".join(self.caminho) or "-"))
            raise

    def foto(self, nome_arquivo):
        """A picture of the whole display, in the output folder; returns its path."""
        seguro = "".join(c if c.isalnum() or c in "-_" else "_" for c in nome_arquivo)
        arquivo = os.path.join(self.saida, seguro + ".png")
        subprocess.run(["import", "-window", "root", arquivo], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return arquivo

    def procurando(self, texto):
        self.caminho.append(texto)

    # Windows and controls -------------------------------------------------------

    def janelas(self):
        """The program's visible top-level windows."""
        return [j for j in filhos(self.app) if mostrando(j)]

    def janela(self, titulo, tempo=10.0, contem=False):
        """The visible top-level window, or MDI child, with that title (or holding it, `contem`)."""
        self.procurando("janela %r" % titulo)

        def procurar():
            self.exigir_vivo("esperando a janela %r" % titulo)
            for j in reversed(self.janelas()):
                if nome(j) == titulo or (contem and titulo in nome(j)):
                    return j
            for j in self.internas():
                if nome(j) == titulo or (contem and titulo in nome(j)):
                    return j
            return None
        return esperar(procurar, "janela %r" % titulo, tempo)

    def internas(self):
        """The windows inside the main window (children of its MDI area, a layered pane): those shown,
        and the one the user is in when it does not fit the area (the accessibility layer publishes such
        a window as neither visible nor showing; a closed window may stay a hidden child)."""
        principal = self.principal(0)
        # The area publishes the start panel behind its windows too: it is no window.
        return [f for area in self.areas_internas(principal) for f in filhos(area)
                if papel(f) in JANELAS_INTERNAS and aberta_na_area(f, area)]

    def areas_internas(self, principal):
        """The main window's MDI areas, found without walking into the windows they hold (kept while
        the main window and its areas stay on the screen)."""
        guardado = self._principal
        if guardado and guardado[0] is self.app and guardado[1] is principal and guardado[2] is not None:
            with contextlib.suppress(Exception):
                if all(mostrando(a) for a in guardado[2]):
                    return guardado[2]
        areas = self._procurar_areas(principal)
        if guardado and guardado[1] is principal:
            self._principal = (guardado[0], principal, areas)
        return areas

    def _procurar_areas(self, principal):
        areas, pilha = [], [principal] if principal else []
        while pilha:
            no = pilha.pop()
            for f in filhos(no):
                if papel(f) == "layered pane":
                    areas.append(f)
                elif papel(f) not in ("menu bar", "menu") and mostrando(f):
                    pilha.append(f)
        return areas

    def barra_de_menu(self, principal):
        return next((f for f in filhos(principal) if papel(f) == "menu bar"), None)

    def principal(self, tempo=10.0):
        """The main window: the top-level window holding the main menu bar.  The node found is kept
        while the same program shows it: looking it up again walks every window of the program."""
        guardado = self._principal
        if guardado and guardado[0] is self.app:
            with contextlib.suppress(Exception):
                if mostrando(guardado[1]):
                    return guardado[1]

        def procurar():
            for j in self.janelas():
                if self.barra_de_menu(j) is not None:
                    self._principal = (self.app, j, None)
                    return j
            return None
        return procurar() if tempo == 0 else esperar(procurar, "a janela principal com o menu", tempo)

    def controle(self, raiz, legenda, papeis=None, tempo=10.0):
        """The visible control under `raiz` reached by the caption a user reads."""
        self.procurando("%s %r" % ("/".join(papeis) if papeis else "controle", legenda))
        return esperar(lambda: achar(raiz, legenda, papeis), "%s em %s" % (legenda, descricao(raiz)), tempo)

    def mensagem_aberta(self, trecho):
        """The message box on the screen whose heading or text holds `trecho`, or None (no wait)."""
        self.exigir_vivo("esperando a mensagem %r" % trecho)
        for j in reversed(self.janelas()):
            if achar(j, trecho, papeis=("label",), contem=True):
                return j
        return None

    def mensagem(self, trecho, tempo=10.0):
        """The message box whose heading or text holds `trecho`."""
        self.procurando("mensagem com %r" % trecho)
        return esperar(lambda: self.mensagem_aberta(trecho), "mensagem com %r" % trecho, tempo)

    def responder(self, trecho, botao="OK", tempo=10.0):
        """Answers the message box that holds `trecho` by pressing `botao`."""
        caixa = self.mensagem(trecho, tempo)
        alvo = self.controle(caixa, botao, ("push button",))
        for vez in range(3):  # a box still laying itself out may miss the first click
            self.acionar(alvo) if vez == 2 else self.clicar(alvo)
            with contextlib.suppress(Falha):
                esperar(lambda: self.fechada(caixa), "a mensagem %r fechar" % trecho, 3, 0.02)
                return
        raise Falha("a mensagem %r não fechou com %r" % (trecho, botao))

    # Input -------------------------------------------------------------------------

    def clicar(self, no, tempo=10.0):
        """A real mouse click in the middle of the control.  `no` may be a function that finds the node:
        a grid that fills its rows after it shows replaces its cells meanwhile, so the node is found
        again until its place on the screen can be read."""
        if callable(no):
            achar_no = no

            def lido():
                n = achar_no()
                return n is not None and (n, extensao(n))
            no, (x, y, w, h) = esperar(lido, "o controle a clicar", tempo)
        else:
            x, y, w, h = extensao(no)
        if w <= 0 or h <= 0:
            raise Falha("%s não está na tela" % descricao(no))
        self.clicar_em(x + w // 2, y + h // 2, no)

    def clicar_em(self, px, py, no=None):
        """A click as a hand gives it: the pointer rests on the spot, the button is held a moment.  Some
        controls press only what the pointer hovers, and a press and release that come together in one
        go of the event queue may be taken as no click: each step waits until the program has taken the
        one before (`ocioso`)."""
        mover_x(px, py)
        self.ocioso(no)
        botao_x(1, True)
        self.ocioso(no)
        botao_x(1, False)
        self.ocioso(no)

    def ocioso(self, no=None, tempo=60.0):
        """Waits until the program has taken the input sent so far and is free again: a call over the
        accessibility bus (the place of `no`, or of one of the program's windows) is answered by the
        program's main thread, in turn with the keys and clicks that reached it before the call, and only
        once what they started has returned (a modal window answers from its own loop).  Gives up
        silently after `tempo` seconds (stretched by FATOR_TEMPO): the caller waits on what it needs."""
        if self.app is None or not self.vivo():
            return
        fim = time.monotonic() + tempo * FATOR_TEMPO
        while time.monotonic() < fim and self.vivo():
            ocupado = False
            for alvo in [n for n in (no, self._eco) if n is not None] + [None]:
                if alvo is None:  # the nodes asked are gone: any window of the program answers as well
                    alvo = next(iter(filhos(self.app)), None)
                    if alvo is None:
                        return
                try:
                    alvo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    self._eco = alvo
                    return
                except Exception as e:
                    if ocupado_demais(e):  # busy past the bus's time-out: ask again
                        ocupado = True
                        break
            if not ocupado:
                return

    def acionar(self, no):
        """Runs the control's own default action (press, click, toggle), as an assistive tool does.
        Qt answers the call only after the action returns: not for what opens a modal window."""
        acao = no.queryAction()
        if acao.nActions == 0:
            raise Falha("%s não tem ação" % descricao(no))
        acao.doAction(0)
        self.ocioso(no)

    def focar(self, no):
        no.queryComponent().grabFocus()
        esperar(lambda: no.getState().contains(pyatspi.STATE_FOCUSED), "o foco em %s" % descricao(no), 5)

    def digitar(self, texto):
        """Types `texto` with real key events into whatever has the keyboard focus."""
        digitar_x(texto, depois_de_mapear=self.ocioso)
        self.ultima_tecla = time.monotonic()
        self.ocioso()

    def tecla(self, nome_tecla, janela=None):
        """One key by its X name: 'Return', 'Tab', 'F3', 'Escape', '<Control>F4'...  Without a window
        manager the keyboard follows the pointer: given a window, the pointer rests on it first."""
        if janela is not None:
            self.apontar(janela)
        self.teclas(nome_tecla)
        self.ocioso(janela)

    def teclas(self, *nomes):
        """Keys pressed one after another with no pause between them, into whatever has the keyboard
        focus: the program takes them in order.  Wait on what they do, not on time."""
        if nomes:
            teclas_x(*nomes)
            self.ultima_tecla = time.monotonic()

    def apontar(self, no):
        """Moves the pointer onto the node, near its top-left corner, without clicking."""
        x, y, w, h = extensao(no)
        mover_x(x + min(4, w // 2), y + min(4, h // 2))
        self.ocioso(no)

    def digitar_em(self, raiz, legenda, texto, papeis=("text", "password text", "spin button", "combo box")):
        """Clicks the control labelled `legenda` and types `texto` into it."""
        campo = self.controle(raiz, legenda, papeis)
        self.digitar_no(campo, texto, apagar=False)
        return campo

    def digitar_no(self, campo, texto, apagar=True):
        """Clicks the box, selects what it holds (when `apagar`) and types `texto`.  Keys typed while a
        window that just opened has not yet taken the keyboard are lost, as they are for a person, who
        sees the box still empty and types again."""
        for tentativa in range(3):
            self.clicar(campo)
            esperar(lambda: campo.getState().contains(pyatspi.STATE_FOCUSED), "o foco em %s" % descricao(campo), 5)
            if apagar or tentativa:
                self.tecla("<Control>a")
            self.digitar(texto)
            if papel(campo) == "password text" or not texto:
                return campo
            with contextlib.suppress(Falha):
                esperar(lambda: self.texto_de(campo).strip(), "o texto em %s" % descricao(campo), 2)
                return campo
        raise Falha("%s não recebeu o texto digitado" % descricao(campo))

    def interna(self, janela):
        """Whether the window lies inside the main window (its node's parent is not always published)."""
        k = chave(janela)
        return k is not None and k in {chave(f) for f in self.internas()}

    def abertas(self):
        """The visible top-level windows but the main window, and the windows inside the main window."""
        principal = chave(self.principal(0))

        def e_principal(j):
            # The main window's caption takes the caption of a maximised window inside it, and may change
            # between two reads: it is told by its role, place and menu bar as well.
            k = chave(j)
            return k == principal or (k is not None and principal is not None and k[0::2] == principal[0::2]
                                      and self.barra_de_menu(j) is not None)
        return [j for j in self.janelas() if not e_principal(j)] + self.internas()

    def fechada(self, janela):
        """Whether the window is gone: destroyed, or no longer among the open windows (a hidden top-level
        window is not)."""
        k = chave(janela)
        return k is None or k not in {chave(j) for j in self.abertas()}

    def fechar(self, janela, escape=True, tempo=3.0, botao_primeiro=False):
        """Closes a window as a user does: Escape (when `escape`) and its close button (the title-bar
        button of a window inside the main window; for a top-level window, the close request a window
        manager's button sends), Escape first unless `botao_primeiro`.  Returns how it closed, None when
        it did not."""
        titulo = nome(janela)
        tentativas = [("Escape", lambda: self.tecla("Escape", janela))] if escape else []
        if self.interna(janela):
            botao = ("botão fechar", lambda: self.clicar_fechar_interna(janela))
        else:
            botao = ("botão fechar", lambda: pedir_fechamento_x(titulo, extensao(janela)))
        tentativas.insert(0 if botao_primeiro else len(tentativas), botao)
        for como, acao in tentativas:
            try:
                acao()
            except Exception:
                # Closed by itself (a register that closes with its list) while the key or the button was
                # on its way: its node reads as gone or without interfaces.  Gone is what was asked.
                if self.fechada(janela):
                    return "fechada antes"
                raise
            with contextlib.suppress(Falha):
                esperar(lambda: self.fechada(janela), "fechar %r" % titulo, tempo, 0.02)
                return como
        return None

    def clicar_fechar_interna(self, janela):
        """The close button of a window inside the main window: at the right of its title bar, or, for a
        window that fills the main window's area (maximised), at the right end of the main menu bar."""
        principal = self.principal(0)
        areas = self.areas_internas(principal)
        if areas and extensao(janela) == extensao(areas[0]):
            bx, by, bw, bh = extensao(self.barra_de_menu(principal))
            px, py = bx + bw - 11, by + bh // 2
        else:
            x, y, w, h = extensao(janela)
            px, py = x + w - 12, y + 11
        self.clicar_em(px, py)

    def texto_de(self, no):
        t = no.queryText()
        return t.getText(0, t.characterCount)

    def apertar(self, raiz, legenda):
        """Clicks the push button with that caption."""
        self.clicar(self.controle(raiz, legenda, ("push button", "toggle button")))

    def menu(self, *caminho, mouse=True):
        """Opens a main-menu item: menu('Cadastros', 'Produtos').  With the mouse, as a user clicks;
        otherwise through the item's own action (only for items that open no modal window)."""
        no = self.controle(self.principal(), caminho[0], ("menu", "menu item"))
        for i, parte in enumerate(caminho):
            if i:
                pai = no
                no = esperar(lambda: achar_no_menu(pai, parte, folha=i == len(caminho) - 1),
                             "%s em %s" % (parte, descricao(pai)), 10)
                if mouse:
                    esperar(lambda: mostrando(no) and extensao(no)[2] > 0, "o item %r na tela" % parte, 5)
            if mouse:
                self.clicar(no)
            elif i == len(caminho) - 1:
                self.acionar(no)

    def ligar_modulos(self, *chaves):
        """Modules switched on as an installer switches them (docs/): each key ("Producao", "Imobiliaria",
        "ModContabil") set to 1 in the `[Instalacao.0]` section of ini/config.ini, with the program
        stopped; the program reads them when it starts again."""
        if self.vivo():
            raise Falha("os módulos da instalação mudam só com o programa parado")
        caminho = os.path.join(self.pasta, "ini", "config.ini")
        with open(caminho, "rb") as f:
            texto = f.read()
        secao = re.search(rb"^\[Instalacao\.0\][^\r\n]*\r?\n", texto, re.IGNORECASE | re.MULTILINE)
        if not secao:
            if texto and not texto.endswith(b"\n"):
                texto += b"\r\n"
            texto += b"[Instalacao.0]\r\n"
            secao = re.search(rb"^\[Instalacao\.0\]\r\n", texto, re.MULTILINE)
        for chave in chaves:
            corpo_fim = re.search(rb"^\[", texto[secao.end():], re.MULTILINE)
            fim = secao.end() + (corpo_fim.start() if corpo_fim else len(texto) - secao.end())
            corpo = re.sub(rb"(?im)^" + re.escape(chave.encode()) + rb"=[^\r\n]*\r?\n", b"", texto[secao.end():fim])
            texto = texto[:secao.end()] + chave.encode() + b"=1\r\n" + corpo + texto[fim:]
        with open(caminho, "wb") as f:
            f.write(texto)

    # The database, read only ------------------------------------------------------------

    def configurar_instalacao(self, chave, valor):
        """An installation's option of the `config` table set as its installer sets it, with the program
        stopped (an option no window sets); the program reads it when it starts again."""
        if self.vivo():
            raise Falha("a configuração da instalação muda só com o programa parado")
        saida = subprocess.run(["psql", "-h", os.path.dirname(self.socket) if not os.path.isdir(self.socket)
                                else self.socket, "-p", "5432", "-U", "postgres", "-d", "norvel",
                                "-v", "ON_ERROR_STOP=1", "-v", "chave=" + chave, "-v", "valor=" + valor],
                               input="delete from config where con = :'chave';\n"
                                     "insert into config (con, val) values (:'chave', :'valor');\n",
                               capture_output=True, text=True)
        if saida.returncode != 0:
            raise Falha("configuração %s não gravada: %s" % (chave, saida.stderr))

    def sql(self, consulta):
        """Rows of a query on the program's database, each a list of texts (read only)."""
        saida = subprocess.run(["psql", "-h", os.path.dirname(self.socket) if not os.path.isdir(self.socket)
                                else self.socket, "-p", "5432", "-U", "postgres", "-d", "norvel",
                                "-v", "ON_ERROR_STOP=1", "-AtF", "\x1f", "-c",
                                "set default_transaction_read_only = on; " + consulta],
                               capture_output=True, text=True)
        if saida.returncode != 0:
            raise Falha("consulta falhou: %s\n%s" % (consulta, saida.stderr))
        return [linha.split("\x1f") for linha in saida.stdout.splitlines() if linha != "SET"]


def exigir(s, consulta, esperado, o_que):
    """The rows of a query on the program's database are the expected ones (texts, as `Sessao.sql`
    gives them); else a failed step naming `o_que`."""
    linhas = s.sql(consulta)
    if linhas != esperado:
        raise Falha("%s: %r, esperado %r" % (o_que, linhas, esperado))


# --- roads every scenario starts with --------------------------------------------------

SUPERVISOR = {"usuario": "Supervisor", "login": "super", "senha": "1234"}


def cadastrar_supervisor(s, usuario=SUPERVISOR["usuario"], login=SUPERVISOR["login"], senha=SUPERVISOR["senha"]):
    """A fresh installation: the first-start message, then the supervisor typed into the user register,
    confirmed with the navigator, and the register closed from its own menu.  A session started from the
    laid installation (MODELO) has had this done when the template was laid: the program shows the login."""
    if s.do_modelo:
        if (usuario, login, senha) != (SUPERVISOR["usuario"], SUPERVISOR["login"], SUPERVISOR["senha"]):
            raise Falha("o modelo da instalação tem o supervisor %r, não %r" % (SUPERVISOR["login"], login))
        return
    with s.passo("a mensagem da primeira vez"):
        s.responder("Favor cadastrar o supervisor")
    with s.passo("o supervisor cadastrado"):
        cadastro = s.janela("Cadastro de Us", contem=True)
        s.digitar_em(cadastro, "Usuário:", usuario)
        s.digitar_em(cadastro, "Login:", login)
        s.digitar_em(cadastro, "Senha", senha)
        s.apertar(cadastro, "Confirmar")
        esperar(lambda: achar(cadastro, "Consulta", ("label",)), "o cadastro de volta à consulta")
    with s.passo("o cadastro de usuários fechado"):
        s.clicar(s.controle(cadastro, "Fechar", ("menu item", "menu")))
        s.responder("Caso tenha alterado alguma permiss")
        esperar(lambda: not mostrando(cadastro), "o cadastro de usuários fechar")


def entrar(s, login=SUPERVISOR["login"], senha=SUPERVISOR["senha"], tempo=90):
    """The login window: login and password typed, Enter; returns the main window (within `tempo` seconds:
    the first login runs the start's corrective routines over the new database, and the first start after
    a module is switched on lays the module's tables first: tens of seconds on a busy machine)."""
    with s.passo("login"):
        senha_janela = s.janela("Senha")
        s.digitar_em(senha_janela, "Login:", login)
        s.digitar_em(senha_janela, "Senha:", senha)
        s.tecla("Return")
        return s.principal(tempo)


def executar(cenario, modelo=False):
    """Runs a scenario function `cenario(sessao)`; exit code 0 when it passes.  With `modelo`, the session
    starts from a copy of the laid installation (MODELO) instead of laying a fresh one: its
    `cadastrar_supervisor` is already done."""
    try:
        with Sessao(modelo=modelo) as s:
            cenario(s)
    except Falha as e:
        _log("CENÁRIO FALHOU: %s" % e)
        sys.exit(1)
    except Exception as e:
        _log("CENÁRIO FALHOU com um erro do próprio cenário:\n%s" % traceback.format_exc())
        # A node the program replaced between two reads of the harness is a race of the reading, not a
        # fault of the program: the runner may try the scenario again on a new session.
        # (A node gone reads as "No such object path", or as a node without the interface asked.)
        sys.exit(3 if sumiu(e) or isinstance(e, NotImplementedError) else 2)
    _log("cenário passou")
