"""A real-estate shop's road as its clerk walks it: the real-estate module switched on by the installer, the
road's rights ticked in the user register; a customer; a cost centre in its register; a property for sale
and a property administered for its owner (a supplier, his share and administration contract typed in the
property's owners); on the customer in "Cadastros > Clientes Imobiliária", a sale contract (an entry and a
group of instalments, the category chosen by F3), whose receivable is the buyer's, and a rental contract,
whose rents are the tenant's receivable and whose owner's transfers are a payable, the first positive."""
import aceitacao as a
import estrada as e
import imobiliaria as i


def cenario(s):
    i.instalar(s)
    cliente = e.cadastrar_cliente(s)
    centro = i.cadastrar_centro(s, "Vendas de Imóveis")
    venda = i.cadastrar_imovel(s, "Casa Jardim Botânico", "250000")
    dono = i.cadastrar_fornecedor(s, "Paulo Souza")
    locacao = i.cadastrar_imovel(s, "Apartamento Centro 301", "300000", taxa="10", dono=dono)
    a.exigir(s, "select codfor, pordir::float8 from forimo where codimo = %s" % locacao, [[str(int(dono)), "100"]],
             "o proprietário do imóvel")
    cadastro = i.abrir_cliente(s, cliente)
    i.contrato_venda(s, cadastro, venda, "50000", "10", "20000", "10/01/2030", "1", centro)
    with s.passo("a conta a receber da venda"):
        a.exigir(s, "select r.tipcodmov, r.codcli, count(*), sum(p.vlrpag)::numeric(12,2), "
                    "count(*) filter (where trim(p.numpar) = 'E01') from contrato c "
                    "join receber r on r.codmov = c.cod join parrec p on p.codrec = r.cod "
                    "where c.tipcon = 1 and c.codimo = %s group by r.tipcodmov, r.codcli" % venda,
                 [["101", str(int(cliente)), "11", "250000.00", "1"]], "a conta a receber do contrato de venda")
    i.contrato_locacao(s, cadastro, cliente, locacao, "3", "1000")
    with s.passo("aluguéis e repasses"):
        contrato = "(select max(cod) from contrato where tipcon = 4 and codimo = %s)" % locacao
        a.exigir(s, "select r.tipcodmov, r.codcli, string_agg(trim(p.numpar) || '=' || p.vlrpag::numeric(12,2), ' ' "
                    "order by p.datven) from receber r join parrec p on p.codrec = r.cod where r.codmov = %s "
                    "group by r.tipcodmov, r.codcli" % contrato,
                 [["102", str(int(cliente)), "1=1000.00 2=1000.00 3=1000.00"]], "os aluguéis do locatário")
        a.exigir(s, "select g.codfor, count(*), (array_agg(p.vlrpag order by p.datven))[1] > 0 from pagar g "
                    "join parpag p on p.codpag = g.cod where g.codmov = %s group by g.codfor" % contrato,
                 [[str(int(dono)), "3", "t"]], "os repasses ao proprietário, o primeiro positivo")
    s.exigir_vivo("no fim")


a.executar(cenario)
