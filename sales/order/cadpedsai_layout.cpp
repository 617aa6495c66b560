// The sales order form: the item grid's column layout at every
// activation, the font grown to fill the grid.
#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>

#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/layout_grade_venda.h"

namespace {
// The declared size of a character field of the dictionary (0 without one).
int TamanhoDeclaradoLayout(const QString& secao, const QString& campo) {
  const QString tipo = LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), secao, campo, QString()).trimmed().toLower();
  static const QRegularExpression caracteres(
      QStringLiteral(R"(^(char|character|varchar|character varying)\s*\(\s*(\d+)\s*\))"));
  const QRegularExpressionMatch m = caracteres.match(tipo);
  return m.hasMatch() ? m.captured(2).toInt() : 0;
}
}  // namespace

void tcadPedSai::LayoutGrid() {
  const QString area = Variante().Area;
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  LerLargurasGrade();
  OpcoesLayoutGradeVenda o;
  o.LarguraReferencia = sgwCodBar;
  o.LarguraDescricao = sgwMer;
  o.DigitosQuantidade = DigitosFormatoQuantidade(vForQua);
  o.DescontoItem = VerificarPermissao(QStringLiteral("VisDesIte"), area);
  o.Comissao = VerificarPermissao(QStringLiteral("MudPorComIte"), area);
  o.Custo = VerificarPermissao(QStringLiteral("MudValCus"), area);
  o.Cor = modulos.CadMer_Padrao;
  o.Tamanho = modulos.CadMer_Tamanho;

  QFont fonte = sgIte->font();
  int inicial = fonte.pointSize() > 0 ? fonte.pointSize() : 8;
  if (TamanhoDeclaradoLayout(QStringLiteral("mercador.campos"), QStringLiteral("mer")) > 30 || modulos.NotaFiscal)
    inicial = 8;
  if (o.Custo || o.Cor) inicial = modulos.NotaFiscal ? 7 : 8;
  fonte.setPointSize(TamanhoFonteGradeVenda(fonte, inicial, sgIte->width(), o));

  const QFontMetrics medidas(fonte);
  const int alturaTexto = medidas.boundingRect(QStringLiteral("Mç")).height();
  const std::vector<int> larguras = LargurasGradeVenda(fonte, o);
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->setFont(fonte);
    g->verticalHeader()->setDefaultSectionSize(alturaTexto + 4);
    for (int c = 0; c < g->columnCount() && c < static_cast<int>(larguras.size()); ++c) {
      g->setColumnWidth(c, larguras[static_cast<size_t>(c)]);
      g->setColumnHidden(c, larguras[static_cast<size_t>(c)] == 0);
    }
  }
  sgTot->setMaximumHeight(alturaTexto + 12);
  sgwFator = medidas.horizontalAdvance(QLatin1Char('M'));
  if (!VerificarPermissao(QStringLiteral("VisVal"), area)) {
    for (QTableWidget* g : {sgIte, sgTot})
      for (int c : {7, 8}) g->setColumnHidden(c, true);
    sgTot->hide();
  }
  layoutFeito_ = true;
}

QBoxLayout* tcadPedSai::LinhaPaineis() {
  if (auto* linha = findChild<QBoxLayout*>(QStringLiteral("qt_linhaPaineis"))) return linha;
  auto* form = qobject_cast<QBoxLayout*>(layout());
  if (!form) return nullptr;
  auto* linha = new QHBoxLayout;
  linha->setObjectName(QStringLiteral("qt_linhaPaineis"));
  linha->setSpacing(2);
  linha->addStretch(1);
  form->addLayout(linha);
  return linha;
}
