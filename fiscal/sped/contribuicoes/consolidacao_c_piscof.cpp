// The NF-e of the period consolidated per product: sales (C180, C181,
// C185) and purchases that give credit (C190, C191, C195, C199), then the
// credits of the period shown to the user.
#include <QHash>
#include <QList>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/creditos_periodo_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"

namespace {
constexpr int kPisConsolidado = 4, kCofinsConsolidado = 5;

// One tax row of an item, as the walk needs it.
struct LinhaConsolidada {
  int produto = 0, imposto = 0, cst = 0, codPai = 0;
  QString cfop, ncm, modelo, cgc, declaracao;
  Decimal porBase, aliquota;
};

QList<LinhaConsolidada> LerLinhasConsolidadas(SelecaoEfdPisCof& s, const QString& condicao) {
  Consulta& q = s.AbrirColunas(QStringLiteral("itenotfi.codmer as codmernot, impnf.codimp as codimp, "
                                              "impnf.codsittri as codsittri, notfis.codpai as codpai, "
                                              "itenotfi.cfo as cfonot, itenotfi.ncm as ncmnot, notfis.mod as modnot, "
                                              "notfis.cgc as cgcnot, decimp.num as di, impnf.porbascal as porbascal, "
                                              "impnf.ali as ali"),
                               condicao,
                               QStringLiteral("itenotfi.codmer, itenotfi.cfo, impnf.codsittri, impnf.codimp, notfis.c, "
                                       "itenotfi.cod, impnf.cod"));
  // The fields are looked up once: the walk reads every tax row of the month.
  auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); };
  TField *produto = campo("codmernot"), *imposto = campo("codimp"), *cst = campo("codsittri"), *pais = campo("codpai"),
         *cfop = campo("cfonot"), *ncm = campo("ncmnot"), *modelo = campo("modnot"), *cgc = campo("cgcnot"),
         *declaracao = campo("di"), *porBase = campo("porbascal"), *aliquota = campo("ali");
  QList<LinhaConsolidada> linhas;
  for (; !q.Eof(); q.Next()) {
    LinhaConsolidada l;
    l.produto = produto->AsInteger(), l.imposto = imposto->AsInteger(), l.cst = cst->AsInteger();
    l.codPai = pais->AsInteger();
    l.cfop = cfop->AsString().trimmed(), l.ncm = ncm->AsString().trimmed(), l.modelo = modelo->AsString().trimmed();
    l.cgc = cgc->AsString().trimmed(), l.declaracao = declaracao->AsString().trimmed();
    l.porBase = PorcentagemBaseEfd(porBase->AsString());
    l.aliquota = aliquota->AsCurrency();
    linhas.append(l);
  }
  s.Fechar();
  return linhas;
}

// What one consolidation writes: the product's line and a line per pair of
// CFOP and CST of each tax.
struct Consolidacao {
  virtual ~Consolidacao() = default;
  virtual void Produto(const LinhaConsolidada& l) = 0;
  virtual void Par(const LinhaConsolidada& l) = 0;
};

// Writes the pairs of one tax among the product's rows [inicio, fim).
void PassarImposto(const QList<LinhaConsolidada>& linhas, int inicio, int fim, int imposto, Consolidacao& c) {
  bool algum = false;
  QString cfop;
  int cst = 0;
  for (int i = inicio; i < fim; ++i) {
    const LinhaConsolidada& l = linhas[i];
    if (l.imposto != imposto || (algum && l.cfop == cfop && l.cst == cst)) continue;
    algum = true, cfop = l.cfop, cst = l.cst;
    c.Par(l);
  }
}

// Each product starts at its first NF-e row; rows of other models before it
// are left out of the passes.
void Consolidar(EstadoEfdPisCof& e, const QList<LinhaConsolidada>& linhas, Consolidacao& c) {
  bool algum = false;
  int ultimo = 0;
  for (int i = 0; i < linhas.size();) {
    e.Avancar();
    const LinhaConsolidada& l = linhas[i];
    if ((algum && l.produto == ultimo) || l.modelo != QStringLiteral("55")) {
      ++i;
      continue;
    }
    algum = true, ultimo = l.produto;
    int fim = i;
    while (fim < linhas.size() && linhas[fim].produto == ultimo) ++fim;
    c.Produto(l);
    PassarImposto(linhas, i, fim, kPisConsolidado, c);
    PassarImposto(linhas, i, fim, kCofinsConsolidado, c);
    i = fim;
  }
}

// The item totals of the period's NF-e that the consolidation lines carry,
// read in one grouped pass each instead of a sum per line: per product
// (sales of PIS rows, or credit CSTs in any direction) and per product,
// CFOP, CST and tax (any direction).
const char kSomasNFe[] =
    "select itenotfi.codmer as codmer, %1 as grupo, coalesce(sum(itenotfi.qua * itenotfi.valven), 0) as total "
    "from itenotfi join notfis on notfis.c = itenotfi.cnotfis join impnf on impnf.coditenotfis = itenotfi.cod "
    "where coalesce(notfis.sitnfe, 0) not in (4, 5) and trim(notfis.mod) = '55' "
    "and notfis.datemi >= :ini and notfis.datemi <= :fim %2 group by 1, 2";

QHash<QString, Decimal> LerSomasNFe(const ParametrosEfdPisCof& p, const QString& grupo, const QString& condicao) {
  Consulta q;
  q.SQL << QString::fromLatin1(kSomasNFe).arg(grupo, condicao);
  q.SetParam(QStringLiteral("ini"), p.inicio);
  q.SetParam(QStringLiteral("fim"), p.fim);
  q.Open();
  QHash<QString, Decimal> r;
  for (; !q.Eof(); q.Next())
    r.insert(q.FieldByName(QStringLiteral("codmer"))->AsString().trimmed() + u'|' +
                 q.FieldByName(QStringLiteral("grupo"))->AsString().trimmed(),
             q.FieldByName(QStringLiteral("total"))->AsCurrency());
  return r;
}

const char kCstCredito[] = " and impnf.codsittri between 50 and 66";

class SomasNFe {
public:
  // porProduto: the condition of the product's total (C180 or C190).
  SomasNFe(const ParametrosEfdPisCof& p, const QString& porProduto)
      : produto_(LerSomasNFe(p, QStringLiteral("''"), QStringLiteral("and impnf.codimp = 4 ") + porProduto)),
        par_(LerSomasNFe(p,
                         QStringLiteral("itenotfi.cfo || '|' || impnf.codsittri || '|' || impnf.codimp"),
                         QStringLiteral("and impnf.codimp in (4, 5)"))) {}
  Decimal Produto(const LinhaConsolidada& l) const { return produto_.value(QString::number(l.produto) + u'|'); }
  Decimal Par(const LinhaConsolidada& l) const {
    return par_.value(QStringLiteral("%1|%2|%3|%4").arg(l.produto).arg(l.cfop).arg(l.cst).arg(l.imposto));
  }

private:
  QHash<QString, Decimal> produto_, par_;
};

QString CstEfd(int cst) { return QStringLiteral("%1").arg(cst, 2, 10, QLatin1Char('0')); }

// The line of a pair: its item total, base and tax.
struct ValoresPar {
  Decimal item, base, imposto;
};

ValoresPar ValoresDoPar(const SomasNFe& somas, const LinhaConsolidada& l) {
  ValoresPar v;
  v.item = somas.Par(l);
  v.base = l.porBase / Decimal(100) * v.item;
  v.imposto = l.aliquota / Decimal(100) * v.base;
  return v;
}

// A side of the consolidation (sales or purchases): its product line
// (C180 or C190) and the sums of its notes.
class ConsolidacaoLado : public Consolidacao {
public:
  ConsolidacaoLado(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const QString& condicao, const char* registro)
      : e_(e), p_(p), somas_(p, condicao), registro_(QString::fromLatin1(registro)) {}
  void Produto(const LinhaConsolidada& l) override {
    e_.arquivo.Linha(registro_, {QStringLiteral("55"), DataSped(p_.inicio), DataSped(p_.fim), QString::number(l.produto),
                                 CodigoSped(l.ncm), QString(), NumeroSped(somas_.Produto(l))});
  }

protected:
  EstadoEfdPisCof& e_;
  const ParametrosEfdPisCof& p_;
  SomasNFe somas_;

private:
  QString registro_;
};

class ConsolidacaoVendas : public ConsolidacaoLado {
public:
  ConsolidacaoVendas(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p)
      : ConsolidacaoLado(e, p, QStringLiteral("and notfis.ent = 0"), "C180") {}
  void Par(const LinhaConsolidada& l) override {
    const ValoresPar v = ValoresDoPar(somas_, l);
    const bool pis = l.imposto == kPisConsolidado;
    const QString vazio;
    e_.arquivo.Linha(pis ? QStringLiteral("C181") : QStringLiteral("C185"),
                     {CstEfd(l.cst), l.cfop, NumeroSped(v.item), vazio, NumeroSped(v.base), NumeroSpedCurto(l.aliquota),
                      vazio, vazio, NumeroSped(v.imposto), vazio});
    if (pis) {
      e_.VlrTotRec += v.item.Arredondar(2);
      e_.VlrTotPis += v.imposto.Arredondar(2);
    } else {
      e_.VlrTotCof += v.imposto.Arredondar(2);
    }
  }
};

class ConsolidacaoCompras : public ConsolidacaoLado {
public:
  ConsolidacaoCompras(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p)
      : ConsolidacaoLado(e, p, QString::fromLatin1(kCstCredito), "C190") {}
  void Par(const LinhaConsolidada& l) override {
    const ValoresPar v = ValoresDoPar(somas_, l);
    const bool pis = l.imposto == kPisConsolidado;
    const QString vazio;
    const QString participante = l.codPai == 1058 ? CodigoSped(l.cgc) : QStringLiteral("99999999999999");
    e_.arquivo.Linha(pis ? QStringLiteral("C191") : QStringLiteral("C195"),
                     {participante, CstEfd(l.cst), l.cfop, NumeroSped(v.item), vazio, NumeroSped(v.base),
                      NumeroSpedCurto(l.aliquota), vazio, vazio, NumeroSped(v.imposto), vazio});
    const QString aliquota = NumeroSpedCurto(l.aliquota);
    QMap<QString, TotalCreditoEfd>& grupos = pis ? e_.LisBasCrePis : e_.LisBasCreCof;
    const QString chave = ChaveCreditoEfd(l.cst, l.cfop, aliquota, pis ? QStringLiteral("1,65") : QStringLiteral("7,6"));
    if (!grupos.contains(chave)) grupos.insert(chave, {l.aliquota, QString::number(l.cst), Decimal(), Decimal()});
    grupos[chave].valBasCal += v.base.Arredondar(2);
    if (!pis && l.cfop.startsWith(u'3') && l.cst >= 50 && l.cst <= 56) Importacao(l);
  }

private:
  // C199: the declaration of an imported item with the PIS and COFINS of
  // every item it covers in the period.
  void Importacao(const LinhaConsolidada& l) {
    Consulta q;
    q.SQL << QStringLiteral(
        "select coalesce(sum(case when impnf.codimp = 4 then impnf.bascal * impnf.ali / 100 end), 0) as pis, "
        "coalesce(sum(case when impnf.codimp = 5 then impnf.bascal * impnf.ali / 100 end), 0) as cofins "
        "from itenotfi join impnf on impnf.coditenotfis = itenotfi.cod "
        "join decimp on decimp.coditenotfis = itenotfi.cod join notfis on notfis.c = itenotfi.cnotfis "
        "where notfis.ent = 1 and coalesce(notfis.codpai, 0) <> 1058 and impnf.codimp in (4, 5) "
        "and coalesce(notfis.sitnfe, 0) not in (4, 5) and notfis.datemi >= :ini and notfis.datemi <= :fim "
        "and decimp.num = :num");
    q.SetParam(QStringLiteral("ini"), p_.inicio);
    q.SetParam(QStringLiteral("fim"), p_.fim);
    q.SetParam(QStringLiteral("num"), l.declaracao);
    q.Open();
    e_.arquivo.Linha(QStringLiteral("C199"),
                     {QString::number(p_.imp), QString::number(ConverterInteiro(l.declaracao)),
                      NumeroSped(q.FieldByName(QStringLiteral("pis"))->AsCurrency()),
                      NumeroSped(q.FieldByName(QStringLiteral("cofins"))->AsCurrency()), QString()});
  }
};
}  // namespace

void ConsolidarVendasPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao) {
  e.Passo(QStringLiteral("Gerando bloco C"));
  ConsolidacaoVendas c(e, p);
  Consolidar(e, LerLinhasConsolidadas(selecao, QStringLiteral("and notfis.ent = 0 and impnf.codimp in (4, 5)")), c);
}

void ConsolidarComprasPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao) {
  ConsolidacaoCompras c(e, p);
  Consolidar(e,
             LerLinhasConsolidadas(selecao, QStringLiteral("and notfis.ent = 1 and impnf.codimp in (4, 5)") +
                                                QString::fromLatin1(kCstCredito)),
             c);
}

// The user says how much of each credit found is used; without PIS
// credits nothing is asked and nothing is used.
void UsarCreditosPisCof(EstadoEfdPisCof& e) {
  QList<UsoCreditoEfd> pis = LinhasUsoCreditoEfd(e.LisBasCrePis);
  QList<UsoCreditoEfd> cofins = LinhasUsoCreditoEfd(e.LisBasCreCof);
  if (pis.isEmpty() || !e.usarCreditos || !e.usarCreditos(pis, cofins)) return;
  AplicarUsoCreditoEfd(e.LisBasCrePis, pis);
  AplicarUsoCreditoEfd(e.LisBasCreCof, cofins);
}
