"""From a stored sale to its production orders, as a new factory makes them: the production module
switched on as the installer does; the sale's and the production order form's rights ticked in the user
register; the customer, the road's two products and a thread registered; the socks given their thread
in the composition editor; a stage registered in "Cadastros > Produção"; the sale stored through the
sales form.  "Produção > Ordem de Produção pelas Vendas" lists the sale, shows its products against
stock and production, and "Gerar Produção" turns them into one order per product at the stage typed in
the order dialog; the socks' order takes its thread out of stock by a material requisition.  Listed
again at once, the new orders count as in production and the sale asks for nothing more."""
import aceitacao as a
import estrada as e
import producao
import producao_vendas as pv

# The sale's rights (it is stored, not received) and the production order form's.
DIREITOS = [d for d in e.DIREITOS_VENDA if d[0] != "Financeiro"] + \
    [("Produção", "Ordem de Produção pelas Vendas", ["MovGerPro"])]
MATERIAL = ("900", "Linha", "1")
# The socks take a quarter of a thread each.
COMPOSICAO = ("200", "900", "0,25")
ETAPA = "Corte"


def coluna(linhas, titulo):
    return " ".join("%s:%s" % (l["Referência"], l[titulo]) for l in linhas)


def exigir_grade(s, grade, esperado, o_que):
    linhas = pv.linhas_da_grade(grade)
    visto = {titulo: coluna(linhas, titulo) for titulo in esperado}
    if visto != esperado:
        raise a.Falha("%s: %r, esperado %r" % (o_que, visto, esperado))


def cenario(s):
    a.cadastrar_supervisor(s)
    with s.passo("módulo de produção ligado"):
        s.encerrar_programa()
        s.ligar_modulos("Producao")
        s.iniciar_programa()
    # The first start with the module lays its tables ("Rotinas corretivas...") before the main window.
    a.entrar(s, tempo=120)
    e.conceder_direitos(s, DIREITOS)
    e.reiniciar(s)
    cliente = e.cadastrar_cliente(s)
    e.cadastrar_produtos(s, e.PRODUTOS + [MATERIAL])
    producao.compor(s, *COMPOSICAO, nome="Meia")
    with s.passo("a composição gravada"):
        a.exigir(s, "select trim(a.codbar), trim(b.codbar), c.qua::float8 from commer c "
                    "join mercador a on a.cod = c.codmermas join mercador b on b.cod = c.codmersla",
                 [["200", "900", "0.25"]], "a composição")
    etapa = pv.cadastrar_etapa(s, ETAPA)
    with s.passo("a etapa gravada"):
        a.exigir(s, "select cod, trim(opepro), tip from opepro", [[etapa, ETAPA, "0"]], "as etapas")
    vendas = e.vender(s, cliente)
    with s.passo("a venda gravada"):
        venda = s.sql("select cod from pedsai")
        if len(venda) != 1:
            raise a.Falha("vendas gravadas: %r" % venda)
        venda = venda[0][0]
        e.fechar(s, vendas)
    with s.passo("a venda na ordem de produção"):
        ordem = pv.abrir_ordem_producao(s)
        s.clicar(s.controle(ordem, "Exibir necessidade:", ("check box",)))
        grade = pv.listar_vendas(s, ordem, venda)
        # Nothing in stock or in production: every piece sold is new.
        exigir_grade(s, grade, {"Quant.": "200:2,00 300:1,00", "Produz.": "200:0,00 300:0,00",
                                "Novas": "200:2,00 300:1,00"}, "a grade antes de gerar")
    with s.passo("produção gerada"):
        # Without colours and sizes every product is an order of its own.
        pv.gerar_producao(s, ordem, etapa, ETAPA, 2)
        a.exigir(s, "select t.codpedpro, t.codpedsai, t.sta, t.codetades, t.sitdes, trim(m.codbar), i.qua::float8 "
                    "from transfer t join itetra i on i.codtra = t.cod join mercador m on m.cod = i.codmer "
                    "order by t.codpedpro",
                 [["1", venda, "0", etapa, "0", "200", "2"], ["2", venda, "0", etapa, "0", "300", "1"]],
                 "as ordens geradas")
    with s.passo("a linha saiu do estoque pela requisição"):
        a.exigir(s, "select r.codpedpro, r.entsai, r.pen, trim(m.codbar), i.qua::float8 from reqmat r "
                    "join itereqma i on i.codreqmat = r.cod join mercador m on m.cod = i.codmer",
                 [["1", "S", "1", "900", "0.5"]], "a requisição de material")
        a.exigir(s, "select e.estest::float8, e.estatu::float8 from iteest e join mercador m on m.cod = e.codmer "
                    "where m.codbar = '900'", [["-0.5", "-0.5"]], "o estoque da linha")
    with s.passo("a venda em produção"):
        a.esperar(lambda: pv.linhas_da_grade(grade) and coluna(pv.linhas_da_grade(grade), "Produz.")
                  == "200:2,00 300:1,00", "as ordens novas em produção na grade", 10)
        exigir_grade(s, grade, {"Produz.": "200:2,00 300:1,00", "Novas": "200:0,00 300:0,00"},
                     "a grade depois de gerar")
        e.fechar(s, ordem)
    s.exigir_vivo("no fim da ordem de produção")


a.executar(cenario, modelo=True)
