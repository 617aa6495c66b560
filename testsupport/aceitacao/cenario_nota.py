"""A new shop's first sale taken to its NF-e: the road of cenario_venda with the invoicing rights granted;
while the program is stopped for the restart, the workstation installed for the NF-e as its installer does
(the certificate in the user's store, the local authority trusted and in the endpoint table); the
company's data and NF-e settings typed in their window; the sale received, invoiced with "NFe" and sent to
the local authority, which authorises it; the DANFE written as a PDF in the program folder."""
import glob
import os

import aceitacao as a
import autoridade
import estrada as e
import nota


def cenario(s):
    local = autoridade.Autoridade(s)
    vendas, _ = e.primeira_venda(s, formulario="0", direitos_extra=nota.DIREITOS_NOTA,
                                 instalar=local.instalar_estacao, preparar=lambda: nota.ajustar_nfe(s))
    venda = s.sql("select max(cod) from pedsai")[0][0]
    nota.faturar_nfe(s, vendas)
    with s.passo("a NF-e autorizada"):
        enviados = local.pedidos("enviNFe")
        if len(enviados) != 1:
            raise a.Falha("lotes recebidos pela autoridade: %d" % len(enviados))
        chave = enviados[0].split('Id="NFe', 1)[1][:44]
        linhas = s.sql("select n.mod, n.sitnfe from notfis n join notfismov m on m.cnotfis = n.c "
                       "where m.codtipmov = 2 and m.codmov = %d" % int(venda))
        if linhas != [["55", "3"]]:
            raise a.Falha("notas da venda %s: %r (chave enviada %s)" % (venda, linhas, chave))
        if s.sql("select notfisimp from pedsai where cod = %d" % int(venda)) != [["1"]]:
            raise a.Falha("a venda não ficou faturada")
    with s.passo("o DANFE em PDF"):
        pdfs = glob.glob(os.path.join(s.pasta, "**", chave + "*.pdf"), recursive=True)
        if not pdfs:
            raise a.Falha("sem o PDF do DANFE de %s em %s" % (chave, s.pasta))
        with open(pdfs[0], "rb") as f:
            if not f.read(5) == b"%PDF-":
                raise a.Falha("%s não é um PDF" % pdfs[0])


a.executar(cenario)
