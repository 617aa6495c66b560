#include <QList>
#include <QPair>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"

namespace {
enum class QuandoPisCof9900 { Sempre, ComLinhas, Socio, ComF500 };
struct LinhaPisCof9900 {
  const char* registro;
  QuandoPisCof9900 quando;
};

constexpr QuandoPisCof9900 kS = QuandoPisCof9900::Sempre, kL = QuandoPisCof9900::ComLinhas;

// The register totals, in the file's order.
const LinhaPisCof9900 kListaPisCof9900[] = {
    {"0000", kS}, {"0001", kS}, {"0035", QuandoPisCof9900::Socio}, {"0100", kS}, {"0110", kS}, {"0140", kS},
    {"0150", kS}, {"0190", kS}, {"0200", kS}, {"0400", kS}, {"0990", kS}, {"A001", kS}, {"A990", kS},
    {"C001", kS}, {"C010", kS}, {"C100", kS}, {"C170", kS}, {"C180", kS}, {"C181", kS}, {"C185", kS},
    {"C190", kS}, {"C191", kS}, {"C195", kS}, {"C199", kS}, {"C990", kS}, {"D001", kS}, {"D990", kS},
    {"F001", kS}, {"F010", kS}, {"F200", kS}, {"F205", kS}, {"F500", kL}, {"F525", QuandoPisCof9900::ComF500},
    {"F550", kL}, {"F700", kL}, {"F990", kS}, {"M001", kS}, {"M100", kS}, {"M105", kS}, {"M110", kS},
    {"M200", kS}, {"M205", kL}, {"M210", kS}, {"M220", kL}, {"M400", kS}, {"M410", kS}, {"M500", kS},
    {"M505", kS}, {"M600", kS}, {"M605", kL}, {"M610", kS}, {"M620", kL}, {"M800", kS}, {"M810", kS},
    {"M990", kS}, {"1001", kS}, {"1100", kS}, {"1500", kS}, {"1900", kL}, {"1990", kS}, {"9001", kS},
};

bool EscreverPisCof9900(const LinhaPisCof9900& l, int contagem, const ParametrosEfdPisCof& p, const EscritorSped& a) {
  switch (l.quando) {
    case QuandoPisCof9900::Sempre: return true;
    case QuandoPisCof9900::ComLinhas: return contagem > 0;
    case QuandoPisCof9900::Socio: return p.indNatPesJur >= 3 && p.indNatPesJur <= 5;
    case QuandoPisCof9900::ComF500: return a.LinhasRegistro(QStringLiteral("F500")) > 0;
  }
  return true;
}
}  // namespace

// Each register's total is the number of its lines in the text, so the list
// never disagrees with what was written.
void Bloco9PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  e.Passo(QStringLiteral("Gerando Registros Finais"));
  EscritorSped& a = e.arquivo;
  a.Linha(QStringLiteral("9001"), {QStringLiteral("0")});
  QList<QPair<QString, int>> totais;
  for (const LinhaPisCof9900& l : kListaPisCof9900) {
    const QString reg = QString::fromLatin1(l.registro);
    const int contagem = a.LinhasRegistro(reg);
    if (EscreverPisCof9900(l, contagem, p, a)) totais.append({reg, contagem});
  }
  // 9900 itself, 9990 and 9999 close the list.
  totais.append({QStringLiteral("9900"), int(totais.size()) + 3});
  totais.append({QStringLiteral("9990"), 1});
  totais.append({QStringLiteral("9999"), 1});
  for (const auto& [reg, contagem] : totais) a.Linha(QStringLiteral("9900"), {reg, QString::number(contagem)});
  a.Linha(QStringLiteral("9990"), {QString::number(a.LinhasBloco(u'9') + 2)});
  a.Linha(QStringLiteral("9999"), {QString::number(a.TotalLinhas() + 1)});
}
