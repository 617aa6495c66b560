// Block M: the credits, contributions and revenues of the period, worked out
// from nothing but the totals and credit groups blocks C and F left in the
// run's state, the rates and the declarant's choices.
#include <QList>
#include <QPair>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/creditos_periodo_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"

namespace {
QString DoisM(const Decimal& v) { return NumeroSped(v); }
QString PlanoM(const Decimal& v) { return NumeroSpedCurto(v); }
QString TaxaM(const Decimal& v) { return NumeroSpedCurto(v.Arredondar(2)); }

bool NaoCumulativaM(int c) { return c == 1 || c == 2 || c == 3 || c == 4 || c == 32 || c == 71; }
bool CumulativaM(int c) { return c == 31 || c == 32 || c == 51 || c == 52 || c == 53 || c == 54 || c == 72; }

// The amounts due per revenue code, in the order found ("08" then "12").
struct DetalheM {
  QString campo, codRec;
  Decimal valDeb;
};

void SomarDetalheM(QList<DetalheM>& detalhes, const QString& campo, const QString& codRec, const Decimal& valor) {
  for (DetalheM& d : detalhes)
    if (d.campo == campo) {
      d.valDeb += valor;
      return;
    }
  detalhes.append({campo, codRec, valor});
}

// What differs between the PIS and the COFINS halves of the block.
struct LadoM {
  bool pis;
  const char *credito, *base, *contribuicao, *detalhe, *apuracao, *ajuste, *semIncidencia, *naturezaSemIncidencia;
  Decimal aliquota;
  const QMap<QString, TotalCreditoEfd>* grupos;
  QString deducao;   // F700's amount as written
  QString codRec;
};

const QStringList kQuantidadeM{"103", "105", "108", "203", "205", "208", "303", "305", "308"};

// One credit type (or, for a real-estate company, one entry): M100/M500
// and its bases M105/M505.  Returns the credit discounted.
Decimal CreditoM(EstadoEfdPisCof& e, const LadoM& l, const QList<QPair<QString, TotalCreditoEfd>>& grupo, bool bases) {
  const QString tipo = grupo.first().first.left(3);
  const bool imobiliario = tipo == QStringLiteral("109");
  Decimal base, usado, credito;
  for (const auto& [chave, t] : grupo) {
    base += t.valBasCal;
    usado += t.valCreUti;
    credito += CreditoApuradoEfd(t);
  }
  const Decimal aliquota = grupo.first().second.aliquota.Arredondar(2);
  if (imobiliario) credito = (aliquota / Decimal(100) * base.Arredondar(2)).Arredondar(2);
  // The used credit is told only for PIS; COFINS discounts its whole credit.
  const bool parcial = l.pis && !imobiliario && usado != credito;
  const Decimal descontado = parcial ? usado : credito;
  Decimal saldo = credito - descontado;
  if (l.pis && saldo < Decimal()) saldo = Decimal();
  const QString vazio;
  e.arquivo.Linha(QString::fromLatin1(l.credito),
                  {tipo, QStringLiteral("0"), imobiliario ? DoisM(base) : vazio, imobiliario ? DoisM(aliquota) : vazio,
                   l.pis ? vazio : QStringLiteral("0"), vazio, PlanoM(credito), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("0"), PlanoM(credito), parcial ? QStringLiteral("1") : QStringLiteral("0"),
                   PlanoM(descontado), PlanoM(saldo)});
  if (bases)
    for (const auto& [chave, t] : grupo) {
      const Decimal b = t.valBasCal.Arredondar(2);
      e.arquivo.Linha(QString::fromLatin1(l.base),
                      {chave.mid(3), t.codSitTri, DoisM(b), QStringLiteral("0"), PlanoM(b), PlanoM(b),
                       kQuantidadeM.contains(chave) ? QStringLiteral("0") : vazio, QStringLiteral("0"), vazio});
    }
  e.Avancar();
  return descontado;
}

// The credit groups in key order, one M100/M500 per credit type.
Decimal CreditosM(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const LadoM& l) {
  const bool imobiliaria = p.atiEmp == kAtividadeImobiliaria;
  QList<QList<QPair<QString, TotalCreditoEfd>>> tipos;
  for (auto it = l.grupos->cbegin(); it != l.grupos->cend(); ++it) {
    const bool novo = imobiliaria || tipos.isEmpty() || tipos.last().first().first.left(3) != it.key().left(3);
    if (novo) tipos.append(QList<QPair<QString, TotalCreditoEfd>>());
    tipos.last().append(qMakePair(it.key(), it.value()));
  }
  Decimal descontados;
  for (const auto& grupo : tipos) descontados += CreditoM(e, l, grupo, !imobiliaria);
  return descontados;
}

// M200/M600 with their details M205/M605, computation M210/M610 and
// adjustment M220/M620.
void ContribuicaoM(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const LadoM& l, const Decimal& descontados) {
  const int codigo = p.conSocApu;
  const Decimal receita = e.VlrTotRec;
  const Decimal aliquota = l.aliquota.Arredondar(2);
  const Decimal apurada = (aliquota / Decimal(100) * receita).Arredondar(2);
  QList<DetalheM> detalhes;
  QStringList campos;
  Decimal devida;
  const bool naoCumulativa = NaoCumulativaM(codigo);
  if (naoCumulativa) {
    // Credits above the contribution leave nothing due, never a negative debt.
    devida = (apurada < Decimal() ? Decimal() : apurada) - descontados;
    if (devida < Decimal()) devida = Decimal();
    campos << DoisM(apurada) << DoisM(descontados) << QStringLiteral("0") << DoisM(devida) << QStringLiteral("0")
           << QStringLiteral("0") << DoisM(devida);
    if (devida > Decimal()) SomarDetalheM(detalhes, QStringLiteral("08"), l.codRec, devida);
  } else {
    for (int i = 0; i < 7; ++i) campos << QStringLiteral("0");
  }
  if (CumulativaM(codigo)) {
    const Decimal periodo =
        l.pis ? (aliquota * receita / Decimal(100)).Arredondar(2) : (receita * l.aliquota / Decimal(100)).Arredondar(2);
    const Decimal contribuicao = (aliquota * receita / Decimal(100)).Arredondar(2);
    // A deduction above the contribution is taken up to it: nothing due,
    // never a negative debt.
    const Decimal deducao = Decimal::Ler(l.deducao).value_or(Decimal());
    const bool limitada = deducao > contribuicao && contribuicao >= Decimal();
    const Decimal aRecolher = limitada ? Decimal() : contribuicao - deducao;
    campos << DoisM(periodo) << QStringLiteral("0") << (limitada ? DoisM(contribuicao) : l.deducao) << DoisM(aRecolher)
           << DoisM(aRecolher);
    if (aRecolher > Decimal()) SomarDetalheM(detalhes, QStringLiteral("12"), l.codRec, aRecolher);
  } else {
    campos << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0")
           << DoisM(naoCumulativa ? devida : Decimal());
  }
  e.arquivo.Linha(QString::fromLatin1(l.contribuicao), campos);
  for (const DetalheM& d : detalhes)
    e.arquivo.Linha(QString::fromLatin1(l.detalhe), {d.campo, d.codRec, PlanoM(d.valDeb)});
  if (receita > Decimal())
    e.arquivo.Linha(QString::fromLatin1(l.apuracao),
                    {QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')), DoisM(receita), DoisM(receita),
                     TaxaM(l.aliquota), QStringLiteral("0"), QString(), DoisM(apurada), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), DoisM(apurada)});
  if (codigo == 71 || codigo == 72)
    e.arquivo.Linha(QString::fromLatin1(l.ajuste),
                    {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("05"), QString(), QString(), QString()});
  e.Avancar();
}

// M400/M410 or M800/M810: the presumed-profit receipts outside the incidence.
void SemIncidenciaM(EstadoEfdPisCof& e, const LadoM& l) {
  if (!(e.VlrRecLucPre > Decimal())) return;
  const QString valor = DoisM(e.VlrRecLucPre);
  e.arquivo.Linha(QString::fromLatin1(l.semIncidencia), {QStringLiteral("08"), valor, QString(), QString()});
  e.arquivo.Linha(QString::fromLatin1(l.naturezaSemIncidencia), {QStringLiteral("999"), valor, QString(), QString()});
}

void LadoCompletoM(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const LadoM& l) {
  const Decimal descontados = p.regEmp == 0 ? CreditosM(e, p, l) : Decimal();
  ContribuicaoM(e, p, l, descontados);
  SemIncidenciaM(e, l);
}
}  // namespace

void BlocoMPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  e.Passo(QStringLiteral("Gerando bloco M"));
  e.VlrTotRec = e.VlrTotRec.Arredondar(2);
  e.arquivo.Linha(QStringLiteral("M001"), {QStringLiteral("0")});
  LadoCompletoM(e, p,
                {true, "M100", "M105", "M200", "M205", "M210", "M220", "M400", "M410", e.AliPis, &e.LisBasCrePis,
                 e.VlrOutDedPis, p.codRecPis});
  LadoCompletoM(e, p,
                {false, "M500", "M505", "M600", "M605", "M610", "M620", "M800", "M810", e.AliCof, &e.LisBasCreCof,
                 e.VlrOutDedCof, p.codRecCof});
  e.arquivo.Linha(QStringLiteral("M990"), {QString::number(e.arquivo.LinhasBloco(u'M') + 1)});
}
