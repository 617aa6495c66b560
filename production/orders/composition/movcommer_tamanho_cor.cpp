// The tab "Composição por Tamanho e Cor" of TMovComMer: two cross grids per
// input reference, a working copy written by "Salvar".
#include <QBrush>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/mensagem.h"
#include "production/orders/composition/grade_tamanho_cor.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

namespace {
using namespace composicao;

// A header cell of a cross grid: not editable, greyed; data keeps the
// value behind the caption (a colour's code).
void CabecalhoCruzado(QTableWidget* g, int linha, int coluna, const QString& texto, const QString& valor) {
  auto* item = new QTableWidgetItem(texto);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QBrush(Qt::lightGray));
  item->setData(Qt::UserRole, valor);
  g->setItem(linha, coluna, item);
}

// Both grids back to one fixed row, one fixed column and one data cell.
void GradeVazia(QTableWidget* g) {
  g->clear();
  g->setRowCount(2);
  g->setColumnCount(2);
  CabecalhoCruzado(g, 0, 0, QString(), QString());
}

void ColunasCruzadas(QTableWidget* g, const QStringList& textos, const QStringList& valores) {
  g->setColumnCount(qMax(2, static_cast<int>(textos.size()) + 1));
  for (int c = 0; c < textos.size(); ++c) CabecalhoCruzado(g, 0, c + 1, textos[c], valores[c]);
}

void LinhasCruzadas(QTableWidget* g, const QStringList& textos, const QStringList& valores) {
  g->setRowCount(qMax(2, static_cast<int>(textos.size()) + 1));
  for (int l = 0; l < textos.size(); ++l) CabecalhoCruzado(g, l + 1, 0, textos[l], valores[l]);
}

QString ValorCruzado(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->data(Qt::UserRole).toString() : QString();
}

QString TextoCruzado(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text().trimmed() : QString();
}

QStringList NomesCores(const std::vector<Cor>& cores, bool codigos) {
  QStringList r;
  for (const Cor& c : cores) r << (codigos ? c.cod : c.nome);
  return r;
}
}  // namespace

void TMovComMer::PrepararTamanhoCor() {
  sgComTam = findChild<QTableWidget*>("sgComTam");
  sgComPad = findChild<QTableWidget*>("sgComPad");
  cbInsTP = findChild<QComboBox*>("cbInsTP");
  auto* busca = findChild<QWidget*>("pInsTP");
  connect(pc, &QTabWidget::currentChanged, this, [this] {
    if (pc->currentWidget() == findChild<QWidget*>("tsTP")) preencheGridTamPad();
  });
  connect(cbInsTP, &QComboBox::currentIndexChanged, this, [this] { CarregarInsumoTamPad(); });
  connect(findChild<QPushButton*>("bInsTP"), &QPushButton::clicked, busca, [this, busca] {
    CampoTexto(*this, "eInsTP")->clear();
    busca->show();
    CampoTexto(*this, "eInsTP")->setFocus();
  });
  connect(findChild<QPushButton*>("bCanTP"), &QPushButton::clicked, busca, &QWidget::hide);
  connect(findChild<QPushButton*>("bConTP"), &QPushButton::clicked, busca, [this, busca] {
    QLineEdit* insumo = CampoTexto(*this, "eInsTP");
    const QString digitado = insumo->text().trimmed();
    if (digitado.isEmpty()) return;
    const QString entrada = EntradaDoInsumo(digitado);
    if (entrada.isEmpty()) {
      // As the look-up field refuses a code that names no row.
      ExibirMensagem(QStringLiteral("Insumo Inválido"),
                     QStringLiteral("Insumo: ") + digitado + QStringLiteral(" não encontrado, favor rever o valor digitado"),
                     1, 1);
      insumo->setFocus();
      insumo->selectAll();
      return;
    }
    const QString referencia = ReferenciaDoInsumo(entrada);
    for (int i = 0; i < cbInsTP->count(); ++i)
      if (ReferenciaDoInsumo(cbInsTP->itemText(i)) == referencia) {
        ExibirMensagem(QStringLiteral("Não Inserido"), QStringLiteral("O Insumo já está inserido na Composição"), 1, 1);
        return;
      }
    cbInsTP->addItem(entrada);
    cbInsTP->setCurrentIndex(cbInsTP->count() - 1);
    busca->hide();
  });
  // F3 in "Insumo:" opens the product look-up by reference; the reference
  // chosen is what the box takes.  The box itself watches for it: this form
  // does not preview its keys.
  QLineEdit* insumo = CampoTexto(*this, "eInsTP");
  AoF3(insumo, [this, insumo] {
    const QString referencia = PesquisarReferencia(true);
    if (!referencia.isEmpty()) insumo->setText(referencia);
    insumo->setFocus();
  });
  connect(findChild<QPushButton*>("bSalTP"), &QPushButton::clicked, this, [this] { SalvarTamPad(); });
  connect(findChild<QPushButton*>("bExcTP"), &QPushButton::clicked, this, [this] { ExcluirTamPad(); });
  GradeVazia(sgComTam);
  GradeVazia(sgComPad);
}

void TMovComMer::preencheGridTamPad() {
  const VariantesReferencia produto = LerVariantesReferencia(eCodBar->text());
  GradeVazia(sgComTam);
  GradeVazia(sgComPad);
  sgComTam->item(0, 0)->setText(QStringLiteral("Insumo\\Produto"));
  ColunasCruzadas(sgComTam, produto.tamanhos, produto.tamanhos);
  ColunasCruzadas(sgComPad, NomesCores(produto.cores, false), NomesCores(produto.cores, true));
  const QSignalBlocker bloqueio(cbInsTP);
  cbInsTP->clear();
  cbInsTP->addItems(InsumosDaGrade(eCodBar->text()));
  cbInsTP->setCurrentIndex(-1);
}

void TMovComMer::limparGridTamPad() {
  for (QTableWidget* g : {sgComTam, sgComPad})
    for (int l = 1; l < g->rowCount(); ++l)
      for (int c = 1; c < g->columnCount(); ++c) g->setItem(l, c, new QTableWidgetItem);
}

void TMovComMer::CarregarInsumoTamPad() {
  if (cbInsTP->currentIndex() < 0) return;
  const QString insumo = ReferenciaDoInsumo(cbInsTP->currentText());
  const VariantesReferencia v = LerVariantesReferencia(insumo);
  LinhasCruzadas(sgComTam, v.tamanhos, v.tamanhos);
  LinhasCruzadas(sgComPad, NomesCores(v.cores, false), NomesCores(v.cores, true));
  limparGridTamPad();
  const GradeTamanhoCor g = LerGradeTamanhoCor(eCodBar->text(), insumo);
  auto preencher = [](QTableWidget* grade, const CelulasGrade& celulas) {
    for (int l = 1; l < grade->rowCount(); ++l)
      for (int c = 1; c < grade->columnCount(); ++c) {
        const auto achou = celulas.find({ValorCruzado(grade, 0, c), ValorCruzado(grade, l, 0)});
        if (achou != celulas.end() && grade->item(0, c) && grade->item(l, 0)) grade->item(l, c)->setText(achou->second);
      }
  };
  preencher(sgComTam, g.tamanhos);
  preencher(sgComPad, g.cores);
}

void TMovComMer::SalvarTamPad() {
  if (cbInsTP->currentIndex() < 0) return;
  CelulasGrade tamanhos;
  for (int l = 1; l < sgComTam->rowCount(); ++l)
    for (int c = 1; c < sgComTam->columnCount(); ++c)
      if (sgComTam->item(0, c) && sgComTam->item(l, 0) && !TextoCruzado(sgComTam, l, c).isEmpty())
        tamanhos[{ValorCruzado(sgComTam, 0, c), ValorCruzado(sgComTam, l, 0)}] = TextoCruzado(sgComTam, l, c);
  std::set<std::pair<QString, QString>> cores;
  for (int l = 1; l < sgComPad->rowCount(); ++l)
    for (int c = 1; c < sgComPad->columnCount(); ++c) {
      const QString marca = TextoCruzado(sgComPad, l, c);
      if (sgComPad->item(0, c) && sgComPad->item(l, 0) && !marca.isEmpty() && marca != QLatin1String("0"))
        cores.insert({ValorCruzado(sgComPad, 0, c), ValorCruzado(sgComPad, l, 0)});
    }
  SalvarGradeTamanhoCor(eCodBar->text(), ReferenciaDoInsumo(cbInsTP->currentText()), tamanhos, cores);
  ExibirMensagem(QStringLiteral("Composição Salva"), QStringLiteral("A composição foi salva com sucesso."), 4, 1);
}

void TMovComMer::ExcluirTamPad() {
  if (cbInsTP->currentIndex() < 0) return;
  if (ExibirMensagem(QStringLiteral("Excluir Composição"), QStringLiteral("Deseja excluir a composição para esse produto?"),
                     2, 2) != 1)
    return;
  ExcluirGradeTamanhoCor(eCodBar->text(), ReferenciaDoInsumo(cbInsTP->currentText()));
  {
    const QSignalBlocker bloqueio(cbInsTP);
    cbInsTP->removeItem(cbInsTP->currentIndex());
    cbInsTP->setCurrentIndex(cbInsTP->count() ? 0 : -1);
  }
  GradeVazia(sgComTam);
  GradeVazia(sgComPad);
  if (cbInsTP->count()) {
    preencheGridTamPad();
    cbInsTP->setCurrentIndex(0);
  }
}
