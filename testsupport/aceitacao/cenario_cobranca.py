"""A new shop's first sale collected through the bank: the road of cenario_venda with the accounts
register and the right to receive granted; once the supervisor is back in, the shop's Bradesco account
with its collection wallet registered in "Cadastros > Conta Corrente".  The sale received into one
instalment; from the receivables list the instalment's slip saved as a PDF ("Imprimir Boletos") and its
CNAB 400 remittance written ("Gerar Remessa").  Then the bank's answer: a return file that echoes that
remittance, the title settled, read through "Financeiro > Importa Retorno" and received; the
instalment paid and the account's balance up by its value."""
import datetime
import os
import shutil

import aceitacao as a
import cobranca
import estrada as e
import estrada_compra as ec

VALOR_VENDA = "75.50"


def ler_registros(arquivo):
    with open(arquivo, "rb") as f:
        conteudo = f.read()
    if not conteudo.endswith(b"\r\n"):
        raise a.Falha("%s não termina em CR LF" % arquivo)
    return conteudo.decode("cp1252").split("\r\n")[:-1]


def conferir_remessa(s, registros, parcela, conta):
    """The remittance against its expected file: every record as the bank reads it, the day's date (of
    the file and of the title's issue) and the instalment's due date put in their places."""
    vencimento = datetime.datetime.strptime(s.sql("select datven from parrec where cod = %d" % parcela)[0][0],
                                            "%Y-%m-%d").strftime("%d%m%y")
    esperado_arquivo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "esperado", "remessa237_400.rem")
    with open(esperado_arquivo, encoding="cp1252", newline="") as f:
        esperado = f.read()
    esperado = esperado.replace("@HOJE@", datetime.date.today().strftime("%d%m%y")).replace("@VENCE", vencimento)
    esperados = esperado.split("\r\n")[:-1]
    if len(registros) != len(esperados):
        raise a.Falha("remessa com %d registros, esperados %d:\n%s" % (len(registros), len(esperados),
                                                                      "\n".join(registros)))
    for n, (lido, previsto) in enumerate(zip(registros, esperados), 1):
        if lido != previsto:
            diferentes = [i + 1 for i in range(max(len(lido), len(previsto)))
                          if lido[i:i + 1] != previsto[i:i + 1]]
            raise a.Falha("registro %d da remessa difere nas posições %s:\n%s\n%s" % (n, diferentes[:20], lido,
                                                                                     previsto))


def retorno_da_remessa(registros, pago_em):
    """The bank's return of the remittance, in Bradesco's 400-position return layout: its own header
    ("RETORNO", the company's code and name, the bank, the day, the density, the notice and the credit
    day); one detail of occurrence 06 (settled) echoing the title's control field, our-number, due date
    and value, paid in full on `pago_em` and credited the same day; the trailer with the count and total
    of the titles and of the settlements; each record numbered."""
    dia = pago_em.strftime("%d%m%y")
    remessa = registros[1]

    def registro(*campos):
        linha = [" "] * 400
        for de, texto in campos:
            linha[de - 1:de - 1 + len(texto)] = list(texto)
        return "".join(linha)
    cabecalho = registro((1, "02RETORNO01" + "COBRANCA".ljust(15)), (27, registros[0][26:46]),
                         (47, registros[0][46:76]), (77, "237" + "BRADESCO".ljust(15)), (95, dia),
                         (101, "01600000"), (109, "00001"), (380, dia), (395, "000001"))
    valor = remessa[126:139]
    detalhe = registro(
        (1, "1"),
        (38, remessa[37:62]),      # the company's control field: the instalment
        (71, remessa[70:82]),      # our-number and its digit
        (109, "06"),
        (111, dia),                # paid on
        (147, remessa[120:126]),   # due date
        (153, valor),              # title's value
        # costs, other discounts, rebate, discount, interest: none
        *[(de, "0" * 13) for de in (176, 189, 228, 241, 267)],
        (254, valor),              # paid
        (296, dia),                # credited on
        (395, "000002"))
    rodape = registro((1, "9201237"), (18, "00000001"), (26, "0" + valor), (40, "00000001"),
                      (58, "00000" + "0" * 12 + valor[1:] + "00001" + valor[1:]), (395, "000003"))
    return "\r\n".join([cabecalho, detalhe, rodape]) + "\r\n"


def ler_retorno(s, pasta, arquivo):
    """"Financeiro > Importa Retorno": the returns folder typed in "Arquivo:", the file clicked in the
    list, its title shown as settled; "Receber"; the notice of the receipt answered."""
    with s.passo("retorno lido e recebido"):
        s.menu("Financeiro", "Importa Retorno")
        janela = s.janela("Retorno")
        ec.preencher(s, janela, "Arquivo:", pasta)
        # The list shows each file after the day it was saved: "16/12/26 - CB161201.RET".
        item = a.esperar(lambda: a.achar(janela, arquivo, ("list item",), contem=True), "o arquivo %s na lista" % arquivo,
                         10)
        s.clicar(item)
        a.esperar(lambda: a.achar(janela, "Liquidação Normal", ("table cell",)), "o título liquidado na grade", 10)
        ec.apertar(s, janela, "Receber")
        s.responder("Recebimento concluído", tempo=20)
        if not s.fechar(janela, botao_primeiro=True):
            raise a.Falha("a janela do retorno não fechou")


def cenario(s):
    pasta_remessas = os.path.join(s.tmp, "remessas")
    pasta_retornos = os.path.join(s.tmp, "retornos")
    os.makedirs(pasta_remessas)
    os.makedirs(pasta_retornos)
    contas = {}
    # Received as the form proposes, in one instalment: the remittance's one title.
    e.primeira_venda(s, formulario="0", direitos_extra=cobranca.DIREITOS_COBRANCA, condicao=None,
                     preparar=lambda: contas.setdefault("conta", cobranca.cadastrar_conta(s, pasta_remessas)))
    conta = int(contas["conta"])
    with s.passo("conta e carteira gravadas"):
        a.exigir(s, "select codban || '/' || trim(age) || '/' || trim(cc) || '/' || trim(ccdig) || '/' || "
                    "trim(padcna) || '/' || trim(seqarqrem) || '/' || coalesce(sal, 0)::float8 from cc where cod = %d" % conta,
                 [["237/1234/98765/4/400/00012/0"]], "a conta")
        a.exigir(s, "select trim(car) || '/' || trim(ced) || '/' || trim(pronumbol) || '/' || trim(diabai::text) || '/' || "
                    "trim(insbol) from carcobcc where codcc = %d" % conta,
                 [["09/1234567/00000000100/10/" + cobranca.INSTRUCOES]], "a carteira")
    parcela = int(s.sql("select cod from parrec")[0][0])

    lista = cobranca.abrir_contas_a_receber(s)
    pdf = cobranca.imprimir_boleto(s, lista, str(conta))
    with s.passo("o boleto numerado e gravado"):
        # The instalment took the wallet's first our-number, and the wallet moved on once.
        a.exigir(s, "select trim(numblo) from parrec where cod = %d" % parcela, [["00000000100"]], "o nosso número")
        a.exigir(s, "select trim(pronumbol) from carcobcc where codcc = %d" % conta, [["00000000101"]],
                 "o próximo nosso número")
        with open(pdf, "rb") as f:
            if f.read(5) != b"%PDF-":
                raise a.Falha("%s não é um PDF" % pdf)

    cobranca.gerar_remessa(s, lista, str(conta))
    with s.passo("a remessa gravada"):
        arquivos = cobranca.arquivos(pasta_remessas)
        if arquivos != ["Nrv00012.rem"]:
            raise a.Falha("arquivos na pasta de remessa: %r" % arquivos)
        registros = ler_registros(os.path.join(pasta_remessas, arquivos[0]))
        shutil.copy(os.path.join(pasta_remessas, arquivos[0]), s.saida)
        a.exigir(s, "select coalesce(gerrem, 0) || ':' || pag from parrec where cod = %d" % parcela, [["1:0"]],
                 "a parcela remetida")
        a.exigir(s, "select trim(seqarqrem) from cc where cod = %d" % conta, [["00013"]], "a sequência da remessa")
    with s.passo("listas de receber fechadas"):
        e.fechar(s, lista)
        # The register the list was opened over, unless it closed with the list.
        for j in [j for j in s.janelas() + s.internas() if a.nome(j) == "Cadastro de Receitas"]:
            e.fechar(s, j)

    hoje = datetime.date.today()
    nome_retorno = "CB%s01.RET" % hoje.strftime("%d%m")
    with open(os.path.join(pasta_retornos, nome_retorno), "w", encoding="cp1252", newline="") as f:
        f.write(retorno_da_remessa(registros, hoje))
    ler_retorno(s, pasta_retornos, nome_retorno)
    with s.passo("a parcela recebida pelo retorno"):
        a.exigir(s, "select pag || ':' || datpag || ':' || (vlrpag + coalesce(vlrdif, 0))::numeric(10,2) from parrec "
                    "where cod = %d" % parcela, [["1:%s:%s" % (hoje.isoformat(), VALOR_VENDA)]], "a parcela")
        a.exigir(s, "select l.codcc || ':' || l.vlr::numeric(10,2) || ':' || l.datlan from lancc l",
                 [["%d:%s:%s" % (conta, VALOR_VENDA, hoje.isoformat())]], "o lançamento na conta")
        a.exigir(s, "select sal::numeric(10,2) from cc where cod = %d" % conta, [[VALOR_VENDA]], "o saldo da conta")
    saldo = ec.saldo_na_tela(s, str(conta))
    if saldo != "75,50":
        raise a.Falha("o cadastro de contas mostra Saldo: %r" % saldo)
    s.exigir_vivo("no fim da cobrança")
    with s.passo("a remessa registro a registro"):
        conferir_remessa(s, registros, parcela, conta)


a.executar(cenario, modelo=True)
