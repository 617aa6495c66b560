// test-label: gui
// The purchase sheet's item lines, size grid and closing values, and the
// purchase's label lines, on the shipped schema.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/impressao_compra.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"
#include "purchasing/entry/tests/banco_compras.h"

namespace {

class ImpressaoCompraBanco : public BancoCompras {
protected:
  void SetUp() override {
    BancoCompras::SetUp();
    if (HasFatalFailure()) return;
    Preparar("update mercador set codbar = 'R1', uni = 'UN', codtam = case when cod = 1 then 'P' else 'M' end where cod <= 2;"
             "insert into tamanho (tam, ord) values ('P', 1), ('M', 2)");
  }
  // The size grid of the sheet: "ref|quantity|value|sizes" per line.
  QString Grade() {
    QTableWidget itens, grade;
    PreencherItensImpressaoCompra(20, &itens, false, false);
    GerarGradeTamanhos(&itens, &grade, false, 3, 16, 30, 15, 6, 7, -1, 8, -1);
    QStringList linhas;
    for (int l = 0; l < grade.rowCount(); ++l) {
      QStringList tamanhos;
      for (int c = 30; c < grade.columnCount(); ++c)
        tamanhos << Titulo(&grade, c).trimmed() + u'=' + Celula(&grade, l, c).trimmed();
      linhas << Celula(&grade, l, 3) + u'|' + Celula(&grade, l, 6).trimmed() + u'|' + Celula(&grade, l, 7).trimmed() + u'|' +
                    tamanhos.join(u',');
    }
    return linhas.join(u' ');
  }
};

// Two sizes of one reference at one value: one line with both quantities;
// at two values: two lines.
TEST_F(ImpressaoCompraBanco, TamanhosDeUmaReferencia) {
  Preparar("insert into itepeden (cod, codped, codmer, qua, val) values (201, 20, 1, 2, 10), (202, 20, 2, 3, 10)");
  EXPECT_EQ(Grade(), QStringLiteral("R1|5,000|10,00|P=2,M=3"));
  Preparar("update itepeden set val = 12 where cod = 202");
  EXPECT_EQ(Grade(), QStringLiteral("R1|2,000|10,00|P=2,M= R1|3,000|12,00|P=,M=3"));
}

// The item line: code padded, name with the item and supplier
// descriptions, the supplier's unit when the product has a factor, the
// last shown tax.
TEST_F(ImpressaoCompraBanco, LinhaDoItem) {
  Preparar("update mercador set fatconuni = 12, unicom = 'CX', desfor = 'Caixa 12' where cod = 1;"
           "insert into itepeden (cod, codped, codmer, qua, val, quacom) values (201, 20, 1, 24, 1, 2);"
           "insert into imppeden (coditepedent, codimp, ali, valimp) values (201, 1, 5, 1.2), (201, 3, 18, 4.32)");
  QTableWidget itens;
  EXPECT_EQ(PreencherItensImpressaoCompra(20, &itens, false, false), Decimal(24));
  ASSERT_EQ(itens.rowCount(), 1);
  ASSERT_EQ(itens.columnCount(), 20);
  EXPECT_EQ(Celula(&itens, 0, 0), QStringLiteral("0000000201"));
  EXPECT_EQ(Celula(&itens, 0, 4), QStringLiteral("Produto 1\r\tCaixa 12"));
  EXPECT_EQ(Celula(&itens, 0, 5), QStringLiteral("CX"));
  EXPECT_EQ(Celula(&itens, 0, 6).trimmed(), QStringLiteral("2,00"));
  EXPECT_EQ(Celula(&itens, 0, 7).trimmed(), QStringLiteral("12,00"));
  EXPECT_EQ(Celula(&itens, 0, 8).trimmed(), QStringLiteral("24,00"));
  EXPECT_EQ(Celula(&itens, 0, 18).trimmed(), QStringLiteral("18,00"));   // ICMS, the last shown tax
  EXPECT_EQ(Celula(&itens, 0, 19).trimmed(), QStringLiteral("4,32"));
}

TEST_F(ImpressaoCompraBanco, ValoresFinais) {
  Preparar("update pedent set valbru = 1234.5 where cod = 20");
  QStringList quem, valor;
  ValoresFinaisCompra(20, Decimal(7), "30/60 dias", quem, valor);
  EXPECT_EQ(quem.join(u' '), QStringLiteral("Ven001 ValBru TotQua DesConPag CenCus"));
  EXPECT_EQ(valor[0], QStringLiteral("Pgto à vista"));
  EXPECT_EQ(valor[1].trimmed(), QStringLiteral("1.234,50"));
  EXPECT_EQ(valor[4], QStringLiteral("-"));
  Preparar("insert into parped (codped, tip, dat, val) select 20, 'C', date '2026-07-01' + g, 10 from generate_series(1, 14) g;"
           "insert into parped (codped, tip, dat, val) values (20, 'P', '2026-07-01', 99);"
           "insert into cencus (cod, cencus) values (4, 'Loja');"
           "insert into movplaco (codmov, tipmov, codcencus, val) values (20, 4, 4, 1), (20, 2, 5, 1)");
  quem.clear(), valor.clear();
  ValoresFinaisCompra(20, Decimal(7), "", quem, valor);
  ASSERT_EQ(quem.size(), 28 + 4);
  EXPECT_EQ(quem[26], QStringLiteral("Ven014"));
  EXPECT_EQ(valor[26], QStringLiteral("15/07/2026"));
  EXPECT_EQ(valor[27].trimmed(), QStringLiteral("10,00"));
  EXPECT_EQ(valor.last(), QStringLiteral("4-Loja"));
}

// A label line per item; the default price table's price, blank where the
// product has none there; without a table the product's own price.
TEST_F(ImpressaoCompraBanco, LinhasDeEtiquetas) {
  Preparar("update mercador set valven = 19.9, codsecmer = 2, codmar = 3 where cod = 1;"
           "insert into secmer (cod, secmer) values (2, 'Camisas'); insert into marca (cod, mar) values (3, 'Sul');"
           "insert into itepeden (cod, codped, codmer, qua, val) values (201, 20, 1, 2.6, 10), (202, 20, 2, 1, 10);"
           "insert into itetabpr (codtabpre, codmer, valven) values (5, 1, 25)");
  const QStringList proprio = LinhasEtiquetasCompra(20, 0);
  ASSERT_EQ(proprio.size(), 2);
  EXPECT_EQ(proprio[0], QStringLiteral("1\t3\tR1\tProduto 1\tUN\t     19,90\t2\tCamisas\t\t\t\t\t\t\tP\tSul\t\t\t\t\t\t\t"));
  const QStringList tabela = LinhasEtiquetasCompra(20, 5);
  EXPECT_EQ(tabela[0].section(u'\t', 5, 5).trimmed(), QStringLiteral("25,00"));
  EXPECT_EQ(tabela[1].section(u'\t', 5, 5), QString());
}

// "Voziv" through the form's layout in text: the sale items of the lot
// named by the purchase's order number, as the golden file has them.
TEST_F(ImpressaoCompraBanco, VozivComoODourado) {
  QFile layout(pasta->Arquivo(QStringLiteral("ini/cadPedEnt.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=voziv.txt\r\n");
  layout.close();
  Preparar("update pedent set numped = 'L-7' where cod = 20;"
           "insert into pedsai (cod, dat) values (1, current_date);"
           "insert into itepedsa (codped, codmer, quaven, valven, numlot) values (1, 1, 12.5, 8.4, 'L-7'), "
           "(1, 2, 3, 10, 'L-8'), (1, 2, 1.25, 1000, 'L-7')");
  SaidasGravadas gravadas;
  DialogosRoteiro dialogos;
  auto f = std::make_unique<tcadPedEnt>();
  ASSERT_TRUE(f->p->Locate("cod", 20));
  dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
    static_cast<tRelSof1&>(w).bImpClick();
    return int(mrOk);
  });
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
  f->Voziv1->trigger();
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  ASSERT_FALSE(texto.isEmpty());
  CompararComDourado(texto, QStringLiteral("purchasing/entry/tests/dados/voziv.txt"));
}

// "Velínto" through the form's layout in text: the purchase's carcass cut
// (entry requisition "DESTRINCHE") and what was deboned from it
// ("DESOSSA"), with each part's share of the cut; requisitions of another
// purchase or of output are left out, an item without a cut prints its
// name alone.  The entry shows only with the installation option on.
TEST_F(ImpressaoCompraBanco, VelintoComoODourado) {
  {
    auto semOpcao = std::make_unique<tcadPedEnt>();
    EXPECT_FALSE(semOpcao->Velinto1->isVisible());
  }
  // The option's row, written with its default by the first reading.
  Preparar("update config set val = '1' where con = 'ImpressaoVelinto'");
  QFile layout(pasta->Arquivo(QStringLiteral("ini/cadPedEnt.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=velinto.txt\r\n");
  layout.close();
  Preparar("update mercador set valcus = case cod when 1 then 8 when 3 then 12 when 4 then 5 else 1 end;"
           "insert into itepeden (cod, codped, codmer, qua, val) values (201, 20, 1, 100, 8), (202, 20, 2, 4, 1);"
           "insert into reqmat (cod, entsai, codpedent, ope) values (1, 'E', 20, 'DESTRINCHE'), (2, 'E', 20, 'DESOSSA'), "
           "(3, 'S', 20, 'DESOSSA'), (4, 'E', 21, 'DESOSSA');"
           "insert into itereqma (codreqmat, codmer, qua, codmermas) values (1, 1, 100, null), (2, 3, 60, 1), "
           "(2, 4, 25, 1), (2, 4, 5, 1), (3, 3, 7, 1), (4, 3, 9, 1)");
  SaidasGravadas gravadas;
  DialogosRoteiro dialogos;
  auto f = std::make_unique<tcadPedEnt>();
  EXPECT_TRUE(f->Velinto1->isVisible());
  ASSERT_TRUE(f->p->Locate("cod", 20));
  dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
    static_cast<tRelSof1&>(w).bImpClick();
    return int(mrOk);
  });
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
  f->Velinto1->trigger();
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  ASSERT_FALSE(texto.isEmpty());
  CompararComDourado(texto, QStringLiteral("purchasing/entry/tests/dados/velinto.txt"));
}

// "Imprimir > Compra" and the tool bar's print button, each through a
// fixture layout in text mode that prints
// every named value: a reference in two sizes at one value on one line,
// the item description alone as "Des", the supplier's description alone
// as "DesFor", and a purchase without instalments paid at sight.  The
// socks' unit value 1,5750 prints 1,58 and their line total is 6 x 1,5750 =
// 9,45, what the purchase charges, not 6 x 1,58.
TEST_F(ImpressaoCompraBanco, FolhaDaCompraComoODourado) {
  QFile layout(pasta->Arquivo(QStringLiteral("ini/ImpPedEnt.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write(LayoutPedidoTeste({{"pIniRel", {"DesConPag"}},
                                  {"pCabPag", {"Tamanhos"}},
                                  {"pNiv1", {"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "Tamanhos", "DesFor"}},
                                  {"pNiv2", {"Des"}},
                                  {"pFinRel", {"Ven001", "ValBru", "TotQua", "CenCus"}}}));
  layout.close();
  Executar("alter table itepeden add column des character(40)");
  Preparar("update mercador set desfor = 'Camisa lisa' where cod <= 2; update pedent set valbru = 59.45 where cod = 20;"
           "update mercador set codbar = 'MEI', mer = 'Meia', uni = 'PR' where cod = 3;"
           "insert into itepeden (cod, codped, codmer, qua, val, des) values (201, 20, 1, 2, 10, 'azul'), "
           "(202, 20, 2, 3, 10, 'azul'), (203, 20, 3, 6, 1.575, 'branca')");
  for (const bool peloBotao : {false, true}) {
    SCOPED_TRACE(peloBotao ? "botão" : "menu");
    SaidasGravadas gravadas;
    DialogosRoteiro dialogos;
    auto f = std::make_unique<tcadPedEnt>();
    ASSERT_TRUE(f->p->Locate("cod", 20));
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    if (peloBotao) {
      ASSERT_EQ(f->bImp->text(), "Imprimir");
      f->bImp->click();
    } else {
      f->ImprimirCompra1->trigger();
    }
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    ASSERT_FALSE(texto.isEmpty());
    CompararComDourado(texto, QStringLiteral("purchasing/entry/tests/dados/folha_compra.txt"));
  }
}

// "Config. Compra" hands the engine the supplier's e-mail as the recipient
// of its "E-Mail"; a supplier register without the column leaves it as it
// was.
TEST_F(ImpressaoCompraBanco, EmailDoFornecedorComoDestinatario) {
  QFile layout(pasta->Arquivo(QStringLiteral("ini/ImpPedEnt.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write(LayoutPedidoTeste({{"pNiv1", {"Mer"}}}));
  layout.close();
  Preparar("delete from forneced where cod = 7; insert into forneced (cod, raz, email) values (7, 'Papelaria', ' compras@papelaria.com.br ')");
  Preparar("insert into itepeden (cod, codped, codmer, qua, val) values (201, 20, 1, 2, 10)");
  for (const char* esperado : {"compras@papelaria.com.br", ""}) {
    SaidasGravadas gravadas;
    DialogosRoteiro dialogos;
    auto f = std::make_unique<tcadPedEnt>();
    ASSERT_TRUE(f->p->Locate("cod", 20));
    QString destinatario = "?";
    dialogos.EsperarModal("tRelSof1", [&destinatario](QWidget& w) {
      destinatario = static_cast<tRelSof1&>(w).vEma;
      return int(mrOk);
    });
    f->ConfigCompra1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(destinatario, QString::fromLatin1(esperado));
    if (*esperado) Executar("alter table forneced drop column email");
  }
}
}  // namespace
