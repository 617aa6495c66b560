"""The production request as a new factory walks it, with the production module switched on as an installer
does: the road's products and their input registered; the socks made of thread in the composition editor;
"Produção > Pedido de Produção": the socks to produce, the production started, the thread consumed ("Baixar
Insumos"), the socks' production informed, a transfer to a stage and a cell registered through the
transfer's lookups, the request concluded; the stock read at each step.  Then "Comercial > Balanço" counts
the products after those moves, and the current stock is the count."""
import aceitacao as a
import balanco
import estrada as e
import producao as p

PRODUTOS = e.PRODUTOS + [p.INSUMO]
LEITURAS = [("200", "5"), ("300", "10"), ("900", "3")]
# The request's lines: reference, quantity consumed, real production.
LINHAS = ("select trim(m.codbar), coalesce(l.quarea::float8::text, ''), coalesce(l.quareapro::float8::text, '') "
          "from commerpr l join mercador m on m.cod = l.codmersla order by l.cod")


def estoque(s, esperado, o_que):
    with s.passo("estoque " + o_que):
        linhas = balanco.estoque_atual(s)
        if linhas != esperado:
            raise a.Falha("estoque %s: %r, esperado %r" % (o_que, linhas, esperado))


def cenario(s):
    a.cadastrar_supervisor(s)
    a.entrar(s)
    # The installer switches the module on first: the user register lists its forms' rights only then.
    e.reiniciar(s, instalar=lambda: s.ligar_modulos("Producao"))
    e.conceder_direitos(s, p.DIREITOS)
    e.reiniciar(s)
    e.cadastrar_produtos(s, PRODUTOS)
    p.compor(s, "200", "900", "0,25")
    a.exigir(s, "select a.codbar || '<' || b.codbar || ':' || c.qua::float8 from commer c "
                "join mercador a on a.cod = c.codmermas join mercador b on b.cod = c.codmersla",
             [["200<900:0.25"]], "a composição")
    with s.passo("pedido de produção"):
        janela = p.abrir_pedido(s)
        p.inserir_mercadoria(s, janela, "200", "4")
        a.exigir(s, "select trim(m.codbar), l.niv, coalesce(l.quapre::float8, 0), coalesce(l.quaprepro::float8, 0) "
                    "from commerpr l join mercador m on m.cod = l.codmersla order by l.cod",
                 [["200", "-1", "0", "4"], ["900", "0", "0.25", "0"]], "as linhas do pedido")
    estoque(s, [["200", "0"], ["300", "0"], ["900", "0"]], "antes da produção")
    with s.passo("insumos baixados"):
        e.menu_da_janela(s, janela, "Movimento", "Iniciar Produção")
        p.baixar_insumo(s, janela, "900", "1")
        a.exigir(s, LINHAS, [["200", "", ""], ["900", "1", ""]], "as linhas depois da baixa")
    estoque(s, [["200", "0"], ["300", "0"], ["900", "-1"]], "depois da baixa")
    with s.passo("produção informada"):
        p.informar_producao(s, janela, "Meia", "4", "4")
        a.exigir(s, LINHAS, [["200", "", "4"], ["900", "1", ""]], "as linhas depois da produção")
    estoque(s, [["200", "4"], ["300", "0"], ["900", "-1"]], "depois da produção")
    with s.passo("transferência"):
        p.transferir(s, janela, "Costura", "Célula 1", "200", "4")
        a.exigir(s, "select trim(e.etapromer), trim(c.celpro), e.tip, t.sitdes, trim(m.codbar), i.qua::float8 from transfer t "
                    "join etaprome e on e.cod = t.codetades join celpro c on c.cod = t.codceldes "
                    "join itetra i on i.codtra = t.cod join mercador m on m.cod = i.codmer",
                 [["Costura", "Célula 1", "0", "0", "200", "4"]], "a transferência")
    estoque(s, [["200", "4"], ["300", "0"], ["900", "-1"]], "depois da transferência")
    with s.passo("pedido concluído"):
        p.concluir(s, janela)
        a.exigir(s, "select sit from pedpro", [["2"]], "a situação do pedido")
        e.fechar(s, janela)
    balanco.contar(s, LEITURAS)
    s.exigir_vivo("no fim da produção")


a.executar(cenario, modelo=True)
