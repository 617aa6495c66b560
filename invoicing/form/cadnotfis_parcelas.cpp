// The note's instalment plan: made from the payment-conditions dialog,
// deleted on request or when the items change.  The plan is the billing of
// the signed document, so every command first asks whether the document
// may still change.
#include <QToolButton>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/plano_nota.h"
#include "business/condicoes_pagamento.h"

int FormNotaFiscal::CodigoNota() const {
  return p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("c"))->AsInteger() : -1;
}

// The plan of the shown note in the panel "Condições Pgto".
void FormNotaFiscal::MostrarParcelas() {
  const QString filtro = QStringLiteral("cnotfis = %1").arg(CodigoNota());
  if (tParNotFis->Active() && tParNotFis->Filter() == filtro) return;
  tParNotFis->Close();
  tParNotFis->SetIndexFieldNames(QStringLiteral("cnotfis;cod"));
  tParNotFis->SetFilter(filtro);
  tParNotFis->SetFiltered(true);
  tParNotFis->Open();
}

namespace {
std::optional<RecusaNota> RecusaPlanoImpresso(const EstadoNota& e) {
  if (auto r = RecusaAlteracaoDocumento(e)) return r;
  if (e.imp != 1) return std::nullopt;
  RecusaNota r;
  r.titulo = QStringLiteral("Não pode alterar");
  r.texto = QStringLiteral("Nota Fiscal já foi impressa.");
  r.figura = 4;
  return r;
}
}  // namespace

void FormNotaFiscal::CondiesdePagamento1Click() { GravarCondicoesPagamento(RecusaAlteracaoDocumento); }

// The plan from the dialog: the note locked and guarda taken again on it
// before the plan is replaced, so a note sent, authorised or printed at
// another workstation while the dialog was open keeps its billing.
void FormNotaFiscal::GravarCondicoesPagamento(const std::function<std::optional<RecusaNota>(const EstadoNota&)>& guarda) {
  if (auto r = guarda(Estado())) {
    MostrarRecusa(*r);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  PostarAntesDoDetalhe();
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCondicoesPagamento)));
  auto* dialogo = dynamic_cast<CondicoesPagamento*>(f.get());
  if (!dialogo) return;
  const int c = CodigoNota();
  const Decimal liquido = p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency();
  EntradaCondicoesPagamento entrada;
  entrada.ValBru = liquido;
  entrada.vCodPed = QString::number(c);
  entrada.DatVen = p->FieldByName(QStringLiteral("DatEmi"))->AsDate();
  entrada.TipMov = u'F';
  dialogo->Preparar(entrada);
  if (!dialogo->MostrarModal()) return;
  std::vector<ParcelaPlanoNota> parcelas;
  for (const ParcelaCondicao& linha : dialogo->Parcelas()) parcelas.push_back({linha.DatVen, linha.ValPar, linha.ValImp});
  std::optional<RecusaNaTransacao> recusa;
  try {
    TransacaoGuarda t;
    recusa = RecusaNotaDoComando(guarda);
    // The plan fits the net value the dialog was given: a note whose value
    // was changed at another workstation meanwhile keeps its plan.
    if (!recusa && DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(valliq, 0) from notfis where c = $1"), {c}), 0,
                             0) != liquido)
      recusa = RecusaNaTransacao(QStringLiteral("Não pode alterar"),
                                 QStringLiteral("O valor da nota fiscal foi alterado em outra estação"));
    if (!recusa) {
      GravarPlanoNota(c, liquido, parcelas);
      t.Confirmar();
    }
  } catch (...) {
    tParNotFis->Refresh();
    throw;
  }
  tParNotFis->Refresh();
  if (recusa) {
    p->Refresh();
    recusa->Mostrar();
  }
}

void FormNotaFiscal::SpeedButton6Click() { GravarCondicoesPagamento(RecusaPlanoImpresso); }

void FormNotaFiscal::SpeedButton10Click() {
  ConferirDocumentoPodeMudar();
  if (ExibirMensagem(QStringLiteral("Excluindo Condições de Pagamento"),
                     QStringLiteral("Confirma excluir todas as parcelas?"), 2, 2) != 1)
    return;
  ExcluirParcelas();
}

// The plan deleted on request: the note locked and its document's guard
// taken again first.
void FormNotaFiscal::ExcluirParcelas() {
  std::optional<RecusaNaTransacao> recusa;
  {
    TransacaoGuarda t;
    recusa = RecusaNotaDoComando(RecusaAlteracaoDocumento);
    if (!recusa) {
      ExcluirPlanoNota(CodigoNota());
      t.Confirmar();
    }
  }
  if (tParNotFis->Active()) tParNotFis->Refresh();
  if (recusa) {
    p->Refresh();
    recusa->Mostrar();
  }
}
