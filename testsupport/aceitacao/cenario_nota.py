"""A new shop's first sale taken to its NF-e on the older sales form ("NfeNew" "0"), the supervisor
without the price-table question's right: the road of cenario_venda with the invoicing rights granted;
while the program is stopped for the restart, the workstation installed for the NF-e as its installer
does (the certificate in the user's store, the local authority trusted and in the endpoint table); the
company's data and NF-e settings typed in their window; the sale received, invoiced with "NFe" and sent
to the local authority, which authorises it; the DANFE written as a PDF in the program folder."""
import aceitacao as a
import nota


def cenario(s):
    nota.venda_ate_danfe(s, formulario="0", tabela_preco=False)


a.executar(cenario)
