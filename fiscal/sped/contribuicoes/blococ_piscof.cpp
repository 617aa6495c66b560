#include <cmath>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"

namespace {
constexpr int kIcmsPisCofC = 1, kIpiPisCofC = 2, kPisPisCofC = 4, kCofinsPisCofC = 5;

QString CampoPisCofC(const Consulta& q, const char* nome) {
  return q.FieldByName(QString::fromLatin1(nome))->AsString().trimmed();
}

// Only paper models give a document of their own; NF-e and NFC-e are
// consolidated by product.
bool ModeloIndividualPisCof(const QString& modelo) {
  return modelo == QStringLiteral("01") || modelo == QStringLiteral("1B") || modelo == QStringLiteral("04");
}

// A quantity as the document holds it: up to five decimals, no trailing
// zeros, decimal comma.
QString QuantidadePisCof(double qua) {
  QString t = QString::number(qua, 'f', 5);
  while (t.endsWith(u'0')) t.chop(1);
  if (t.endsWith(u'.')) t.chop(1);
  t.replace(u'.', u',');
  return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

struct SomasDocumento {
  Decimal mercadorias, baseIcms, icms;
};

SomasDocumento SomasDocumentoPisCof(int c) {
  Consulta q;
  q.SQL << QStringLiteral("select coalesce((select sum(valven * qua) from itenotfi where cnotfis = :c), 0) as merc, "
                          "coalesce(sum(%1), 0) as base, coalesce(sum(impnf.valimp), 0) as icms "
                          "from itenotfi join impnf on impnf.coditenotfis = itenotfi.cod "
                          "where itenotfi.cnotfis = :c and impnf.codimp = 1")
               .arg(BaseTributadaSqlEfd());
  q.SetParam(QStringLiteral("c"), c);
  q.Open();
  return {q.FieldByName(QStringLiteral("merc"))->AsCurrency(), q.FieldByName(QStringLiteral("base"))->AsCurrency(),
          q.FieldByName(QStringLiteral("icms"))->AsCurrency()};
}

void EfdC100(EstadoEfdPisCof& e, const Consulta& q) {
  const int c = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  const SomasDocumento s = SomasDocumentoPisCof(c);
  Decimal desconto = q.FieldByName(QStringLiteral("valdesnot"))->AsCurrency();
  if (desconto < Decimal()) desconto = Decimal();
  const QString vazio;
  e.arquivo.Linha(
      QStringLiteral("C100"),
      {q.FieldByName(QStringLiteral("entsainot"))->AsInteger() == 0 ? QStringLiteral("1") : QStringLiteral("0"),
       CampoPisCofC(q, "proter") == QStringLiteral("P") ? QStringLiteral("0") : QStringLiteral("1"),
       CampoPisCofC(q, "codclinot"), CampoPisCofC(q, "modnot"), QStringLiteral("00"),
       QString::number(ConverterInteiro(CampoPisCofC(q, "sernot"))), CampoPisCofC(q, "codnot"), vazio,
       DataSped(q.FieldByName(QStringLiteral("dateminot"))->AsDate()),
       DataSped(q.FieldByName(QStringLiteral("datsai"))->AsDate()),
       NumeroSped(q.FieldByName(QStringLiteral("valbrunot"))->AsCurrency()), QStringLiteral("9"),
       NumeroSped(desconto), vazio, NumeroSped(s.mercadorias), QStringLiteral("9"), vazio, vazio, vazio,
       NumeroSped(s.baseIcms), NumeroSped(s.icms), vazio, vazio, vazio, vazio, vazio, vazio, vazio});
  e.Avancar();
}

// The tax rows of one product of one invoice: the sums of ICMS and the
// first row of each tax.
struct ImpostosItem {
  Decimal baseIcms, valorIcms;
  struct Primeira {
    bool existe = false;
    Decimal base, aliquota;
  } icms, ipi, pis, cofins;
};

ImpostosItem ImpostosItemPisCof(int c, int produto) {
  Consulta q;
  q.SQL << QStringLiteral("select impnf.codimp as codimp, %1 as base, impnf.ali as ali from itenotfi "
                          "join impnf on impnf.coditenotfis = itenotfi.cod "
                          "where itenotfi.cnotfis = :c and itenotfi.codmer = :mer order by itenotfi.cod, impnf.cod")
               .arg(BaseTributadaSqlEfd());
  q.SetParam(QStringLiteral("c"), c);
  q.SetParam(QStringLiteral("mer"), produto);
  q.Open();
  ImpostosItem r;
  for (; !q.Eof(); q.Next()) {
    const int imposto = q.FieldByName(QStringLiteral("codimp"))->AsInteger();
    const Decimal base = q.FieldByName(QStringLiteral("base"))->AsCurrency();
    const Decimal ali = q.FieldByName(QStringLiteral("ali"))->AsCurrency();
    if (imposto == kIcmsPisCofC) {
      r.baseIcms += base;
      r.valorIcms += base * ali / Decimal(100);
    }
    ImpostosItem::Primeira* primeira = imposto == kIcmsPisCofC     ? &r.icms
                                       : imposto == kIpiPisCofC    ? &r.ipi
                                       : imposto == kPisPisCofC    ? &r.pis
                                       : imposto == kCofinsPisCofC ? &r.cofins
                                                                   : nullptr;
    if (primeira && !primeira->existe) *primeira = {true, base, ali};
  }
  return r;
}

// A rate per unit stays a whole number (rounded), "0,00" when it is 0.
QString AliquotaQuantidadePisCof(const Decimal& ali) {
  const Decimal inteiro = (ali / Decimal(100)).Arredondar(0);
  return inteiro == Decimal() ? QStringLiteral("0,00") : NumeroSpedCurto(inteiro);
}

QString CstIcmsPisCof(const Consulta& q) {
  const int cst = q.FieldByName(QStringLiteral("codtriicm"))->AsInteger();
  if (cst > 99) return QString::number(cst);
  return QString::number(q.FieldByName(QStringLiteral("orimer"))->AsInteger()) +
         QStringLiteral("%1").arg(cst, 2, 10, QLatin1Char('0'));
}

void EfdC170(EstadoEfdPisCof& e, const Consulta& q, int numItem) {
  const int c = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  const int produto = q.FieldByName(QStringLiteral("codmernot"))->AsInteger();
  const ImpostosItem t = ImpostosItemPisCof(c, produto);
  const QString vazio;
  const QString cfop = CampoPisCofC(q, "cfonot");
  e.arquivo.Linha(QStringLiteral("C170"),
                  {QString::number(numItem), QString::number(produto), CampoPisCofC(q, "desmernot"),
                   QuantidadePisCof(q.FieldByName(QStringLiteral("quanot"))->AsFloat()), CampoPisCofC(q, "uninot"),
                   NumeroSped(q.FieldByName(QStringLiteral("valtot"))->AsCurrency()), vazio, QStringLiteral("0"),
                   CstIcmsPisCof(q), cfop, cfop, NumeroSped(t.baseIcms), NumeroSped(t.icms.aliquota),
                   NumeroSped(t.valorIcms), vazio, vazio, vazio, vazio, vazio, vazio, NumeroSped(t.ipi.base),
                   NumeroSped(t.ipi.aliquota), vazio, vazio, NumeroSped(t.pis.base), NumeroSped(t.pis.aliquota), vazio,
                   AliquotaQuantidadePisCof(t.pis.aliquota), vazio, vazio, NumeroSped(t.cofins.base),
                   NumeroSped(t.cofins.aliquota), vazio, AliquotaQuantidadePisCof(t.cofins.aliquota), vazio, vazio});
  e.Avancar();
}

// One invoice from its first row: C100, and for a third party's entry one
// C170 per run of rows of one product.  Leaves q on the next invoice's row.
void DocumentoPisCof(EstadoEfdPisCof& e, Consulta& q) {
  const int c = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  EfdC100(e, q);
  const bool itens = q.FieldByName(QStringLiteral("entsainot"))->AsInteger() != 0 &&
                     CampoPisCofC(q, "proter") == QStringLiteral("T");
  int numItem = 0;
  int produto = 0;
  bool primeiro = true;
  for (; !q.Eof() && q.FieldByName(QStringLiteral("cod"))->AsInteger() == c; q.Next()) {
    const int atual = q.FieldByName(QStringLiteral("codmernot"))->AsInteger();
    if (!itens || (!primeiro && atual == produto)) continue;
    primeiro = false;
    produto = atual;
    EfdC170(e, q, ++numItem);
  }
}

void DocumentosIndividuaisPisCof(EstadoEfdPisCof& e, SelecaoEfdPisCof& s) {
  // Only paper models give a C100: the NF-e rows are not even read here.
  Consulta& q = s.Abrir(QStringLiteral("and trim(notfis.mod) in ('01', '1B', '04')"),
                        QStringLiteral("notfis.cod, notfis.c, itenotfi.cfo, itenotfi.codmer, itenotfi.cod, impnf.cod"));
  while (!q.Eof()) {
    if (ModeloIndividualPisCof(CampoPisCofC(q, "modnot")))
      DocumentoPisCof(e, q);
    else
      q.Next();
  }
  s.Fechar();
}
}  // namespace

void BlocoCPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao) {
  e.Passo(QStringLiteral("Gerando bloco C"));
  if (p.atiEmp == kAtividadeImobiliaria) {
    // Real-estate receipts go to block F.
    e.arquivo.Linha(QStringLiteral("C001"), {QStringLiteral("1")});
  } else {
    e.arquivo.Linha(QStringLiteral("C001"), {QStringLiteral("0")});
    e.arquivo.Linha(QStringLiteral("C010"), {e.DecCgc, QStringLiteral("1")});
    DocumentosIndividuaisPisCof(e, selecao);
    ConsolidarVendasPisCof(e, p, selecao);
    ConsolidarComprasPisCof(e, p, selecao);
    UsarCreditosPisCof(e);
  }
  e.arquivo.Linha(QStringLiteral("C990"), {QString::number(e.arquivo.LinhasBloco(u'C') + 1)});
}
