#include "fiscal/sped/icmsipi/linhas_blococ_icmipi.h"

#include <QHash>
#include <QList>

#include "business/sql_meu.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"

namespace {
// Document number, then the document itself, so that an own and a supplier's
// document of one number never interleave.
const char kCaudaDocumentosEfd[] =
    " and notfis.mod in (%1) order by notfis.cod, notfis.c, itenotfi.cfo, impnf.codsittri, impnf.ali, "
    "itenotfi.codmer, itenotfi.cod";

TField* CampoEfdC(Consulta& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); }
QString TextoEfdC(Consulta& q, const char* nome) { return CampoEfdC(q, nome)->AsString().trimmed(); }
std::optional<int> InteiroOpcEfdC(Consulta& q, const char* nome) {
  TField* f = CampoEfdC(q, nome);
  if (f->IsNull()) return std::nullopt;
  return f->AsInteger();
}

ItemEfdC LerItemEfdC(Consulta& q) {
  ItemEfdC i;
  i.codItem = CampoEfdC(q, "coditenotfis")->AsInteger();
  i.codMer = CampoEfdC(q, "codmernot")->AsInteger();
  i.mercadoria = TextoEfdC(q, "desmernot");
  i.unidade = TextoEfdC(q, "uninot").toUpper();
  i.cfop = TextoEfdC(q, "cfonot");
  i.quantidade = CampoEfdC(q, "quanot")->AsCurrency();
  i.valorTotal = CampoEfdC(q, "valtot")->AsCurrency();
  i.origem = InteiroOpcEfdC(q, "orimer");
  i.cst = InteiroOpcEfdC(q, "codtriicm");
  if (!CampoEfdC(q, "ali")->IsNull()) i.aliquota = CampoEfdC(q, "ali")->AsCurrency();
  i.base = CampoEfdC(q, "bascal")->AsCurrency();
  i.percentualBase = PercentualEfdC(TextoEfdC(q, "porbascal"));
  i.valorIcms = CampoEfdC(q, "valimp")->AsCurrency();
  return i;
}

DocumentoEfdC LerCabecalhoEfdC(Consulta& q) {
  DocumentoEfdC d;
  d.chave = CampoEfdC(q, "cod")->AsInteger();
  d.numero = CampoEfdC(q, "codnot")->AsInteger();
  d.serie = TextoEfdC(q, "sernot").toInt();
  d.codCli = CampoEfdC(q, "codclinot")->AsInteger();
  d.proTer = TextoEfdC(q, "proter");
  d.modelo = TextoEfdC(q, "modnot");
  d.cgc = TextoEfdC(q, "cgcnot");
  d.uf = TextoEfdC(q, "ufnot");
  d.chaveAcesso = TextoEfdC(q, "chaace");
  d.entrada = CampoEfdC(q, "entsainot")->AsInteger() != 0;
  d.emissao = CampoEfdC(q, "dateminot")->AsDate();
  d.saida = CampoEfdC(q, "datsai")->AsDate();
  d.valorBruto = CampoEfdC(q, "valbrunot")->AsCurrency();
  d.desconto = CampoEfdC(q, "valdesnot")->AsCurrency();
  return d;
}

// Every item of the documents (with or without a tax row) and their tax
// rows, for all the documents in one statement.
void LerTributosEfdC(std::vector<DocumentoEfdC>& docs) {
  QHash<int, DocumentoEfdC*> porChave;
  QList<int> chaves;
  for (DocumentoEfdC& d : docs) {
    porChave.insert(d.chave, &d);
    chaves << d.chave;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select itenotfi.cnotfis, itenotfi.cod, itenotfi.qua * itenotfi.valven, impnf.codimp, impnf.bascal, "
          "impnf.porbascal, impnf.ali, impnf.valimp, notfis.codnumchaace from itenotfi "
          "join notfis on notfis.c = itenotfi.cnotfis left join impnf on impnf.coditenotfis = itenotfi.cod "
          "where itenotfi.cnotfis = any($1::integer[]) order by itenotfi.cnotfis, itenotfi.cod"),
      {VetorPg(chaves)});
  int ultimoItem = 0;
  for (int l = 0; l < r.Linhas(); ++l) {
    DocumentoEfdC& d = *porChave.value(InteiroEm(r, l, 0));
    const int item = InteiroEm(r, l, 1);
    d.codNumChaAce = TextoEm(r, l, 8).trimmed();
    if (item != ultimoItem) d.valorMercadorias += DecimalEm(r, l, 2);
    ultimoItem = item;
    if (r.Nulo(l, 3)) continue;
    d.tributos[item][InteiroEm(r, l, 3)] = TributoEfdC{DecimalEm(r, l, 4), PercentualEfdC(TextoEm(r, l, 5)),
                                                       DecimalEm(r, l, 6), DecimalEm(r, l, 7)};
  }
}
}  // namespace

Decimal PercentualEfdC(const QString& texto) {
  const QString t = texto.trimmed();
  if (auto d = Decimal::Ler(t)) return *d;
  if (auto d = Decimal::LerSimples(t)) return *d;
  return Decimal();
}

std::vector<DocumentoEfdC> LerDocumentosEfdC(SelecaoEfdIcmIpi& selecao, const char* modelos) {
  std::vector<DocumentoEfdC> docs;
  Consulta& q = selecao.Abrir(QString::fromLatin1(kCaudaDocumentosEfd).arg(QLatin1String(modelos)));
  for (; !q.Eof(); q.Next()) {
    if (docs.empty() || docs.back().chave != CampoEfdC(q, "cod")->AsInteger()) docs.push_back(LerCabecalhoEfdC(q));
    docs.back().itens.push_back(LerItemEfdC(q));
  }
  selecao.Fechar();
  if (!docs.empty()) LerTributosEfdC(docs);
  return docs;
}

std::vector<DocumentoEfdC> LerDocumentosAnuladosEfdC(const QDate& inicio, const QDate& fim) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c, cod, ser, mod, ent, uf, cgc, coalesce(chaace, ''), coalesce(codnumchaace, ''), to_char(datemi, 'YYYY-MM-DD'), "
                     "sitnfe, coalesce(codcli, 0) from notfis where datemi between $1 and $2 and trim(proter) = 'P' "
                     "and mod in ('55', '65') and sitnfe in (4, 5) order by cod, c"),
      {inicio, fim});
  std::vector<DocumentoEfdC> docs;
  for (int l = 0; l < r.Linhas(); ++l) {
    DocumentoEfdC d;
    d.chave = InteiroEm(r, l, 0);
    d.numero = InteiroEm(r, l, 1);
    d.serie = TextoEm(r, l, 2).trimmed().toInt();
    d.modelo = TextoEm(r, l, 3).trimmed();
    d.entrada = InteiroEm(r, l, 4) != 0;
    d.uf = TextoEm(r, l, 5).trimmed();
    d.cgc = TextoEm(r, l, 6).trimmed();
    d.chaveAcesso = TextoEm(r, l, 7).trimmed();
    d.codNumChaAce = TextoEm(r, l, 8).trimmed();
    d.emissao = QDate::fromString(TextoEm(r, l, 9), Qt::ISODate);
    d.situacao = InteiroEm(r, l, 10);
    d.codCli = InteiroEm(r, l, 11);
    d.proTer = QStringLiteral("P");
    docs.push_back(std::move(d));
  }
  return docs;
}
