"""Buying road: from a fresh installation, the supervisor grants himself the rights of the road in the
user register, registers a supplier, two products and the shop's bank account, enters a purchase of
two items and posts its payment condition as the supplier's payable.  Without the right to pay, "&Pagar"
of the payables register is refused and nothing moves; with it granted, "&Pagar" of "Financeiro >
Despesas (Contas a Pagar)" pays the payable from the account, whose balance falls by the purchase's
value."""
import aceitacao as a
import estrada_compra as e

DIREITOS = ["CadPedEnt", "CadFor", "CadFor.Ins", "CadMer", "CadMer.Ins", "CadCC", "CadCC.Ins", "CadPag"]
PAGAR = "CadPag.Pag"
NAO_PODE_PAGAR = "Não pode pagar"


def cenario(s):
    a.cadastrar_supervisor(s)
    a.entrar(s)
    e.conceder(s, DIREITOS)
    fornecedor = e.cadastrar_fornecedor(s, "Distribuidora Leste Ltda", "Leste")
    e.cadastrar_produto(s, "200", "Meia", "20,00")
    e.cadastrar_produto(s, "300", "Camiseta", "35,50")
    conta = e.cadastrar_conta_corrente(s, "1", "0123", "4455")
    with s.passo("cadastros gravados"):
        a.exigir(s, "select count(*) from forneced where cod = %d" % int(fornecedor), [["1"]], "o fornecedor")
        a.exigir(s, "select trim(codbar) from mercador order by codbar", [["200"], ["300"]], "os produtos")
        a.exigir(s, "select codban || ':' || trim(age) || ':' || trim(cc) || ':' || coalesce(sal, 0)::float8 from cc "
                    "where cod = %d" % int(conta), [["1:0123:4455:0"]], "a conta")

    compra = e.registrar_compra(s, fornecedor, "1001", [("200", "5", "8,00"), ("300", "2", "12,50")])
    with s.passo("compra gravada"):
        a.exigir(s, "select p.codfor || ':' || trim(p.numnot) || ':' || p.valbru::float8 || ':' || p.bai from pedent p",
                 [["%d:1001:65:0" % int(fornecedor), ]], "a compra")
        a.exigir(s, "select trim(m.codbar) || 'x' || i.qua::float8 || '@' || i.val::float8 from itepeden i "
                    "join mercador m on m.cod = i.codmer order by m.codbar", [["200x5@8"], ["300x2@12.5"]], "os itens")

    despesas = e.lancar_condicao_compra(s, compra, "30")
    with s.passo("conta a pagar da compra"):
        # One instalment, a month after the purchase (as the conditions dialog counts "30"), for the
        # supplier; the purchase is posted.
        a.exigir(s, "select g.codfor || ':' || trim(g.doc) || ':' || trim(p.numpar) || ':' || p.vlrpag::float8 || ':' || "
                    "(p.datven = (e.dat + interval '1 month')::date) || ':' || p.pag || ':' || e.bai from pagar g "
                    "join parpag p on p.codpag = g.cod join pedent e on e.cod = g.codmov where g.tipcodmov = 1",
                 [["%d:1001:1:65:true:0:1" % int(fornecedor)]], "a conta a pagar")

    with s.passo("pagamento recusado sem o direito"):
        e.apertar(s, despesas, "Pagar")
        s.responder(NAO_PODE_PAGAR)
        a.exigir(s, "select (select count(*) from parpag where pag = 1) + (select count(*) from lancc) || ':' || "
                    "coalesce(sal, 0)::float8 from cc", [["0:0"]], "o que a recusa deixou")
    e.fechar_pelo_menu(s, despesas)
    e.fechar_pelo_menu(s, compra)

    e.conceder(s, [PAGAR])
    contas = e.abrir_contas_a_pagar(s)
    e.pagar_pela_conta(s, contas, conta)
    with s.passo("parcela paga na tela"):
        linha = lambda: [a.nome(c) for c in a.percorrer(contas) if a.papel(c) == "table cell"]
        a.esperar(lambda: "sim" in linha(), "a conta da compra com Pag sim", 5)
    with s.passo("pagamento gravado"):
        # Paid from the account (form 3) by one debit entry of the whole value.
        a.exigir(s, "select p.pag || ':' || p.codforpag || ':' || l.codcc || ':' || l.vlr::float8 || ':' || "
                    "trim(l.codtipcc::text) from parpag p join lancc l on l.cod = p.codlancc",
                 [["1:3:%d:-65:2" % int(conta)]], "o pagamento")
        a.exigir(s, "select sal::float8 from cc where cod = %d" % int(conta), [["-65"]], "o saldo da conta")
    with s.passo("contas a pagar fechadas"):
        # "Sair" of the list closes the register it was opened over.
        e.apertar(s, contas, "Sair")
        a.esperar(lambda: s.fechada(contas) and not [j for j in s.janelas() if a.nome(j) == "Cadastro de Despesas"],
                  "a lista e o cadastro de despesas fecharem", 5)
    saldo = e.saldo_na_tela(s, conta)
    if saldo != "-65,00":
        raise a.Falha("o cadastro de contas mostra Saldo: %r" % saldo)
    s.exigir_vivo("no fim da estrada")


a.executar(cenario, modelo=True)
