// The quote's item grid: its columns and font fitted to the grid's width;
// the saved widths of the other documents are not read.
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTableWidget>
#include <vector>

#include "foundation/geral/dicionario_leitura.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/grade_orcamento.h"
#include "sales/order/itementry/desenho_descricao_item.h"
#include "sales/order/itementry/formato_item.h"

namespace {
// The product name wider than 30 characters widens the description column.
int CaracteresDescricaoOrc() {
  const QString tipo = LeituraDicionario().Tipo(QStringLiteral("mercador"), QStringLiteral("mer"));
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("CHAR[A-Z ]*\\(\\s*(\\d+)")).match(tipo);
  return m.hasMatch() && m.captured(1).toInt() > 30 ? 65 : 35;
}
}  // namespace

void tcadOrc::AjustarGradeOrcamento() {
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  ColunasGradeOrcamento c;
  c.Descricao = CaracteresDescricaoOrc();
  c.Quantidade = LarguraFormatoItem(vForQua);
  c.Valor = LarguraFormatoItem(vForValUniVen);
  c.Custo = Direito("MudValCus", true);
  c.Cor = modulos.CadMer_Padrao;
  c.Tamanho = modulos.CadMer_Tamanho;
  QFont fonte = fonteGrade_;
  if (modulos.CadMer_Padrao) {
    fonte.setPointSize(8);
    fonte.setBold(false);
    fonte.setItalic(false);
  }
  fonte.setPointSize(TamanhoFonteGradeOrcamento(fonte, sgIte->contentsRect().width(), c));
  const std::vector<int> larguras = LargurasGradeOrcamento(fonte, c);
  const int altura = QFontMetrics(fonte).boundingRect(QStringLiteral("Mç")).height() + 4;
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->setFont(fonte);
    g->verticalHeader()->setDefaultSectionSize(altura);
    for (int col = 0; col < g->columnCount() && col < int(larguras.size()); ++col) {
      const int largura = larguras[size_t(col)];
      g->setColumnHidden(col, largura <= 0);
      if (largura > 0) g->setColumnWidth(col, largura);
    }
  }
  sgTot->setFixedHeight(altura + 12);
  for (int l = 0; l < sgIte->rowCount(); ++l) AjustarAlturaDescricaoItem(sgIte, l, 4);
}

// The grid's width is known only once the window is laid out (and changes
// with it): the fit runs again whenever the width changes.
bool tcadOrc::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == sgIte && evento->type() == QEvent::Resize) {
    const auto* r = static_cast<QResizeEvent*>(evento);
    if (r->size().width() != r->oldSize().width()) AjustarGradeOrcamento();
  }
  return TcadDocumento::eventFilter(alvo, evento);
}
