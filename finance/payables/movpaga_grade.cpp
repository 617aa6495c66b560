// The value grid of the payment assistant (step 4): one row per instalment,
// interest or discount, the value paid and the new due date of an unpaid
// rest; the totals "Total:", "Pago:" and "Dif:".
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "finance/payables/movpaga.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"

namespace {

enum ColunaValores { ColCod, ColConta, ColParcela, ColVencimento, ColInicial, ColJuros, ColTotal, ColPago, ColDif, ColNovaData };

// Width in letters "m", heading.
struct ColunaGradeValores {
  int letras;
  const char* titulo;
};
const ColunaGradeValores kColunasValores[] = {{0, ""},           {5, "Conta"},       {6, "NºParc"},
                                              {10, "Vencimento"}, {10, "VlrInicial"}, {8, "Jur/Desc"},
                                              {10, "  VlrTotal"}, {10, "   VlrPago"}, {8, "  VlrDif"},
                                              {10, "DataNovaPe"}};

QString MoedaGrade(const Decimal& v, int largura) { return FormatoN(static_cast<long double>(v.ParaDouble()), largura); }

Decimal ValorGrade(const QTableWidget* g, int linha, int coluna) { return ConverterMoeda(Celula(g, linha, coluna)); }

bool ColunaEditavelValores(int coluna) { return coluna == ColJuros || coluna == ColPago || coluna == ColNovaData; }

// The new due date is typed in a date mask.
class DelegadoGradeValores : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    if (auto* e = qobject_cast<QLineEdit*>(editor); e && indice.column() == ColNovaData)
      e->setInputMask(QStringLiteral("00/00/0000;_"));
    return editor;
  }
};

void DefinirCelulaValores(QTableWidget* g, int linha, int coluna, const QString& texto) {
  DefinirCelula(g, linha, coluna, texto);
  QTableWidgetItem* item = g->item(linha, coluna);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (ColunaEditavelValores(coluna)) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  item->setBackground(ColunaEditavelValores(coluna) ? Qt::white : Qt::lightGray);
  if (coluna >= ColInicial && coluna <= ColDif) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

void TmovPaga::PrepararGradeValores() {
  sgValPag->setColumnCount(std::size(kColunasValores));
  const int m = sgValPag->fontMetrics().horizontalAdvance(u'm');
  for (int c = 0; c < sgValPag->columnCount(); ++c) {
    DefinirTitulo(sgValPag, c, QString::fromUtf8(kColunasValores[c].titulo));
    sgValPag->setColumnWidth(c, kColunasValores[c].letras * m + 10);
  }
  sgValPag->setColumnHidden(ColCod, true);
  sgValPag->verticalHeader()->hide();
  sgValPag->setItemDelegate(new DelegadoGradeValores(sgValPag));
  sgValPag->installEventFilter(this);
  connect(sgValPag, &QTableWidget::cellChanged, this, [this](int linha, int coluna) { CelulaEditada(linha, coluna); });
}

// One row per listed instalment; an overdue one starts with its stored
// difference as interest.  False (told) when an instalment is missing.
bool TmovPaga::MontarGradeValores() {
  const QSignalBlocker bloqueio(sgValPag);
  sgValPag->setRowCount(0);
  for (const QString& codigo : contas.split(u'|', Qt::SkipEmptyParts)) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, codpag, trim(numpar), datven, coalesce(vlrpag, 0), coalesce(vlrdif, 0) from parpag where cod = $1"),
        {codigo.trimmed().toLongLong()});
    if (r.Linhas() == 0) {
      ExibirMensagem(QStringLiteral("Base de Dados Danificada"), QStringLiteral("Favor Reindexar"), 1, 1);
      return false;
    }
    const QDate vencimento = QDate::fromString(TextoEm(r, 0, 3), Qt::ISODate);
    const Decimal valor = DecimalEm(r, 0, 4);
    const Decimal juros = vencimento.isValid() && Relogio::Hoje() > vencimento ? DecimalEm(r, 0, 5) : Decimal();
    const int linha = sgValPag->rowCount();
    sgValPag->insertRow(linha);
    const QString celulas[] = {TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2),
                               vencimento.toString(QStringLiteral("dd/MM/yyyy")), MoedaGrade(valor, 10), MoedaGrade(juros, 8),
                               MoedaGrade(valor + juros, 10), MoedaGrade(valor + juros, 10), QString(), QString()};
    for (int c = 0; c < static_cast<int>(std::size(celulas)); ++c) DefinirCelulaValores(sgValPag, linha, c, celulas[c]);
  }
  SomarGradeValores();
  eVlrFal->setText(eValTot->text());
  return true;
}

void TmovPaga::CelulaEditada(int linha, int coluna) {
  const QSignalBlocker bloqueio(sgValPag);
  QTableWidget* g = sgValPag;
  if (coluna == ColNovaData && Celula(g, linha, coluna).trimmed() == QLatin1String("/  /"))
    DefinirCelulaValores(g, linha, coluna, QString());
  if (coluna == ColJuros) {
    const Decimal total = ValorGrade(g, linha, ColInicial) + ValorGrade(g, linha, ColJuros);
    DefinirCelulaValores(g, linha, ColJuros, MoedaGrade(ValorGrade(g, linha, ColJuros), 8));
    DefinirCelulaValores(g, linha, ColTotal, MoedaGrade(total, 10));
    DefinirCelulaValores(g, linha, ColPago, MoedaGrade(total, 10));
    DefinirCelulaValores(g, linha, ColDif, MoedaGrade(Decimal(), 8));
  }
  if (coluna == ColPago) {
    DefinirCelulaValores(g, linha, ColPago, MoedaGrade(ValorGrade(g, linha, ColPago), 10));
    DefinirCelulaValores(g, linha, ColDif, MoedaGrade(ValorGrade(g, linha, ColPago) - ValorGrade(g, linha, ColTotal), 8));
  }
  SomarGradeValores();
}

void TmovPaga::SomarGradeValores() {
  Decimal total, pago;
  for (int i = 0; i < sgValPag->rowCount(); ++i) {
    total += ValorGrade(sgValPag, i, ColInicial) + ValorGrade(sgValPag, i, ColJuros);
    pago += ValorGrade(sgValPag, i, ColPago);
  }
  eValTot->setText(MoedaGrade(total, 13).trimmed());
  eValPag->setText(MoedaGrade(pago, 10).trimmed());
  eValDif->setText(MoedaGrade(pago - total, 10).trimmed());
}

// Enter walks the columns the user types (5, 7, 9, then the next row's 7,
// or "&Concluir" after the last row); F3 opens the field's aid.
void TmovPaga::TeclaGradeValores(int tecla) {
  if (tecla == Qt::Key_F3) {
    AuxiliarGradeValores();
    return;
  }
  const int linha = sgValPag->currentRow(), coluna = sgValPag->currentColumn();
  if (linha < 0) return;
  if (coluna <= ColInicial) sgValPag->setCurrentCell(linha, ColJuros);
  else if (coluna <= ColTotal) sgValPag->setCurrentCell(linha, ColPago);
  else if (coluna <= ColDif) sgValPag->setCurrentCell(linha, ColNovaData);
  else if (linha + 1 < sgValPag->rowCount()) sgValPag->setCurrentCell(linha + 1, ColPago);
  else bCon->setFocus();
}

// The aids know their fields by name: each editable column lends its text
// to a hidden edit of the right kind.
void TmovPaga::AuxiliarGradeValores() {
  const int linha = sgValPag->currentRow(), coluna = sgValPag->currentColumn();
  const char* nome = coluna == ColJuros ? "eValJur_n1" : coluna == ColPago ? "eValPag_n1" : coluna == ColNovaData ? "eDatNovPen_n1" : nullptr;
  if (linha < 0 || !nome) return;
  auto* e = findChild<QLineEdit*>(QLatin1String(nome));
  e->setText(Celula(sgValPag, linha, coluna).trimmed());
  AbrirAuxiliarCampo(e);
  {
    const QSignalBlocker bloqueio(sgValPag);
    DefinirCelulaValores(sgValPag, linha, coluna, e->text());
  }
  CelulaEditada(linha, coluna);
}
