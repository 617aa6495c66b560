#include "finance/collection/titulos_imobiliarios.h"

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"

namespace {

constexpr long long kEventoDesconto = 11;
constexpr int kTipoEventoBoleto = 5;

QString CampoEventoBoleto(const QString& texto, int largura) {
  return texto.trimmed().leftJustified(largura, QLatin1Char(' '));
}

}  // namespace

EventosTituloBoleto EventosParcelaBoleto(long long codparrec) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.codevefin, e.eve, m.moteve, m.valeve from movevefin m "
                     "left join evefin e on e.cod = m.codevefin where m.codmov = $1 and m.tipmov = $2 order by m.cod"),
      {codparrec, kTipoEventoBoleto});
  EventosTituloBoleto ev;
  for (int i = 0; i < r.Linhas(); ++i) {
    const Decimal valor = DecimalEm(r, i, 3);
    ev.texto += CampoEventoBoleto(TextoEm(r, i, 1), 15) + CampoEventoBoleto(TextoEm(r, i, 2), 25) +
                valor.Formatar(2).rightJustified(9, QLatin1Char(' ')) + QLatin1Char('\n');
    if (InteiroEm(r, i, 0) == kEventoDesconto) ev.desconto = ev.desconto + valor;
  }
  return ev;
}

bool FiadorContratoBoleto(long long contrato, QString& nome, QString& cgc) {
  if (contrato <= 0 || !ExisteTabela(QStringLiteral("confia"))) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.fan, c.cgc from confia f join cliente c on c.cod = f.codfia where f.codcon = $1 "
                     "order by f.cod limit 1"),
      {contrato});
  if (r.Linhas() == 0) return false;
  nome = TextoEm(r, 0, 0).trimmed();
  cgc = TextoEm(r, 0, 1).trimmed();
  return true;
}

QString SacadosContratoBoleto(long long contrato) {
  if (contrato <= 0) return QString();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.raz from concli k left join cliente c on c.cod = k.codcli where k.codcon = $1 "
                     "order by k.cod"),
      {contrato});
  const int compradores = r.Linhas();
  if (compradores <= 1) return QString();
  const int largura = compradores >= 4 ? 12 : 40 / compradores - 1;
  QString nomes;
  for (int i = 0; i < std::min(compradores, 3); ++i)
    nomes += TextoEm(r, i, 0).trimmed().left(largura) + QLatin1Char('_');
  return nomes;
}
