#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"

#include "foundation/db/dataset.h"

const char kDocumentoEscrituradoEfd[] =
    "coalesce(notfis.sitnfe, 0) not in (4, 5) and not (trim(coalesce(notfis.proter, '')) = 'P' "
    "and notfis.mod in ('55', '65') and coalesce(notfis.sitnfe, 0) in (0, 1, 2)) ";

namespace {
QString SelecaoEfd() {
  return QStringLiteral(
    "select distinct notfis.datemi as dateminot, notfis.datsai as datsai, notfis.c as cod, "
    "notfis.cod as codnot, notfis.proter as proter, notfis.ser as sernot, notfis.ent as entsainot, "
    "itenotfi.cfo as cfonot, cfo.desnotfis as descfonot, itenotfi.codmer as codmernot, "
    "itenotfi.cod as coditenotfis, itenotfi.mer as desmernot, itenotfi.uni as uninot, "
    "itenotfi.qua as quanot, itenotfi.valven as valvennot, itenotfi.qua * itenotfi.valven as valtot, "
    "itenotfi.codorimer as orimer, itenotfi.codespsubtri as cest, impnf.codsittri as codtriicm, "
    "notfis.valbru as valbrunot, notfis.valliq as valliqnot, notfis.valdes as valdesnot, "
    "impnf.codimp as codimp, impnf.bascal as bascal, impnf.porbascal as porbascal, impnf.ali as ali, "
    "impnf.valimp as valimp, itenotfi.ncm as ncmnot, substr(itenotfi.ncm, 1, 2) as gennot, "
    "notfis.codcli as codclinot, notfis.razsoc as razsocnot, notfis.cgc as cgcnot, "
    "notfis.insest as insestnot, notfis.rua as endnot, notfis.bai as bainot, notfis.cep as cepnot, "
    "notfis.cid as desccidnot, cidade.codibg as cidnot, notfis.uf as ufnot, notfis.fon as fonnot, "
    "notfis.mod as modnot, notfis.codpai as codpai, notfis.pai as pai, unimed.des as desunimed, "
    "notfis.chaace as chaace, notfis.clifor as clifor "
    "from itenotfi "
    "left join notfis on notfis.cod = itenotfi.codnotfis and notfis.c = itenotfi.cnotfis "
    "left join cidade on notfis.cid = cidade.cid and cidade.uf = notfis.uf "
    "left join unimed on upper(unimed.unimed) = upper(itenotfi.uni) "
    "left join cfo on cfo.cfo = itenotfi.cfo "
    "left join impnf on impnf.coditenotfis = itenotfi.cod "
    "where impnf.codimp = 1 and notfis.datemi between :ini and :fim and ") + QLatin1String(kDocumentoEscrituradoEfd);
}

// Where the person mends a note's missing ICMS: a received note takes its
// rows by hand in its own panel; one the company issued is signed as it
// went out, so the product's rule is written and the note made again.
QString CaminhoIcmsNota(const QString& proTer) {
  if (proTer.trimmed() == QLatin1String("T"))
    return QStringLiteral("em Faturamento › Lançar Nota Fiscal Recebida, painel \"Impostos\" da nota, botão \"I\"");
  return QStringLiteral("nota emitida pela empresa: lance a regra de ICMS da classificação fiscal do produto em "
                        "Cadastros › Faturamento › Código Fiscal da Operação e Prestação de Serviço (CFOP), "
                        "cancele a nota e fature a venda de novo");
}
}  // namespace

SelecaoEfdIcmIpi::SelecaoEfdIcmIpi(const QDate& inicio, const QDate& fim) : inicio_(inicio), fim_(fim) {}
SelecaoEfdIcmIpi::~SelecaoEfdIcmIpi() = default;

Consulta& SelecaoEfdIcmIpi::Abrir(const QString& cauda) {
  q_ = std::make_unique<Consulta>();
  q_->SQL << SelecaoEfd() + cauda;
  q_->SetParam(QStringLiteral("ini"), inicio_);
  q_->SetParam(QStringLiteral("fim"), fim_);
  q_->Open();
  return *q_;
}

void SelecaoEfdIcmIpi::Fechar() { q_.reset(); }

std::vector<int> SelecaoEfdIcmIpi::ProdutosDeEntradasDeTerceiros() {
  Consulta q;
  q.SQL << QStringLiteral("select distinct s.codmernot from (") + SelecaoEfd() +
               QStringLiteral(") s where s.entsainot = 1 and trim(s.proter) = 'T' order by s.codmernot");
  q.SetParam(QStringLiteral("ini"), inicio_);
  q.SetParam(QStringLiteral("fim"), fim_);
  q.Open();
  std::vector<int> produtos;
  for (; !q.Eof(); q.Next()) produtos.push_back(q.FieldByName(QStringLiteral("codmernot"))->AsInteger());
  return produtos;
}

QStringList SelecaoEfdIcmIpi::DocumentosSemIcms() {
  Consulta q;
  q.SQL << QStringLiteral(
      "select notfis.cod, trim(coalesce(notfis.ser::text, '')) as ser, notfis.datemi, trim(coalesce(notfis.razsoc, '')) as raz, "
      "coalesce(notfis.proter, '') as proter, "
      "count(*) as itens, count(*) filter (where not exists (select 1 from impnf where impnf.coditenotfis = itenotfi.cod "
      "and impnf.codimp = 1)) as semicms "
      "from notfis join itenotfi on itenotfi.codnotfis = notfis.cod and itenotfi.cnotfis = notfis.c "
      "where notfis.datemi between :ini and :fim and ") +
      QLatin1String(kDocumentoEscrituradoEfd) +
      QStringLiteral(
      // The models the blocks write (C100 and D100).
      "and notfis.mod in ('55', '65', '57') "
      "group by notfis.c, notfis.cod, notfis.ser, notfis.datemi, notfis.razsoc, notfis.proter "
      "having count(*) filter (where not exists (select 1 from impnf where impnf.coditenotfis = itenotfi.cod "
      "and impnf.codimp = 1)) > 0 "
      "order by notfis.datemi, notfis.cod");
  q.SetParam(QStringLiteral("ini"), inicio_);
  q.SetParam(QStringLiteral("fim"), fim_);
  q.Open();
  QStringList notas;
  for (; !q.Eof(); q.Next()) {
    const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    const QString serie = campo("ser")->AsString();
    const QString parte = campo("raz")->AsString();
    notas << QStringLiteral("Nota %1%2 de %3%4: %5 de %6 itens sem ICMS; %7")
                 .arg(campo("cod")->AsString(), serie.isEmpty() ? QString() : QStringLiteral(" série ") + serie,
                      campo("datemi")->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")),
                      parte.isEmpty() ? QString() : QStringLiteral(" (") + parte + u')', campo("semicms")->AsString(),
                      campo("itens")->AsString(), CaminhoIcmsNota(campo("proter")->AsString()));
  }
  return notas;
}
