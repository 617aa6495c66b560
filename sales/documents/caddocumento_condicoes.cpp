// The payment-conditions dialog of a document of the template: the plan
// chosen there (rows of the member's kind, the condition's rates on the
// header), the receipt at once when the user switched the dialog to
// receiving, and the receivables register opened on the result.
#include <QLineEdit>
#include <QTableWidget>
#include <QVariant>
#include <memory>

#include "business/condicoes_pagamento.h"
#include "business/contas_receber.h"
#include "business/registro_receber.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/registro.h"
#include "sales/documents/caddocumento.h"
#include "sales/documents/plano_documento.h"

namespace {

// The dialog's instalments as rows of the plan: each with its share of the
// taxes.
std::vector<ParcelaDocumento> PlanoDoDialogoDocumento(const CondicoesPagamento& dialogo) {
  std::vector<ParcelaDocumento> plano;
  for (const ParcelaCondicao& p : dialogo.Parcelas()) plano.push_back({p.DatVen, p.ValPar + p.ValImp});
  return plano;
}

// The condition's interest goes to PorJurPra, its discount (a negative
// interest) to PorDesVis.
TaxasPlano TaxasDaCondicaoDocumento(const CondicaoEscolhida& c) {
  TaxasPlano t;
  t.Gravar = true;
  if (c.Por > Decimal()) t.PorJurPra = c.Por;
  if (c.Por < Decimal()) t.PorDesVis = -c.Por;
  return t;
}

}  // namespace

bool TcadDocumento::CondicoesPagamentoRegistradas() {
  return FormularioRegistrado(QLatin1String(ClasseCondicoesPagamento));
}

Decimal TcadDocumento::ValorTotalItens() const {
  Decimal total;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (const QTableWidgetItem* c = sgIte->item(l, 8)) total += ConverterMoeda(c->text().trimmed());
  return total;
}

void TcadDocumento::eValEntEnter() {
  if (dialogoAberto_ || !CodigoAtual() || !CondicoesPagamentoRegistradas() || !Direito("SolConPag", true)) return;
  condicoesPagamento();
}

void TcadDocumento::condicoesPagamento() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCondicoesPagamento)));
  auto* dialogo = dynamic_cast<CondicoesPagamento*>(f.get());
  if (!dialogo) return;
  if (p->Editando()) p->Post();
  dialogoAberto_ = true;
  struct FimDialogo {
    bool& aberto;
    ~FimDialogo() { aberto = false; }
  } fim{dialogoAberto_};
  EntradaCondicoesPagamento e;
  // The total of the items' column, whether the user may see it or not.
  e.ValBru = ValorTotalItens();
  e.DatVen = p->FieldByName(QStringLiteral("Dat"))->AsDate();
  e.TipMov = u'O';
  e.vCodPed = QString::number(cod);
  e.vAtiRec = Direito("ConPagRec");
  e.vPed = true;
  // What the items were worth when the dialog opened: the plan is written
  // only while the document still has that value.
  const std::optional<Decimal> valorLido = ValorDocumentoPlano(Membro, cod);
  dialogo->Preparar(e);
  if (dialogo->MostrarModal() && !AvisarClienteDevedorDocumento()) {
    const bool aplicar = dialogo->AplicarJuroEParcelas();
    // A document given its receivable while the dialog was open keeps its
    // plan and is not received again.
    if (GravarPlanoDocumento(Membro, cod,
                             aplicar ? PlanoDoDialogoDocumento(*dialogo) : std::vector<ParcelaDocumento>{},
                             TaxasDaCondicaoDocumento(dialogo->cdsConPag()), valorLido) &&
        dialogo->bExcParVisivel())
      ReceberPeloDialogo(*dialogo, cod);
  }
  f.reset();
  p->Refresh();
  MostrarPlano(false);
  MostrarFaceCriar(false);
}

void TcadDocumento::ReceberPeloDialogo(CondicoesPagamento& dialogo, int cod) {
  dialogo.DefinirDatRec(p->FieldByName(QStringLiteral("Dat"))->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  dialogo.ReceberDiretoDoCondicoesDePagamento();
  // A receipt that failed left no receivable: asking for one now would
  // make an unpaid one behind the user's back.
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(conrec, 0) from %1 where cod = $1").arg(Membro.Cabecalho), {cod});
  if (r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1) AbrirFinanceiroDocumento(cod);
}

void TcadDocumento::AbrirFinanceiroDocumento(int cod) {
  if (!FormularioRegistrado(QLatin1String(ClasseRegistroReceber))) return;
  // For a document that has its receivable this answers the existing code.
  QString codigos;
  if (!GerarContaReceber(QString::number(cod), Membro.Cabecalho.toLower(), codigos)) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseRegistroReceber)));
  if (!f) return;
  f->setProperty("AbrirNoCodigo", codigos.section(u'|', 0, 0));
  f->ShowModal();
}
