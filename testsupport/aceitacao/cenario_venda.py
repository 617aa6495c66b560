"""A new shop's first sale on the older sales form ("NfeNew" "0"), the supervisor without the price-table
question's right: the first-start message, the supervisor registered, login; the rights granted in the
user register; a customer whose city is found by its name; two products; "Comercial > Vendas", "Novo",
the customer, two items by typed reference; the payment condition chosen; the sale stored and received
into its receivable."""
import aceitacao as a
import estrada as e


def cenario(s):
    e.primeira_venda(s, formulario="0", tabela_preco=False)


a.executar(cenario, modelo=True)
