#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"

namespace {
enum class QuandoEfd9900 { Sempre, ComLinhas, Industrial };
struct LinhaEfd9900 {
  const char* registro;
  QuandoEfd9900 quando;
};

// The fixed list of the register totals, in the file's order.
const LinhaEfd9900 kListaEfd9900[] = {
    {"0000", QuandoEfd9900::Sempre}, {"0001", QuandoEfd9900::Sempre}, {"0005", QuandoEfd9900::Sempre},
    {"0015", QuandoEfd9900::Sempre}, {"0100", QuandoEfd9900::Sempre}, {"0150", QuandoEfd9900::Sempre},
    {"0175", QuandoEfd9900::Sempre}, {"0190", QuandoEfd9900::Sempre}, {"0200", QuandoEfd9900::Sempre},
    {"0205", QuandoEfd9900::Sempre}, {"0206", QuandoEfd9900::Sempre}, {"0220", QuandoEfd9900::Sempre},
    {"0300", QuandoEfd9900::Sempre}, {"0305", QuandoEfd9900::Sempre}, {"0400", QuandoEfd9900::Sempre},
    {"0450", QuandoEfd9900::Sempre}, {"0460", QuandoEfd9900::Sempre}, {"0500", QuandoEfd9900::Sempre},
    {"0990", QuandoEfd9900::Sempre}, {"1010", QuandoEfd9900::Sempre}, {"C001", QuandoEfd9900::Sempre},
    {"C100", QuandoEfd9900::Sempre}, {"C170", QuandoEfd9900::Sempre}, {"C190", QuandoEfd9900::Sempre},
    {"C990", QuandoEfd9900::Sempre}, {"D001", QuandoEfd9900::Sempre}, {"D100", QuandoEfd9900::ComLinhas},
    {"D190", QuandoEfd9900::ComLinhas}, {"D990", QuandoEfd9900::Sempre}, {"E001", QuandoEfd9900::Sempre},
    {"E100", QuandoEfd9900::Sempre}, {"E110", QuandoEfd9900::Sempre}, {"E116", QuandoEfd9900::Sempre},
    {"E500", QuandoEfd9900::Industrial}, {"E510", QuandoEfd9900::Industrial},
    {"E520", QuandoEfd9900::Industrial}, {"E990", QuandoEfd9900::Sempre}, {"G001", QuandoEfd9900::Sempre},
    {"G990", QuandoEfd9900::Sempre}, {"H001", QuandoEfd9900::Sempre}, {"H005", QuandoEfd9900::Sempre},
    {"H990", QuandoEfd9900::Sempre}, {"K001", QuandoEfd9900::Sempre}, {"K100", QuandoEfd9900::Sempre},
    {"K200", QuandoEfd9900::Sempre}, {"K230", QuandoEfd9900::Sempre}, {"K990", QuandoEfd9900::Sempre},
    {"1001", QuandoEfd9900::Sempre}, {"1990", QuandoEfd9900::Sempre}, {"9001", QuandoEfd9900::Sempre},
};

bool EscreverEfd9900(const LinhaEfd9900& l, int contagem, const ParametrosEfdIcmIpi& p) {
  switch (l.quando) {
    case QuandoEfd9900::Sempre: return true;
    case QuandoEfd9900::ComLinhas: return contagem > 0;
    case QuandoEfd9900::Industrial: return p.atividade == 0;
  }
  return true;
}
}  // namespace

// Each register's total is the number of its lines in the file, so the
// list can never disagree with what was written.
void Bloco9IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p) {
  EscritorSped& a = e.arquivo;
  a.Linha(QStringLiteral("9001"), {QStringLiteral("0")});
  QList<QPair<QString, int>> totais;
  for (const LinhaEfd9900& l : kListaEfd9900) {
    const QString reg = QString::fromLatin1(l.registro);
    const int contagem = a.LinhasRegistro(reg);
    if (EscreverEfd9900(l, contagem, p)) totais.append({reg, contagem});
  }
  // 9900 itself, 9990 and 9999 close the list.
  const int linhas9900 = totais.size() + 3;
  totais.append({QStringLiteral("9900"), linhas9900});
  totais.append({QStringLiteral("9990"), 1});
  totais.append({QStringLiteral("9999"), 1});
  for (const auto& [reg, contagem] : totais) a.Linha(QStringLiteral("9900"), {reg, QString::number(contagem)});
  // 9001, the 9900 lines, 9990 and 9999.
  a.Linha(QStringLiteral("9990"), {QString::number(a.LinhasBloco(u'9') + 2)});
  a.Linha(QStringLiteral("9999"), {QString::number(a.TotalLinhas() + 1)});
}
