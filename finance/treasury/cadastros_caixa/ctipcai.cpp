#include "finance/treasury/cadastros_caixa/ctipcai.h"

#include <algorithm>

#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/cadastros_caixa/sequencia_codigo.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"
#include "ui_ctipcai.h"

int ProximoTipoCaixaUsuario() {
  const int ultimo = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) from tipcai where cod >= 50")), 0, 0);
  return std::max(ultimo + 1, TipoCaixa::PrimeiroDoUsuario);
}

tcadTipCai::tcadTipCai(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("TipCai"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadTipCai ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  rgDebCre = ui.rgDebCre;
  DBGrid1 = ui.DBGrid1;
  rgDebCre->SetItems({QStringLiteral("Débito"), QStringLiteral("Crédito")});
  rgDebCre->Values = {QStringLiteral("D"), QStringLiteral("C")};
  rgDebCre->SetColumns(2);

  p->OnNewRecord = [](TDataSet& ds) { ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeEditar(); };
  p->AfterPost = [](TDataSet&) { AvancarSequenciaCod(QStringLiteral("tipcai")); };

  // The desk register posts these codes: they exist before anyone can pick
  // a type (one statement, so nothing is left half written).
  CriarTiposCaixaFixos();
  AvancarSequenciaCod(QStringLiteral("tipcai"));
  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
}

void tcadTipCai::AntesDeGravar() {
  const QString sinal = p->FieldByName(QStringLiteral("DebCre"))->AsString().trimmed().toUpper();
  if (sinal != QLatin1String("C") && sinal != QLatin1String("D")) {
    ExibirMensagem(QStringLiteral("Não pode confirmar!"), QStringLiteral("É necessário informar se o tipo de caixa é Débito ou Crédito."), 1, 1);
    FocarControleEmBranco(ControleDoCampoEmBranco(QStringLiteral("DebCre"), p));
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (p->State() == TDataSetState::dsInsert) p->FieldByName(QStringLiteral("cod"))->SetAsInteger(ProximoTipoCaixaUsuario());
}

// Editing covers deleting too: a fixed type stays as the register needs it.
void tcadTipCai::AntesDeEditar() {
  const TField* cod = p->FieldByName(QStringLiteral("cod"));
  if (cod->IsNull() || cod->AsInteger() >= TipoCaixa::PrimeiroDoUsuario) return;
  ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Código fixo"), 1, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}
