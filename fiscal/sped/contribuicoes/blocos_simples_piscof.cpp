#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"

namespace {
// A block without data: its opening with IND_MOV 1 and its closing.
void BlocoSemDadosPisCof(EstadoEfdPisCof& e, QChar bloco) {
  e.Passo(QStringLiteral("Gerando bloco ") + bloco);
  e.arquivo.Linha(bloco + QStringLiteral("001"), {QStringLiteral("1")});
  e.arquivo.Linha(bloco + QStringLiteral("990"), {QStringLiteral("2")});
}

const QStringList& DozeZerosPisCof() {
  static const QStringList zeros(12, QStringLiteral("0"));
  return zeros;
}

// PER_APU_CRED ... SLD_CRED_FIM of a credit carried over.
QStringList CamposCreditoAnteriorPisCof(const CreditoAnteriorEfd& c) {
  const Decimal apurado = c.valCreApuPerAnt;
  const Decimal extemporaneo;
  const Decimal total = apurado + extemporaneo;
  const Decimal descontado = c.valCreUtiMedDesPerAnt;
  const Decimal disponivel = total - descontado;
  const Decimal zero;
  return {QString(c.per).remove(u'/'), QStringLiteral("0") + QString::number(c.oriCre), QString(), c.tipCre,
          NumeroSped(apurado), NumeroSped(extemporaneo), NumeroSped(total), NumeroSped(descontado), NumeroSped(zero),
          NumeroSped(zero), NumeroSped(disponivel), NumeroSped(zero), NumeroSped(zero), NumeroSped(zero),
          NumeroSped(zero), NumeroSped(zero), NumeroSped(disponivel)};
}
}  // namespace

void BlocoAPisCof(EstadoEfdPisCof& e) { BlocoSemDadosPisCof(e, u'A'); }
void BlocoDPisCof(EstadoEfdPisCof& e) { BlocoSemDadosPisCof(e, u'D'); }
void BlocoFVazioPisCof(EstadoEfdPisCof& e) { BlocoSemDadosPisCof(e, u'F'); }

void BlocoMVazioPisCof(EstadoEfdPisCof& e) {
  e.Passo(QStringLiteral("Gerando bloco M"));
  e.arquivo.Linha(QStringLiteral("M001"), {QStringLiteral("0")});
  e.arquivo.Linha(QStringLiteral("M200"), DozeZerosPisCof());
  e.arquivo.Linha(QStringLiteral("M600"), DozeZerosPisCof());
  e.arquivo.Linha(QStringLiteral("M990"), {QStringLiteral("4")});
}

void Bloco1PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  e.Passo(QStringLiteral("Gerando bloco 1"));
  const bool creditos = !p.loteamento && (!p.creditosPis.isEmpty() || !p.creditosCof.isEmpty());
  const bool lucroPresumido = e.VlrRecLucPre > Decimal();
  e.arquivo.Linha(QStringLiteral("1001"), {creditos || lucroPresumido ? QStringLiteral("0") : QStringLiteral("1")});
  if (!p.loteamento) {
    for (const CreditoAnteriorEfd& c : p.creditosPis) e.arquivo.Linha(QStringLiteral("1100"), CamposCreditoAnteriorPisCof(c));
    for (const CreditoAnteriorEfd& c : p.creditosCof) e.arquivo.Linha(QStringLiteral("1500"), CamposCreditoAnteriorPisCof(c));
  }
  if (lucroPresumido)
    e.arquivo.Linha(QStringLiteral("1900"), {e.DecCgc, QStringLiteral("99"), QString(), QString(), QStringLiteral("00"),
                                             NumeroSped(e.VlrRecLucPre), QString(), QStringLiteral("08"),
                                             QStringLiteral("08"), QString(), QString(), QString()});
  e.arquivo.Linha(QStringLiteral("1990"), {QString::number(e.arquivo.LinhasBloco(u'1') + 1)});
}

void BlocosSemInformacoesPisCof(EstadoEfdPisCof& e) {
  BlocoSemDadosPisCof(e, u'A');
  BlocoSemDadosPisCof(e, u'C');
  BlocoSemDadosPisCof(e, u'D');
  BlocoFVazioPisCof(e);
  BlocoMVazioPisCof(e);
  e.arquivo.Linha(QStringLiteral("1001"), {QStringLiteral("1")});
  e.arquivo.Linha(QStringLiteral("1990"), {QStringLiteral("2")});
}
