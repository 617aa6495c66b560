// "Imprimir" of the stock management analysis: the grid as a 132-column
// text report, with the branch lines, values and brand as the options say.
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "inventory/queries/relgerest.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraGerEst = 132, kLinhasPaginaGerEst = 60, kPrimeiraFilialGerEst = 11;

QString CelulaGerEst(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text() : QString();
}

// Where each branch column prints: one after another from column 1, a
// blank between them and one more before each branch's first column.
QList<int> PosicoesFiliaisGerEst(const QTableWidget* g) {
  QList<int> posicoes;
  int coluna = 1;
  for (int c = kPrimeiraFilialGerEst; c < g->columnCount(); ++c) {
    if (c > kPrimeiraFilialGerEst && (c - kPrimeiraFilialGerEst) % 3 == 0) ++coluna;
    posicoes << coluna;
    const QTableWidgetItem* h = g->horizontalHeaderItem(c);
    coluna += int(h ? h->text().size() : 0) + 1;
  }
  return posicoes;
}

}  // namespace

void trelGerEst::bImpClick() {
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\relGerEst.ini"), [this] { ImprimeSof(); });
}

int trelGerEst::ColunaEstoque() const { return cbImpMar->isChecked() ? 87 : 60; }
int trelGerEst::ColunaTotal() const { return cbImpMar->isChecked() ? 104 : 75; }

int trelGerEst::CabecalhoImpressao() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraGerEst, u'='));
  const std::pair<tEditFind*, const char*> filtros[] = {{eCodMer, "Referência.....:"}, {eCodSecMer, "Seção..........:"},
                                                        {eCodSubSecMer, "SubSeção.......:"}, {eCodMar, "Marca..........:"},
                                                        {eCodTabPre, "Tabela.........:"}, {eCodGenMer, "Gênero.........:"},
                                                        {eCodEstMer, "Estação........:"}};
  for (const auto& [campo, legenda] : filtros) {
    if (campo->Text().trimmed().isEmpty() || !campo->isVisibleTo(this)) continue;
    r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda));
    r.ImprimeTexto(18, linha, campo->Descricao().isEmpty() ? campo->Text() : campo->Descricao());
  }
  if (eDatVen->hasAcceptableInput()) {
    r.ImprimeTexto(1, ++linha, QStringLiteral("Não vende desde:"));
    r.ImprimeTexto(18, linha, eDatVen->text());
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraGerEst, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("REFERÊNCIA"));
  r.ImprimeTexto(15, linha, QStringLiteral("PRODUTO"));
  r.ImprimeTexto(56, linha, QStringLiteral("TAM"));
  if (cbImpMar->isChecked()) {
    r.ImprimeTexto(60, linha, QStringLiteral("C.MAR"));
    r.ImprimeTexto(66, linha, QStringLiteral("MARCA"));
  }
  const int est = ColunaEstoque();
  r.ImprimeTexto(est, linha, QStringLiteral("  EST"));
  if (cbVisValImp->isChecked()) {
    const bool venda = rbVen->isChecked();
    r.ImprimeTexto(est + 6, linha, venda ? QStringLiteral(" VLR.VEN.") : QStringLiteral(" VLR.CUS."));
    r.ImprimeTexto(ColunaTotal(), linha, venda ? QStringLiteral(" VLR.TOT.VEN.") : QStringLiteral(" VLR.TOT.CUS."));
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraGerEst, u'-'));
  if (cbImpDadFil->isChecked() && sgIte->columnCount() > kPrimeiraFilialGerEst) {
    const QList<int> posicoes = PosicoesFiliaisGerEst(sgIte);
    ++linha;
    for (int c = kPrimeiraFilialGerEst; c < sgIte->columnCount(); ++c)
      r.ImprimeTexto(posicoes[c - kPrimeiraFilialGerEst], linha, sgIte->horizontalHeaderItem(c)->text());
    r.ImprimeTexto(1, ++linha, QString(kLarguraGerEst, u'-'));
  }
  return linha;
}

void trelGerEst::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraGerEst, nullptr);
  int linha = CabecalhoImpressao();
  const bool venda = rbVen->isChecked(), valores = cbVisValImp->isChecked();
  const bool filiais = cbImpDadFil->isChecked() && sgIte->columnCount() > kPrimeiraFilialGerEst;
  const int unitario = venda ? 5 : 7, total = venda ? 6 : 8, est = ColunaEstoque();
  const QList<int> posicoes = PosicoesFiliaisGerEst(sgIte);
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    r.ImprimeTexto(1, ++linha, CelulaGerEst(sgIte, l, 1));
    r.ImprimeTexto(15, linha, CelulaGerEst(sgIte, l, 2).left(40));
    r.ImprimeTexto(56, linha, CelulaGerEst(sgIte, l, 3));
    if (cbImpMar->isChecked()) {
      r.ImprimeTexto(60, linha, CelulaGerEst(sgIte, l, 9));
      r.ImprimeTexto(66, linha, CelulaGerEst(sgIte, l, 10).left(20));
    }
    r.ImprimeTexto(est, linha, CelulaGerEst(sgIte, l, 4));
    if (valores) {
      r.ImprimeTexto(est + 6, linha, CelulaGerEst(sgIte, l, unitario));
      r.ImprimeTexto(ColunaTotal(), linha, CelulaGerEst(sgIte, l, total));
    }
    if (filiais) {
      ++linha;
      for (int c = kPrimeiraFilialGerEst; c < sgIte->columnCount(); ++c)
        r.ImprimeTexto(posicoes[c - kPrimeiraFilialGerEst], linha, CelulaGerEst(sgIte, l, c));
      ++linha;
    }
    if (linha > kLinhasPaginaGerEst && l + 1 < sgIte->rowCount()) {
      r.EjectTexto();
      linha = CabecalhoImpressao();
    }
  }
  r.ImprimeTexto(1, ++linha, QStringLiteral("TOTAIS:"));
  ++linha;
  r.ImprimeTexto(est, linha, CelulaGerEst(sgTot, 0, 4));
  if (valores) r.ImprimeTexto(ColunaTotal(), linha, CelulaGerEst(sgTot, 0, total));
  if (filiais) {
    // The branch totals go on a page of their own when the totals filled it.
    if (linha > kLinhasPaginaGerEst) {
      r.EjectTexto();
      linha = CabecalhoImpressao();
    }
    ++linha;
    for (int c = kPrimeiraFilialGerEst; c < sgTot->columnCount(); ++c)
      r.ImprimeTexto(posicoes[c - kPrimeiraFilialGerEst], linha, CelulaGerEst(sgTot, 0, c));
  }
  r.finalizar(true);
}
