// test-label: gui
// Tax rows typed by hand on the current item ("I", "A", "E" of the
// "Impostos" panel) with the net value kept in step in one transaction,
// and the rule behind a row changed from the menu "Alterar configuração do
// Cfop / Imposto".
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "masterdata/taxes/movaltconimp.h"
#include "masterdata/taxes/registro.h"

namespace {

// What is typed into the tax dialog before it is confirmed.
struct LinhaDigitada {
  const char* imposto;
  const char* aliquota;
  const char* valor;
  const char* mva;
};

class ImpostosItemNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosImpostos();
    Exec("insert into imposto (cod, imp, ope) values (4, 'ICMSSUB', 'C')");
    Exec("insert into mercador (cod, codbar, mer, codclafis) values (7, '200', 'Meia', 'A')");
    Nota(1, 10, "valbru = 30, valliq = 40, qua = 3");
    Item(1, 1, "3", "10", "5102", 7);
    Exec("update itenotfi set codclafis = 'A'");
    Exec("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp) values (1, 2, 30, '100', 10, 10)");
  }
  std::function<int(QWidget&)> Digitar(LinhaDigitada l, QString* valorMostrado = nullptr) {
    return [l, valorMostrado](QWidget& w) {
      auto& d = static_cast<TMovAltConImp&>(w);
      if (valorMostrado) *valorMostrado = d.eValPro->text() + '|' + d.eValIpi->text();
      d.eCodImp->SetText(QString::fromLatin1(l.imposto));
      d.eValPro->setText(QStringLiteral("100,00"));
      d.ePorBasCal->setText(QStringLiteral("100"));
      d.eAli->setText(QString::fromLatin1(l.aliquota));
      d.ePorIva->setText(QString::fromLatin1(l.mva));
      d.eCodSitTri->SetText(QStringLiteral("10"));
      d.eValImp->setText(QString::fromLatin1(l.valor));
      return int(mrOk);
    };
  }
  QString Linhas() {
    return Texto("select string_agg(codimp || ':' || bascal::numeric(12,2) || ':' || valimp::numeric(12,2), ',' "
                 "order by cod) from impnf");
  }
  QString Liquido() { return Texto("select valliq::numeric(12,2)::text from notfis"); }
};

TEST_F(ImpostosItemNota, LinhaDigitadaComMvaSobreOIpi) {
  auto f = Abrir<tCadNotFisNew>();
  QString mostrado;
  dialogos.EsperarModal("TMovAltConImp", Digitar({"4", "18", "5,00", "40"}, &mostrado))
      .EsperarMensagem("Deseja inserir outro imposto para este produto?", 2);
  f->bInsImpIteClick();
  EXPECT_EQ(mostrado, "        30,00|10,00");
  // (100 + the item's IPI of 10) × 1.4.
  EXPECT_EQ(Linhas(), "2:30.00:10.00,4:154.00:5.00");
  EXPECT_EQ(Liquido(), "45.00");
  EXPECT_EQ(f->tImpNF->RecordCount(), 2);
  // Deleting the "C" row lowers the net value.
  f->tImpNF->Last();
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
  f->bExcImpIteClick();
  EXPECT_EQ(Linhas(), "2:30.00:10.00");
  EXPECT_EQ(Liquido(), "40.00");
}

TEST_F(ImpostosItemNota, BaseAplicadaSemArredondar) {
  Exec("update impnf set bascal = 33.33, porbascal = '33.33'");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_EQ(f->tImpNF->RecordCount(), 1);
  EXPECT_EQ(f->tImpNF->FieldByName(QStringLiteral("BasCalCal"))->AsCurrency().TextoSimples(), "11.1089");
}

TEST_F(ImpostosItemNota, EdicaoRecusadaDesfazALinha) {
  Exec("update notfis set imp = 1");
  auto f = Abrir<tCadNotFisNew>();
  // A printed note refuses a new row; the change asks the note's question,
  // and "Não" leaves the row as it was.
  dialogos.EsperarMensagem("Nota Fiscal Impressa", 1);
  Tentar([&] { f->bInsImpIteClick(); });
  dialogos.EsperarModal("TMovAltConImp", [](QWidget& w) {
    static_cast<TMovAltConImp&>(w).eValImp->setText(QStringLiteral("99,00"));
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Deseja Alterar?", 2);
  f->bAltImpIteClick();
  EXPECT_EQ(Linhas(), "2:30.00:10.00");
  EXPECT_EQ(Liquido(), "40.00");
  // An authorised note refuses them all.
  Exec("update notfis set imp = 0, sitnfe = 3");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  Tentar([&] { f->bAltImpIteClick(); });
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  Tentar([&] { f->bExcImpIteClick(); });
  EXPECT_EQ(Linhas(), "2:30.00:10.00");
}

// The note's own post refuses an emission date past the limit: inside the
// row's transaction, the refusal is told once it is rolled back, and the
// rows stay as they were.
TEST_F(ImpostosItemNota, RecusaDaNotaDitaDepoisDeDesfazerALinha) {
  Exec(QStringLiteral("update notfis set datemi = '%1'").arg(Relogio::Hoje().addDays(-10).toString(Qt::ISODate)));
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("TMovAltConImp", [](QWidget& w) {
    static_cast<TMovAltConImp&>(w).eValImp->setText(QStringLiteral("99,00"));
    return int(mrOk);
  });
  dialogos.EsperarMensagem("abaixo do limite da Receita", 1);
  f->bAltImpIteClick();
  EXPECT_EQ(Linhas(), "2:30.00:10.00");
  EXPECT_EQ(Liquido(), "40.00");
  EXPECT_FALSE(f->p->Editando());
}

TEST_F(ImpostosItemNota, ConfiguracaoDoImpostoSoParaIcms) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'A', 'SP', 10, 100)");
  auto f = Abrir<tCadNotFisNew>();
  // The IPI row is refused for a change; a new tax is allowed on any row,
  // and the rules are applied again even when the dialog is cancelled.
  dialogos.EsperarMensagem("Opção apenas para ICMS", 1);
  f->AlterarConfiguraodoImposto1Click(1);
  QString preparado;
  dialogos.EsperarModal("TMovAltConImp", [&](QWidget& w) {
    auto& d = static_cast<TMovAltConImp&>(w);
    preparado = d.Ope + '|' + d.eCfo->text() + '|' + d.eAli->text();
    return int(mrCancel);
  });
  f->AlterarConfiguraodoImposto1Click(2);
  EXPECT_EQ(preparado, "InsImpIte|5102|10,00");
  EXPECT_EQ(Linhas(), "1:30.00:3.00");
  EXPECT_EQ(Liquido(), "27.00");
}

}  // namespace
