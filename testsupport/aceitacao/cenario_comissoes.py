"""A seller's commission as a new shop pays it: the rights of the sale, of the seller register, of
choosing the sale's seller, of the commission form and of the payables granted; a seller registered in
"Cadastros > Funcionário/Vendedor"; the road's sale made by that seller (chosen in "Inserindo Venda")
and received.  In "Financeiro > Comissão Vendedor 3" the options written by "Configurar", the day's
sales listed by "Aplicar" and the seller's commission settled by "Baixar" on the day's date: a
commission and its payable.  The payable is then found in "Financeiro > Despesas (Contas a Pagar)"."""
import datetime

import aceitacao as a
import estrada as e

VENDEDOR = {"Nome:": "Vera Vendas", "Comissão:": "5"}
TITULO_COMISSAO = "Pagamento de Comissão aos Vendedores v2.1"
# The options a new shop types in "Configurar" (a fresh file holds none): the index on the sale, as a
# percentage, the same for cash and term sales, 3 %.
OPCOES_ESCOLHAS = ["Pedido", "Porcentagem", "Não Diferenciar"]
OPCOES_VALORES = [("Valor do Indice a Vista", "3"), ("Valor do Indice a Prazo", "3")]
# 3 % of the sale's 75,50, as the payables list shows it.
VALOR_COMISSAO = "2,27"


def direitos():
    """The sale's rights, with the choice of the sale's seller among those of "Vendas"; then the seller
    register, the commission form with its options, and the payables."""
    lista = [(m, f, list(c) + (["CadPedSai.AltVenPad"] if f == "Vendas" else [])) for m, f, c in e.DIREITOS_VENDA]
    return lista + [
        ("Cadastros", "Funcionário/Vendedor", ["CadVen", "CadVen.Ins", "CadVen.Alt"]),
        ("Financeiro", "Comissão Vendedor", ["MovComVen", "MovComVen.configurar"]),
        ("Financeiro", "Despesas (Contas a Pagar)", ["CadPag"]),
    ]


def cadastrar_vendedor(s):
    """"Cadastros > Funcionário/Vendedor", "Novo", the name and the commission typed, "Confirmar"; the
    register closed.  Returns the seller's code as the form shows it."""
    with s.passo("vendedor cadastrado"):
        s.menu("Cadastros", "Funcionário/Vendedor")
        janela = s.janela("Cadastro de Funcionários", contem=True)
        s.apertar(janela, "Novo")
        a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção")
        for legenda, valor in VENDEDOR.items():
            e.digitar_campo(s, janela, legenda, valor)
        s.apertar(janela, "Confirmar")
        a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o cadastro de volta à consulta")
        codigo = e.texto(s, s.controle(janela, "Código:", ("text",)))
        e.fechar(s, janela)
    a.exigir(s, "select cod || ':' || trim(ven) || ':' || porcom::float8 from vendedor",
             [["%d:%s:5" % (int(codigo), VENDEDOR["Nome:"])]], "o vendedor gravado")
    return codigo


def baixar_comissao(s, hoje):
    """"Financeiro > Comissão Vendedor 3": "Configurar" writes the options' keys, which are chosen
    and typed in their dialog and stored as it closes, the day typed as the period, "Aplicar" lists the sale; "Data Pgto:" the day, "Baixar",
    confirmed, the listing not printed, the settlement's notice read; the form closed."""
    with s.passo("comissão calculada"):
        s.menu("Financeiro", "Comissão Vendedor 3")
        janela = s.janela(TITULO_COMISSAO)
        s.apertar(janela, "Configurar")
        opcoes = a.esperar(lambda: next((j for j in s.janelas() + s.internas()
                                         if a.achar(j, "Forma do Calculo", ("label",))), None), "as opções da comissão")
        for escolha in OPCOES_ESCOLHAS:
            botao = s.controle(opcoes, escolha, ("radio button",))
            s.clicar(botao)
            a.esperar(lambda: e.marcado(botao), "%s escolhido" % escolha, 5)
        for legenda, valor in OPCOES_VALORES:
            s.digitar_no(s.controle(opcoes, legenda, ("text",)), valor)
        s.apertar(opcoes, "Fechar")
        a.esperar(lambda: s.fechada(opcoes), "as opções da comissão fecharem", 10)
        # The period's two boxes in "Recebimentos", told apart by their hints.
        for dica in ("Data inicial", "Data final"):
            s.digitar_no(a.esperar(lambda: next((n for n in a.percorrer(janela) if a.papel(n) == "text"
                                                 and n.description == dica), None), "a caixa %s" % dica, 10), hoje)
        s.apertar(janela, "Aplicar")
        a.esperar(lambda: a.achar(janela, "Vera Vendas", ("table cell",)), "a comissão da vendedora na grade", 20)
    with s.passo("comissão baixada"):
        s.digitar_no(s.controle(janela, "Data Pgto:", ("text",)), hoje)
        s.apertar(janela, "Baixar")
        s.responder("Confirma?", "Sim")
        s.responder("Deseja imprimi-lo?", "Não")
        s.responder("Baixa efetuada")
        a.esperar(lambda: not a.achar(janela, "Vera Vendas", ("table cell",)), "a comissão baixada fora da lista", 20)
        e.fechar(s, janela)


def achar_conta_a_pagar(s, documento):
    """"Financeiro > Despesas (Contas a Pagar)": the commission's payable, by its document, in the
    list the register opens on, with its value; the list and the register closed."""
    with s.passo("a conta a pagar da comissão na lista"):
        s.menu("Financeiro", "Despesas (Contas a Pagar)")
        lista = s.janela("Relatório de Despesas", 20)
        for celula in (documento, VALOR_COMISSAO):
            a.esperar(lambda: a.achar(lista, celula, ("table cell",)), "%s na lista de contas a pagar" % celula, 20)
        e.fechar(s, lista)
        # The register the list was opened over, unless it closed with the list.
        for _ in range(3):
            aberta = next((j for j in s.abertas() if "Despesas" in a.nome(j)), None)
            if aberta is None:
                break
            e.fechar(s, aberta)


def cenario(s):
    hoje = datetime.date.today()
    a.cadastrar_supervisor(s)
    a.entrar(s)
    e.conceder_direitos(s, direitos())
    e.reiniciar(s)
    cliente = e.cadastrar_cliente(s)
    e.cadastrar_produtos(s)
    vendedor = cadastrar_vendedor(s)
    vendas = e.vender(s, cliente, vendedor=vendedor)
    with s.passo("a venda do vendedor"):
        a.exigir(s, "select codven, valliq::numeric(10,2) from pedsai", [[str(int(vendedor)), "75.50"]], "a venda")
    e.receber(s, vendas)
    with s.passo("vendas fechada"):
        e.fechar(s, vendas)
    baixar_comissao(s, hoje.strftime("%d/%m/%Y"))
    with s.passo("a comissão e sua conta a pagar"):
        comissao = s.sql("select cod, codven, val::numeric(10,2), dat, codpag from comissao")
        if len(comissao) != 1 or comissao[0][1:4] != [str(int(vendedor)), "2.27", hoje.isoformat()]:
            raise a.Falha("comissões gravadas: %r" % comissao)
        codigo, pagar = comissao[0][0], comissao[0][4]
        a.exigir(s, "select trim(doc), tipcodmov, codmov, datemi from pagar where cod = %s" % pagar,
                 [["Comis:" + codigo, "3", codigo, hoje.isoformat()]], "a conta a pagar")
        a.exigir(s, "select trim(numpar), vlrpag::numeric(10,2), datven, coalesce(pag, 0) from parpag where codpag = %s"
                 % pagar, [["001", "2.27", hoje.isoformat(), "0"]], "a parcela a pagar")
        a.exigir(s, "select codcom from pedsai", [[codigo]], "a venda marcada com a comissão")
    achar_conta_a_pagar(s, "Comis:" + codigo)
    s.exigir_vivo("no fim das comissões")


a.executar(cenario, modelo=True)
