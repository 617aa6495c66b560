// test-label: db
// A new shop's main road through the windows, as its supervisor walks it
// on a fresh installation: the program folder laid by the installation
// script over an empty database, the program assembled as main() assembles
// it, the first start (the supervisor registered from the login), rights
// granted in the user register, a customer of a real city and a product
// registered, a purchase recorded with its payment posted as a payable, a
// sale of two typed references recorded from "Comercial >
// Vendas" on either sales form, its instalments split and the sale
// received into a receivable; then a sale whose first item the database
// refuses, which leaves no header behind; last, goods ordered from a
// supplier from "Comercial > Ordem de Compra" and received into a purchase;
// the requisition items, the purchase needs and the purchase order reports
// consulted on the way; at the end of the day a cash box registered and the
// day's cash book printed with the sale in it, and part of the purchase
// goes back through "Comercial > Devolução de Compras"; a count of the
// shelf then concludes into a difference document.
#include "app/tests/estrada_venda_teste.h"

namespace {

TEST_P(EstradaVenda, DaInstalacaoAVenda) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  // The installation's cities, its first company and the supervisor's right on it.
  EXPECT_GT(Contar(QStringLiteral("select count(*) from cidade where codibg = 4106902")), 0);
  EXPECT_EQ(Texto(QStringLiteral("select count(*) from categori")), QStringLiteral("1"));
  EXPECT_EQ(Texto(QStringLiteral("select a.lib from acesso a join cadastro c on c.cod = a.codcad "
                                 "where a.codusu = 1 and c.cad = 'CadCat.Mov-1'")),
            QStringLiteral("1"));
  EXPECT_FALSE(QFile::exists(pasta_.filePath(QStringLiteral("CIDADE.txt"))));   // imported
  QStringList direitos;
  for (const char* d : DireitosEstrada) direitos << QLatin1String(d);
  Conceder(direitos);
  EXPECT_TRUE(VerificarAcesso(QStringLiteral("CadPedSai"), false));
  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  CadastrarProduto(QStringLiteral("200"), QStringLiteral("Meia"), QStringLiteral("20"));
  CadastrarProduto(QStringLiteral("300"), QStringLiteral("Camiseta"), QStringLiteral("35,50"));
  // Goods bought first: the purchase's item raises the estimated stock only.
  ASSERT_NO_FATAL_FAILURE(RegistrarCompra(QStringLiteral("200"), QStringLiteral("5"), QStringLiteral("8,00")));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(i.qua::float8 || '@' || i.val::float8 || ':' || p.valbru::float8 || "
                                 "':' || trim(p.numnot), ' ') from itepeden i join pedent p on p.cod = i.codped")),
            QStringLiteral("5@8:40:1001"));
  EXPECT_EQ(Texto(QStringLiteral("select e.estest::float8 || '/' || coalesce(e.estatu, 0)::float8 from iteest e "
                                 "join mercador m on m.cod = e.codmer where m.codbar = '200'")),
            QStringLiteral("5/0"));
  // Its payment: the condition "30", one instalment a month on, posted as
  // the supplier's payable.
  ASSERT_NO_FATAL_FAILURE(LancarCondicaoCompra(QStringLiteral("30")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(p.vlrpag::float8 || '@' || (p.datven = (e.dat + interval '1 month')::date) "
                                 "|| ':' || coalesce(p.pag, 0), ' ') from parpag p join pagar g on g.cod = p.codpag "
                                 "join pedent e on e.cod = g.codmov where g.tipcodmov = 1")),
            QStringLiteral("40@true:0"));
  // A works site asks for more of it; the quotation proposes the price it was bought at.
  EXPECT_EQ(RequisitarECotar(QStringLiteral("200"), QStringLiteral("3")), QStringLiteral("Meia:3@8"));
  EXPECT_EQ(Texto(QStringLiteral("select count(*) from itecot where envcot = 0 and envreqcom = 0")), QStringLiteral("1"));
  // The requisition item, not yet sent, in "Comercial > Relatórios > Itens Cotação".
  const QString itensCotacao = ConsultarRelatorioComercial<TRelIteCot>(QStringLiteral("Itens Cotação"));
  EXPECT_TRUE(itensCotacao.contains(QStringLiteral("Obra CentroMeia    3"))) << itensCotacao.toStdString();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  tcadPedSai* f = RegistrarVenda();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QString venda = Texto(QStringLiteral("select max(cod) from pedsai"));
  ASSERT_FALSE(venda.isEmpty());
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("cod"))->AsString(), venda);
  EXPECT_EQ(Texto(QStringLiteral("select codcli from pedsai where cod = ") + venda), cliente_);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(m.codbar || 'x' || i.quaven::float8 || '@' || i.valven::float8, ' ' "
                                 "order by m.codbar) from itepedsa i join mercador m on m.cod = i.codmer where "
                                 "i.codped = ") + venda),
            QStringLiteral("200x2@20 300x1@35.5"));

  // Two instalments of the net value, then "Receber".
  ASSERT_NO_FATAL_FAILURE(Parcelar(*f));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(val::numeric(10,2)::text, ' ' order by dat) from parped "
                                 "where tip = 'V' and codped = ") + venda),
            QStringLiteral("37.75 37.75"));
  const auto [contaVista, parcelasVistas] = Receber(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select bai || ':' || conrec from pedsai where cod = ") + venda), QStringLiteral("1:1"));
  const QString conta = Texto(QStringLiteral("select max(cod) from receber where codped = ") + venda);
  ASSERT_FALSE(conta.isEmpty());
  EXPECT_EQ(QString::number(contaVista), conta);
  EXPECT_EQ(parcelasVistas, 2);
  EXPECT_EQ(Texto(QStringLiteral("select count(*) || ':' || sum(vlrpag)::numeric(10,2) || ':' || "
                                 "count(*) filter (where coalesce(pag, 0) = 0) from parrec where codrec = ") + conta),
            QStringLiteral("2:75.50:2"));
  EXPECT_EQ(Texto(QStringLiteral("select codcli from receber where cod = ") + conta), cliente_);
  // The sale in "Comercial > Relatórios > Vendas", on its day.
  EXPECT_EQ(VendaNoRelatorioDeVendas(venda),
            venda + u'|' + cliente_ + u'|' + Texto(QStringLiteral("select trim(raz) from cliente where cod = ") + cliente_) +
                QStringLiteral("|75,50|75,50"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  // A second sale whose first item the database refuses: the header goes
  // with the item, and the next item, once it goes in, writes the sale anew.
  Executar(QStringLiteral("create function recusar_item_teste() returns trigger language plpgsql as "
                          "$$ begin raise exception 'item recusado pelo servidor'; end $$"));
  Executar(QStringLiteral("create trigger recusar_item_teste before insert on itepedsa for each row "
                          "execute function recusar_item_teste()"));
  int vendasNaRecusa = -1;
  NovaVenda(*f, [this, &vendasNaRecusa] {
    EsperarItem(QStringLiteral("200"), QStringLiteral("2"));
    dialogos.EsperarMensagem(QStringLiteral("Erro ao inserir item"), 1, [this, &vendasNaRecusa] {
      vendasNaRecusa = Contar(QStringLiteral("select count(*) from pedsai"));
      Executar(QStringLiteral("drop trigger recusar_item_teste on itepedsa"));
    });
    EsperarItem(QStringLiteral("300"), QStringLiteral("1"));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(vendasNaRecusa, 1);
  const QString segunda = Texto(QStringLiteral("select max(cod) from pedsai"));
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from pedsai")), 2);
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("cod"))->AsString(), segunda);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(m.codbar || 'x' || i.quaven::float8, ' ') from itepedsa i "
                                 "join mercador m on m.cod = i.codmer where i.codped = ") + segunda),
            QStringLiteral("300x1"));

  // Goods ordered from a supplier and received into a purchase: the order's
  // item is served in full, the purchase holds it, the estimated stock rose.
  Executar(QStringLiteral("insert into forneced (cod, raz) values (1, 'Distribuidora Leste')"));
  const QString estoqueAntes = Texto(QStringLiteral("select e.estest::float8 from iteest e join mercador m on m.cod = e.codmer "
                                                    "where m.codbar = '300'"));
  ASSERT_NO_FATAL_FAILURE(ReceberOrdemCompra(1, QStringLiteral("300"), QStringLiteral("4"), QStringLiteral("12,00")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select o.temcom || ':' || i.quaped::float8 || '/' || i.quaent::float8 || ':' || o.valbru::float8 "
                                 "from ordcom o join iteordcom i on i.codordcom = o.cod")),
            QStringLiteral("1:4/4:48"));
  EXPECT_EQ(Texto(QStringLiteral("select p.codfor || ':' || i.qua::float8 || '@' || i.val::float8 || ':' || p.valbru::float8 "
                                 "from itepeden i join pedent p on p.cod = i.codped where i.coditeordcom is not null")),
            QStringLiteral("1:4@12:48"));
  EXPECT_EQ(Texto(QStringLiteral("select e.estest::float8 - ") + estoqueAntes +
                  QStringLiteral(" from iteest e join mercador m on m.cod = e.codmer where m.codbar = '300'")),
            QStringLiteral("4"));
  // Both references stocked, nothing on order any more: "Comercial >
  // Relatórios > Necessidade de Compras" lists them as sufficient.
  const QString necessidade = ConsultarRelatorioComercial<TRelNecCom>(QStringLiteral("Necessidade de Compras"));
  // (The preview's texts of one line are joined: reference, name, colour
  // "-", then stock, ordered, reserved and balance.)
  EXPECT_TRUE(necessidade.contains(QStringLiteral("200Meia-      3,0000      0,0000      0,0000      3,0000")))
      << necessidade.toStdString();
  EXPECT_TRUE(necessidade.contains(QStringLiteral("300Camiseta-      2,0000")));
  EXPECT_TRUE(necessidade.contains(QStringLiteral("Total Geral:      5,0000")));
  // The orders report lists it; nothing of it is left to receive.
  ASSERT_NO_FATAL_FAILURE(RelatoriosOrdemCompra());

  // The day closes on the cash book of a new cash box: the first sale, its
  // instalments open, is the day's sale in the wallet.
  EXPECT_EQ(LivroCaixaDoDia(QStringLiteral("Vendas em Carteira")), QStringLiteral("75,50"));

  // Part of it goes back to the supplier.
  ASSERT_NO_FATAL_FAILURE(DevolverParteDaCompra());
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  // A factory's step: material out of stock by requisition, and back.
  ASSERT_NO_FATAL_FAILURE(RequisitarMaterial());
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  // A count finds 1 "300" on the shelf: the conclusion writes the
  // difference into one of the count's documents; the estimated stock is
  // what was counted and the actual stock moved by the document's item.
  const QString atualAntes = Texto(QStringLiteral("select e.estatu::float8 from iteest e join mercador m "
                                                  "on m.cod = e.codmer where m.codbar = '300'"));
  ASSERT_NO_FATAL_FAILURE(ContarEstoque(QStringLiteral("300"), QStringLiteral("1")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select (i.estantbal - s.q)::float8 || '/' || (e.estatu + s.q)::float8 || '=' || "
                                 "e.estest::float8 from itedifes i join difest d on d.cod = i.coddifest "
                                 "cross join lateral (select case d.entsai when 'S' then i.qua else -i.qua end as q) s "
                                 "join mercador m on m.cod = i.codmer join iteest e on e.codmer = m.cod "
                                 "where d.oribal = 1 and m.codbar = '300'")),
            QStringLiteral("1/") + atualAntes + QStringLiteral("=1"));
}


INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaVenda, ::testing::Values("0", "1"));

}  // namespace
