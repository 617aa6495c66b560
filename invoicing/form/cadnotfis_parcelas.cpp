// The note's instalment plan: made from the payment-conditions dialog,
// deleted on request or when the items change.  The plan is the billing of
// the signed document, so every command first asks whether the document
// may still change.
#include <QToolButton>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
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

void FormNotaFiscal::CondiesdePagamento1Click() {
  ConferirDocumentoPodeMudar();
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
  try {
    GravarPlanoNota(c, liquido, parcelas);
  } catch (...) {
    tParNotFis->Refresh();
    throw;
  }
  tParNotFis->Refresh();
}

void FormNotaFiscal::SpeedButton6Click() {
  ConferirDocumentoPodeMudar();
  if (Estado().imp == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Nota Fiscal já foi impressa."), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  CondiesdePagamento1Click();
}

void FormNotaFiscal::SpeedButton10Click() {
  ConferirDocumentoPodeMudar();
  if (ExibirMensagem(QStringLiteral("Excluindo Condições de Pagamento"),
                     QStringLiteral("Confirma excluir todas as parcelas?"), 2, 2) != 1)
    return;
  ExcluirParcelas();
}

void FormNotaFiscal::ExcluirParcelas() {
  ExcluirPlanoNota(CodigoNota());
  if (tParNotFis->Active()) tParNotFis->Refresh();
}
