// "Imprimir" of the collector dialog: the list in direct text for the
// collector, two lines per instalment with room for the collector's notes.
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "finance/receivables/movindcob.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraIndCob = 133;
}  // namespace

void TmovIndCob::Imprimir() {
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void TmovIndCob::CabecalhoSof(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 112, 127);
  r.ImprimeTexto(1, ++linha, QString(kLarguraIndCob, u'-'));
  const QString cobrador = eCodFor->text().trimmed();
  if (!cobrador.isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Cobrador: ") + cobrador + QStringLiteral(" - ") + eFor->text());
  r.ImprimeTexto(1, ++linha, QString(kLarguraIndCob, u'-'));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Receber"));
  r.ImprimeTexto(9, linha, QStringLiteral("Parc"));
  r.ImprimeTexto(14, linha, QStringLiteral("Cliente"));
  r.ImprimeTexto(41, linha, QStringLiteral("Vencimento"));
  r.ImprimeTexto(52, linha, QStringLiteral(" VlrConta"));
  r.ImprimeTexto(62, linha, QStringLiteral("  Juro"));
  if (OpcoesReceber.UsarTaxaCobranca) {
    r.ImprimeTexto(69, linha, QStringLiteral("Tx Cob"));
    r.ImprimeTexto(76, linha, QStringLiteral(" VlrPagar"));
  } else {
    r.ImprimeTexto(69, linha, QStringLiteral(" VlrPagar"));
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraIndCob, u'='));
}

void TmovIndCob::ImprimeSof() {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 8, 0, nullptr);
  const bool taxa = OpcoesReceber.UsarTaxaCobranca;
  CabecalhoSof(r);
  const int linhas = sg->rowCount();
  for (int i = 0; i < linhas; ++i) {
    const int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, Celula(sg, i, cRec));
    r.ImprimeTexto(9, linha, Celula(sg, i, cPar));
    r.ImprimeTexto(14, linha, Celula(sg, i, cCli).left(25));
    r.ImprimeTexto(41, linha, Celula(sg, i, cVen));
    r.ImprimeTexto(52, linha, Celula(sg, i, cVal));
    r.ImprimeTexto(62, linha, Celula(sg, i, cJur));
    if (taxa) {
      r.ImprimeTexto(69, linha, Celula(sg, i, cTax));
      r.ImprimeTexto(76, linha, Celula(sg, i, cTot));
      r.ImprimeTexto(91, linha, QString(37, u'_'));
    } else {
      r.ImprimeTexto(69, linha, Celula(sg, i, cTot));
      r.ImprimeTexto(84, linha, QString(44, u'_'));
    }
    if (r.texto.EjetarPagina && i + 1 < linhas) {
      r.EjectTexto();
      CabecalhoSof(r);
    }
  }
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(59, linha, QStringLiteral("-------------------"));
  r.ImprimeTexto(49, ++linha,
                 QStringLiteral("Qtde/Total: ") + eQua->text() + u' ' +
                     FormatoN(static_cast<long double>(ConverterMoeda(eTotGer->text()).ParaDouble()), 12));
  r.finalizar(true);
}
