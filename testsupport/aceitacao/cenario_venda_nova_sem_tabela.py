"""The first sale on the newer sales form ("NfeNew" "1", set in the installation's configuration: no
window sets it), the supervisor without the price-table question's right: no question at "Novo"; the
payment condition chosen, the sale stored and received."""
import aceitacao as a
import estrada as e


def cenario(s):
    e.primeira_venda(s, formulario="1", tabela_preco=False)


a.executar(cenario, modelo=True)
