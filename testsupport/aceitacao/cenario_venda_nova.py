"""The same first sale on the newer sales form ("NfeNew" "1", set in the installation's configuration:
no window sets it), with the price-table question's right granted: the question shows and is answered
with OK on an empty code."""
import aceitacao as a
import estrada as e


def cenario(s):
    e.primeira_venda(s, formulario="1", tabela_preco=True)


a.executar(cenario)
