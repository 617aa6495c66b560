#include "foundation/datas/diasuteis.h"

#include "foundation/datas/datas.h"
#include "foundation/datas/feriados.h"

namespace {
bool FimDeSemana(const QDate& d) { return d.dayOfWeek() >= Qt::Saturday; }
}  // namespace

int ContarDiasUteis(const QDate& inicio, const QDate& fim) {
  if (!inicio.isValid() || !fim.isValid()) return 0;
  const Feriados feriados = Feriados::Carregar();
  int dias = 0;
  for (QDate d = inicio.addDays(1); d <= fim; d = d.addDays(1))
    if (!FimDeSemana(d) && feriados.Descricao(d).isEmpty()) ++dias;
  return dias;
}

QString ProximoDiaUtil(const QString& data) {
  QDate d = ConverterData(data);
  const QDate original = d;
  const Feriados feriados = Feriados::Carregar();
  while (FimDeSemana(d) || feriados.MarcadoComUm(d)) d = d.addDays(1);
  return d == original ? data : d.toString(QStringLiteral("dd/MM/yyyy"));
}
