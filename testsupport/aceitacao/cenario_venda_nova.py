"""The same first sale on the newer sales form ("NfeNew" "1", set in the installation's configuration:
no window sets it), with the price-table question's right granted: the question shows and is answered
with OK on an empty code; the sale stored and received, then taken to its NF-e and DANFE as on the older
form (cenario_nota)."""
import aceitacao as a
import nota


def cenario(s):
    nota.venda_ate_danfe(s, formulario="1", tabela_preco=True)


a.executar(cenario, modelo=True)
