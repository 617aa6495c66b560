#include <QMap>
#include <algorithm>
#include <iterator>
#include <tuple>

#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/documento_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/linhas_blococ_icmipi.h"

namespace {
constexpr int kIpiEfdC = 2, kPisEfdC = 4, kCofinsEfdC = 5;

bool PropriaEfdC(const DocumentoEfdC& d) { return d.proTer == QStringLiteral("P"); }
// The consumer's NFC-e names no participant in C100 and lists no items.
bool NfceEfdC(const DocumentoEfdC& d) { return d.modelo == QStringLiteral("65"); }
QString NumEfdC(const Decimal& v) { return NumeroSped(v); }

// What an item lacks for its registers, each on a line of the message.
QStringList ProblemasEfdC(const ItemEfdC& i) {
  QStringList p;
  if (!i.aliquota) p << QStringLiteral("- Alíquota não foi informada.");
  if (!i.cst) p << QStringLiteral("- Código de Situação tributária de ICMS (CST) não foi informado.");
  if (!i.origem) p << QStringLiteral("- Há produtos sem código de origem.");
  if (i.cfop.isEmpty()) p << QStringLiteral("- Há produtos sem Código Fiscal de Operações e Prestações (CFOP).");
  return p;
}

bool ConferirDocumentoEfdC(const DocumentoEfdC& d, ParadaEfdIcmIpi& parada) {
  QStringList problemas;
  for (const ItemEfdC& i : d.itens)
    for (const QString& p : ProblemasEfdC(i))
      if (!problemas.contains(p)) problemas << p;
  if (problemas.isEmpty()) return true;
  parada.titulo = QStringLiteral("Não pode gerar!");
  parada.texto = QStringLiteral("Algumas inconsistências foram encontradas na nota fiscal %1(%2). Segue abaixo a lista:||")
                     .arg(d.numero)
                     .arg(PropriaEfdC(d) ? QStringLiteral("Própria") : QStringLiteral("Terceiros")) +
                 problemas.join(u'|');
  return false;
}

QString CstGrupoEfdC(const ItemEfdC& i) { return *i.cst >= 99 ? QStringLiteral("000") : CstItemEfd(i); }

Decimal IcmsDocumentoEfdC(const DocumentoEfdC& d) {
  const ItemEfdC& primeiro = d.itens.front();
  Decimal total;
  // A supplier's deferred item (CST 51) carries no stored amount: computed.
  const bool calculado = primeiro.cst == 51 && !PropriaEfdC(d);
  for (const ItemEfdC& i : d.itens)
    total += calculado ? BaseReduzidaEfd(i.base, i.percentualBase) * i.aliquota.value_or(0) / Decimal(100)
                       : i.valorIcms;
  return total;
}

void EscreverC100(EstadoEfdIcmIpi& e, const DocumentoEfdC& d, const Decimal& icms) {
  Decimal base;
  for (const ItemEfdC& i : d.itens) base += BaseReduzidaEfd(i.base, i.percentualBase);
  const bool propria = PropriaEfdC(d);
  e.arquivo.Linha(QStringLiteral("C100"),
                  {d.entrada ? QStringLiteral("0") : QStringLiteral("1"), propria ? QStringLiteral("0") : QStringLiteral("1"),
                   NfceEfdC(d) ? QString() : CodigoParticipanteEfd(d.cgc, d.codCli), d.modelo, QStringLiteral("00"),
                   QString::number(d.serie), QString::number(d.numero), ChaveDocumentoEfd(e, d, d.modelo.toInt()),
                   DataSped(d.emissao),
                   DataSped(d.saida.isValid() ? d.saida : d.emissao), NumEfdC(d.valorBruto), QStringLiteral("2"),
                   NumEfdC(d.desconto < Decimal() ? Decimal() : d.desconto), QString(),
                   NumEfdC(propria ? Decimal() : d.valorMercadorias), QStringLiteral("9"), QString(), QString(),
                   QString(), NumEfdC(base), NumEfdC(icms), QString(), QString(), QString(), QString(), QString(),
                   QString(), QString()});
}

// A cancelled document (COD_SIT 02) declares its key and nothing more; a
// voided number (05) not even a key.
void EscreverC100Anulado(EstadoEfdIcmIpi& e, const DocumentoEfdC& d) {
  const bool cancelado = d.situacao == 5;
  QStringList campos{d.entrada ? QStringLiteral("0") : QStringLiteral("1"), QStringLiteral("0"), QString(), d.modelo,
                     cancelado ? QStringLiteral("02") : QStringLiteral("05"), QString::number(d.serie),
                     QString::number(d.numero), cancelado ? ChaveDocumentoEfd(e, d, d.modelo.toInt()) : QString()};
  while (campos.size() < 28) campos << QString();
  e.arquivo.Linha(QStringLiteral("C100"), campos);
}

// The C170 lines of a supplier's document; returns the ICMS of its CST 51 items.
Decimal EscreverC170(EstadoEfdIcmIpi& e, const DocumentoEfdC& d) {
  Decimal cst51;
  int numero = 0;
  for (const ItemEfdC& i : d.itens) {
    const QHash<int, TributoEfdC> outros = d.tributos.value(i.codItem);
    const TributoEfdC ipi = outros.value(kIpiEfdC), pis = outros.value(kPisEfdC), cofins = outros.value(kCofinsEfdC);
    const Decimal base = BaseReduzidaEfd(i.base, i.percentualBase);
    const Decimal aliquota = i.aliquota.value_or(0);
    const Decimal icms = aliquota / Decimal(100) * base;
    if (i.cst == 51) cst51 += icms;
    e.arquivo.Linha(QStringLiteral("C170"),
                    {QString::number(++numero), QString::number(i.codMer), i.mercadoria, NumEfdC(i.quantidade),
                     i.unidade, NumEfdC(i.valorTotal), QString(), QStringLiteral("0"), CstItemEfd(i), i.cfop, i.cfop,
                     NumEfdC(base), NumEfdC(aliquota), NumEfdC(icms), QString(), QString(), QString(),
                     QStringLiteral("0"), QString(), QString(),
                     NumEfdC(BaseReduzidaEfd(ipi.base, ipi.percentualBase)), NumEfdC(ipi.aliquota), QString(),
                     QString(), NumEfdC(BaseReduzidaEfd(pis.base, pis.percentualBase)),
                     NumEfdC(pis.aliquota), QString(), NumEfdC(pis.aliquota / Decimal(100)), QString(), QString(),
                     NumEfdC(BaseReduzidaEfd(cofins.base, cofins.percentualBase)), NumEfdC(cofins.aliquota), QString(),
                     NumEfdC(cofins.aliquota / Decimal(100)), QString(), QString()});
  }
  return cst51;
}

struct GrupoEfdC {
  const ItemEfdC* primeiro = nullptr;
  Decimal operacao, base, icms, ipi;
};

bool CreditoEfdC(const QString& cfop) {
  return (cfop < QStringLiteral("4000") && cfop != QStringLiteral("1605")) || cfop == QStringLiteral("5605");
}

// One C190 per CFOP, written CST and rate (decimals kept), in that order.
void EscreverC190(EstadoEfdIcmIpi& e, const DocumentoEfdC& d, const Decimal& cst51) {
  QMap<std::tuple<QString, QString, qint64>, GrupoEfdC> grupos;
  for (const ItemEfdC& i : d.itens) {
    GrupoEfdC& g = grupos[{i.cfop, CstGrupoEfdC(i), i.aliquota.value_or(0).Bruto()}];
    if (!g.primeiro) g.primeiro = &i;
    g.operacao += i.valorTotal;
    g.base += BaseReduzidaEfd(i.base, i.percentualBase);
    g.icms += i.valorIcms;
    g.ipi += d.tributos.value(i.codItem).value(kIpiEfdC).valor;
  }
  for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
    const GrupoEfdC& g = it.value();
    const ItemEfdC& p = *g.primeiro;
    const Decimal icms = (g.icms == Decimal() && p.cst == 51) ? cst51 : g.icms;
    const bool reducao = p.cst == 20 || p.cst == 70;
    const Decimal reduzida = reducao ? p.base - BaseReduzidaEfd(p.base, p.percentualBase) : Decimal();
    e.arquivo.Linha(QStringLiteral("C190"),
                    {std::get<1>(it.key()), p.cfop, NumEfdC(p.aliquota.value_or(0)), NumEfdC(g.operacao),
                     NumEfdC(g.base), NumEfdC(icms), NumEfdC(Decimal()), NumEfdC(Decimal()), NumEfdC(reduzida),
                     NumEfdC(g.ipi), QString()});
    if (CreditoEfdC(p.cfop)) e.vValCre190 += icms;
  }
}
}  // namespace

bool BlocoCIcmIpi(EstadoEfdIcmIpi& e, SelecaoEfdIcmIpi& selecao, ParadaEfdIcmIpi& parada) {
  std::vector<DocumentoEfdC> docs = LerDocumentosEfdC(selecao, "'55', '65'");
  for (const DocumentoEfdC& d : docs)
    if (!ConferirDocumentoEfdC(d, parada)) return false;
  std::vector<DocumentoEfdC> anulados = LerDocumentosAnuladosEfdC(selecao.Inicio(), selecao.Fim());
  std::move(anulados.begin(), anulados.end(), std::back_inserter(docs));
  std::stable_sort(docs.begin(), docs.end(), [](const DocumentoEfdC& a, const DocumentoEfdC& b) {
    return std::pair(a.numero, a.chave) < std::pair(b.numero, b.chave);
  });
  e.arquivo.Linha(QStringLiteral("C001"), {docs.empty() ? QStringLiteral("1") : QStringLiteral("0")});
  e.vValCre190 = Decimal();
  for (const DocumentoEfdC& d : docs) {
    e.documentoAtual = d.chave;
    if (d.situacao == 4 || d.situacao == 5) {
      EscreverC100Anulado(e, d);
      continue;
    }
    EscreverC100(e, d, IcmsDocumentoEfdC(d));
    const Decimal cst51 = PropriaEfdC(d) || NfceEfdC(d) ? Decimal() : EscreverC170(e, d);
    EscreverC190(e, d, cst51);
  }
  e.arquivo.Linha(QStringLiteral("C990"), {QString::number(e.arquivo.LinhasBloco(u'C') + 1)});
  return true;
}
