"""Steps of the month's ICMS/IPI bookkeeping file, through the windows: the ICMS rule of the road's CFOP
registered where a shop registers it, then "Fiscal > Sped Fiscal - ICMS/IPI" (the accounting module on,
as an installer switches it) for the month of the road's invoice, the file passed through the project's
EFD checker and the invoice found in its C100.

    chave = nota.venda_ate_danfe(s, modulos=sped.MODULOS, antes_de_faturar=lambda: sped.regrar_icms(s))
    sped.escriturar_mes(s, chave)
"""
import contextlib
import datetime
import os
import subprocess
import time

import aceitacao as a
import cobranca
import estrada as e
import nota

# The module that shows the "Fiscal" menu.
MODULOS = ("ModContabil",)

MENU_CFOP = ("Cadastros", "Faturamento", "Código Fiscal da Operação e Prestação de Serviço (CFOP)")
CFOP = "5102"
CLASSE_FISCAL = "01"  # "MERCADORIAS DIVERSAS", the class the products take on a fresh installation
# The rule of the sales inside the shop's state: ICMS taxed in full at 18 % of the whole value; the
# columns typed, left to right from the state on (None: passed over).
REGRA_ICMS = [("UF Destino", "PR"), ("Classif. Cliente", None), ("CST/CSOSN", "0"), ("% Aliquota", "18"),
              ("%Difer", None), ("MVA", None), ("% Sobre Valor Liq", "100")]

TITULO = "Gerador Arquivo Sped Fiscal ICMS/IPI"
TITULO_PASTA = "Salvar o arquivo da Escrituração Fiscal Digital ICMS/IPI"
GERADO = "Arquivo da Escrituração Fiscal Digital ICMS/IPI Gerado"
COD_RECEITA = "046-2"
# The shop's accountant and the office's town, on "Contabilidade".
CONTADOR = {"Nome:": "Maria Contadora", "CPF:": "52998224725", "CRC:": "PR012345O1",
            "E-mail:": "maria@contabil.com.br", "Código IBG Cidade:": "4106902"}

# The road's invoice (two pairs of socks at 20,00 and a T-shirt at 35,50) under that rule: the whole
# value is the base and 18 % of it the ICMS, figures fixed here so that a wrong ICMS written alike in the
# database and in the file is caught.
BASE_ICMS, VALOR_ICMS = "75,50", "13,59"

CONFERIDOR = os.path.join(a.RAIZ, "fiscal", "tests", "oracles", "sped_conferir.py")


def grades(janela):
    """The grids of the window with their column titles (their cells are not walked: a long list costs a
    call per cell); a grid with no rows publishes its titles only as the header's own children."""
    def titulos(tabela):
        if tabela.queryTable().nRows:
            return cobranca.colunas(tabela)
        return [a.nome(c) for c in a.filhos(tabela) if a.papel(c) == "table column header"]
    return [(t, titulos(t)) for t in a.percorrer(janela, itens=False) if a.papel(t) == "table"]


def grade(janela, coluna):
    """The window's grid that has a column of that title (or exactly those columns, given a set)."""
    achadas = grades(janela)
    for tabela, colunas in achadas:
        if set(colunas) == coluna or coluna in colunas:
            return tabela
    raise a.Falha("sem grade com a coluna %r: %r" % (coluna, [c for _, c in achadas]))


def ir_para_cfop(s, janela, cfop):
    """The register's list ("Exibir > Lista", its notice answered), the code typed over it (the list finds
    the row that starts with it), the list closed again (its notice answered) on the detail of that CFOP."""
    for tentativa in range(3):
        e.menu_da_janela(s, janela, "Exibir", "Lista")
        s.responder("Você clicou em usar lista")
        def lista():
            return next((t for t, c in grades(janela) if "Descr. NF" in c), None)
        s.clicar(lambda: lista().queryTable().getAccessibleAt(0, 0))
        # The list's search starts afresh only after its typing interval, counted from the click on the
        # row as well as from the last key.
        time.sleep(e.INTERVALO_DA_BUSCA)
        s.digitar(cfop)
        e.menu_da_janela(s, janela, "Exibir", "Lista")
        s.responder("Você clicou em tirar a lista")
        campo = s.controle(janela, "CFO:", ("text",))
        # A key the list takes before it has settled on the clicked row is lost, as it is for a person,
        # who sees another code and types it again.
        with contextlib.suppress(a.Falha):
            a.esperar(lambda: e.texto(s, campo) == cfop, "o CFOP %s na tela" % cfop, 3)
            return
    raise a.Falha("o CFOP %s não foi achado na lista (mostra %r)" % (cfop, e.texto(s, campo)))


def digitar_na_linha(s, tabela, valores):
    """The grid's last row typed as a user types it, column by column (a None value is a column passed
    over): see `cobranca.digitar_na_grade`."""
    cobranca.digitar_na_grade(s, tabela, [(titulo, valor) for titulo, valor in valores if valor is not None])


def regrar_icms(s, cfop=CFOP, classe=CLASSE_FISCAL, regra=REGRA_ICMS):
    """"Cadastros > Faturamento > Código Fiscal da Operação e Prestação de Serviço (CFOP)": the CFOP of the
    road's sale found in the register's list; under "Classif. Fiscal" "Inserir" and the products' class
    chosen in its lookup; with "ICMS" chosen among the taxes, "Inserir" under "Porcentagem por Estado" and
    the state's rule typed in its row; the register closed, which stores the row."""
    with s.passo("regra do ICMS no CFOP %s" % cfop):
        s.menu(*MENU_CFOP)
        janela = s.janela("Cadastro de CFO")
        ir_para_cfop(s, janela, cfop)
        classes, impostos, regras = (grade(janela, c) for c in ("Classif. Fiscal", {"Código", "Imposto"},
                                                                                  "UF Destino"))
        botoes = sorted((b for b in a.percorrer(janela) if a.papel(b) == "push button" and a.nome(b) == "Inserir"),
                        key=lambda b: a.extensao(b)[1])
        s.clicar(botoes[0])
        busca = s.janela("Encontrar Classificações Fiscais")
        s.clicar(s.controle(busca, classe, ("table cell",)))
        s.apertar(busca, "OK")
        a.esperar(lambda: a.achar(classes, classe, ("table cell",)), "a classe %s no CFOP" % classe)
        s.clicar(s.controle(impostos, "ICMS", ("table cell",)))
        s.clicar(botoes[1])
        a.esperar(lambda: regras.queryTable().nRows == 1, "a linha da regra")
        digitar_na_linha(s, regras, regra)
        e.fechar(s, janela)
    with s.passo("a regra do ICMS gravada"):
        a.exigir(s, "select trim(c.codcfo), trim(c.codclafis), trim(c.coduf), c.ali::float8, c.porval::float8, "
                    "c.codtriicm from conimp c join imposto i on i.cod = c.codimp where trim(i.imp) = 'ICMS'",
                 [[cfop, classe, "PR", "18", "100", "0"]], "as regras do ICMS")


def escolher_pasta(s, titulo, pasta):
    """The folder chooser: the folder's path typed in "Pasta:", "Escolher" (the box's list of completions,
    open over the dialog, takes the first click, as it does a person's)."""
    dialogo = s.janela(titulo)
    s.digitar_no(s.controle(dialogo, "Pasta:", ("text", "combo box")), pasta)
    escolher = s.controle(dialogo, "Escolher", ("push button",))
    for _ in range(3):
        s.clicar(escolher)
        with contextlib.suppress(a.Falha):
            a.esperar(lambda: s.fechada(dialogo), "o seletor de pastas fechar", 3)
            return
    raise a.Falha("o seletor de pastas não fechou com %r" % pasta)


def gerar_efd(s, inicio, fim, pasta):
    """"Fiscal > Sped Fiscal - ICMS/IPI": the period typed on "Geral" with the revenue code, the accountant
    on "Contabilidade", "Gerar", the folder chosen; the message of the file written answered "Não" (no
    e-mail to the accountant); the window closed.  Returns the file's path, as the month names it."""
    with s.passo("arquivo do SPED ICMS/IPI gerado"):
        s.menu("Fiscal", "Sped Fiscal - ICMS/IPI")
        janela = s.janela(TITULO)
        for indice, dia in enumerate((inicio, fim)):
            s.digitar_no(e.campo_da_linha(s, janela, "Período:", indice), dia.strftime("%d%m%Y"))
        nota.digitar_campo(s, janela, "Cód. Receita:", COD_RECEITA)
        nota.pagina(s, janela, "Contabilidade")
        for legenda, valor in CONTADOR.items():
            nota.digitar_campo(s, janela, legenda, valor)
        s.apertar(janela, "Gerar")
        escolher_pasta(s, TITULO_PASTA, pasta)
        s.responder(GERADO, "Não", tempo=60)
        e.fechar(s, janela)
    return os.path.join(pasta, "EFD_ICMS_IPI_%02d_%d.txt" % (fim.month, fim.year))


def registros(texto):
    """The file's lines as lists of fields (the register first)."""
    return [linha.split("|")[1:-1] for linha in texto.split("\r\n") if linha]


def conferir_efd(caminho):
    """The project's EFD checker run on the file: the faults it prints (empty for a sound file)."""
    saida = subprocess.run(["/usr/bin/python3", CONFERIDOR, caminho], capture_output=True, text=True)
    if saida.returncode not in (0, 1):
        raise a.Falha("o conferidor falhou: %s" % saida.stderr)
    return (saida.stdout + saida.stderr).strip()


def escriturar_mes(s, chave):
    """The month of the road's NF-e (`chave`, the key the authority authorised) in the ICMS/IPI file:
    written by the window into a folder of the user's, read from disk, sound for the checker, and its C100
    is the invoice of the database: number, series, key (its number, series and numeric code those of the
    database), date, value, ICMS base and ICMS; the base and the ICMS, in the file and in the database, are
    the road's fixed figures (BASE_ICMS, VALOR_ICMS)."""
    notas = s.sql("select n.c, n.cod, n.ser, coalesce(trim(n.codnumchaace), ''), n.valbru::numeric(12,2), "
                  "n.datemi::date from notfis n where n.mod = '55'")
    if len(notas) != 1:
        raise a.Falha("NF-e da estrada: %r" % notas)
    c, numero, serie, codigo, valor, emissao = notas[0]
    if (chave[22:25], chave[25:34], chave[35:43]) != (serie.zfill(3), numero.zfill(9), codigo.zfill(8)):
        raise a.Falha("a chave %s não é a da nota %s série %s código %s" % (chave, numero, serie, codigo))
    dia = datetime.date.fromisoformat(emissao)
    inicio = dia.replace(day=1)
    fim = (inicio + datetime.timedelta(days=32)).replace(day=1) - datetime.timedelta(days=1)
    pasta = os.path.join(s.tmp, "contabilidade")
    os.makedirs(pasta, exist_ok=True)
    caminho = gerar_efd(s, inicio, fim, pasta)
    with s.passo("o arquivo do SPED aceito pelo conferidor"):
        if not os.path.exists(caminho):
            raise a.Falha("sem o arquivo %s (a pasta tem %r)" % (caminho, os.listdir(pasta)))
        with open(caminho, "rb") as f:
            texto = f.read().decode("latin-1")
        faltas = conferir_efd(caminho)
        if faltas:
            raise a.Falha("o conferidor recusou %s:\n%s\n%s" % (caminho, faltas, texto))
    with s.passo("a NF-e no C100"):
        icms = s.sql("select sum(i.bascal * replace(trim(i.porbascal), ',', '.')::numeric / 100)::numeric(12,2), "
                     "sum(i.valimp)::numeric(12,2) from impnf i join itenotfi t on t.cod = i.coditenotfis "
                     "where t.cnotfis = %d and i.codimp = 1" % int(c))[0]
        if icms[1] in ("", "0.00"):
            raise a.Falha("a NF-e sem ICMS (%r): a regra do CFOP não chegou à nota" % icms)
        virgula = lambda v: v.replace(".", ",")
        if [virgula(v) for v in icms] != [BASE_ICMS, VALOR_ICMS]:
            raise a.Falha("o ICMS da nota no banco: base %s, valor %s; esperado base %s, valor %s (18 %% de %s)"
                          % (virgula(icms[0]), virgula(icms[1]), BASE_ICMS, VALOR_ICMS, BASE_ICMS))
        esperado = [["1", "0", "55", "00", str(int(serie)), str(int(numero)), chave, dia.strftime("%d%m%Y"),
                     virgula(valor), virgula(icms[0]), virgula(icms[1])]]
        c100 = [[l[1], l[2], l[4], l[5], l[6], l[7], l[8], l[9], l[11], l[20], l[21]]
                for l in registros(texto) if l[0] == "C100"]
        if c100 != esperado:
            raise a.Falha("C100 %r, a nota do banco é %r:\n%s" % (c100, esperado, texto))
    return caminho
