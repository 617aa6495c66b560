#include "purchasing/reports/itens_por_tamanho.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/grades.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {
constexpr int kLarguraItensTamanho = 132;
// The size quantities of a line begin at column 96, four apart; their
// names in the header three columns further on.
constexpr int kColunaTamanhosItens = 96;

QString TextoDecimalItensTamanho(const Decimal& d) { return d.TextoSimples().replace(u'.', SeparadorDecimalAtual()); }

QString NItensTamanho(const char* formato, const Decimal& v) { return FormatarValorItem(QString::fromLatin1(formato), v); }

bool UsaCoresItens() { return RegCli.Cadastro[EmpresaAtual].CadMer_Padrao; }
bool UsaTamanhosItens() { return RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho; }

void QuebrarPaginaItens(tRelSof1& r, int linhas, const std::function<void()>& cabecalho) {
  if (r.SeCabe(linhas)) return;
  r.EjectTexto();
  cabecalho();
}
}  // namespace

void MontarItensPorTamanho(TDataSet& q, QTableWidget& trabalho, QTableWidget& grade, const ColunasItensTamanho& c,
                           const std::function<Decimal(TDataSet&)>& quantidade, bool porReferencia) {
  trabalho.setColumnCount(std::max({trabalho.columnCount(), c.referencia + 1, c.mercadoria + 1, c.quantidade + 1,
                                    c.valor + 1, c.total + 1, c.tamanho + 1, c.cor + 1}));
  int linhas = 0;
  for (q.First(); !q.Eof(); q.Next()) ++linhas;
  trabalho.setRowCount(0);
  trabalho.setRowCount(linhas);
  int l = 0;
  for (q.First(); !q.Eof(); q.Next(), ++l) {
    const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    const QString codPad = campo("codpad")->AsString().trimmed();
    const ResultadoPg cor = ExecutarMeu(QStringLiteral("select padmer from padmer where cod = $1"), {codPad});
    DefinirCelula(&trabalho, l, c.referencia, campo("codbar")->AsString().trimmed());
    DefinirCelula(&trabalho, l, c.mercadoria, campo("mer")->AsString().trimmed());
    DefinirCelula(&trabalho, l, c.quantidade, TextoDecimalItensTamanho(quantidade(q)));
    DefinirCelula(&trabalho, l, c.valor, TextoDecimalItensTamanho(campo("val")->AsCurrency()));
    DefinirCelula(&trabalho, l, c.cor, cor.Linhas() ? TextoEm(cor, 0, 0).trimmed() : codPad);
    DefinirCelula(&trabalho, l, c.tamanho, campo("codtam")->AsString().trimmed());
  }
  GerarGradeTamanhos(&trabalho, &grade, false, c.referencia, c.cor, c.fixas, c.tamanho, c.quantidade, c.valor, -1,
                     c.total, -1);
  OrdenarGrade(&grade, {porReferencia ? c.referencia : c.mercadoria, c.cor}, 0);
}

void CabecalhoItensPorTamanho(tRelSof1& r, const QString& titulo, const QStringList& filtros,
                              const QTableWidget& grade, const ColunasItensTamanho& c, bool venda) {
  QList<ColunaRelatorio> colunas{{1, QStringLiteral("Referencia")}, {15, QStringLiteral("Mercadoria")}};
  if (UsaCoresItens()) colunas.append({50, QStringLiteral("Cor")});
  colunas.append({65, QStringLiteral("   Quant")});
  colunas.append({73, QStringLiteral(" VlrCompra")});
  colunas.append({85, QStringLiteral("  VlrTotal")});
  if (venda) {
    colunas.append({96, QStringLiteral(" VlrVenda")});
    colunas.append({107, QStringLiteral("  VlrTotVenda")});
  } else if (UsaTamanhosItens()) {
    for (int col = c.fixas; col < grade.columnCount(); ++col)
      colunas.append({kColunaTamanhosItens + 3 + 4 * (col - c.fixas), Titulo(&grade, col)});
  }
  ImprimirCabecalhoRelatorio(r, titulo, kLarguraItensTamanho, filtros, colunas);
}

void ImprimirItensPorTamanho(tRelSof1& r, const QTableWidget& grade, const ColunasItensTamanho& c,
                             const std::function<void()>& cabecalho,
                             const std::function<Decimal(const QString&)>& valorVenda) {
  const QTableWidget* g = &grade;
  const bool venda = static_cast<bool>(valorVenda), tamanhos = UsaTamanhosItens();
  Decimal quaTot, valTot, venTot, venQuaTot, quaRef, valRef, venRef, venQuaRef;
  std::vector<Decimal> porTamanho(static_cast<size_t>(std::max(0, g->columnCount() - c.fixas)));
  for (int l = 0; l < g->rowCount(); ++l) {
    QuebrarPaginaItens(r, 3, cabecalho);
    const QString ref = Celula(g, l, c.referencia);
    const Decimal qua = ConverterMoeda(Celula(g, l, c.quantidade)), val = ConverterMoeda(Celula(g, l, c.valor));
    const Decimal tot = ConverterMoeda(Celula(g, l, c.total));
    int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, ref);
    r.ImprimeTexto(15, linha, Celula(g, l, c.mercadoria).left(30));
    if (UsaCoresItens()) r.ImprimeTexto(50, linha, Celula(g, l, c.cor));
    r.ImprimeTexto(65, linha, NItensTamanho("%8n", qua));
    r.ImprimeTexto(73, linha, NItensTamanho("%10n", val));
    r.ImprimeTexto(85, linha, NItensTamanho("%10n", tot));
    if (venda) {
      const Decimal valVen = valorVenda(ref);
      r.ImprimeTexto(96, linha, NItensTamanho("%10n", valVen));
      r.ImprimeTexto(107, linha, NItensTamanho("%10n", valVen * qua));
      venRef += valVen, venQuaRef += valVen * qua;
    } else if (tamanhos) {
      for (int col = c.fixas; col < g->columnCount(); ++col)
        r.ImprimeTexto(kColunaTamanhosItens + 4 * (col - c.fixas), linha, Celula(g, l, col));
    }
    for (int col = c.fixas; col < g->columnCount(); ++col)
      porTamanho[static_cast<size_t>(col - c.fixas)] += ConverterMoeda(Celula(g, l, col));
    quaRef += qua, valRef += tot;
    const bool ultimaDaRef = l + 1 >= g->rowCount() || Celula(g, l + 1, c.referencia) != ref;
    if (tamanhos && ultimaDaRef) {
      linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha, QStringLiteral("Totais da Ref.:"));
      r.ImprimeTexto(63, linha, NItensTamanho("%10n", quaRef));
      r.ImprimeTexto(85, linha, NItensTamanho("%10n", valRef));
      if (venda) {
        r.ImprimeTexto(96, linha, NItensTamanho("%10n", venRef));
        r.ImprimeTexto(107, linha, NItensTamanho("%10n", venQuaRef));
      }
      r.ImprimeTexto(1, linha + 1, QString(kLarguraItensTamanho, u'-'));
      r.ImprimeTexto(1, linha + 2, QString());
    }
    if (ultimaDaRef) {
      quaTot += quaRef, valTot += valRef, venTot += venRef, venQuaTot += venQuaRef;
      quaRef = valRef = venRef = venQuaRef = Decimal();
    }
  }
  int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  r.ImprimeTexto(63, linha, NItensTamanho("%10n", quaTot));
  r.ImprimeTexto(85, linha, NItensTamanho("%10n", valTot));
  if (venda) {
    r.ImprimeTexto(96, linha, NItensTamanho("%10n", venTot));
    r.ImprimeTexto(107, linha, NItensTamanho("%10n", venQuaTot));
  }
  if (tamanhos && !porTamanho.empty()) {
    QuebrarPaginaItens(r, 3, cabecalho);
    QString nomes, quantidades;
    for (int col = c.fixas; col < g->columnCount(); ++col) {
      nomes += Titulo(g, col).trimmed().rightJustified(5);
      quantidades += QString::number(qRound64(porTamanho[static_cast<size_t>(col - c.fixas)].ParaDouble())).rightJustified(5);
    }
    linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, nomes);
    r.ImprimeTexto(1, linha + 1, quantidades);
  }
  r.finalizar(true);
}

QTimer* IniciarBarraItensPorTamanho(QWidget& form, QLabel* hora, QLabel* data, QLabel* dica) {
  form.setWindowState(form.windowState() | Qt::WindowMaximized);
  auto* timer = new QTimer(&form);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(300);
  QObject::connect(timer, &QTimer::timeout, &form,
                   [&form, hora, data, dica] { AtualizarBarraItensPorTamanho(form, hora, data, dica); });
  return timer;
}

void AtualizarBarraItensPorTamanho(const QWidget& form, QLabel* hora, QLabel* data, QLabel* dica) {
  const QDateTime agora = Relogio::Agora();
  hora->setText(agora.toString(QStringLiteral("hh:mm")));
  data->setText(agora.toString(QStringLiteral("dd-MM-yy")));
  const QWidget* foco = QApplication::focusWidget();
  dica->setText(foco && form.isAncestorOf(foco) ? foco->toolTip().section(u'|', -1) : QString());
}
