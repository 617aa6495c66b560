#include "finance/treasury/cadtipcc.h"

#include <QLineEdit>

#include "business/sql_meu.h"
#include "business/tipos_conta_corrente.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"
#include "ui_cadtipcc.h"

tcadTipCC::tcadTipCC(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("TipCc"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadTipCC ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  rgDebCre = ui.rgDebCre;
  ePlaCon = ui.ePlaCon;
  DBGrid1 = ui.DBGrid1;
  rgDebCre->SetItems({QStringLiteral("Débito"), QStringLiteral("Crédito")});
  rgDebCre->Values = {QStringLiteral("D"), QStringLiteral("C")};
  rgDebCre->SetColumns(2);

  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("DebCre"))->SetAsString(QStringLiteral("D"));
    ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1);
  };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterScroll = [this](TDataSet&) { MostrarPlanoConta(); };
  p->AfterCancel = [this](TDataSet&) { MostrarPlanoConta(); };
  connect(dsp, &TDataSource::estadoMudou, this, [this] { MostrarPlanoConta(); });
  connect(ePlaCon, &QLineEdit::editingFinished, this, [this] { EscolherPlanoConta(); });

  CriarTiposContaCorrenteFixos();
  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarPlanoConta();
}

bool tcadTipCC::TipoFixo() const {
  const TField* cod = p->FindField(QStringLiteral("cod"));
  return cod && !cod->IsNull() && cod->AsInteger() < kPrimeiroTipoContaCorrenteUsuario;
}

void tcadTipCC::AntesDeGravar() {
  if (p->State() == TDataSetState::dsInsert) {
    // After the highest code ever given, deleted types included.
    const int ultimo = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) from tipcc")), 0, 0);
    p->FieldByName(QStringLiteral("cod"))->SetAsInteger(std::max(ultimo + 1, kPrimeiroTipoContaCorrenteUsuario));
    return;
  }
  const TField* ativo = p->FieldByName(QStringLiteral("ativo"));
  if (ativo->IsNull() || ativo->AsInteger() == 1 || !TipoFixo()) return;
  ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Códigos menores que 20 são fixos"), 1, 1);
  p->Cancel();
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// The entry's dotted code for user types; fixed types keep theirs hidden.
void tcadTipCC::MostrarPlanoConta() {
  if (!p->Active()) return;
  const bool fixo = TipoFixo();
  p->FieldByName(QStringLiteral("CodPlaCon"))->ReadOnly = fixo;
  ePlaCon->setEnabled(!fixo);
  ePlaCon->setReadOnly(!p->Editando());
  const TField* plano = p->FieldByName(QStringLiteral("CodPlaCon"));
  ePlaCon->setText(fixo || plano->IsNull()
                       ? QString()
                       : TextoEm(ExecutarMeu(QStringLiteral("select codseq from placon where cod = $1"), {plano->AsInteger()}), 0, 0)
                             .trimmed());
}

// A dotted code that exists sets the entry; any other changes nothing.
void tcadTipCC::EscolherPlanoConta() {
  if (!p->Editando() || TipoFixo()) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from placon where trim(codseq) = $1 order by cod limit 1"), {ePlaCon->text().trimmed()});
  if (r.Linhas() == 0) return;
  p->FieldByName(QStringLiteral("CodPlaCon"))->SetAsInteger(InteiroEm(r, 0, 0));
}
