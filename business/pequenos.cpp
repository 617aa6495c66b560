#include "business/pequenos.h"

#include <QMetaProperty>
#include <QTableWidget>
#include <QWidget>

#include "business/grade_celulas.h"
#include "foundation/ui/componentes.h"

QDate SomarMeses(std::uint16_t Meses, const QDate& Data) {
  int mes = Data.month() - 1 + Meses;
  const int ano = Data.year() + mes / 12;
  mes = mes % 12 + 1;
  const QDate primeiro(ano, mes, 1);
  return QDate(ano, mes, qMin(Data.day(), primeiro.daysInMonth()));
}

namespace {
// The component's "text" property, when it has one that can be written.
void DefinirTexto(QObject* componente, const QString& valor) {
  const QMetaObject* meta = componente->metaObject();
  const int indice = meta->indexOfProperty("text");
  if (indice >= 0 && meta->property(indice).isWritable()) componente->setProperty("text", valor);
}
}  // namespace

void PreencherControles(QWidget* Container, const QStringList& Lista, const QString& Prefixo) {
  for (const QString& entrada : Lista) {
    const qsizetype igual = entrada.indexOf(u'=');
    if (igual < 0) continue;   // not a name=value entry
    if (QObject* c = Componente(Container, Prefixo + entrada.left(igual))) DefinirTexto(c, entrada.mid(igual + 1));
  }
}

void PreencherGrade(QTableWidget* Grade, int Colunas, const QString& Texto) {
  if (Colunas <= 0) return;
  // Title rows kept inside the cells stay; the data rows are rebuilt.
  Grade->setRowCount(qMax(0, Grade->property("FixedRows").toInt()));
  Grade->setColumnCount(Colunas);
  QString resto = Texto;
  while (!resto.isEmpty()) {
    const int linha = Grade->rowCount();
    Grade->insertRow(linha);
    for (int coluna = 0; coluna < Colunas && !resto.isEmpty(); ++coluna) {
      const qsizetype fim = resto.indexOf(QLatin1String("\r\n"));
      const QString item = fim < 0 ? resto : resto.left(fim);
      resto = fim < 0 ? QString() : resto.mid(fim + 2);
      const qsizetype igual = item.indexOf(u'=');
      DefinirCelula(Grade, linha, coluna, (igual < 0 ? item : item.mid(igual + 1)).left(1000));
    }
  }
}

QString PreencherEspacosEsquerda(const QString& Texto, int Largura) {
  return Texto.size() >= Largura ? Texto : QString(Largura - Texto.size(), u' ') + Texto;
}
