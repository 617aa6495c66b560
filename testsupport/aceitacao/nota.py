"""Steps of the invoice road, through the windows: the company's NF-e settings, the sale invoiced and its
NF-e sent to the local authority (autoridade.py).

    e.primeira_venda(s, direitos_extra=nota.DIREITOS_NOTA, instalar=autoridade.instalar_estacao,
                     preparar=lambda: nota.ajustar_nfe(s))
    nota.faturar_nfe(s, vendas)

or the whole road from a fresh installation to the DANFE, on either sales form:

    nota.venda_ate_danfe(s, formulario="1", tabela_preco=True)
"""
import glob
import os

import aceitacao as a
import autoridade as aut
import estrada as e

# Invoicing, its local sending, and the sight of posted sales (a received sale otherwise leaves the list).
DIREITOS_NOTA = [
    ("Faturamento", "Emitir Nota Fiscal", ["CadNotFis", "CadNotFis.UsaNfeLoc"]),
    ("Comercial", "Vendas", ["CadPedSai.VisTotPed"]),
]

TITULO_AJUSTES = "Configurando dados da NFe"

# The shop's registration as the issuer of its invoices: a company of Curitiba.
EMITENTE = {"CNPJ:": "11.222.333/0001-81", "Insc.Est.:": "9044016688", "Razão Social:": "Empresa Teste Ltda",
            "Fantasia:": "Teste", "Fone:": "4133334444", "CEP:": "80010-000", "Logradouro:": "Rua XV de Novembro",
            "Número:": "100", "Complemento:": "Sala 2", "Bairro:": "Centro", "Cidade:": "Curitiba", "UF:": "PR"}
CODIGO_IBGE = "4106902"
REGIME = "3 - Regime Normal"
CSC = {"ID Token:": "000001", "Token (CSC):": "CSCDETESTE0123456789"}


def digitar_campo(s, janela, legenda, texto):
    """The box captioned `legenda` clicked, emptied and typed into (these windows do not scroll)."""
    campo = s.controle(janela, legenda, ("text", "password text"))
    return s.digitar_no(campo, texto)


def pagina(s, janela, legenda):
    """A tab of the window chosen with the mouse; once it is the chosen one and the program has laid the
    page out, the page's boxes are found among the showing ones."""
    s.clicar(s.controle(janela, legenda, ("page tab",)))  # the page changes as the click is taken (ocioso)


def escolher_na_lista(s, janela, legenda, item):
    """A drop-down list opened with the mouse and its item chosen by typing its start, then Enter."""
    caixa = s.controle(janela, legenda, ("combo box",))
    s.clicar(caixa)
    a.esperar(lambda: caixa.getState().contains(a.pyatspi.STATE_EXPANDED), "a lista de %r aberta" % legenda, 5)
    s.ocioso(caixa)
    s.digitar(item[:1])
    s.tecla("Return")
    a.esperar(lambda: item in (a.nome(caixa), texto_de_lista(caixa)), "%r escolhido em %r" % (item, legenda), 5)


def texto_de_lista(caixa):
    selecionado = e.selecionado(caixa)
    return a.nome(selecionado) if selecionado is not None else ""


def arquivo_ajustes(s):
    """The company's NF-e settings file: the installation's own, or one of its company."""
    arquivos = glob.glob(os.path.join(s.pasta, "ini", "NFe*.ini")) + glob.glob(os.path.join(s.pasta, "Nfe", "NFe*.ini"))
    return arquivos[0] if arquivos else None


def ajustar_nfe(s):
    """"Faturamento > Configuração > Dados NF-e/NFS-e/NFC-e": the company typed as the issuer on
    "Emitente" (the city and state find the IBGE code), the regime chosen; the certificate's serial and
    password on "Certificado"; homologation on "WebService"; the CSC on "NFC-e"; "Confirmar".  The
    settings file holds what was typed."""
    with s.passo("dados da empresa e da NF-e"):
        s.menu("Faturamento", "Configuração", "Dados NF-e/NFS-e/NFC-e")
        janela = s.janela(TITULO_AJUSTES)
        for legenda, valor in EMITENTE.items():
            digitar_campo(s, janela, legenda, valor)
        s.tecla("Tab")
        ibge = s.controle(janela, "Cód. IBGE:", ("text",))
        a.esperar(lambda: e.texto(s, ibge) == CODIGO_IBGE, "o código IBGE de %s" % EMITENTE["Cidade:"])
        escolher_na_lista(s, janela, "Regime Tributário:", REGIME)
        pagina(s, janela, "Certificado")
        digitar_campo(s, janela, "Número de Série:", aut.SERIE_CERTIFICADO)
        digitar_campo(s, janela, "Senha:", aut.SENHA_CERTIFICADO)
        pagina(s, janela, "WebService")
        s.clicar(s.controle(janela, "Homologação", ("radio button",)))
        pagina(s, janela, "NFC-e")
        for legenda, valor in CSC.items():
            digitar_campo(s, janela, legenda, valor)
        s.apertar(janela, "Confirmar")
        a.esperar(lambda: s.fechada(janela), "a configuração gravada e fechada")
    with s.passo("a configuração da NF-e gravada"):
        arquivo = arquivo_ajustes(s)
        conteudo = open(arquivo, encoding="latin-1").read() if arquivo else ""
        for linha in ("CodCidade=" + CODIGO_IBGE, "Ambiente=1", "CRT=3", "CNPJ=11.222.333/0001-81",
                      "NumSerie=" + aut.SERIE_CERTIFICADO, "Token=" + CSC["Token (CSC):"]):
            if linha not in conteudo:
                raise a.Falha("sem %r na configuração da NF-e (%s):\n%s" % (linha, arquivo, conteudo))


def faturar_nfe(s, vendas, cfop="5102", natureza="Venda de mercadoria"):
    """"NFe" on the stored sale: the "Faturar Venda" panel with the CFOP and the nature of the operation,
    "Confirmar"; the note form shows the invoice made of the sale, "Movimento > Enviar NF-e", the NCM notice
    answered with "Enviar a Nota mesmo assim" (a fresh installation has no NCM table); the note form's
    status read, the form closed.  Returns the status the note form showed."""
    with s.passo("NF-e enviada"):
        s.apertar(vendas, "NFe")
        painel = s.janela("Faturar Venda")
        digitar_campo(s, painel, "CFO:", cfop)
        digitar_campo(s, painel, "Nat. Oper:", natureza)
        s.apertar(painel, "Confirmar")
        # The note form opens as a window of its own, with its own menu bar.
        nota = s.janela("Nota Fiscal", tempo=20)
        movimento = s.controle(nota, "Movimento", ("menu", "menu item"))
        s.clicar(movimento)
        enviar = s.controle(movimento, "Enviar NF-e", ("menu item",))
        a.esperar(lambda: a.mostrando(enviar) and a.extensao(enviar)[2] > 0, "o item Enviar NF-e na tela", 5)
        s.clicar(enviar)
        aviso = s.janela("Aviso de NCM incorreto ou vazio no produto", tempo=30)
        s.apertar(aviso, "Enviar a Nota mesmo assim")
        situacao = a.esperar(lambda: a.achar(nota, "Autorizado o Uso", ("label",)), "a nota autorizada", 60)
        e.fechar(s, nota)
        return a.nome(situacao)


def venda_ate_danfe(s, formulario="0", tabela_preco=False, modulos=(), antes_de_faturar=None):
    """A new shop's first sale taken to its NF-e on the sales form `formulario` ("NfeNew"): the road of
    `estrada.primeira_venda` with the invoicing rights granted; while the program is stopped for the
    restart, the workstation installed for the NF-e as its installer does, and the installation's
    `modulos` switched on; the company's data and NF-e settings typed in their window; once the sale is
    received, `antes_de_faturar()`; the sale invoiced with "NFe" and sent to the local authority, which
    authorises it; the DANFE written as a PDF in the program folder.  Returns the access key the
    authority received."""
    local = aut.Autoridade(s)

    def instalar():
        local.instalar_estacao()
        if modulos:
            s.ligar_modulos(*modulos)
    vendas, _ = e.primeira_venda(s, formulario=formulario, tabela_preco=tabela_preco, direitos_extra=DIREITOS_NOTA,
                                 instalar=instalar, preparar=lambda: ajustar_nfe(s))
    venda = s.sql("select max(cod) from pedsai")[0][0]
    if antes_de_faturar:
        antes_de_faturar()
    faturar_nfe(s, vendas)
    with s.passo("a NF-e autorizada"):
        enviados = local.pedidos("enviNFe")
        if len(enviados) != 1:
            raise a.Falha("lotes recebidos pela autoridade: %d" % len(enviados))
        chave = enviados[0].split('Id="NFe', 1)[1][:44]
        linhas = s.sql("select n.mod, n.sitnfe from notfis n join notfismov m on m.cnotfis = n.c "
                       "where m.codtipmov = 2 and m.codmov = %d" % int(venda))
        if linhas != [["55", "3"]]:
            raise a.Falha("notas da venda %s: %r (chave enviada %s)" % (venda, linhas, chave))
        if s.sql("select notfisimp from pedsai where cod = %d" % int(venda)) != [["1"]]:
            raise a.Falha("a venda não ficou faturada")
    with s.passo("o DANFE em PDF"):
        pdfs = glob.glob(os.path.join(s.pasta, "**", chave + "*.pdf"), recursive=True)
        if not pdfs:
            raise a.Falha("sem o PDF do DANFE de %s em %s" % (chave, s.pasta))
        with open(pdfs[0], "rb") as f:
            if not f.read(5) == b"%PDF-":
                raise a.Falha("%s não é um PDF" % pdfs[0])
    return chave
