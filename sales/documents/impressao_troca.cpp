#include "sales/documents/impressao_troca.h"

#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {

constexpr int kColTamanhosTroca = 30;

QString TitulosTamanhosTroca(const QTableWidget* g) {
  QString s;
  for (int c = kColTamanhosTroca; c < g->columnCount(); ++c) s += Titulo(g, c).trimmed().rightJustified(5);
  return s;
}

QString QuantidadesTamanhosTroca(const QTableWidget* g, int l) {
  QString s;
  for (int c = kColTamanhosTroca; c < g->columnCount(); ++c) {
    const long long q = qRound64(ConverterReal(Celula(g, l, c)));
    s += (q == 0 ? QString() : QString::number(q)).rightJustified(5);
  }
  return s;
}

// "0" (the default) keeps each colour on a row of its own; any other value
// merges the colours of a reference (the reference stands for the colour).
int ColunaCorTroca() {
  const QString agrupar =
      TIni(QStringLiteral("\\ini\\config.ini")).ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"), QStringLiteral("0"));
  return agrupar.trimmed() == QLatin1String("0") ? 16 : 3;
}

}  // namespace

void ImprimirTrocaDevolucao(tRelSof1& motor, const DadosImpressaoTroca& d, bool visualizar) {
  const std::vector<Decimal> valores = d.membro ? LerValoresInteirosDoc(*d.membro, d.itens).valores : std::vector<Decimal>();
  GerarGradeTamanhosValoresInteiros(d.itens, valores, {}, d.trabalho, false, 3,
                                    d.colunaCor ? d.colunaCor : ColunaCorTroca(), kColTamanhosTroca, 15, 6, 7, -1, 8, -1);
  if (d.trabalho->columnCount() < kColTamanhosTroca) d.trabalho->setColumnCount(kColTamanhosTroca);
  const QTableWidget* g = d.trabalho;
  motor.ImprimeCabecalho(visualizar, {d.cabecalho}, {QStringLiteral("Tamanhos")}, {TitulosTamanhosTroca(g)});
  for (int l = 0; l < g->rowCount(); ++l) {
    const auto c = [&](int coluna) { return Celula(g, l, coluna); };
    motor.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq",
                    "PesBru", "CodPad", "Pad", "tamanhos"},
                   {c(3), c(4), QString(), c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(13), c(14), c(16), c(17),
                    QuantidadesTamanhosTroca(g, l)},
                   motor.pNiv1);
  }
  motor.ImpArray({}, {}, motor.pNiv2);
  motor.ImpArray({QStringLiteral("TOTQUA"), QStringLiteral("VALLIQ")}, {Celula(d.totais, 0, 6), Celula(d.totais, 0, 8)},
                 motor.pFinRel);
  motor.finalizar(true);
}
