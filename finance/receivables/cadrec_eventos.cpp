// The "Eventos" tab of the register: events of the current instalment,
// inserted through the event dialog and deleted with the value they added.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/eventos_financeiros.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"

namespace {
void RecusarParcelaBaixada() {
  ExibirMensagem(QStringLiteral("Parcela já Baixada"), QStringLiteral("Por Favor Selecione outra Parcela"), 1, 1);
}

// The event goes with the value it added, in one transaction; false (nothing
// changed) when the locked instalment is no longer open: received at another
// workstation since the register was loaded, it keeps its events.
bool ExcluirEventoParcelaAberta(long long parcela, long long evento) {
  TransacaoGuarda t;
  if (InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(pag, 0) from parrec where cod = $1 for update"), {parcela}),
                0, 0) != 0)
    return false;
  ExecutarMeu(QStringLiteral("update parrec set vlrpag = coalesce(vlrpag, 0) - e.valeve, "
                             "valblopro = case when valblopro is null then null else valblopro - e.valeve end "
                             "from movevefin e where e.cod = $2 and parrec.cod = $1"),
              {parcela, evento});
  ExecutarMeu(QStringLiteral("delete from movevefin where cod = $1"), {evento});
  t.Confirmar();
  return true;
}
}  // namespace

void TcadRec::spInsEveClick() {
  if (tParRec->IsEmpty()) return;
  if (tParRec->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    RecusarParcelaBaixada();
    return;
  }
  std::unique_ptr<TForm> forma(CriarFormulario(QStringLiteral("TmovInsEveFin")));
  auto* dialogo = qobject_cast<TmovInsEveFin*>(forma.get());
  if (!dialogo || dialogo->ShowModal() != mrOk) return;
  const long long parcela = CodigoParcela();
  EventoFinanceiro e = dialogo->EventoDigitado();
  e.CodMov = p->FieldByName(QStringLiteral("CodMov"))->AsInteger();
  e.CodRec = CodigoConta();
  e.CodCli = p->FieldByName(QStringLiteral("CodCli"))->AsInteger();
  e.NumPar = tParRec->FieldByName(QStringLiteral("NumPar"))->AsString();
  InserirEventoFinanceiro(e);
  tParRec->Refresh();
  LocalizarParcela(parcela);
  AbrirDetalhesParcela();
  tMovEveFin->Refresh();
  CorrigirPlanoContasParcela(CodigoConta(), 3);
  tMovPlaCo->Refresh();
  Totalizar();
}

// The event leaves the instalment with the value it had before it.  A
// received instalment keeps its events: its amount was settled.
void TcadRec::spExcEveClick() {
  if (tMovEveFin->IsEmpty() || tParRec->IsEmpty()) return;
  if (tParRec->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    RecusarParcelaBaixada();
    return;
  }
  const long long parcela = CodigoParcela();
  const long long evento = tMovEveFin->FieldByName(QStringLiteral("Cod"))->AsString().toLongLong();
  if (!ExcluirEventoParcelaAberta(parcela, evento)) {
    RecusarParcelaBaixada();
    return;
  }
  tParRec->Refresh();
  LocalizarParcela(parcela);
  ParcelaGravada();
  AbrirDetalhesParcela();
  tMovEveFin->Refresh();
}
