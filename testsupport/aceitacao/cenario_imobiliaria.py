"""A real-estate shop's road as its clerk walks it: the real-estate module switched on by the installer, the
road's rights ticked in the user register; a customer; a property for sale and a property administered for
its owner (a supplier, his share and administration contract typed in the property's owners, half of the
first rent kept as canvassing); on the customer in "Cadastros > Clientes Imobiliária", a sale contract (an
entry and a group of instalments, the category chosen by F3, the cost centre registered through its
look-up's "Inserir" once the plan is typed), whose receivable is the buyer's, and a rental contract, whose
rents are the tenant's receivable and whose owner's transfers are a payable: each the rent less the
administration fee, the first less the canvassing share as well."""
import aceitacao as a
import estrada as e
import imobiliaria as i


def cenario(s):
    i.instalar(s)
    cliente = e.cadastrar_cliente(s)
    venda = i.cadastrar_imovel(s, "Casa Jardim Botânico", "250000")
    dono = i.cadastrar_fornecedor(s, "Paulo Souza")
    locacao = i.cadastrar_imovel(s, "Apartamento Centro 301", "300000", taxa="10", dono=dono,
                                 primeiro_aluguel="50")
    a.exigir(s, "select codfor, pordir::float8 from forimo where codimo = %s" % locacao, [[str(int(dono)), "100"]],
             "o proprietário do imóvel")
    a.exigir(s, "select taxadm::float8, prialu::float8 from imovel where cod = %s" % locacao, [["10", "50"]],
             "a taxa de administração e o % do primeiro aluguel do imóvel")
    cadastro = i.abrir_cliente(s, cliente)
    centro = i.contrato_venda(s, cadastro, venda, "50000", "10", "20000", "10/01/2030", "1", "Vendas de Imóveis")
    with s.passo("o centro de custo cadastrado pela pesquisa"):
        a.exigir(s, "select cod, trim(cencus) from cencus", [[str(int(centro)), "Vendas de Imóveis"]],
                 "os centros de custo")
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
        # Rent 1000 from the day the contract starts (no part-month), fee 10 %: each transfer is
        # 1000 - 100; the first, the property's first rental, keeps back 50 % of that as canvassing.
        a.exigir(s, "select g.codfor, string_agg(trim(p.numpar) || '=' || p.vlrpag::numeric(12,2), ' ' "
                    "order by p.datven) from pagar g join parpag p on p.codpag = g.cod where g.codmov = %s "
                    "group by g.codfor" % contrato,
                 [[str(int(dono)), "1=450.00 2=900.00 3=900.00"]], "os repasses ao proprietário")
        a.exigir(s, "select trim(p.numpar), string_agg(v.codevefin || '=' || v.valeve::numeric(12,2), ' ' "
                    "order by v.codevefin) from pagar g join parpag p on p.codpag = g.cod "
                    "join movevefin v on v.codmov = p.cod and v.tipmov = 6 where g.codmov = %s "
                    "group by p.numpar order by 1" % contrato,
                 [["1", "10=1000.00 25=-100.00 26=-450.00"], ["2", "10=1000.00 25=-100.00"],
                  ["3", "10=1000.00 25=-100.00"]], "o aluguel, a taxa e a angariação de cada repasse")
    s.exigir_vivo("no fim")


a.executar(cenario, modelo=True)
