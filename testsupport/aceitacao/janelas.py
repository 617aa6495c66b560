"""Every window once: each item of a main-menu menu opened in turn by the supervisor of a fresh installation
holding every right, on a 1366x768 screen.  Each window must lie inside the screen (and, inside the main
window, inside its area) and leave the main menu bar visible, show no caption or grid header cut, close with
Escape (a window Escape leaves open is a fault, then closed with its close button), and leave the program
running.  Questions are answered as a user who only looks: refusing or closing.  Every fault is collected and
the walk fails at the end with the whole list, one line per menu item and fault.

Each cenario_janelas_<menu>.py walks one top menu (`percorrer_menu`), so the walks run side by side."""
import contextlib
import os
import time
import traceback

import aceitacao as a
import direitos

# Buttons that refuse or close a question, in the order a cautious user picks them.
RECUSAS = ("Não", "Cancelar", "Cancel", "Fechar", "Sair", "Abortar", "OK", "Ok")
# The program's own messages that mean the window could not be opened.
SEM_ACESSO = ("Você não tem permissão", "Opção de acesso não encontrada")
# How long an item may take to show its window or a message.
ESPERA_JANELA = 5.0
# How long, once a message is answered and the program is idle again, the window the answer may open
# takes to show: the answer returns into the command that asked, which opens its window at once or ends.
# A window later than this is still checked and closed, at the start of the next item.
ESPERA_DEPOIS_DA_RESPOSTA = 0.5
# Words of a message that says the program is about to end.
AVISOS_DE_FIM = ("fechad", "encerr", "reinici", "finaliz")
# Messages one item may show in a row before the walk calls it a loop.
MAIS_MENSAGENS = 8
# Controls a message box does not have: a window holding one is a window to check, not a question.
PAPEIS_DE_FORMULARIO = ("text", "password text", "spin button", "combo box", "table", "tree table", "tree", "list",
                        "menu bar", "page tab list")


def itens_do_menu(s, topo, janela=None):
    """(path, node) of every enabled leaf under the top menu `topo` of the main menu (or of the menu bar
    of `janela`), in menu order."""
    itens = []

    def descer(no, caminho):
        for f in a.filhos(no):
            if a.papel(f) == "popup menu":
                descer(f, caminho)
                continue
            if a.papel(f) not in ("menu", "menu item"):
                continue
            try:
                # A disabled item is one a user cannot choose.
                if not f.getState().contains(a.pyatspi.STATE_ENABLED):
                    continue
            except Exception:
                continue
            legenda = a.sem_mnemonico(a.nome(f)).strip()
            if a.filhos(f):
                descer(f, caminho + (legenda,))
            elif legenda:
                itens.append((caminho + (legenda,), f))

    barra = (s.controle(janela, None, ("menu bar",)) if janela is not None
             else next(f for f in a.filhos(s.principal()) if a.papel(f) == "menu bar"))
    menu = next((f for f in a.filhos(barra) if a.sem_mnemonico(a.nome(f)).strip() == topo), None)
    if menu is None:
        raise a.Falha("o menu %r não está na barra do menu %s" % (topo, a.descricao(janela) if janela else "principal"))
    descer(menu, (topo,))
    return itens


def na_tela(no):
    with contextlib.suppress(Exception):
        _, _, w, h = a.extensao(no)
        return w > 0 and h > 0
    return False


def caixas_de_mensagem(s, antes):
    """New top-level windows that are questions or messages: a few buttons and nothing to type into or
    choose from."""
    caixas = []
    for j in s.janelas():
        if a.chave(j) in antes or s.barra_de_menu(j) is not None:
            continue
        nos = [n for n in a.percorrer(j, itens=False) if na_tela(n)]
        botoes = [b for b in nos if a.papel(b) == "push button"]
        if botoes and len(botoes) <= 4 and not any(a.papel(n) in PAPEIS_DE_FORMULARIO for n in nos):
            caixas.append(j)
    return caixas


def texto_da_caixa(caixa):
    return " / ".join(a.nome(n) for n in a.percorrer(caixa) if a.papel(n) == "label" and a.nome(n).strip())


def recusar(s, caixa):
    """Presses the box's most cautious button, or closes it as a window manager's close button does when
    it has none of them (a closed question is a refusal), and waits for the box to go."""
    botoes = {a.nome(b): b for b in a.percorrer(caixa) if a.papel(b) == "push button"}
    # The caller's own refusal reads "Não …" ("Não Exportar").
    escolha = (next((r for r in RECUSAS if r in botoes), None)
               or next((n for n in botoes if n.startswith("Não ")), None))
    if escolha:
        s.clicar(botoes[escolha])
    else:
        escolha = "botão fechar"
        a.pedir_fechamento_x(a.nome(caixa), a.extensao(caixa))
    with contextlib.suppress(a.Falha):
        a.esperar(lambda: s.fechada(caixa) or not s.vivo(), "a mensagem fechar", 3, 0.02)
        return escolha
    return escolha + ", sem fechar"


def assentada(s, janela):
    """Waits until the window stops moving and growing (a window lays itself out as it shows)."""
    anterior, fim = None, time.monotonic() + 2
    while time.monotonic() < fim:
        atual = a.chave(janela)
        if atual is None or atual == anterior:
            return
        anterior = atual
        time.sleep(0.1)


# --- what is checked on each window ---------------------------------------------------

def sobrepoe(r1, r2):
    x, y, w, h = r1
    bx, by, bw, bh = r2
    return x < bx + bw and bx < x + w and y < by + bh and by < y + h


def dentro(r, area):
    x, y, w, h = r
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def _medida_estavel(n, tentativas=10):
    """The label's text extents and its own, read while the label stands still: the two come in separate
    calls, and a window still being laid out or placed moves between them, which reads as a text outside
    its label though both have the same size.  A label that moves on every try is measured as it is."""
    t = n.queryText()
    total = t.characterCount
    if total == 0:
        return None
    for tentativa in range(tentativas):
        antes = tuple(a.extensao(n))
        texto = tuple(t.getRangeExtents(0, total, a.pyatspi.DESKTOP_COORDS))
        if tuple(a.extensao(n)) == antes:
            return texto, antes
        time.sleep(0.1)
    return texto, tuple(a.extensao(n))


def rotulos_cortados(nos):
    """Labels whose text runs past their own edges (the label publishes each character's place)."""
    falhas = []
    for n in nos:
        if a.papel(n) != "label" or not a.nome(n).strip():
            continue
        try:
            medida = _medida_estavel(n)
        except Exception:
            continue
        if medida is None:
            continue
        (rx, ry, rw, rh), (x, y, w, h) = medida
        if w <= 0 or h <= 0 or rw <= 0:
            continue
        if rx < x - 1 or rx + rw > x + w + 1 or ry < y - 1 or ry + rh > y + h + 1:
            falhas.append("legenda cortada %r (texto %dx%d px, rótulo %dx%d px)" % (a.nome(n), rw, rh, w, h))
    return falhas


_medidor = None

# The program's font for grid headers unless a grid sets its own: DejaVu Sans 9 pt at 96 dpi (the only
# family the session's fonts.conf gives the program), whose header sections are 18 px tall.
PONTOS_PADRAO, ALTURA_PADRAO = 9.0, 18
# What a header section keeps around its text's line height.
FOLGA_VERTICAL = 4
# A header's text is drawn centred and clipped at its section's edges, where the separator lines run.
MARGEM_CABECALHO = 1


def largura_texto(texto, pontos=PONTOS_PADRAO):
    """The width of a header's text in DejaVu Sans of that size at 96 dpi: grid headers publish no text
    geometry of their own."""
    global _medidor
    if _medidor is None:
        import gi
        gi.require_version("Pango", "1.0")
        gi.require_version("PangoCairo", "1.0")
        from gi.repository import Pango, PangoCairo
        contexto = PangoCairo.FontMap.get_default().create_context()
        PangoCairo.context_set_resolution(contexto, 96)
        _medidor = (Pango, contexto)
    Pango, contexto = _medidor
    disposicao = Pango.Layout.new(contexto)
    fonte = Pango.FontDescription.from_string("DejaVu Sans")
    fonte.set_size(int(pontos * Pango.SCALE))
    disposicao.set_font_description(fonte)
    disposicao.set_text(texto, -1)
    return disposicao.get_pixel_size()[0]


def pontos_do_cabecalho(altura):
    """The font size a header is drawn in, from its height: a section is as tall as its font's line plus
    a fixed room, so a grid that sets a larger or smaller font has taller or shorter headers.  A line's
    height is its size's rounded up to whole pixels, so the proportion gives the most the size can be
    (a 17 px header: 8.4 pt); the program's grids use whole-point fonts, and the size is the whole point
    at or below it (8 pt, whose line is the 13 px of that header)."""
    if altura <= FOLGA_VERTICAL:
        return PONTOS_PADRAO
    return float(int(PONTOS_PADRAO * (altura - FOLGA_VERTICAL) / (ALTURA_PADRAO - FOLGA_VERTICAL) + 1e-9))


def cabecalhos(nos):
    """The column headers of every table among `nos`: a table publishes them as its first children,
    before its cells (which are not walked: a call per cell)."""
    for n in nos:
        if a.papel(n) not in ("table", "tree table"):
            continue
        with contextlib.suppress(Exception):
            for i in range(n.childCount):
                c = n.getChildAtIndex(i)
                if a.papel(c) in ("table column header", "column header"):
                    yield c
                elif i > 0:
                    break


def cabecalhos_cortados(nos):
    falhas = []
    for h in cabecalhos(nos):
        texto = a.nome(h).strip()
        if not texto or not a.mostrando(h):
            continue
        try:
            x, y, w, altura = a.extensao(h)
        except NotImplementedError:  # a header without a place of its own (a hidden section)
            continue
        if w <= 0:
            continue
        precisa = largura_texto(texto, pontos_do_cabecalho(altura)) + 2 * MARGEM_CABECALHO
        if precisa > w + 1:
            falhas.append("título de coluna cortado %r (texto ~%d px, coluna %d px)" % (texto, precisa, w))
    return falhas


# What a user reads or uses, as the offscreen walk counts it (app/tests/sobreposicao_janela.h): captions
# with a text, buttons, boxes, lists and grids.
PAPEIS_CONTADOS = ("label", "push button", "toggle button", "check box", "radio button", "text", "password text",
                   "combo box", "spin button", "table", "tree table", "tree", "list")
# Controls made of pieces (a combo's editor, a grid's cells, a tab bar's arrows) and bars that lay out their
# own items: their pieces are theirs, not controls of the window.
PAPEIS_COMPOSTOS = ("combo box", "spin button", "table", "tree table", "tree", "list", "page tab list",
                    "calendar", "menu bar", "tool bar", "scroll bar")
# A pixel of a frame shared by neighbours is no overlap, nor a cut.
FOLGA = 2


def _cortar(r, c):
    x, y = max(r[0], c[0]), max(r[1], c[1])
    w, h = min(r[0] + r[2], c[0] + c[2]) - x, min(r[1] + r[3], c[1] + c[3]) - y
    return (x, y, max(w, 0), max(h, 0))


def controles_vistos(janela):
    """(node, its path in the tree, its rectangle, the part of it a user sees, the nodes it lies in with
    their rectangles, innermost last) of every control the window shows: each node is clipped by every
    node it lies in, as the program draws it (a scroll box publishes its viewport, whose place is what the
    box shows)."""
    saida = []
    pilha = [(janela, (), tuple(a.extensao(janela)), ())]
    while pilha:
        no, caminho, corte, cadeia = pilha.pop()
        irmaos = []
        for i, f in enumerate(a.filhos(no)):
            if not a.mostrando(f):
                continue
            try:
                irmaos.append((i, f, tuple(a.extensao(f))))
            except Exception:
                continue
        for k, (i, f, r) in enumerate(irmaos):
            if r[2] <= 0 or r[3] <= 0:
                continue
            # Wholly under a panel laid after it (drawn over it), it is not seen: the calendar's month grid
            # keeps the date and the keys behind the day panels a user clicks.
            if any(a.papel(g) not in PAPEIS_CONTADOS and _cortar(r, e) == r for _, g, e in irmaos[k + 1:]):
                continue
            visto, papel = _cortar(r, corte), a.papel(f)
            if papel in PAPEIS_CONTADOS and (papel != "label" or a.nome(f).strip()):
                saida.append((f, caminho + (i,), r, visto, cadeia))
            if papel not in PAPEIS_COMPOSTOS and visto[2] > 0 and visto[3] > 0:
                pilha.append((f, caminho + (i,), visto, cadeia + ((no, f, r),)))
    return saida


def _pode_rolar_ate(cadeia, r, vertical):
    """Whether the box that cuts r along one direction scrolls there: a list longer than its scroll box
    shows its last row cut at the edge, as every list does, and the bar beside it brings that row whole
    into sight.  Cut where no bar scrolls, or by a box too small to ever show it whole, it is cut for good.
    The box that cuts is the innermost node r does not fit in; a scroll box publishes its viewport among
    the containers of its shown bars."""
    inicio, tamanho = (1, 3) if vertical else (0, 2)
    for pai, no, e in reversed(cadeia):
        if e[inicio] <= r[inicio] and r[inicio] + r[tamanho] <= e[inicio] + e[tamanho]:
            continue
        if r[tamanho] > e[tamanho]:
            return False
        for irmao in a.filhos(pai):
            for barra in [irmao] + a.filhos(irmao):
                if a.papel(barra) != "scroll bar" or not a.mostrando(barra):
                    continue
                with contextlib.suppress(Exception):
                    bx, by, bw, bh = a.extensao(barra)
                    valor = barra.queryValue()
                    if (bh > bw) == vertical and valor.maximumValue > valor.minimumValue:
                        return True
        return False
    return False


def sobrepostos_e_cortados(janela):
    """Controls drawn over each other, and controls cut in part by the edge of their scroll box or panel
    (scrolled wholly out of it, or cut where the box's bar scrolls to it, a control is where a user
    scrolls to, not cut), both on what is seen."""
    falhas = []
    vistos = []
    for no, caminho, r, visto, cadeia in controles_vistos(janela):
        if visto[2] <= 0 or visto[3] <= 0:
            continue
        if ((r[2] - visto[2] > FOLGA and not _pode_rolar_ate(cadeia, r, False))
                or (r[3] - visto[3] > FOLGA and not _pode_rolar_ate(cadeia, r, True))):
            falhas.append("controle cortado na borda %s (%dx%d px, visto %dx%d px)"
                          % (a.descricao(no), r[2], r[3], visto[2], visto[3]))
        vistos.append((no, caminho, visto))
    for i, (n1, c1, v1) in enumerate(vistos):
        for n2, c2, v2 in vistos[i + 1:]:
            # A control inside another (a button's caption) is part of it.
            if c1 == c2[:len(c1)] or c2 == c1[:len(c2)]:
                continue
            c = _cortar(v1, v2)
            if c[2] > FOLGA and c[3] > FOLGA:
                falhas.append("controles sobrepostos %s e %s" % (a.descricao(n1), a.descricao(n2)))
    return falhas


# --- the walk ---------------------------------------------------------------------------

# Faults seen and not yet mended, each with its reason: listed in falhas.txt under their own heading
# and not failing the walk, so that every other fault does.  Mend one and take its line out.
FALHAS_CONHECIDAS = {}

NAO_FECHA_COM_ESCAPE = "Escape não fecha a janela %r"


def conhecida(linha):
    return next((motivo for inicio, motivo in FALHAS_CONHECIDAS.items() if linha.startswith(inicio)), None)


def modal(janela):
    with contextlib.suppress(Exception):
        return janela.getState().contains(a.pyatspi.STATE_MODAL)
    return False


def primeira_a_fechar(s, abertas):
    """The window a user closes first: a modal one (it holds the keyboard and the mouse of the windows
    behind it, which no click reaches until it goes), else the newest of those standing over the main
    window (a window of its own is in front of the windows inside it), else the newest."""
    return (next((j for j in reversed(abertas) if modal(j)), None)
            or next((j for j in reversed(abertas) if not s.interna(j)), None) or abertas[-1])


class Percurso:
    def __init__(self, s):
        self.s = s
        self.falhas = []
        self.notas = []
        self.respostas = []  # (text, answer) of the messages of the current item
        self.barra = None
        self.base = set()  # the windows open before the first item: the main window's own
        self.anterior = None  # the last item opened

    def falha(self, caminho, texto):
        linha = "%s | %s" % (" > ".join(caminho), texto)
        self.falhas.append(linha)
        a._log("  falha: " + linha)

    def nota(self, caminho, texto):
        self.notas.append("%s | %s" % (" > ".join(caminho), texto))

    def geometria(self):
        """Where the main menu bar and the main window's area are on the screen."""
        principal = self.s.principal()
        barra = next(f for f in a.filhos(principal) if a.papel(f) == "menu bar")
        areas = self.s.areas_internas(principal)
        self.barra = a.extensao(barra)
        self.area = a.extensao(areas[0]) if areas else None
        self.base = {a.chave(j) for j in self.s.abertas()}

    def tardias(self):
        """A window the last item opened after the walk stopped waiting for it: checked and closed as
        that item's, before the next item opens."""
        if self.anterior is None:
            return
        tardias = [j for j in self.s.abertas() if a.chave(j) not in self.base]
        if not tardias:
            return
        self.nota(self.anterior, "janela aberta depois da espera: " + ", ".join(repr(a.nome(j)) for j in tardias))
        try:
            for j in tardias:
                self.conferir_se_aberta(self.anterior, j)
        finally:
            self.fechar_todas(self.anterior, self.base)

    def abrir(self, caminho, clicar=None):
        """Opens the item (the main menu's at `caminho`, or by `clicar()`), checks and closes what it shows."""
        s = self.s
        self.tardias()
        self.anterior = caminho
        self.respostas = []
        antes = {a.chave(j) for j in s.abertas()}
        # With the mouse: an item's own action would wait for the modal window it opens.
        (clicar or (lambda: s.menu(*caminho)))()
        novas, avisou = self.esperar_resposta(caminho, antes)
        if not s.vivo():
            return self.reiniciar(caminho)
        if not novas:
            if not avisou:
                self.falha(caminho, "nada aparece em %.0f s" % ESPERA_JANELA)
                s.foto("nada_" + "_".join(caminho))
            return
        try:
            for j in novas:
                self.conferir_se_aberta(caminho, j)
        finally:
            self.fechar_todas(caminho, antes)

    def conferir_se_aberta(self, caminho, janela):
        """A window may close itself after its first message (nothing to show): noted, not a fault."""
        titulo = a.nome(janela)
        try:
            self.conferir(caminho, janela)
        except Exception as e:
            if not (a.sumiu(e) and self.s.fechada(janela)):
                raise
            self.nota(caminho, "a janela %r fechou-se sozinha" % titulo)

    def esperar_resposta(self, caminho, antes):
        """The windows the item opened, once they show, answering the messages that come first; and
        whether a message came."""
        s = self.s
        avisou, respondidas, fim = False, 0, time.monotonic() + ESPERA_JANELA
        while time.monotonic() < fim and s.vivo():
            caixas = caixas_de_mensagem(s, antes)
            respondidas += len(caixas)
            if respondidas > MAIS_MENSAGENS:
                self.falha(caminho, "mensagens sem fim ao abrir: " + texto_da_caixa(caixas[0]))
                return [], True
            for caixa in caixas:
                self.conferir_se_aberta(caminho, caixa)
                texto = texto_da_caixa(caixa)
                if any(m in texto for m in SEM_ACESSO):
                    self.falha(caminho, "mensagem ao abrir: " + texto)
                else:
                    self.nota(caminho, "mensagem ao abrir: " + texto)
                self.responder(texto, caixa, "mensagem")
                avisou = True
            if caixas:
                s.ocioso()  # the command that asked goes on: it opens its window, or ends
                fim = time.monotonic() + ESPERA_DEPOIS_DA_RESPOSTA
                continue
            novas = [j for j in s.abertas() if a.chave(j) not in antes]
            if novas:
                for j in novas:
                    assentada(s, j)
                return [j for j in s.abertas() if a.chave(j) not in antes], avisou
            time.sleep(0.05)
        return [], avisou

    def conferir(self, caminho, janela):
        s = self.s
        r = a.extensao(janela)
        x, y, w, h = r
        a._log("  %s %r %dx%d em %d,%d" % ("interna" if s.interna(janela) else "janela", a.nome(janela), w, h, x, y))
        if not dentro(r, (0, 0, a.LARGURA, a.ALTURA)):
            self.falha(caminho, "janela fora da tela 1366x768: %dx%d em %d,%d" % (w, h, x, y))
        if s.interna(janela):
            if self.area and not dentro(r, self.area):
                self.falha(caminho, "janela %dx%d em %d,%d passa da área da janela principal %dx%d em %d,%d"
                           % ((w, h, x, y) + self.area[2:] + self.area[:2]))
        elif sobrepoe(r, self.barra):
            self.falha(caminho, "janela %dx%d em %d,%d cobre a barra do menu principal" % (w, h, x, y))
        cortes = self.cortes(janela)
        if cortes:
            # A window still laying itself out (a panel growing after the window stood still) reads as cut
            # for a moment on a loaded machine: what is still cut once it has had time to settle is a fault.
            time.sleep(0.5)
            assentada(s, janela)
            cortes = self.cortes(janela)
        for f in cortes:
            self.falha(caminho, f)
        if cortes:
            s.foto("cortes_" + "_".join(caminho))

    @staticmethod
    def cortes(janela):
        nos = list(a.percorrer(janela, itens=False))
        return rotulos_cortados(nos) + cabecalhos_cortados(nos) + sobrepostos_e_cortados(janela)

    def fechar_todas(self, caminho, antes):
        """Closes what the item opened, the newest first; a window that stays is a fault, and the program
        starts again so that it does not stand in front of the next items."""
        s = self.s
        for _ in range(6):
            if not s.vivo():
                return self.reiniciar(caminho)
            self.recusar_perguntas(caminho, antes, "pergunta ao fechar")
            abertas = [j for j in s.abertas() if a.chave(j) not in antes]
            if not abertas:
                return
            j = primeira_a_fechar(s, abertas)
            titulo = a.nome(j)
            como = self.fechar_com_escape(caminho, antes, j)
            a._log("  %r fechada: %s" % (titulo, como or "não"))
            if como is None:
                self.recusar_perguntas(caminho, antes, "pergunta ao fechar")
                if s.vivo() and not s.fechada(j):
                    self.falha(caminho, "a janela %r não fecha com o botão de fechar nem com Escape" % titulo)
                    s.foto("nao_fecha_" + "_".join(caminho))
                    return self.recomecar()
        if not s.vivo():
            return self.reiniciar(caminho)
        restam = [a.nome(j) for j in s.abertas() if a.chave(j) not in antes]
        if restam:
            self.falha(caminho, "janelas que reaparecem ao fechar: %s" % ", ".join(map(repr, restam)))
            self.recomecar()

    def fechar_com_escape(self, caminho, antes, janela):
        """Escape first, as a user leaves a window: a question it asks is refused (the window answered the
        key); a window that neither closes nor asks is a fault, and only then is its close button tried.
        Returns how it closed, None when it did not."""
        s = self.s
        titulo = a.nome(janela)
        s.tecla("Escape", janela)
        with contextlib.suppress(a.Falha):
            a.esperar(lambda: s.fechada(janela) or not s.vivo() or caixas_de_mensagem(s, antes),
                      "fechar %r com Escape" % titulo, 1.5, 0.02)
        if not s.vivo():
            return "Escape"
        perguntou = bool(caixas_de_mensagem(s, antes))
        if perguntou:
            self.recusar_perguntas(caminho, antes, "pergunta ao fechar com Escape")
        if s.fechada(janela):
            return "Escape"
        if not perguntou:
            self.falha(caminho, NAO_FECHA_COM_ESCAPE % titulo)
        # A window Escape left open sometimes lets the first click on its close button pass.
        return s.fechar(janela, escape=False, tempo=1.5) or s.fechar(janela, escape=False, tempo=3)

    def recusar_perguntas(self, caminho, antes, como):
        for caixa in caixas_de_mensagem(self.s, antes):
            self.nota(caminho, "%s: %s" % (como, texto_da_caixa(caixa)))
            self.responder(texto_da_caixa(caixa), caixa, como)

    def responder(self, texto, caixa, como):
        resposta = recusar(self.s, caixa)
        self.respostas.append((texto, resposta))
        a._log("  %s: %s (%s)" % (como, texto, resposta))

    def reiniciar(self, caminho):
        """The program ended: announced when the last message said it closes and only took an OK; any
        other end is a fault (after a refusal, or with no word)."""
        codigo = self.s.programa.returncode
        texto, resposta = self.respostas[-1] if self.respostas else ("", None)
        if resposta in ("OK", "Ok") and any(p in texto.lower() for p in AVISOS_DE_FIM):
            self.nota(caminho, "o programa terminou (código %s) depois de avisar: %s" % (codigo, texto))
        elif self.respostas:
            self.falha(caminho, "o programa terminou (código %s) depois da mensagem %r respondida com %r"
                       % (codigo, texto, resposta))
        else:
            self.falha(caminho, "o programa terminou (código %s) sem avisar" % codigo)
        self.recomecar()

    def recomecar(self):
        """The program starts again on the same folder, and the supervisor logs in."""
        self.s.encerrar_programa()
        self.s.iniciar_programa()
        a.entrar(self.s)
        self.geometria()


def abrir_de_novo_se_sumiu(percurso, caminho, clicar=None):
    """A node that vanished under the walk while it read it (the accessibility layer's race, not the
    program's fault) costs the item one more try, on the program started again."""
    try:
        percurso.abrir(caminho, clicar)
    except Exception as e:
        if not a.sumiu(e):
            raise
        a._log("  nó sumiu durante a leitura (%s): o item é aberto de novo" % e)
        percurso.recomecar()
        percurso.abrir(caminho, clicar)


def percorrer_itens(s, percurso, itens, clicar=None):
    """Each (path, node) of `itens` opened in turn (by `clicar(path)` when given), its faults collected; a
    walk error is a fault of its item, and the program starts again for the next."""
    for caminho, _ in itens:
        a._log("item: " + " > ".join(caminho))
        try:
            abrir_de_novo_se_sumiu(percurso, caminho, clicar and (lambda c=caminho: clicar(c)))
        except Exception as e:
            percurso.falha(caminho, "erro do percurso: %s: %s" % (type(e).__name__, e))
            with open(os.path.join(s.saida, "falha.txt"), "a") as f:
                f.write("item: %s\n%s\n" % (" > ".join(caminho), traceback.format_exc()))
            s.foto("falha_" + "_".join(caminho))
            percurso.recomecar()


def percorrer_menu(topo, dentro_de=(), exceto=(), instalar=None, so=None, tambem=(), depois=None):
    """The scenario for one top menu: a fresh installation, the supervisor with every right, each item of
    `topo` opened and closed in turn; only those under the submenu path `dentro_de`, and none under the
    submenus named in `exceto` (a large menu walked in parts); only the items captioned as in `so`, when
    given (a module's items among others).  Then the items under each path of `tambem` (top menu,
    submenus...).  `instalar(s)`, when given, is what an installer does once the supervisor exists, with
    the program stopped (a module switched on).  `depois(s, percurso)`, when given, walks more items once
    the menu's are done (a window's own menu: `percorrer_itens`)."""
    nome_percurso = " > ".join((topo,) + tuple(dentro_de))

    def escolhido(caminho):
        resto = caminho[1:]
        return (tuple(resto[:len(dentro_de)]) == tuple(dentro_de) and not (resto and resto[0] in exceto)
                and (so is None or caminho[-1] in so))

    def cenario(s):
        a.cadastrar_supervisor(s)
        if instalar:
            s.encerrar_programa()
            instalar(s)
            s.iniciar_programa()
        # The first start with a module switched on lays its tables before the main window shows.
        a.entrar(s)
        direitos.conceder_todos(s)
        percurso = Percurso(s)
        with s.passo("os itens do menu %s" % nome_percurso):
            percurso.geometria()
            itens = [(c, n) for c, n in itens_do_menu(s, topo) if escolhido(c)]
            for outro in tambem:
                itens += [(c, n) for c, n in itens_do_menu(s, outro[0]) if tuple(c[:len(outro)]) == tuple(outro)]
            a._log("%d itens no menu %s" % (len(itens), nome_percurso))
            if not itens:
                raise a.Falha("nenhum item no menu %s" % nome_percurso)
        percorrer_itens(s, percurso, itens)
        if depois:
            depois(s, percurso)
        novas = [f for f in percurso.falhas if not conhecida(f)]
        sabidas = ["%s  (%s)" % (f, conhecida(f)) for f in percurso.falhas if conhecida(f)]
        with open(os.path.join(s.saida, "falhas.txt"), "w") as f:
            f.write("\n".join(novas) + "\n")
            f.write("\n# conhecidas, ainda por corrigir\n" + "\n".join(sabidas) + "\n")
            f.write("\n# observado, sem falha\n" + "\n".join(percurso.notas) + "\n")
        if novas:
            raise a.Falha("%d falhas nas janelas do menu %s:\n%s" % (len(novas), nome_percurso, "\n".join(novas)))
    a.executar(cenario, modelo=True)
