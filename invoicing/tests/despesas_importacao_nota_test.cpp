// test-label: gui
// Import expenses: entered in the expenses dialog, then each item's unit
// value in reais from its foreign value, the note's rate and its share of
// the expenses; "ICMS" becomes the note's other expenses.
#include <QLineEdit>
#include <QToolButton>

#include "foundation/ui/dbgrid.h"

#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

class DespesasImportacao : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into config (con, val) values ('UsaAssImp', '1')");
    Nota(1, 10, "cfop = '3102', cotdol = 5, valbru = 0, valliq = 0, qua = 2");
    Item(1, 1, "1", "0", "3102");
    Item(2, 1, "1", "0", "3102");
    Exec("update itenotfi set valunimoeest = case cod when 1 then 100 else 300 end");
  }
  // One expense typed into the insertion panel, from inside the list.
  void InserirDespesa(tCadNotFisNew& f, const char* descricao, const char* valor) {
    dialogos.EsperarModal("fCliFor", [descricao, valor](QWidget& w) {
      w.findChild<QLineEdit*>("eDesImp")->setText(QString::fromUtf8(descricao));
      w.findChild<QLineEdit*>("eValDes")->setText(QString::fromUtf8(valor));
      return 1;
    });
    f.SpeedButton7->click();
  }
  QString Valores() {
    return Texto("select string_agg(valven::numeric(12,2)::text, ',' order by cod) || '/' || "
                 "(select coalesce(valout, 0)::numeric(12,2) || '/' || valbru::numeric(12,2) || '/' || valliq::numeric(12,2) "
                 "from notfis) from itenotfi");
  }
};

TEST_F(DespesasImportacao, DespesasRateadasPeloValorEmMoeda) {
  auto f = Abrir<tCadNotFisNew>();
  QStringList lista;
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    InserirDespesa(*f, "icms", "120,00");
    InserirDespesa(*f, "Frete", "300,00");
    // The list shows each expense and its value, nothing of the note's key.
    const auto* grade = w.findChild<TDBGrid*>("dbgDesImp");
    for (int c = 0; c < grade->model()->columnCount(); ++c)
      lista << grade->model()->headerData(c, Qt::Horizontal).toString() + '=' +
                   grade->model()->data(grade->model()->index(1, c)).toString();
    return 1;
  });
  f->mDesImp->trigger();
  EXPECT_EQ(lista, (QStringList{"Despesa=FRETE", "Valor=300,00"}));
  EXPECT_EQ(Texto("select string_agg(des || '=' || valdes::numeric(12,2), ',' order by cod) from desimp"),
            "ICMS=120.00,FRETE=300.00");
  EXPECT_EQ(Valores(), "575.00,1725.00/120.00/2300.00/2420.00");
}

TEST_F(DespesasImportacao, IcmsPosteriorValeECotacaoZeroRecusa) {
  Exec("insert into desimp (cnotfis, des, valdes) values (1, 'ICMS', 100), (1, 'ICMS', 150)");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", [](QWidget&) { return 1; });
  f->mDesImp->trigger();
  EXPECT_EQ(Valores(), "500.00,1500.00/150.00/2000.00/2150.00");
  Exec("update notfis set cotdol = 0");
  f->p->Refresh();
  dialogos.EsperarModal("fCliFor", [](QWidget&) { return 1; })
      .EsperarMensagem("Você não informou a cotação da moeda estrangeira", 1);
  f->mDesImp->trigger();
  EXPECT_EQ(Valores(), "500.00,1500.00/150.00/2000.00/2150.00");
}

// A printed note asks before the values change, with no transaction open:
// "Não" leaves them, "Sim" applies the expenses.
TEST_F(DespesasImportacao, NotaImpressaPerguntaAntesDeAplicar) {
  Exec("insert into desimp (cnotfis, des, valdes) values (1, 'FRETE', 400)");
  Exec("update notfis set imp = 1");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", [](QWidget&) { return 1; }).EsperarMensagem("Deseja Alterar?", 2);
  f->mDesImp->trigger();
  EXPECT_EQ(Valores(), "0.00,0.00/0.00/0.00/0.00");
  dialogos.EsperarModal("fCliFor", [](QWidget&) { return 1; }).EsperarMensagem("Deseja Alterar?", 1);
  f->mDesImp->trigger();
  EXPECT_EQ(Valores(), "600.00,1800.00/0.00/2400.00/2400.00");
}

TEST_F(DespesasImportacao, SemValorEmMoedaNaoHaRateio) {
  Exec("update itenotfi set valunimoeest = 0");
  Exec("insert into desimp (cnotfis, des, valdes) values (1, 'FRETE', 300)");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", [](QWidget&) { return 1; })
      .EsperarMensagem("Nenhum item possui valor em moeda estrangeira para ratear as despesas.", 1);
  f->mDesImp->trigger();
  EXPECT_EQ(Valores(), "0.00,0.00/0.00/0.00/0.00");
}

}  // namespace
