// The wallets of the account on screen: shown in their grid, inserted only
// with the assignor's slip data, checked by the bank's rules before they are
// stored (by the form's "Confirmar", as the account is, or by moving to
// another row), locked once the bank homologated them, never deleted.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "finance/treasury/cadcc.h"
#include "finance/treasury/contas/regras_carteira.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/ordem_colunas.h"

namespace {
// The slip data a wallet needs from its account.
const char* const kDadosCedente[] = {"LocPag", "raz", "Rua", "Fon", "cgc"};
// Shown but filled by the bank's homologation only.
const char* const kCamposHomologacao[] = {"Hom", "DatPedHom", "DatConHom"};

bool ECampoHomologacao(const QString& nome) {
  for (const char* c : kCamposHomologacao)
    if (nome.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

void RecusarCarteira(const QString& titulo, const QString& texto, int figura) {
  ExibirMensagem(titulo, texto, figura, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}
}  // namespace

void tcadCC::PrepararCarteiras() {
  tCarCobCc->SetIndexFieldNames(QStringLiteral("CodCc;Cod"));
  tCarCobCc->AfterOpen = [](TDataSet& ds) {
    for (const auto& f : ds.Fields()) f->Visible = false;
    QStringList ordem;
    for (const CampoCarteira& c : CamposCarteira()) {
      TField* f = ds.FindField(QString::fromLatin1(c.campo));
      if (!f) continue;
      f->Visible = true;
      f->DisplayLabel = QString::fromUtf8(c.titulo);
      ordem << f->FieldName();
    }
    // The grid shows the wallet's columns in the order of their captions' list.
    OrdenarColunasConjunto(ds, ordem);
  };
  tCarCobCc->BeforeInsert = [this](TDataSet&) { AntesDeInserirCarteira(); };
  tCarCobCc->OnNewRecord = [this](TDataSet& ds) {
    TravarCarteira(false);
    ds.FieldByName(QStringLiteral("CodCc"))->SetAsInteger(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  };
  tCarCobCc->BeforeEdit = [this](TDataSet&) { AntesDeAlterarCarteira(); };
  tCarCobCc->BeforePost = [this](TDataSet&) { AntesDeGravarCarteira(); };
  tCarCobCc->BeforeDelete = [this](TDataSet&) {
    SpeedButton8Click();
    throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  // A wallet typed in the grid is part of the account's editing: with a
  // single row there is no other row to move to that would store it.
  nav->AcompanharDetalhe(tCarCobCc);
}

// The wallets of the account shown; none while it has no code yet.
void tcadCC::MostrarCarteiras() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("cod")) : nullptr;
  const int conta = cod && !cod->IsNull() ? cod->AsInteger() : -1;
  // A wallet being typed stays as it is, unless its account was never stored.
  if (tCarCobCc->Active() && tCarCobCc->Editando()) {
    if (!DetalheSemMestre(*tCarCobCc, QStringLiteral("CodCc"))) return;
    tCarCobCc->Cancel();
  }
  tCarCobCc->SetRange({conta}, {conta});
  if (!tCarCobCc->Active()) {
    tCarCobCc->Open();
    tCarCobCc->FieldByName(QStringLiteral("EmiBlo"))->OnValidate = [](TField& f) {
      if (!EmissaoBoletoValida(f.AsString()))
        RecusarCarteira(QString::fromUtf8(kTituloEmissaoInvalida), QString::fromUtf8(kTextoEmissaoInvalida), 1);
    };
    gCar->SetDataSource(nullptr);
    gCar->SetDataSource(dsCarCobCc);
  }
}

void tcadCC::AntesDeInserirCarteira() {
  for (const char* campo : kDadosCedente)
    if (p->FieldByName(QString::fromLatin1(campo))->AsString().trimmed().isEmpty()) {
      pgCC->setCurrentWidget(tsCed);
      RecusarCarteira(QStringLiteral("Dados do Cedente incompleto"),
                      QStringLiteral("Favor cadastrar os dados do cedente antes de cadastrar as carteiras"), 1);
    }
}

// A homologated wallet keeps only its instructions editable.
void tcadCC::TravarCarteira(bool homologada) {
  for (const auto& f : tCarCobCc->Fields()) {
    const bool instrucoes = f->FieldName().compare(QLatin1String("InsBol"), Qt::CaseInsensitive) == 0;
    f->ReadOnly = ECampoHomologacao(f->FieldName()) || (homologada && !instrucoes);
  }
}

void tcadCC::AntesDeAlterarCarteira() {
  TravarCarteira(tCarCobCc->FieldByName(QStringLiteral("Hom"))->AsString().trimmed() == QLatin1String("1"));
}

void tcadCC::AntesDeGravarCarteira() {
  ValoresCarteira valores;
  for (const auto& f : tCarCobCc->Fields()) valores.Definir(f->FieldName(), f->AsString());
  const ConferenciaCarteira r = ConferirCarteira(p->FieldByName(QStringLiteral("CodBan"))->AsInteger(),
                                                 eCodBan->text(), valores, Relogio::Hoje().year());
  if (r.aviso) ExibirMensagem(r.aviso->titulo, r.aviso->texto, r.aviso->figura, 1);
  if (r.recusa) {
    pgCC->setCurrentWidget(tsCar);
    RecusarCarteira(r.recusa->titulo, r.recusa->texto, r.recusa->figura);
  }
}

// Posts an account being inserted first: the wallet needs its code.
void tcadCC::SpeedButton7Click() {
  if (p->State() == TDataSetState::dsInsert) p->Post();
  if (p->IsEmpty()) return;
  MostrarCarteiras();
  tCarCobCc->Append();
  gCar->setFocus();
}

void tcadCC::SpeedButton8Click() {
  ExibirMensagem(QStringLiteral("Carteira já homologada"),
                 QStringLiteral("Não é possível excluir dados de carteira que está homologada pelo banco pois pode gerar "
                                "erros em cobranças já efetuadas"),
                 1, 1);
}
