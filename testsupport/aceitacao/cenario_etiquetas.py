"""Labels of the road's products as a new shop prints them on a label printer: the two products
registered; "Comercial > Relatórios > Etiquetas de Mercadorias" opens with its product chooser, where
"Manual:" is ticked (the reference is typed, not read by a scanner) and each reference is typed with
its number of labels and added; "Terminar".  A fresh installation has no layout: "+" adds one, and on
"Configuração" its measures, its barcode, the description's row and its output are typed (EPL2, to the
file the user names in "Arquivo de Impressão:"), "Salvar".  "Imprimir" on "Mercadorias" writes the
stream: it passes the project's label checker (as strict as the printer's manual) and equals the
expected file byte for byte."""
import os
import shutil
import subprocess

import aceitacao as a
import estrada as e

DIREITOS = [("Cadastros", "Produtos", ["CadMer", "CadMer.Ins", "CadMer.Alt"])]
TITULO = "Etiquetas para Mercadorias"
# (reference, number of labels)
ETIQUETAS = [("200", "1"), ("300", "3")]
LAYOUT = "Gondola"
# Two labels of 50 x 30 mm across the roll.
MEDIDAS = [("Nº etiquetas por linha", "2"), ("Nº linhas por folha", "1"), ("Esquerda", "0"), ("Superior", "0"),
           ("Inferior", "0"), ("Distância vertical entre etiquetas", "30,0"),
           ("Distância horizontal entre etiq.", "50,0")]
# The product's code as an Interleaved 2 of 5 barcode: narrow bar, height, field.
BARRAS = [("Largura das Barras:", "2"), ("Altura das Barras:", "50"), ("Campo", "cod")]
BARRAS_POSICAO = [("Coluna", "20"), ("Linha", "80")]
# The description: font, column, line.
DESCRICAO = ("Mercadoria", ["3", "20", "20"])


def verificador():
    """The label checker built with the program (inventory/labels/streams)."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(os.environ["NORVEL_PROGRAMA"])))
    return os.path.join(build, "inventory", "labels", "streams", "verificar_etiquetas")


def aba(s, janela, legenda, mostra):
    """The page tab clicked; the page is in front once its control captioned `mostra` shows."""
    s.clicar(s.controle(janela, legenda, ("page tab",)))
    a.esperar(lambda: (lambda n: n is not None and a.mostrando(n) and a.extensao(n)[2] > 0)(a.achar(janela, mostra)),
              "a aba %s na frente" % legenda, 10)


def escolher_produtos(s):
    """The chooser the empty list opens: "Manual:" ticked, each reference and its quantity added, then
    "Terminar"; the list holds a ticked line per product with its quantity."""
    with s.passo("produtos escolhidos"):
        dialogo = s.janela("Produto")
        manual = s.controle(dialogo, "Manual:", ("check box",))
        s.clicar(manual)
        a.esperar(lambda: e.marcado(manual), "\"Manual:\" marcado", 10)
        for referencia, quantidade in ETIQUETAS:
            e.lancar_item(s, referencia, quantidade)
            a.esperar(lambda: a.achar(s.janela(TITULO), referencia, ("list item",), contem=True),
                      "a linha de %s na lista" % referencia, 10)
        s.apertar(s.janela("Produto"), "Terminar")
        janela = s.janela(TITULO)
        total = s.controle(janela, "Total de Etiquetas:", ("text",))
        a.esperar(lambda: e.texto(s, total) == "4", "o total de 4 etiquetas", 10)
        return janela


def criar_layout(s, janela, arquivo):
    """"+": the layout's name typed and confirmed; on "Configuração", its measures, the barcode, the
    description's row and the output typed, "Salvar"."""
    with s.passo("layout criado"):
        s.apertar(janela, "+")
        nome = s.janela("Acidionar Layout")
        s.digitar_no(s.controle(nome, None, ("text",)), LAYOUT)
        s.apertar(nome, "Confirma")
        a.esperar(lambda: a.achar(janela, LAYOUT, ("combo box",)), "o layout %s escolhido" % LAYOUT, 10)
        aba(s, janela, "Configuração", "Medidas da Etiqueta")
        for legenda, valor in MEDIDAS:
            e.digitar_campo(s, janela, legenda, valor)
        aba(s, janela, "Códigos de Barra", "Largura das Barras:")
        for legenda, valor in BARRAS:
            e.digitar_campo(s, janela, legenda, valor)
        painel = s.controle(janela, "Dimensões do Código de Barra", ("panel",))
        for legenda, valor in BARRAS_POSICAO:
            s.digitar_no(s.controle(painel, legenda, ("text",)), valor)
        visivel = s.controle(painel, "Visivel", ("check box",))
        s.clicar(visivel)
        a.esperar(lambda: e.marcado(visivel), "o código de barras visível", 10)
        aba(s, janela, "Layout de Etiqueta", "Novo Campo:")
        s.clicar(s.controle(janela, "Novo Campo:", ("combo box",)))
        item = a.esperar(lambda: next((n for j in s.janelas() for n in a.percorrer(j)
                                       if a.papel(n) == "list item" and a.nome(n) == DESCRICAO[0]), None),
                         "o campo %s na lista" % DESCRICAO[0], 10)
        s.clicar(item)
        a.esperar(lambda: a.achar(janela, DESCRICAO[0], ("combo box",)), "o campo %s escolhido" % DESCRICAO[0], 10)
        s.apertar(janela, "Adicionar")
        for indice, valor in enumerate(DESCRICAO[1]):
            s.digitar_no(e.campo_da_linha(s, janela, DESCRICAO[0], indice), valor)
        aba(s, janela, "Opções de Impressão", "Arquivo de Impressão:")
        epl2 = s.controle(janela, "EPL2", ("radio button",))
        s.clicar(epl2)
        a.esperar(lambda: e.marcado(epl2), "EPL2 escolhida", 10)
        e.digitar_campo(s, janela, "Arquivo de Impressão:", arquivo)
        s.apertar(janela, "Salvar")


def imprimir(s, janela, arquivo):
    """"Imprimir" on "Mercadorias": the stream written whole to the file."""
    with s.passo("etiquetas impressas"):
        aba(s, janela, "Mercadorias", "Total de Etiquetas:")
        s.apertar(janela, "Imprimir")
        a.esperar(lambda: os.path.exists(arquivo), "o arquivo %s" % arquivo, 20)
        shutil.copy(arquivo, s.saida)


def conferir(s, arquivo):
    """The stream through the label checker, then against the expected file."""
    with s.passo("o fluxo conferido"):
        saida = subprocess.run([verificador(), "epl2", arquivo], capture_output=True, text=True)
        if saida.returncode != 0:
            raise a.Falha("o verificador de etiquetas recusou %s:\n%s" % (arquivo, saida.stderr))
        esperado = os.path.join(os.path.dirname(os.path.abspath(__file__)), "esperado", "etiquetas_epl2.prn")
        with open(arquivo, "rb") as f, open(esperado, "rb") as g:
            lido, previsto = f.read(), g.read()
        if lido != previsto:
            raise a.Falha("o fluxo difere do esperado:\n%s\n---\n%s" % (lido.decode("latin-1"), previsto.decode("latin-1")))


def cenario(s):
    arquivo = os.path.join(s.tmp, "etiquetas.prn")
    a.cadastrar_supervisor(s)
    a.entrar(s)
    e.conceder_direitos(s, DIREITOS)
    e.reiniciar(s)
    e.cadastrar_produtos(s)
    s.menu("Comercial", "Relatórios", "Etiquetas de Mercadorias")
    janela = escolher_produtos(s)
    criar_layout(s, janela, arquivo)
    imprimir(s, janela, arquivo)
    with s.passo("etiquetas fechada"):
        s.apertar(janela, "Fechar")
        a.esperar(lambda: s.fechada(janela), "a janela de etiquetas fechar", 10)
    conferir(s, arquivo)
    s.exigir_vivo("no fim das etiquetas")


a.executar(cenario, modelo=True)
