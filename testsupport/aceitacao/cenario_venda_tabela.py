"""The first sale of cenario_venda on the older sales form ("NfeNew" "0"), with the price-table question's
right granted: the question shows at "Novo" and is answered with OK on an empty code; the payment
condition chosen, the sale stored and received."""
import aceitacao as a
import estrada as e


def cenario(s):
    e.primeira_venda(s, formulario="0", tabela_preco=True)


a.executar(cenario, modelo=True)
