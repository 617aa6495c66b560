#include "fiscal/listings/documentos_etiqueta.h"

#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "reports/engine/relatorio_padrao.h"

namespace {
// Orders are read under the sales table's name, so one text serves both.
const char* const kSqlDocumentosVenda =
    "select pedsai.cod as codigo, pedsai.cod as chave, cliente.raz as nome, cliente.rua, cliente.bai, cidade.cid, "
    "cidade.uf, cliente.cep, cliente.fon, cliente.con from %1 "
    "left join cliente on cliente.cod = pedsai.codcli left join cidade on cidade.cod = cliente.codcid /*w*/ "
    "order by pedsai.cod";
// An invoice keeps the address it was issued to.
const char* const kSqlDocumentosNota =
    "select notfis.cod as codigo, notfis.c as chave, notfis.razsoc as nome, notfis.rua, notfis.bai, notfis.cid, "
    "notfis.uf, notfis.cep, notfis.fon, cliente.con from notfis left join cliente on cliente.cod = notfis.codcli "
    "/*w*/ order by notfis.cod, notfis.c";

const char* const kSqlItensVenda =
    "select i.codmer, m.codbar, m.mer, i.quaven as qua, padmer.padmer, "
    "(select d.des from desips d where d.coditepedsai = i.cod order by d.cod limit 1) as des "
    "from itepedsa i left join mercador m on m.cod = i.codmer left join padmer on padmer.cod = m.codpad "
    "where i.codped = :chave order by i.cod";
const char* const kSqlItensPedido =
    "select i.codmer, m.codbar, m.mer, i.quaped as qua, padmer.padmer, null as des "
    "from iteped i left join mercador m on m.cod = i.codmer left join padmer on padmer.cod = m.codpad "
    "where i.codped = :chave order by i.cod";
const char* const kSqlItensNota =
    "select i.codmer, i.codbar, i.mer, i.qua, padmer.padmer, null as des "
    "from itenotfi i left join mercador m on m.cod = i.codmer left join padmer on padmer.cod = m.codpad "
    "where i.cnotfis = :chave order by i.cod";

QString CampoEtiqueta(const TDataSet& q, const char* nome) {
  return q.FieldByName(QLatin1String(nome))->AsString().trimmed();
}

// A quantity as a label shows it: "2", "2,5".
QString QuantidadeEtiqueta(const TDataSet& q) {
  return q.FieldByName(QStringLiteral("qua"))->AsCurrency().TextoSimples().replace(u'.', u',');
}
}  // namespace

void AbrirDocumentosEtiqueta(Consulta& q, const FiltroEtiquetas& filtro) {
  QStringList condicoes;
  QVariantMap valores;
  const bool nota = filtro.tipo == TipoDocumentoEtiqueta::Nota;
  const QString tabela = nota ? QStringLiteral("notfis") : QStringLiteral("pedsai");
  if (nota) condicoes << QStringLiteral("and notfis.proter = 'P'");
  if (filtro.tipo == TipoDocumentoEtiqueta::Venda && !filtro.carga.isEmpty()) {
    condicoes << QStringLiteral("and pedsai.rom = :rom");
    valores.insert(QStringLiteral("rom"), filtro.carga);
  }
  if (filtro.faixa) {
    condicoes << QStringLiteral("and %1.cod between :ini and :fin").arg(tabela);
    valores.insert(QStringLiteral("ini"), filtro.faixa->first);
    valores.insert(QStringLiteral("fin"), filtro.faixa->second);
  }
  const QString desenho =
      nota ? QLatin1String(kSqlDocumentosNota)
           : QString::fromLatin1(kSqlDocumentosVenda)
                 .arg(filtro.tipo == TipoDocumentoEtiqueta::Pedido ? QStringLiteral("ped pedsai")
                                                                  : QStringLiteral("pedsai"));
  AbrirConsultaRelatorio(&q, MontarSqlRelatorio(desenho, condicoes), valores);
}

QList<DocumentoEtiqueta> DocumentosDaConsulta(Consulta& q) {
  QList<DocumentoEtiqueta> documentos;
  for (q.First(); !q.Eof(); q.Next()) {
    DocumentoEtiqueta d;
    d.codigo = q.FieldByName(QStringLiteral("codigo"))->AsInteger();
    d.chave = q.FieldByName(QStringLiteral("chave"))->AsInteger();
    d.nome = CampoEtiqueta(q, "nome"), d.rua = CampoEtiqueta(q, "rua"), d.bai = CampoEtiqueta(q, "bai");
    d.cid = CampoEtiqueta(q, "cid"), d.uf = CampoEtiqueta(q, "uf"), d.cep = CampoEtiqueta(q, "cep");
    d.fon = CampoEtiqueta(q, "fon"), d.con = CampoEtiqueta(q, "con");
    documentos << d;
  }
  return documentos;
}

QList<ItemEtiqueta> ItensDocumentoEtiqueta(TipoDocumentoEtiqueta tipo, int chave) {
  const char* sql = tipo == TipoDocumentoEtiqueta::Venda    ? kSqlItensVenda
                    : tipo == TipoDocumentoEtiqueta::Pedido ? kSqlItensPedido
                                                            : kSqlItensNota;
  Consulta q;
  AbrirConsultaRelatorio(&q, QLatin1String(sql), {{QStringLiteral("chave"), chave}});
  QList<ItemEtiqueta> itens;
  for (q.First(); !q.Eof(); q.Next())
    itens.append({q.FieldByName(QStringLiteral("codmer"))->AsInteger(), CampoEtiqueta(q, "codbar"),
                  CampoEtiqueta(q, "mer"), QuantidadeEtiqueta(q), CampoEtiqueta(q, "padmer"),
                  q.FieldByName(QStringLiteral("des"))->AsString()});
  return itens;
}

QString UltimaNotaDoPedido(int codPed) {
  Consulta q;
  AbrirConsultaRelatorio(&q,
                         QStringLiteral("select n.cod from notfis n where n.codpedsai = "
                                        "(select max(s.cod) from pedsai s where s.codped = :ped) "
                                        "order by n.c desc limit 1"),
                         {{QStringLiteral("ped"), codPed}});
  return q.IsEmpty() ? QString() : CampoEtiqueta(q, "cod");
}
