"""Steps of the collection road, through the windows: the shop's bank account with its collection wallet,
the slip of a receivable's instalment, the CNAB remittance that carries it, and the bank's return read
and settled.

    e.primeira_venda(s, direitos_extra=cobranca.DIREITOS_COBRANCA)
    conta = cobranca.cadastrar_conta(s, pasta_remessas)
    lista = cobranca.abrir_contas_a_receber(s)
    pdf = cobranca.imprimir_boleto(s, lista, conta)
    cobranca.gerar_remessa(s, lista, conta)
"""
import os
import subprocess
import time

import aceitacao as a
import estrada as e
import estrada_compra as ec
import nota

# The accounts register, the right to receive and the return import, beyond the sale's rights.
DIREITOS_COBRANCA = [
    ("Cadastros", "Conta Corrente", ["CadCC", "CadCC.Ins", "CadCC.Alt"]),
    ("Financeiro", "Receitas (Contas a Receber)", ["CadRec.Pag"]),
    ("Financeiro", "Importa Retorno", ["ImpRet"]),
]

# The shop's Bradesco account: the assignor's data for its slips, the remittance standard and sequence,
# and its wallet 09 with the bank's assignor code and the first our-number.
CONTA = {"Banco:": "237", "Agência:": "1234", "Nº Conta:": "98765"}
DIGITO_CONTA = "4"
CEDENTE = {"Razão Social:": "Loja Modelo Ltda", "Endereço:": "Rua A, 1", "Fone:": "4133334444",
           "CPF/CNPJ:": "12.345.678/0001-95"}
REMESSA = {"Sequencial:": "00012", "Padrão CNAB:": "400"}
CARTEIRA = [("Carteira", "09"), ("Cedente", "1234567"), ("Nosso Número", "00000000100"), ("DiasBaixa", "10")]
INSTRUCOES = "NAO RECEBER APOS O VENCIMENTO"  # typed: keys of the plain keyboard only


def cadastrar_conta(s, pasta_remessas):
    """"Cadastros > Conta Corrente", "Novo": bank, agency, account and its digit; the assignor on
    "Emissão de Boleto (Cedente)"; the folder, sequence and standard on "Arquivo de Remessa"; "Confirmar";
    then on "Emissão de Boleto (Carteiras)" "Inserir", the wallet typed in its grid row and its slip
    instructions, stored by "Confirmar".  Returns the account's code as the form shows it."""
    with s.passo("conta corrente com carteira de cobrança"):
        s.menu("Cadastros", "Conta Corrente")
        janela = ec.janela_interna(s, "Cadastro de Conta Corrente")
        ec.comando_de_registro(s, janela, "Novo")
        for legenda, valor in CONTA.items():
            ec.preencher(s, janela, legenda, valor)
            s.tecla("Tab")
        s.digitar_no(e.campo_da_linha(s, janela, "Nº Conta:", 1), DIGITO_CONTA)
        nota.pagina(s, janela, "Emissão de Boleto (Cedente)")
        for legenda, valor in CEDENTE.items():
            ec.preencher(s, janela, legenda, valor)
        nota.pagina(s, janela, "Arquivo de Remessa")
        ec.preencher(s, janela, "Pasta do Arquivo:", pasta_remessas)
        for legenda, valor in REMESSA.items():
            ec.preencher(s, janela, legenda, valor)
        ec.confirmar_registro(s, janela, "a conta")
        codigo = e.texto(s, s.controle(janela, "Código:", ("text",)))
        nota.pagina(s, janela, "Emissão de Boleto (Carteiras)")
        ec.apertar(s, janela, "Inserir")
        digitar_na_grade(s, s.controle(janela, None, ("table",)), CARTEIRA)
        ec.preencher(s, janela, "Instruções:", INSTRUCOES, ("text",))
        ec.comando_de_registro(s, janela, "Confirmar")
        a.esperar(lambda: s.sql("select count(*) from carcobcc where codcc = %d" % int(codigo)) == [["1"]],
                  "a carteira gravada pelo Confirmar", 10)
        ec.fechar_pelo_menu(s, janela)
        return codigo


def colunas(tabela):
    """The column titles of a grid, as its header publishes them."""
    t = tabela.queryTable()
    return [a.nome(t.getColumnHeader(c)) if t.getColumnHeader(c) is not None else "" for c in range(t.nColumns)]


def digitar_na_grade(s, tabela, valores):
    """The grid's last row typed as a user types it: the first value's cell clicked, then each column
    reached by the arrow keys (the grid brings the column into sight), its value typed and Enter, which,
    as everywhere in the program, goes on to the next box: Shift+Tab comes back to the grid, on the cell
    it left.  The cell then shows the value."""
    titulos = colunas(tabela)
    faltam = [titulo for titulo, _ in valores if titulo not in titulos]
    if faltam:
        raise a.Falha("sem as colunas %r na grade (%r)" % (faltam, titulos))
    t = tabela.queryTable()
    linha = t.nRows - 1
    # The arrows go by the columns as drawn, which a grid may order apart from its model's.
    desenhadas = sorted((c for c in range(t.nColumns) if a.extensao(t.getColumnHeader(c))[2] > 0),
                        key=lambda c: a.extensao(t.getColumnHeader(c))[0])
    atual = titulos.index(valores[0][0])
    s.clicar(lambda: t.getAccessibleAt(linha, atual))
    for titulo, valor in valores:
        coluna = titulos.index(titulo)
        s.procurando("célula %r" % titulo)
        if not tabela.getState().contains(a.pyatspi.STATE_FOCUSED):
            s.tecla("<Shift>Tab")
            a.esperar(lambda: tabela.getState().contains(a.pyatspi.STATE_FOCUSED), "o foco de volta na grade", 5)
        passos = desenhadas.index(coluna) - desenhadas.index(atual)
        s.teclas(*(["Right"] * passos + ["Left"] * -passos))
        s.ocioso(tabela)
        atual = coluna
        s.digitar(valor)
        s.tecla("Return")
        a.esperar(lambda: a.nome(t.getAccessibleAt(linha, coluna)).strip() == valor,
                  "%r na coluna %r" % (valor, titulo), 5)


def abrir_contas_a_receber(s):
    """"Financeiro > Receitas (Contas a Receber)": the register opens with its list of receivables on top;
    returns the list."""
    with s.passo("contas a receber abertas"):
        s.menu("Financeiro", "Receitas (Contas a Receber)")
        return s.janela("Relatório de Receitas")


# The receivables list's context menu, top to bottom, as it shows on a fresh installation.  Qt does not
# publish a context menu to assistive tools as a child of any window (the application lists no pop-up
# among its windows), so the menu is found on the screen as a window of its own and its item clicked at
# its row, one row of equal height per item.
MENU_DA_LISTA = ("Relatórios", "Imprimir Boletos", "Gerar Remessa", "Re-Parcelar", "Imprimir Boleto Simplificado",
                 "Prorrogar Vencimento", "Excluir", "Editar")


def menu_da_linha(s, lista, texto, item):
    """The list's row that shows `texto` clicked on that cell, its context menu opened with the right
    button and `item` clicked."""
    tabela = s.controle(lista, None, ("table",))
    celula = lambda: a.achar(tabela, texto, ("table cell",))
    s.clicar(a.esperar(celula, "a linha de %r na lista" % texto, 10))
    no = a.esperar(celula, "a linha de %r na lista" % texto, 10)
    a.esperar(lambda: no.getState().contains(a.pyatspi.STATE_SELECTED), "a linha de %r escolhida" % texto, 5)
    x, y, w, h = a.extensao(no)
    a.mover_x(x + w // 2, y + h // 2)
    s.ocioso(no)
    antes = janelas_x()
    a.botao_x(3, True)
    s.ocioso(no)
    a.botao_x(3, False)
    # A tooltip is a new window too, but a short one.
    menu = a.esperar(lambda: next((g for g in map(geometria_x, janelas_x() - antes) if g[3] > 100), None),
                     "o menu da linha na tela", 5)
    s.ocioso()  # the menu laid out and ready for the pointer
    mx, my, mw, mh = menu
    linha = mh / len(MENU_DA_LISTA)
    s.clicar_em(mx + mw // 2, int(my + linha * (MENU_DA_LISTA.index(item) + 0.5)))


def janelas_x():
    """The windows the X server shows: a menu is one of its own."""
    saida = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "."], capture_output=True, text=True)
    return set(saida.stdout.split())


def geometria_x(janela):
    """(x, y, width, height) of an X window."""
    saida = subprocess.run(["xdotool", "getwindowgeometry", "--shell", janela], capture_output=True, text=True).stdout
    valores = dict(l.split("=", 1) for l in saida.splitlines() if "=" in l)
    return tuple(int(valores.get(k, 0)) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def imprimir_boleto(s, lista, conta):
    """"Imprimir Boletos" on the list's open instalment: the slip form with the account typed (its only
    wallet comes), "Ativa PDF:", "Gerar", "Imprimir"; the notice that the shop has no e-mail of its own
    answered; the slip saved as a PDF, whose path the program tells.  Returns that path."""
    with s.passo("boleto da parcela"):
        menu_da_linha(s, lista, e.CLIENTE["Razão Social:"], "Imprimir Boletos")
        boleto = s.janela("Imprimir Boleto")
        s.digitar_no(s.controle(boleto, "Conta Corrente:", ("text",)), conta)
        s.tecla("Tab")
        carteira = s.controle(boleto, "Carteira:", ("text",))
        a.esperar(lambda: e.texto(s, carteira) == "09", "a carteira 09 da conta", 10)
        pdf = s.controle(boleto, "Ativa PDF:", ("check box",))
        if not pdf.getState().contains(a.pyatspi.STATE_CHECKED):
            s.clicar(pdf)
        ec.apertar(s, boleto, "Gerar")
        a.esperar(lambda: a.achar(boleto, None, ("table cell",)), "o título gerado na grade", 10)
        ec.apertar(s, boleto, "Imprimir")
        # A fresh installation has no e-mail of its own: the form says so before it writes.
        s.responder("Dados incorretos no cadastro", tempo=20)
        caixa = s.mensagem("Arquivo gravado", 30)
        texto = a.nome(a.achar(caixa, "Arquivo gravado", ("label",), contem=True))
        s.responder("Arquivo gravado")
        s.fechar(boleto)
        return texto.split("Arquivo gravado:", 1)[1].strip()


def gerar_remessa(s, lista, conta):
    """"Gerar Remessa" on the list's instalment: the remittance form on the account, "Consultar" writes
    the file and lists its titles, "Gerar Arquivo" marks what was remitted and closes the form."""
    with s.passo("remessa gerada"):
        menu_da_linha(s, lista, e.CLIENTE["Razão Social:"], "Gerar Remessa")
        remessa = s.janela("Remessa")
        campo = s.controle(remessa, "Conta Corrente:", ("text",))
        if e.texto(s, campo) != conta:
            s.digitar_no(campo, conta)
            s.tecla("Tab")
        ec.apertar(s, remessa, "Consultar")
        a.esperar(lambda: a.achar(remessa, None, ("table cell",)), "o título na grade da remessa", 20)
        ec.apertar(s, remessa, "Gerar Arquivo")
        s.responder("Arquivo de remessa gerado com sucesso", tempo=20)
        a.esperar(lambda: s.fechada(remessa), "a remessa fechar", 5)


def arquivos(pasta):
    return sorted(os.listdir(pasta)) if os.path.isdir(pasta) else []
