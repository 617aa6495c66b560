"""The stock count's steps, shared by the scenarios: "Comercial > Balanço", each reading typed as a reader
types it (the quantity, then the product's reference and Enter), the first reading answered with the start
dialog's "Iniciar Agora" (the whole shop); "Concluir Balanço", confirmed; the current stock of each product
is the quantity counted.

    import balanco
    balanco.contar(s, [("200", "5"), ("300", "10")])
"""
import aceitacao as a
import estrada as e


def ler(s, janela, referencia, quantidade):
    """One reading: the quantity typed in "Qtde:", the reference in "Leitor:", Enter."""
    e.digitar_campo(s, janela, "Qtde:", quantidade)
    leitor = e.digitar_campo(s, janela, "Leitor:", referencia)
    s.tecla("Return")
    return leitor


def estoque_atual(s):
    """(reference, current stock) of every product with a stock row, by reference."""
    return s.sql("select trim(m.codbar), sum(i.estatu)::float8 from iteest i join mercador m on m.cod = i.codmer "
                 "group by m.codbar order by m.codbar")


def contar(s, leituras):
    """The count of `leituras` (reference, quantity typed as the reader shows it) through the windows, its
    readings stored, concluded; the current stock of each reference is then the quantity counted."""
    with s.passo("leituras do balanço"):
        s.menu("Comercial", "Balanço")
        janela = s.janela("Balanço")
        for n, (referencia, quantidade) in enumerate(leituras):
            leitor = ler(s, janela, referencia, quantidade)
            if n == 0:
                inicio = s.janela("Iniciar Balanço")
                s.apertar(inicio, "Iniciar Agora")
            a.esperar(lambda: not e.texto(s, leitor), "a leitura de %s aceita" % referencia)
        a.exigir(s, "select trim(m.codbar), i.qua::float8 from itebal i join mercador m on m.cod = i.codmer "
                    "order by i.cod", [[r, _numero(q)] for r, q in leituras], "as leituras gravadas")
    with s.passo("balanço concluído"):
        s.apertar(janela, "Concluir Balanço")
        s.responder("Confirma?", "Sim")
        s.responder("Balanço concluído com Sucesso!")
        a.esperar(lambda: s.fechada(janela), "o balanço fechar")
    with s.passo("o estoque é o contado"):
        esperado = sorted([r, _numero(q)] for r, q in leituras)
        linhas = estoque_atual(s)
        if linhas != esperado:
            raise a.Falha("o estoque atual: %r, esperado %r" % (linhas, esperado))


def _numero(texto):
    """A quantity as typed ("2,5") as the database prints it in float8 ("2.5")."""
    valor = float(texto.replace(",", "."))
    return str(int(valor)) if valor == int(valor) else repr(valor)
