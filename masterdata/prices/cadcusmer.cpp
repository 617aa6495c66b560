#include "masterdata/prices/cadcusmer.h"

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "ui_cadcusmer.h"

void CriarCustosPadrao() {
  if (InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from cusmer")), 0, 0) > 0) return;
  static const struct {
    const char* nome;
    const char* por;
  } padrao[] = {{"% I.C.M.S", "18"},       {"% P.I.S./Cofins", "3.65"}, {"% I.R./C.S./Sim", "2.28"},
                {"% Frete", "2.3"},         {"% Comissäo", "8"},         {"% Custo Fixo", "20"},
                {"% Lucro Líquido", "10"}};
  TransacaoGuarda t;
  int cod = 0;
  for (const auto& linha : padrao)
    ExecutarMeu(QStringLiteral("insert into cusmer (cod, cusmer, por) values ($1, $2, $3)"),
                {++cod, QString::fromUtf8(linha.nome), QString::fromLatin1(linha.por)});
  t.Confirmar();
}

TcadCusMer::TcadCusMer(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("CusMer"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("cod"))
        ->SetAsInteger(InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) + 1 from cusmer")), 0, 0));
  };
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  Ui::TcadCusMer ui;
  ui.setupUi(this);
  nav = ui.nav;
  DBGrid1 = ui.DBGrid1;
  CriarCustosPadrao();
  PrepararFormulario(*this);
}
