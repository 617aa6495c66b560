#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"

#include "foundation/db/dataset.h"

namespace {
// Items join their invoice by its internal key: two invoices may share a
// number (an NF-e and an NFC-e, two suppliers).
const char kColunasPisCof[] =
    "notfis.datemi as dateminot, notfis.datsai as datsai, notfis.c as cod, notfis.cod as codnot, "
    "notfis.proter as proter, notfis.ser as sernot, notfis.ent as entsainot, notfis.valbru as valbrunot, "
    "notfis.valliq as valliqnot, notfis.valdes as valdesnot, notfis.codcli as codclinot, "
    "notfis.razsoc as razsocnot, notfis.cgc as cgcnot, notfis.insest as insestnot, notfis.rua as endnot, "
    "notfis.bai as bainot, notfis.cep as cepnot, notfis.cid as desccidnot, notfis.uf as ufnot, "
    "notfis.fon as fonnot, notfis.mod as modnot, notfis.sitnfe as sitnfe, cfo.desnotfis as descfonot, "
    "unimed.des as desunimed, itenotfi.cfo as cfonot, itenotfi.codmer as codmernot, itenotfi.mer as desmernot, "
    "itenotfi.uni as uninot, itenotfi.qua as quanot, itenotfi.valven as valvennot, "
    "itenotfi.qua * itenotfi.valven as valtot, itenotfi.codorimer as orimer, itenotfi.codtriicm as codtriicm, "
    "itenotfi.ncm as ncmnot, substr(itenotfi.ncm, 1, 2) as gennot, impnf.codimp as codimp, "
    "impnf.bascal as bascal, impnf.porbascal as porbascal, impnf.ali as ali, impnf.valimp as valimp, "
    "impnf.codsittri as codsittri, cidade.codibg as cidnot, notfis.codpai as codpai, notfis.pai as pai, "
    "decimp.num as di, notfis.clifor as clifor ";
const char kOrigemPisCof[] =
    "from itenotfi "
    "join notfis on notfis.c = itenotfi.cnotfis "
    "left join cidade on notfis.cid = cidade.cid and cidade.uf = notfis.uf "
    "left join unimed on unimed.unimed = itenotfi.uni "
    "left join cfo on cfo.cfo = itenotfi.cfo "
    "left join impnf on impnf.coditenotfis = itenotfi.cod "
    "left join decimp on itenotfi.cod = decimp.coditenotfis "
    "where notfis.datemi >= :ini and notfis.datemi <= :fim "
    "and coalesce(notfis.sitnfe, 0) not in (4, 5) ";
}  // namespace

SelecaoEfdPisCof::SelecaoEfdPisCof(const QDate& inicio, const QDate& fim) : inicio_(inicio), fim_(fim) {}
SelecaoEfdPisCof::~SelecaoEfdPisCof() = default;

Consulta& SelecaoEfdPisCof::Abrir(const QString& ordem) { return Abrir(QString(), ordem); }

Consulta& SelecaoEfdPisCof::Abrir(const QString& condicao, const QString& ordem) {
  q_ = std::make_unique<Consulta>();
  return AbrirColunas(QString::fromUtf8(kColunasPisCof), condicao, ordem);
}

Consulta& SelecaoEfdPisCof::AbrirColunas(const QString& colunas, const QString& condicao, const QString& ordem) {
  return Executar(QStringLiteral("select ") + colunas + u' ' + QString::fromUtf8(kOrigemPisCof) + condicao +
                  QStringLiteral(" order by ") + ordem);
}

Consulta& SelecaoEfdPisCof::Primeiras(const QString& chave, const QString& ordem, const QString& condicao,
                                      const QString& colunas) {
  return Executar(QStringLiteral("select distinct on (%1) ").arg(chave) + QString::fromUtf8(kColunasPisCof) +
                  colunas + u' ' + QString::fromUtf8(kOrigemPisCof) + condicao +
                  QStringLiteral(" order by %1, %2").arg(chave, ordem));
}

Consulta& SelecaoEfdPisCof::Executar(const QString& sql) {
  q_ = std::make_unique<Consulta>();
  q_->SQL << sql;
  q_->SetParam(QStringLiteral("ini"), inicio_);
  q_->SetParam(QStringLiteral("fim"), fim_);
  q_->Open();
  return *q_;
}

void SelecaoEfdPisCof::Fechar() { q_.reset(); }

QString BaseTributadaSqlEfd() {
  return QStringLiteral(
      "impnf.bascal * coalesce(nullif(replace(trim(impnf.porbascal), ',', '.'), '')::numeric, 0) / 100");
}

Decimal PorcentagemBaseEfd(const QString& texto) {
  return Decimal::LerSimples(QString(texto).trimmed().replace(u',', u'.')).value_or(Decimal());
}

QString ArranjoInteirosEfd(const QList<int>& codigos) {
  QStringList s;
  for (int c : codigos) s << QString::number(c);
  return u'{' + s.join(u',') + u'}';
}
