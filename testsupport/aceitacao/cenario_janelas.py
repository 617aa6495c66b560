"""Every window once: each main-menu item opened in turn by the supervisor of a fresh installation, on a
1366x768 screen.  Each window must lie inside the screen and leave the main menu bar visible, show no
caption or grid header cut, close with Escape or its close button, and leave the program running.
Questions are answered as a user who only looks: refusing or closing.  Every fault is collected and the
scenario fails at the end with the whole list, one line per menu item and fault."""
import os
import time

import aceitacao as a

# Items that end the program by their nature (the program says so first); not opened.
ENCERRAM = {("Sair",)}
# Buttons that refuse or close a question, in the order a cautious user picks them.
RECUSAS = ("Não", "Cancelar", "Cancel", "Fechar", "Sair", "Abortar", "OK", "Ok")
# The program's own messages that mean the window could not be opened.
SEM_ACESSO = ("Você não tem permissão", "Opção de acesso não encontrada")


def itens_do_menu(s):
    """(path, node) of every visible leaf of the main menu, in menu order."""
    itens = []

    def descer(no, caminho):
        for f in a.filhos(no):
            if a.papel(f) == "popup menu":
                descer(f, caminho)
                continue
            if a.papel(f) not in ("menu", "menu item"):
                continue
            try:
                # A hidden or disabled item is one a user cannot choose.
                if not f.getState().contains(a.pyatspi.STATE_ENABLED):
                    continue
            except Exception:
                continue
            legenda = a.sem_mnemonico(a.nome(f)).strip()
            if a.filhos(f):
                descer(f, caminho + (legenda,))
            elif legenda:
                itens.append((caminho + (legenda,), f))

    barra = next(f for f in a.filhos(s.principal()) if a.papel(f) == "menu bar")
    descer(barra, ())
    return itens


def caixas_de_mensagem(s, antes):
    """New top-level windows that are questions or messages (a refusal button and a text)."""
    caixas = []
    for j in s.janelas():
        if j in antes:
            continue
        botoes = [b for b in a.percorrer(j) if a.papel(b) == "push button"]
        if botoes and len(botoes) <= 4 and any(a.nome(b) in RECUSAS for b in botoes):
            caixas.append(j)
    return caixas


def texto_da_caixa(caixa):
    return " / ".join(a.nome(n) for n in a.percorrer(caixa) if a.papel(n) == "label" and a.nome(n).strip())


def recusar(s, caixa):
    botoes = {a.nome(b): b for b in a.percorrer(caixa) if a.papel(b) == "push button"}
    for r in RECUSAS:
        if r in botoes:
            s.clicar(botoes[r])
            return r
    return None


def janelas_abertas(s):
    """Visible top-level windows and windows inside the main window."""
    return list(s.janelas()) + s.internas()


# --- what is checked on each window ---------------------------------------------------

def fora_da_tela(janela):
    x, y, w, h = a.extensao(janela)
    if x < 0 or y < 0 or x + w > a.LARGURA or y + h > a.ALTURA:
        return "janela fora da tela 1366x768: %dx%d em %d,%d" % (w, h, x, y)
    return None


def cobre_menu(janela, barra):
    x, y, w, h = a.extensao(janela)
    bx, by, bw, bh = barra
    if x < bx + bw and bx < x + w and y < by + bh and by < y + h:
        return "janela %dx%d em %d,%d cobre a barra do menu principal" % (w, h, x, y)
    return None


def rotulos_cortados(janela):
    """Labels whose text runs past their own edges (the label publishes each character's place)."""
    falhas = []
    for n in a.percorrer(janela):
        if a.papel(n) != "label" or not a.nome(n).strip():
            continue
        try:
            t = n.queryText()
            total = t.characterCount
            if total == 0:
                continue
            rx, _, rw, _ = t.getRangeExtents(0, total, a.pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        x, y, w, h = a.extensao(n)
        if w <= 0 or h <= 0 or rw <= 0:
            continue
        if rx < x - 1 or rx + rw > x + w + 1:
            falhas.append("legenda cortada %r (texto %d px, rótulo %d px)" % (a.nome(n), rw, w))
    return falhas


_medidor = None


def largura_texto(texto):
    """The width of a header's text in the program's default font (DejaVu Sans 9 pt at 96 dpi, the
    fonts the session gives the program): grid headers publish no text geometry of their own."""
    global _medidor
    if _medidor is None:
        import gi
        gi.require_version("Pango", "1.0")
        gi.require_version("PangoCairo", "1.0")
        from gi.repository import Pango, PangoCairo
        import cairo
        contexto = PangoCairo.FontMap.get_default().create_context()
        PangoCairo.context_set_resolution(contexto, 96)
        fonte = Pango.FontDescription.from_string("DejaVu Sans 9")
        _medidor = (Pango, contexto, fonte)
    Pango, contexto, fonte = _medidor
    disposicao = Pango.Layout.new(contexto)
    disposicao.set_font_description(fonte)
    disposicao.set_text(texto, -1)
    return disposicao.get_pixel_size()[0]


# A header section keeps a margin on each side of its text.
MARGEM_CABECALHO = 4


def cabecalhos_cortados(janela):
    falhas = []
    for n in a.percorrer(janela):
        if a.papel(n) not in ("column header", "table column header"):
            continue
        texto = a.nome(n).strip()
        if not texto:
            continue
        x, y, w, h = a.extensao(n)
        if w <= 0:
            continue
        precisa = largura_texto(texto) + 2 * MARGEM_CABECALHO
        if precisa > w + 1:
            falhas.append("título de coluna cortado %r (texto ~%d px, coluna %d px)" % (texto, precisa, w))
    return falhas


# --- the walk ---------------------------------------------------------------------------

class Percurso:
    def __init__(self, s):
        self.s = s
        self.falhas = []
        self.notas = []

    def falha(self, caminho, texto):
        linha = "%s | %s" % (" > ".join(caminho), texto)
        self.falhas.append(linha)
        a._log("  falha: " + linha)

    def reiniciar(self, caminho):
        self.falha(caminho, "o programa terminou (código %s)" % self.s.programa.returncode)
        self.recomecar()

    def abrir(self, caminho, no):
        s = self.s
        antes = janelas_abertas(s)
        barra = a.extensao(next(f for f in a.filhos(s.principal()) if a.papel(f) == "menu bar"))
        # With the mouse: an item's own action would wait for the modal window it opens.
        s.menu(*caminho)
        novas, avisou = [], False
        fim = time.monotonic() + 4
        while time.monotonic() < fim and s.vivo():
            for caixa in caixas_de_mensagem(s, antes):
                texto = texto_da_caixa(caixa)
                if any(m in texto for m in SEM_ACESSO):
                    self.falha(caminho, "mensagem ao abrir: " + texto)
                else:
                    self.notas.append("%s | mensagem ao abrir: %s" % (" > ".join(caminho), texto))
                recusar(s, caixa)
                avisou = True
                time.sleep(0.3)
            caixas = caixas_de_mensagem(s, antes)
            novas = [j for j in janelas_abertas(s) if j not in antes and j not in caixas]
            if novas:
                time.sleep(0.3)  # let it finish laying itself out
                novas = [j for j in janelas_abertas(s) if j not in antes]
                break
            time.sleep(0.1)
        if not s.vivo():
            return self.reiniciar(caminho)
        if not novas:
            if not avisou:
                self.falha(caminho, "nada aparece em 4 s")
            return
        try:
            for j in novas:
                self.conferir(caminho, j, barra)
        finally:
            self.fechar_todas(caminho, antes)

    def conferir(self, caminho, janela, barra):
        s = self.s
        for f in (fora_da_tela(janela), None if s.interna(janela) else cobre_menu(janela, barra)):
            if f:
                self.falha(caminho, f)
        for f in rotulos_cortados(janela) + cabecalhos_cortados(janela):
            self.falha(caminho, f)

    def fechar_todas(self, caminho, antes):
        s = self.s
        for _ in range(6):
            if not s.vivo():
                return self.reiniciar(caminho)
            abertas = [j for j in janelas_abertas(s) if j not in antes]
            if not abertas:
                return
            j = abertas[-1]
            titulo = a.nome(j)
            for caixa in caixas_de_mensagem(s, antes):
                self.notas.append("%s | pergunta ao fechar: %s" % (" > ".join(caminho), texto_da_caixa(caixa)))
                recusar(s, caixa)
            if s.fechar(j, tempo=1.5) is None:
                for caixa in caixas_de_mensagem(s, antes):
                    self.notas.append("%s | pergunta ao fechar: %s" % (" > ".join(caminho), texto_da_caixa(caixa)))
                    recusar(s, caixa)
                if not s.fechada(j):
                    self.falha(caminho, "a janela %r não fecha com Escape nem com o botão de fechar" % titulo)
                    self.recomecar()
                    return
        if s.vivo() and [j for j in janelas_abertas(s) if j not in antes]:
            self.falha(caminho, "janelas que não fecham")
            self.recomecar()

    def recomecar(self):
        """A window left open would stand in front of the next items: the program starts again."""
        self.s.encerrar_programa()
        self.s.iniciar_programa()
        a.entrar(self.s)


def cenario(s):
    a.cadastrar_supervisor(s)
    a.entrar(s)
    percurso = Percurso(s)
    with s.passo("os itens do menu principal"):
        itens = itens_do_menu(s)
        a._log("%d itens no menu principal" % len(itens))
        if not itens:
            raise a.Falha("nenhum item no menu principal")
    for caminho, no in itens:
        if caminho in ENCERRAM:
            continue
        a._log("item: " + " > ".join(caminho))
        try:
            percurso.abrir(caminho, no)
        except Exception as e:
            percurso.falha(caminho, "erro do percurso: %s" % e)
            s.foto("falha_" + "_".join(caminho))
            percurso.recomecar()
    with open(os.path.join(s.saida, "falhas.txt"), "w") as f:
        f.write("\n".join(percurso.falhas) + "\n")
        f.write("\n# observado, sem falha\n" + "\n".join(percurso.notas) + "\n")
    if percurso.falhas:
        raise a.Falha("%d falhas nas janelas do menu:\n%s" % (len(percurso.falhas), "\n".join(percurso.falhas)))


a.executar(cenario)
