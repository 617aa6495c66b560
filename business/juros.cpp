#include "business/juros.h"

#include <QStringList>
#include <cmath>

#include "business/configuracao.h"
#include "business/sql_meu.h"
#include "foundation/datas/calendario.h"
#include "foundation/datas/diasuteis.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

bool CorrecaoIniciada = false;

namespace {

// Working days from the due date to the payment date, both included; six
// without counting past six calendar days.
int AtrasoUteisJuros(const QDate& DatVen, const QDate& DatPag) {
  if (DatVen.daysTo(DatPag) > 6) return 6;
  return ContarDiasUteis(DatVen.addDays(-1), DatPag);
}

bool AtrasadoAlemJuros(const QDate& DatVen, const QDate& DatPag, int carencia) {
  return AtrasoUteisJuros(DatVen, DatPag) > 1 && DatPag > DatVen.addDays(carencia);
}

// The lateness in months as a fraction, month by month from the due month.
double MesesAtrasoJuros(const QDate& DatVen, const QDate& DatPag) {
  const double diasVen = DiasDoMes(0, DatVen);
  if (DatVen.year() == DatPag.year() && DatVen.month() == DatPag.month())
    return (DatPag.day() - DatVen.day()) / diasVen;
  const QDate fimPag(DatPag.year(), DatPag.month(), DatPag.daysInMonth());
  double meses = 0;
  for (int i = 0;; ++i) {
    const QDate d = DatVen.addMonths(i);
    if (d > fimPag) break;
    const double dias = DiasDoMes(0, d);
    if (i == 0)
      meses += (dias - DatVen.day()) / dias;
    else if (d.year() == DatPag.year() && d.month() == DatPag.month())
      meses += DatPag.day() / dias;
    else
      meses += 1;
  }
  return meses;
}

Decimal JurosDoAtraso(const QDate& DatVen, const QDate& DatPag, Decimal Valor, Decimal TaxaJuroMes) {
  if (TipCobJur == QLatin1String("S"))
    return Valor * TaxaJuroMes * Decimal(static_cast<int>(DatVen.daysTo(DatPag))) / Decimal(3000);
  if (TipCobJur == QLatin1String("C")) {
    const double fator = std::pow(1 + TaxaJuroMes.ParaDouble() / 100, MesesAtrasoJuros(DatVen, DatPag)) - 1;
    return Decimal::DeDouble(Valor.ParaDouble() * fator);
  }
  return Decimal();
}

// "yy/mm" as a month count; -1 for a key that is not one.
int MesDaChaveIgpm(const QString& chave) {
  const QStringList partes = chave.trimmed().split(u'/');
  bool okAno = false, okMes = false;
  if (partes.size() != 2) return -1;
  int ano = partes[0].toInt(&okAno);
  const int mes = partes[1].toInt(&okMes);
  if (!okAno || !okMes || mes < 1 || mes > 12 || ano < 0 || ano > 99) return -1;
  ano += ano < 90 ? 2000 : 1900;
  return ano * 12 + mes - 1;
}

int MesDaDataIgpm(const QDate& d) { return d.year() * 12 + d.month() - 1; }

}  // namespace

Decimal TaxaJuroMesConfigurada() { return Decimal::DeDouble(PercentualJuroMes); }
Decimal TaxaMultaConfigurada() { return Decimal::DeDouble(PercentualMulta); }

Decimal CalcularJuros(std::uint16_t CarenciaJuro, const QDate& DatVen, const QDate& DatPag, Decimal Valor,
                      Decimal TaxaJuroMes, Decimal TaxaMulta, Decimal BaseMulta) {
  Decimal total;
  if (AtrasadoAlemJuros(DatVen, DatPag, CarenciaJuro)) total += JurosDoAtraso(DatVen, DatPag, Valor, TaxaJuroMes);
  if (AtrasadoAlemJuros(DatVen, DatPag, DiasCarencia[1]))
    total += TaxaMulta * (BaseMulta > Decimal() ? BaseMulta : Valor) / Decimal(100);
  return ArredondarValor(total);
}

Decimal CalcularMulta(std::uint16_t Carencia, const QDate& DatVen, const QDate& DatPag, Decimal Valor, Decimal Taxa) {
  return AtrasadoAlemJuros(DatVen, DatPag, Carencia) ? Taxa * Valor / Decimal(100) : Decimal();
}

Decimal CalcularCorrecaoIGPM(std::uint16_t Carencia, const QDate& DatVen, const QDate& DatPag, Decimal Valor) {
  if (!AtrasadoAlemJuros(DatVen, DatPag, Carencia)) return Decimal();
  const TIni indices(QStringLiteral("\\Db\\igpm.db"));
  const int mesVen = MesDaDataIgpm(DatVen), mesPag = MesDaDataIgpm(DatPag);
  // Money all the way: the value is corrected month by month in Decimal and
  // the charge rounded to cents, so no fraction of a cent reaches a total.
  Decimal corrigido = Valor;
  bool iniciado = false;
  for (const QString& chave : indices.ReadSection(QStringLiteral("igpm"))) {
    const int mes = MesDaChaveIgpm(chave);
    if (mes < 0) continue;
    if (!iniciado && mes < mesVen) continue;
    if (mes > mesPag) break;
    iniciado = true;
    const QString texto = indices.ReadString(QStringLiteral("igpm"), chave, QStringLiteral("0"));
    corrigido = corrigido * (Decimal(1) + ConverterMoeda(texto) / Decimal(100));
  }
  return ArredondarValor(corrigido - Valor);
}

Decimal CalcularCorrecaoINPC(std::uint16_t CarenciaMeses, const QDate& DatVen, const QDate& DatPag, Decimal Valor) {
  if (!RegCli.Cadastro[EmpresaAtual].Imobiliario()) return Decimal();
  if (!CorrecaoIniciada && AtrasoUteisJuros(DatVen, DatPag) > 1 && DatPag > DatVen.addMonths(CarenciaMeses))
    CorrecaoIniciada = true;
  if (!CorrecaoIniciada) return Decimal();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select mesano, ind from inpc"));
  Decimal soma;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QDate mes = QDate::fromString(QStringLiteral("01/") + TextoEm(r, i, 0).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (mes.isValid() && mes > DatVen && mes <= DatPag) soma += DecimalEm(r, i, 1);
  }
  return Valor * soma / Decimal(100);
}
