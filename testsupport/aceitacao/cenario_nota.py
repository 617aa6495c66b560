"""A new shop's first sale taken to its NF-e on the older sales form ("NfeNew" "0"), the supervisor
without the price-table question's right: the road of cenario_venda with the invoicing rights granted;
while the program is stopped for the restart, the workstation installed for the NF-e as its installer
does (the certificate in the user's store, the local authority trusted and in the endpoint table) and the
accounting module switched on; the company's data and NF-e settings typed in their window; the sale
received; the ICMS rule of the invoice's CFOP typed in the CFOP register; the sale invoiced with "NFe"
and sent to the local authority, which authorises it; the DANFE written as a PDF in the program folder.
The month ends in its ICMS/IPI bookkeeping file, written by "Fiscal > Sped Fiscal - ICMS/IPI" into the
accountant's folder, sound for the project's EFD checker, with the invoice in its C100."""
import aceitacao as a
import nota
import sped


def cenario(s):
    chave = nota.venda_ate_danfe(s, formulario="0", tabela_preco=False, modulos=sped.MODULOS,
                                 antes_de_faturar=lambda: sped.regrar_icms(s))
    sped.escriturar_mes(s, chave)


a.executar(cenario, modelo=True)
