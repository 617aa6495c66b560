"""A stock count as a new shop makes it: the road's two products registered; "Comercial > Balanço", each
reading typed as a reader types it (the quantity, then the product's reference and Enter), the first
reading answered with the start dialog's "Iniciar Agora" (the whole shop); "Concluir Balanço",
confirmed; the current stock of each product is the quantity counted."""
import aceitacao as a
import estrada as e

DIREITOS = [("Cadastros", "Produtos", ["CadMer", "CadMer.Ins", "CadMer.Alt"])]
# (reference, quantity typed, quantity in the stock)
LEITURAS = [("200", "5", "5"), ("300", "10", "10")]


def ler(s, janela, referencia, quantidade):
    """One reading: the quantity typed in "Qtde:", the reference in "Leitor:", Enter."""
    e.digitar_campo(s, janela, "Qtde:", quantidade)
    leitor = e.digitar_campo(s, janela, "Leitor:", referencia)
    s.tecla("Return")
    return leitor


def cenario(s):
    a.cadastrar_supervisor(s)
    a.entrar(s)
    e.conceder_direitos(s, DIREITOS)
    e.reiniciar(s)
    e.cadastrar_produtos(s)
    with s.passo("leituras do balanço"):
        s.menu("Comercial", "Balanço")
        janela = s.janela("Balanço")
        for n, (referencia, quantidade, _) in enumerate(LEITURAS):
            leitor = ler(s, janela, referencia, quantidade)
            if n == 0:
                inicio = s.janela("Iniciar Balanço")
                s.apertar(inicio, "Iniciar Agora")
            a.esperar(lambda: not e.texto(s, leitor), "a leitura de %s aceita" % referencia)
        a.exigir(s, "select trim(m.codbar), i.qua::float8 from itebal i join mercador m on m.cod = i.codmer "
                    "order by i.cod", [[r, q] for r, q, _ in LEITURAS], "as leituras gravadas")
    with s.passo("balanço concluído"):
        s.apertar(janela, "Concluir Balanço")
        s.responder("Confirma?", "Sim")
        s.responder("Balanço concluído com Sucesso!")
        a.esperar(lambda: s.fechada(janela), "o balanço fechar")
    with s.passo("o estoque é o contado"):
        a.exigir(s, "select trim(m.codbar), sum(i.estatu)::float8 from iteest i join mercador m on m.cod = i.codmer "
                    "group by m.codbar order by m.codbar", [[r, q] for r, _, q in LEITURAS], "o estoque atual")
    s.exigir_vivo("no fim do balanço")


a.executar(cenario)
