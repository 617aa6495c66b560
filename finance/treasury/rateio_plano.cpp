#include "finance/treasury/rateio_plano.h"

#include <QDate>
#include <QTreeWidget>
#include <QVariant>

#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

namespace {

QVariant NuloSeVazioRateio(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto.toLongLong()); }

QTreeWidgetItem* NoDaContaRateio(QTreeWidgetItem* dono, QTreeWidget* arvore, int conta,
                                 const QMap<int, ContaPlano>& contas, QMap<QPair<void*, int>, QTreeWidgetItem*>& nos,
                                 void* chave) {
  if (auto it = nos.find({chave, conta}); it != nos.end()) return it.value();
  const ContaPlano c = contas.value(conta);
  QTreeWidgetItem* pai = dono;
  if (c.pai >= 1 && contas.contains(c.pai) && c.pai != conta)
    pai = NoDaContaRateio(dono, arvore, c.pai, contas, nos, chave);
  const QString texto = c.codSeq + QStringLiteral("  ") + c.nome;
  auto* no = pai ? new QTreeWidgetItem(pai, {texto}) : new QTreeWidgetItem(arvore, {texto});
  nos.insert({chave, conta}, no);
  return no;
}

}  // namespace

bool RateioRepetido(const QList<LinhaRateio>& linhas, const LinhaRateio& nova) {
  for (const LinhaRateio& l : linhas)
    if (l.codPlaCon == nova.codPlaCon && l.codCenCus == nova.codCenCus && l.codPedSai == nova.codPedSai) return true;
  return false;
}

Decimal SomarRateio(const QList<LinhaRateio>& linhas) {
  Decimal soma;
  for (const LinhaRateio& l : linhas) soma = soma + l.val.Arredondar(4);
  return soma;
}

void PreencherArvore(QTreeWidget* arvore, const QList<LinhaRateio>& linhas, const QMap<int, ContaPlano>& contas) {
  arvore->clear();
  QMap<QString, QTreeWidgetItem*> centros;
  for (const LinhaRateio& l : linhas)
    if (!l.nomeCenCus.isEmpty() && !centros.contains(l.nomeCenCus))
      centros.insert(l.nomeCenCus, new QTreeWidgetItem(arvore, {l.nomeCenCus}));
  QMap<QPair<void*, int>, QTreeWidgetItem*> nos;
  for (const LinhaRateio& l : linhas) {
    QTreeWidgetItem* centro = centros.value(l.nomeCenCus, nullptr);
    NoDaContaRateio(centro, arvore, l.codPlaCon, contas, nos, centro);
  }
  arvore->expandAll();
}

QMap<int, ContaPlano> ContasDoRateio(const QList<LinhaRateio>& linhas) {
  QList<long long> codigos;
  for (const LinhaRateio& l : linhas) codigos << l.codPlaCon;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("with recursive c as (select cod, codseq, placon, codplacon from placon where cod = any($1::bigint[]) "
                     "union select p.cod, p.codseq, p.placon, p.codplacon from placon p join c on p.cod = c.codplacon) "
                     "select cod, rtrim(codseq), rtrim(placon), coalesce(codplacon, 0) from c"),
      {ArrayCodigosMeu(codigos)});
  QMap<int, ContaPlano> contas;
  for (int i = 0; i < r.Linhas(); ++i)
    contas.insert(InteiroEm(r, i, 0), {TextoEm(r, i, 1), TextoEm(r, i, 2), InteiroEm(r, i, 3)});
  return contas;
}

QList<LinhaRateio> LerRateio(int tipMov, int codMov) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.codplacon, coalesce(m.codcencus::text, ''), coalesce(m.codpedsai::text, ''), "
                     "coalesce(m.codetapro, 0), coalesce(m.val, 0), coalesce(rtrim(c.cencus), '') "
                     "from movplaco m left join cencus c on c.cod = m.codcencus "
                     "where m.codmov = $1 and m.tipmov = $2 order by m.cod"),
      {codMov, tipMov});
  QList<LinhaRateio> linhas;
  for (int i = 0; i < r.Linhas(); ++i)
    linhas << LinhaRateio{InteiroEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), InteiroEm(r, i, 3),
                          DecimalEm(r, i, 4), TextoEm(r, i, 5)};
  return linhas;
}

bool GravarRateio(int tipMov, int codMov, const QDate& data, const QList<LinhaRateio>& linhas,
                  const Decimal& valorMovimento) {
  TransacaoGuarda t;
  // A payable's or receivable's split must add up to its instalments as
  // they are now: they are locked (before the split, the order a receipt
  // takes them in) and their total taken again, so one received with a
  // difference at another workstation while the split was typed refuses it.
  const QString parcelas = tipMov == 2 ? QStringLiteral("parpag where codpag = $1")
                           : tipMov == 3 ? QStringLiteral("parrec where codrec = $1")
                                         : QString();
  if (!linhas.isEmpty() && !parcelas.isEmpty()) {
    const ResultadoPg p = ExecutarMeu(
        QStringLiteral("select coalesce(vlrpag, 0) + coalesce(vlrdif, 0) from %1 order by cod for update").arg(parcelas),
        {codMov});
    Decimal total;
    for (int i = 0; i < p.Linhas(); ++i) total += DecimalEm(p, i, 0);
    if (p.Linhas() > 0 && total.Arredondar(4) != valorMovimento.Arredondar(4)) return false;
  }
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock($1, $2)"), {tipMov, codMov});
  ExecutarMeu(QStringLiteral("delete from movplaco where codmov = $1 and tipmov = $2"), {codMov, tipMov});
  for (const LinhaRateio& l : linhas)
    ExecutarMeu(QStringLiteral("insert into movplaco (codmov, tipmov, codplacon, codcencus, codpedsai, codetapro, dat, val) "
                               "values ($1, $2, $3, $4, $5, $6, $7, $8)"),
                {codMov, tipMov, l.codPlaCon, NuloSeVazioRateio(l.codCenCus), NuloSeVazioRateio(l.codPedSai),
                 l.codEtaPro > 0 ? QVariant(l.codEtaPro) : QVariant(), data.isValid() ? QVariant(data) : QVariant(),
                 QVariant::fromValue(l.val)});
  t.Confirmar();
  return true;
}
