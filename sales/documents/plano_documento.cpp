#include "sales/documents/plano_documento.h"

#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "foundation/datas/calendario.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "sales/documents/membro_documento.h"

namespace {

// x / n at two decimals, halves away from zero.
Decimal DividirCentavosPlano(const Decimal& x, int n) {
  const std::int64_t centavos = x.Bruto() / 100;
  const std::int64_t div = n;
  std::int64_t q = centavos / div;
  const std::int64_t resto = centavos % div;
  if (2 * (resto < 0 ? -resto : resto) >= div) q += centavos < 0 ? -1 : 1;
  return Decimal::DeBruto(q * 100);
}

}  // namespace

std::vector<ParcelaDocumento> CalcularPlanoManual(const Decimal& valLiq, const Decimal& entrada, int n,
                                                  const QDate& hoje) {
  std::vector<ParcelaDocumento> plano;
  if (n <= 0) return plano;
  if (entrada > Decimal()) plano.push_back({hoje, entrada});
  const Decimal resto = valLiq - entrada;
  Decimal parcela = DividirCentavosPlano(resto.Arredondar(2), n);
  if (parcela * Decimal(n) > resto) parcela -= Decimal::DeBruto(100);
  Decimal sobra = resto - parcela * Decimal(n);
  if (sobra < Decimal()) sobra = Decimal();
  QDate data = hoje;
  for (int i = 0; i < n; ++i) {
    data = data.addDays(DiasDoMes(0, data));
    plano.push_back({data, i == 0 ? parcela + sobra : parcela});
  }
  return plano;
}

void ExcluirPlanoDocumento(const MembroDocumento& m, int codDoc) {
  ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip = $2"), {codDoc, m.TipoParcela});
}

namespace {
// The document locked first: a document given its receivable since the
// window read it (at another workstation, while the dialog was open) keeps
// its plan, as the window's own check would have it.
void BloquearDocumentoDoPlano(const MembroDocumento& m, int codDoc) {
  const bool comReceber = ExisteColuna(m.Cabecalho, QStringLiteral("conrec"));
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select %2 from %1 where cod = $1 for update")
                      .arg(m.Cabecalho, comReceber ? QStringLiteral("coalesce(conrec, 0)") : QStringLiteral("0")),
                  {codDoc});
  if (r.Linhas() == 0)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Recriar Parcelas"), m.Legenda + QStringLiteral(" não encontrado")};
  if (InteiroEm(r, 0, 0) == 1)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Recriar Parcelas"), m.Legenda + QStringLiteral(" já tem financeiro.")};
}

void ExigirValorLidoDocumento(const MembroDocumento& m, int codDoc, std::optional<Decimal> valorLido) {
  if (!valorLido) return;
  const std::optional<Decimal> agora = ValorDocumentoPlano(m, codDoc);
  if (!agora || *agora == *valorLido) return;
  throw RecusaSobBloqueio{QStringLiteral("Não pode confirmar"),
                          QStringLiteral("Total das parcelas diferente do total do pedido"), 4};
}

void GravarLinhasPlanoDocumento(const MembroDocumento& m, int codDoc, const std::vector<ParcelaDocumento>& parcelas,
                                const TaxasPlano& taxas) {
  // Both rates are user fields of the header: written where the table has them.
  if (taxas.Gravar && taxas.PorJurPra > Decimal() && ExisteColuna(m.Cabecalho, QStringLiteral("porjurpra")))
    ExecutarMeu(QStringLiteral("update %1 set porjurpra = $2 where cod = $1").arg(m.Cabecalho),
                {codDoc, QVariant::fromValue(taxas.PorJurPra)});
  if (taxas.Gravar && taxas.PorDesVis > Decimal() && ExisteColuna(m.Cabecalho, QStringLiteral("pordesvis")))
    ExecutarMeu(QStringLiteral("update %1 set pordesvis = $2 where cod = $1").arg(m.Cabecalho),
                {codDoc, QVariant::fromValue(taxas.PorDesVis)});
  ExcluirPlanoDocumento(m, codDoc);
  for (const ParcelaDocumento& p : parcelas)
    ExecutarMeu(QStringLiteral("insert into parped (codped, tip, dat, val) values ($1, $2, $3, $4)"),
                {codDoc, m.TipoParcela, p.Dat, QVariant::fromValue(p.Val)});
}
}  // namespace

bool GravarPlanoDocumento(const MembroDocumento& m, int codDoc, const std::vector<ParcelaDocumento>& parcelas,
                          const TaxasPlano& taxas, std::optional<Decimal> valorLido) {
  try {
    TransacaoGuarda transacao;
    BloquearDocumentoDoPlano(m, codDoc);
    ExigirValorLidoDocumento(m, codDoc, valorLido);
    GravarLinhasPlanoDocumento(m, codDoc, parcelas, taxas);
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  }
}

std::optional<Decimal> ValorDocumentoPlano(const MembroDocumento& m, int codDoc) {
  if (m.Valor.isEmpty()) return std::nullopt;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(%2, 0) from %1 where cod = $1").arg(m.Cabecalho, m.Valor), {codDoc});
  if (r.Linhas() == 0) return std::nullopt;
  return DecimalEm(r, 0, 0);
}

std::vector<ParcelaDocumento> LerPlanoDocumento(const MembroDocumento& m, int codDoc) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select dat, coalesce(val, 0) from parped where codped = $1 and tip = $2 order by dat, cod"),
      {codDoc, m.TipoParcela});
  std::vector<ParcelaDocumento> plano;
  for (int i = 0; i < r.Linhas(); ++i)
    plano.push_back({QDate::fromString(TextoEm(r, i, 0), Qt::ISODate), DecimalEm(r, i, 1)});
  return plano;
}
