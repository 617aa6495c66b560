"""A stock count as a new shop makes it: the road's two products registered; "Comercial > Balanço", each
reading typed as a reader types it, concluded (balanco.py); the current stock of each product is the
quantity counted."""
import aceitacao as a
import balanco
import estrada as e

DIREITOS = [("Cadastros", "Produtos", ["CadMer", "CadMer.Ins", "CadMer.Alt"])]
LEITURAS = [("200", "5"), ("300", "10")]


def cenario(s):
    a.cadastrar_supervisor(s)
    a.entrar(s)
    e.conceder_direitos(s, DIREITOS)
    e.reiniciar(s)
    e.cadastrar_produtos(s)
    balanco.contar(s, LEITURAS)
    s.exigir_vivo("no fim do balanço")


a.executar(cenario, modelo=True)
