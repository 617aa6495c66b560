// The lookup and the registers: opening one through the main window and
// searching for the key it hands back; deleted rows and their recovery.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/fin_ger_partes.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/filtro.h"

namespace {
void MarcarAtivo(TDataSet& ds) {
  ds.Edit();
  LigarAtivo(*ds.FieldByName(QStringLiteral("ativo")));
  ds.Post();
}
}  // namespace

// The first field of the grid (or of the data set).
static const TField* PrimeiroCampo(const TDataSet& ds, const QString& nome) {
  if (!ds.Active() || ds.IsEmpty()) return nullptr;
  if (const TField* f = nome.isEmpty() ? nullptr : ds.FindField(nome)) return f;
  return ds.Fields().empty() ? nullptr : ds.Fields().front().get();
}

// The search order's field, or the table's key where the look-up has no
// order: the register hands back its value for the row it wrote.
QString TFinGer::CampoDoCadastro() const {
  const QString ordem = EspecOrdemAtual();
  if (!ordem.isEmpty() || !dic_) return ordem;
  const QString chave = dic_->Campos(cad.tabela).value(0);
  return chave.isEmpty() ? QString() : cad.tabela + u'.' + chave;
}

void TFinGer::PedirCadastro(bool inserindo) {
  Pg.gAbrirInserir = inserindo;
  if (inserindo) {
    Pg.gValorProcurado = eFind->text();
    Pg.gCampoProcurado = CampoDoCadastro();
  } else {
    const TField* f = PrimeiroCampo(*DataSetAtual(), campos_.empty() ? QString() : campos_.front().nome);
    Pg.gValorProcurado = f ? f->AsString() : QString();
    Pg.gCampoProcurado = f ? f->FieldName() : QString();
  }
  campoPedido_ = CampoDaBusca(Pg.gCampoProcurado);
  Pg.gAbrirQuem = NumCad;
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
  GravarComunicacao();
  Timer1->start();
}

void TFinGer::cadastroClick() {
  if (cadastro->isEnabled() && !cadastro->isHidden()) PedirCadastro(false);
}

void TFinGer::inserirClick() {
  if (modoInsercao_) {
    SetModalResult(4);
    return;
  }
  if (inserir->isEnabled() && !inserir->isHidden()) PedirCadastro(true);
}

// Polls the exchange until the register has closed, then shows the data
// again and runs its search once more: on the key the register handed back
// (the row it wrote shows, the current one), else on what was typed.  A
// query look-up shows nothing until it searches.
void TFinGer::Timer1Timer() {
  const int base = Panel2->y() + pBot->y() + pBot->height() + 10;
  if (height() != base) resize(width(), base);
  if (!Pg.gFechouCadastro) return;
  Timer1->stop();
  Pg.gAbrirInserir = false;
  TDataSet* ds = DataSetAtual();
  ds->Close();
  if (!Consultando() || cad.AbrirDireto) {
    ds->Open();
    AplicarCampos();
  }
  const QString devolvido = Pg.gValorProcurado;
  if (!devolvido.isEmpty()) {
    const QSignalBlocker bloqueio(eFind);
    eFind->setText(devolvido.toUpper());
  }
  eFind->selectAll();
  IgnoreTecla = false;
  Busca();
  if (!devolvido.isEmpty() && ds->Active() && ds->FindField(campoPedido_)) ds->Locate(campoPedido_, devolvido);
}

// "Excluídos" switches between the active rows and the deleted ones.
void TFinGer::bExcClick() {
  if (!bExc->isEnabled()) return;
  mostrandoExcluidos_ = !mostrandoExcluidos_;
  bRec->setEnabled(mostrandoExcluidos_ && podeRecuperar_);
  QString filtro = mostrandoExcluidos_ ? QStringLiteral("ativo=false") : kFiltroAtivos;
  const QString doChamador = Filtro->Valor(NomeCampoChamou);
  if (!doChamador.isEmpty()) filtro += QStringLiteral(" and (") + doChamador + u')';
  TDataSet* ds = DataSetAtual();
  ds->SetFilter(filtro);
  ds->SetFiltered(true);
}

// Marks the deleted row active again; with "recuperar vários" unticked the
// form closes on it.
void TFinGer::bRecClick() {
  if (!bRec->isEnabled() || !podeRecuperar_) return;
  TDataSet* ds = DataSetAtual();
  const TField* primeiro = PrimeiroCampo(*ds, campos_.empty() ? QString() : campos_.front().nome);
  if (!primeiro || primeiro->IsNull()) return;
  const QString campo = primeiro->FieldName(), valor = primeiro->AsString();
  const bool varios = cbRecVar->isChecked();
  if (!Consultando()) {
    if (!varios) {
      p->SetFiltered(false);
      p->Locate(campo, valor);
    }
    MarcarAtivo(*p);
  } else {
    std::unique_ptr<Tabela> t(AbrirTabela(cad.tabela));
    if (t->Locate(campo, valor)) MarcarAtivo(*t);
    if (varios) q->Refresh();
  }
  if (!varios) SetModalResult(mrOk);
}
