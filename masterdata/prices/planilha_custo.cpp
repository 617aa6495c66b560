#include "masterdata/prices/planilha_custo.h"

#include <QFont>
#include <QTableWidget>

#include "foundation/texto/formato_n.h"

QString FormatoPlanilha(const Decimal& valor, int largura) {
  return FormatoN(static_cast<long double>(valor.Bruto()) / Decimal::Escala, largura);
}

Decimal LerNumeroPlanilha(const QString& texto) {
  long double v = 0;
  if (!LerNumeroLongo(texto.trimmed(), v)) return Decimal();
  return Decimal::DeDouble(static_cast<double>(v));
}

PlanilhaCusto::PlanilhaCusto(QTableWidget* sg) : sg_(sg) {}

int PlanilhaCusto::UltimaLinha() const { return sg_->rowCount() - 1; }

QString PlanilhaCusto::Texto(int linha, int coluna) const {
  const QTableWidgetItem* item = sg_->item(linha, coluna);
  return item ? item->text() : QString();
}

Decimal PlanilhaCusto::Numero(int linha, int coluna) const { return LerNumeroPlanilha(Texto(linha, coluna)); }

bool PlanilhaCusto::Editavel(int linha, int coluna) const {
  if (linha <= 0 || linha > UltimaLinha()) return false;
  return linha == UltimaLinha() ? coluna == ColunaPlanilha::Valor : coluna == ColunaPlanilha::Definida;
}

void PlanilhaCusto::DefinirTexto(int linha, int coluna, const QString& texto) {
  QTableWidgetItem* item = sg_->item(linha, coluna);
  if (!item) {
    item = new QTableWidgetItem;
    sg_->setItem(linha, coluna, item);
  }
  item->setText(texto);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (Editavel(linha, coluna)) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  QFont fonte = item->font();
  fonte.setBold(!Editavel(linha, coluna));
  item->setFont(fonte);
}

void PlanilhaCusto::Escrever(int linha, int coluna, const Decimal& valor, int largura) {
  DefinirTexto(linha, coluna, FormatoPlanilha(valor, largura));
}

void PlanilhaCusto::Linha(const QString& nome, const QString& padrao, const QString& definida, int cod) {
  const int l = sg_->rowCount();
  sg_->setRowCount(l + 1);
  DefinirTexto(l, ColunaPlanilha::Nome, nome);
  DefinirTexto(l, ColunaPlanilha::Padrao, padrao);
  DefinirTexto(l, ColunaPlanilha::ValorPadrao, QString());
  DefinirTexto(l, ColunaPlanilha::Definida, definida);
  DefinirTexto(l, ColunaPlanilha::Valor, QString());
  DefinirTexto(l, ColunaPlanilha::Codigo, cod ? QString::number(cod) : QString());
}

void PlanilhaCusto::Carregar(const std::vector<DespesaPlanilha>& despesas, const std::vector<DespesaPlanilha>& pedido) {
  sg_->clear();
  sg_->setRowCount(0);
  sg_->setColumnCount(6);
  Linha(QStringLiteral("Despesa"), QStringLiteral("%Padrão"), QStringLiteral("%Definida"), 0);
  DefinirTexto(0, ColunaPlanilha::ValorPadrao, QStringLiteral("     Valor"));
  DefinirTexto(0, ColunaPlanilha::Valor, QStringLiteral("     Valor"));
  for (const DespesaPlanilha& d : despesas)
    Linha(d.nome, FormatoPlanilha(d.por, 6), FormatoPlanilha(d.por, 6), d.cod);
  Linha(QStringLiteral("Preço de Venda"), QString(), QString(), 0);
  for (const DespesaPlanilha& d : pedido) {
    bool achou = false;
    for (int l = 1; l < sg_->rowCount() && !achou; ++l)
      if (Texto(l, ColunaPlanilha::Codigo) == QString::number(d.cod)) {
        DefinirTexto(l, ColunaPlanilha::Definida, FormatoPlanilha(d.por, 6));
        achou = true;
      }
    if (!achou) Linha(QStringLiteral("não encontrada"), FormatoPlanilha(d.por, 6), FormatoPlanilha(d.por, 6), d.cod);
  }
  sg_->setColumnWidth(ColunaPlanilha::Codigo, 20);
}

// The price that leaves each expense its share: cost / (1 - sum / 100);
// each row gets (price - cost) x its percentage / sum.
bool PlanilhaCusto::Distribuir(const Decimal& custo, int colunaPor, int colunaValor, bool semSomaPoeCusto) {
  const int ultima = UltimaLinha();
  Decimal soma;
  for (int l = 1; l < ultima; ++l) soma += Numero(l, colunaPor);
  const Decimal divisor = Decimal(1) - soma / Decimal(100);
  if (soma == Decimal() || divisor <= Decimal()) {
    if (semSomaPoeCusto) Escrever(ultima, colunaValor, custo, 12);
    return false;
  }
  const Decimal margem = custo / divisor - custo;
  Decimal total = custo;
  for (int l = 1; l < ultima; ++l) {
    const Decimal valor = margem * Numero(l, colunaPor) / soma;
    Escrever(l, colunaValor, valor, 12);
    total += valor;
  }
  Escrever(ultima, colunaValor, total, 12);
  return true;
}

bool PlanilhaCusto::PrecoPeloCusto(const Decimal& custo) {
  if (custo <= Decimal() || UltimaLinha() < 1) return false;
  if (!Distribuir(custo, ColunaPlanilha::Padrao, ColunaPlanilha::ValorPadrao, false)) return false;
  Distribuir(custo, ColunaPlanilha::Definida, ColunaPlanilha::Valor, true);
  return true;
}

bool PlanilhaCusto::LucroPeloPreco(const Decimal& custo) {
  const int ultima = UltimaLinha();
  if (ultima < 2) return false;
  const Decimal preco = Numero(ultima, ColunaPlanilha::Valor);
  if (preco == Decimal()) return false;
  Decimal despesas;
  for (int l = 1; l < LinhaLucro(); ++l) {
    const Decimal valor = preco * Numero(l, ColunaPlanilha::Definida) / Decimal(100);
    Escrever(l, ColunaPlanilha::Valor, valor, 12);
    despesas += valor;
  }
  const Decimal lucro = preco - despesas - custo;
  Escrever(LinhaLucro(), ColunaPlanilha::Valor, lucro, 12);
  Escrever(LinhaLucro(), ColunaPlanilha::Definida, lucro * Decimal(100) / preco, 6);
  return true;
}
