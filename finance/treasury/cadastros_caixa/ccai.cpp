#include "finance/treasury/cadastros_caixa/ccai.h"

#include "business/sql_meu.h"
#include "finance/treasury/cadastros_caixa/sequencia_codigo.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbgrid.h"
#include "ui_ccai.h"

tcadCai::tcadCai(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Caixa"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadCai ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  cbCup = ui.cbCup;
  DBGrid1 = ui.DBGrid1;
  cbCup->ValueChecked = QStringLiteral("1");
  cbCup->ValueUnchecked = QStringLiteral("0");

  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1);
    ds.FieldByName(QStringLiteral("Cup"))->SetAsInteger(0);
    ds.FieldByName(QStringLiteral("NotFis"))->SetAsInteger(0);
  };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [](TDataSet&) { AvancarSequenciaCod(QStringLiteral("caixa")); };

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
}

void tcadCai::AntesDeGravar() {
  if (p->State() != TDataSetState::dsInsert) return;
  // After the highest code ever given, deleted desks included: a desk's
  // entries keep pointing at it.
  const int ultimo = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) from caixa")), 0, 0);
  p->FieldByName(QStringLiteral("cod"))->SetAsInteger(ultimo + 1);
  p->FieldByName(QStringLiteral("SalDin"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("SalChe"))->SetAsInteger(0);
}
