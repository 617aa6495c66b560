#include "finance/treasury/fluxo/fontes_fluxo.h"

#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"

namespace {

// $1: 1 when every company belongs; $2: the companies as an array.
const char* const kEmpresaFluxo = "($1::int = 1 or %1 = any($2::bigint[]))";

QString CondicaoEmpresaFluxo(const char* campo) { return QString::fromLatin1(kEmpresaFluxo).arg(QLatin1String(campo)); }

QDate DataFluxo(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), Qt::ISODate);
}

QString ReferenciaFluxo(const QString& numero) {
  bool ok = false;
  const long long n = numero.trimmed().toLongLong(&ok);
  return ok ? QString::number(n).rightJustified(6, u'0') : numero.trimmed().rightJustified(6, u'0');
}

// The chosen companies, for the rows whose company comes from a link.
QList<long long> EmpresasFluxo(const QVariantList& empresa) {
  if (empresa[0].toInt() == 1) return {};
  return CodigosMeu(QStringLiteral("select unnest($1::bigint[])"), {empresa[1]});
}

[[noreturn]] void PararFluxo(const QString& titulo, const QString& texto) {
  ExibirMensagem(titulo, texto, 1, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

std::vector<ContaFluxo> ContasFluxo(const QVariantList& empresa) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.cod, coalesce(rtrim(b.ban), ''), coalesce(rtrim(c.cc), ''), coalesce(c.sal, 0), "
                     "coalesce(c.entflucai, 0) from cc c left join banco b on b.cod = c.codban "
                     "where (c.ativo = 1 or c.ativo is null) and ") +
          CondicaoEmpresaFluxo("c.codcat") + QStringLiteral(" order by c.cod"),
      empresa);
  std::vector<ContaFluxo> contas;
  for (int i = 0; i < r.Linhas(); ++i)
    contas.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), DecimalEm(r, i, 3), InteiroEm(r, i, 4) == 1});
  return contas;
}

// A received payment belongs through the receivable of the first
// instalment it paid; one without a link belongs to no company.
std::vector<ItemFluxo> RecebidosFluxo(const QVariantList& empresa, const QDate& inicio) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(rtrim(c.ch), ''), coalesce(rtrim(c.emi), ''), to_char(c.datpre, 'YYYY-MM-DD'), "
                     "coalesce(c.vlr, 0), coalesce(c.con, 0), coalesce(c.codban, 0), coalesce(b.poradm, 0)::numeric, "
                     "(l.codparrec is not null)::int, (l.codparrec is not null and (p.cod is null or v.cod is null))::int, v.codcat "
                     "from chrec c left join banco b on b.cod = c.codban "
                     "left join lateral (select x.codparrec from chxrec x where x.codchrec = c.cod order by x.cod limit 1) l "
                     "on true left join parrec p on p.cod = l.codparrec left join receber v on v.cod = p.codrec "
                     "where c.datpre >= $1 order by c.datpre, c.cod"),
      {inicio});
  std::vector<ItemFluxo> itens;
  const bool todas = empresa[0].toInt() == 1;
  const QList<long long> codigos = EmpresasFluxo(empresa);
  for (int i = 0; i < r.Linhas(); ++i) {
    if (InteiroEm(r, i, 8) == 1) PararFluxo(QStringLiteral("Base de Dados Danificada"), QStringLiteral("Favor restaurar backup"));
    if (!todas && (InteiroEm(r, i, 7) != 1 || !codigos.contains(InteiroEm(r, i, 9)))) continue;
    ItemFluxo item;
    const int banco = InteiroEm(r, i, 5);
    item.tipo = banco >= 901 && banco <= 998 ? TipoItemFluxo::Cartao : TipoItemFluxo::CheRec;
    item.referencia = ReferenciaFluxo(TextoEm(r, i, 0));
    item.descricao = TextoEm(r, i, 1);
    item.data = DataFluxo(r, i, 2);
    item.valor = DecimalEm(r, i, 3);
    item.conciliado = InteiroEm(r, i, 4) != 0;
    item.operadora = banco;
    item.porAdm = DecimalEm(r, i, 6);
    itens.push_back(item);
  }
  return itens;
}

std::vector<ItemFluxo> ReceberFluxo(const QVariantList& empresa, const QDate& inicio, bool imobiliario) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.codrec, coalesce(rtrim(p.numpar), ''), to_char(p.datven, 'YYYY-MM-DD'), coalesce(p.vlrpag, 0), "
                     "(coalesce(rtrim(p.numblo), '') <> '')::int, coalesce(rtrim(c.fan), 'Cliente Excluído'), "
                     "coalesce(rtrim(i.desimo), ''), coalesce(rtrim(v.obs), '') "
                     "from parrec p left join receber v on v.cod = p.codrec left join cliente c on c.cod = v.codcli "
                     "left join contrato t on t.cod = v.codmov left join imovel i on i.cod = t.codimo "
                     "where p.pag = 0 and p.datven >= $3 and coalesce(p.codrec, 0) > 0 and ") +
          CondicaoEmpresaFluxo("v.codcat") + QStringLiteral(" order by p.datven, p.cod"),
      {empresa[0], empresa[1], inicio});
  std::vector<ItemFluxo> itens;
  for (int i = 0; i < r.Linhas(); ++i) {
    ItemFluxo item;
    item.tipo = TipoItemFluxo::ConRec;
    item.referencia = TextoEm(r, i, 0) + u'-' + TextoEm(r, i, 1);
    item.data = DataFluxo(r, i, 2);
    item.valor = DecimalEm(r, i, 3);
    item.comBoleto = InteiroEm(r, i, 4) == 1;
    item.descricao = TextoEm(r, i, 5);
    item.observacao = imobiliario ? TextoEm(r, i, 6) : TextoEm(r, i, 7);
    itens.push_back(item);
  }
  return itens;
}

// What is left to deliver of each open order, expected on its invoicing
// date when one is set.
// Open orders, one row each: code, date, name, note, value.
std::vector<ItemFluxo> PedidosAbertosFluxo(TipoItemFluxo tipo, const QString& sql, const QVariantList& valores) {
  const ResultadoPg r = ExecutarMeu(sql, valores);
  std::vector<ItemFluxo> itens;
  for (int i = 0; i < r.Linhas(); ++i) {
    ItemFluxo item;
    item.tipo = tipo;
    item.referencia = ReferenciaFluxo(TextoEm(r, i, 0));
    item.data = DataFluxo(r, i, 1);
    item.descricao = TextoEm(r, i, 2);
    item.observacao = TextoEm(r, i, 3);
    item.valor = DecimalEm(r, i, 4);
    itens.push_back(item);
  }
  return itens;
}

std::vector<ItemFluxo> PedidosFluxo(const QVariantList& empresa, const QDate& inicio) {
  return PedidosAbertosFluxo(
      TipoItemFluxo::Ped,
      QStringLiteral("select p.cod, to_char(coalesce(p.datprefat, p.dat), 'YYYY-MM-DD'), "
                     "coalesce(rtrim(c.fan), 'Cliente Excluído'), coalesce(p.obs, ''), "
                     "coalesce((select sum((coalesce(i.quaped, 0) - coalesce(i.quaent, 0)) * coalesce(i.val, 0)) "
                     "from iteped i where i.codped = p.cod), 0) "
                     "from ped p left join cliente c on c.cod = p.codcli "
                     "where (p.temven = 0 or p.temven is null) and p.dat >= $3 and ") +
          CondicaoEmpresaFluxo("p.codcat") + QStringLiteral(" order by coalesce(p.datprefat, p.dat), p.cod"),
      {empresa[0], empresa[1], inicio});
}

// Purchase orders not yet made into a purchase fall on their own date, for
// the value still to receive.
std::vector<ItemFluxo> OrdensFluxo(const QVariantList& empresa, const QDate& inicio) {
  return PedidosAbertosFluxo(
      TipoItemFluxo::OrdCom,
      QStringLiteral("select o.cod, to_char(o.dat, 'YYYY-MM-DD'), coalesce(rtrim(f.fan), 'Fornecedor Excluído'), "
                     "coalesce(o.obs, ''), coalesce(o.valbru, 0) "
                     "from ordcom o left join forneced f on f.cod = o.codfor "
                     "where (o.temcom = 0 or o.temcom is null) and o.dat >= $3 and ") +
          CondicaoEmpresaFluxo("o.codcat") + QStringLiteral(" order by o.dat, o.cod"),
      {empresa[0], empresa[1], inicio});
}

// Issued cheques belong through their account; with the scheduled
// debits hidden every cheque counts, whatever its date.
std::vector<ItemFluxo> EmitidosFluxo(const QVariantList& empresa, const QDate& inicio, bool todos, bool imobiliario) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(rtrim(e.ch), ''), coalesce(rtrim(e.nom), ''), to_char(e.datpre, 'YYYY-MM-DD'), "
                     "coalesce(e.vlr, 0), coalesce(e.con, 0), e.codcc, (c.cod is null)::int, c.codcat, "
                     "coalesce(rtrim(i.desimo), rtrim(pp.obs), '') "
                     "from chemi e left join cc c on c.cod = e.codcc "
                     "left join lateral (select x.codparpag from chxpag x where x.ch = e.ch order by x.codparpag limit 1) l "
                     "on true left join parpag pp on pp.cod = l.codparpag left join pagar g on g.cod = pp.codpag "
                     "left join contrato t on t.cod = g.codmov left join imovel i on i.cod = t.codimo "
                     "where ($2::int = 1 or e.datpre >= $1) order by e.datpre, e.codcc, e.ch"),
      {inicio, todos ? 1 : 0});
  const bool todas = empresa[0].toInt() == 1;
  const QList<long long> codigos = EmpresasFluxo(empresa);
  std::vector<ItemFluxo> itens;
  for (int i = 0; i < r.Linhas(); ++i) {
    if (InteiroEm(r, i, 6) == 1)
      PararFluxo(QStringLiteral("Cheque emitido sem conta corrente"),
                 QStringLiteral("O Cheque nº ") + TextoEm(r, i, 0) +
                     QStringLiteral(" pertence a uma conta corrente que não foi encontrada, favor verificar os dados do cheque."));
    if (!todas && !codigos.contains(InteiroEm(r, i, 7))) continue;
    ItemFluxo item;
    item.tipo = TipoItemFluxo::CheEmi;
    item.referencia = ReferenciaFluxo(TextoEm(r, i, 0));
    item.descricao = TextoEm(r, i, 1);
    item.data = DataFluxo(r, i, 2);
    item.valor = DecimalEm(r, i, 3);
    item.conciliado = InteiroEm(r, i, 4) != 0;
    item.conta = InteiroEm(r, i, 5);
    if (imobiliario) item.observacao = TextoEm(r, i, 8);
    itens.push_back(item);
  }
  return itens;
}

// An instalment debited from several accounts comes once per account.
std::vector<ItemFluxo> PagarFluxo(const QVariantList& empresa, const QDate& inicio, bool imobiliario) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.codpag, coalesce(rtrim(p.numpar), ''), to_char(p.datven, 'YYYY-MM-DD'), coalesce(p.vlrpag, 0), "
                     "coalesce(pc.codcc, 0), coalesce(rtrim(f.fan), 'Fornecedor Excluído'), "
                     "coalesce(rtrim(i.desimo), ''), coalesce(p.obs, '') "
                     "from parpag p left join pagar g on g.cod = p.codpag left join parpagcc pc on pc.codparpag = p.cod "
                     "left join forneced f on f.cod = g.codfor left join contrato t on t.cod = g.codmov "
                     "left join imovel i on i.cod = t.codimo "
                     "where p.pag = 0 and p.datven >= $3 and coalesce(p.codpag, 0) > 0 and ") +
          CondicaoEmpresaFluxo("g.codcat") + QStringLiteral(" order by p.datven, p.cod, pc.cod"),
      {empresa[0], empresa[1], inicio});
  std::vector<ItemFluxo> itens;
  for (int i = 0; i < r.Linhas(); ++i) {
    ItemFluxo item;
    item.tipo = TipoItemFluxo::ConPag;
    item.referencia = TextoEm(r, i, 0) + u'-' + TextoEm(r, i, 1);
    item.data = DataFluxo(r, i, 2);
    item.valor = DecimalEm(r, i, 3);
    item.conta = InteiroEm(r, i, 4);
    item.descricao = TextoEm(r, i, 5);
    const QString imovel = TextoEm(r, i, 6);
    item.observacao = imobiliario && !imovel.isEmpty() ? imovel : TextoEm(r, i, 7);
    itens.push_back(item);
  }
  return itens;
}

}  // namespace

LeituraFluxo LerFontesFluxo(const FiltrosFluxo& f, const QString& empresas, bool imobiliario) {
  const QString lista = empresas.trimmed();
  const QVariantList empresa{lista.isEmpty() ? 1 : 0, ArrayListaDigitadaMeu(lista)};
  LeituraFluxo l;
  l.contas = ContasFluxo(empresa);
  l.fontes.recebidos = RecebidosFluxo(empresa, f.inicio);
  l.fontes.receber = ReceberFluxo(empresa, f.inicio, imobiliario);
  if (!f.semPedidos) l.fontes.pedidos = PedidosFluxo(empresa, f.inicio);
  l.fontes.emitidos = EmitidosFluxo(empresa, f.inicio, f.naoListarProgramados, imobiliario);
  l.fontes.pagar = PagarFluxo(empresa, f.inicio, imobiliario);
  if (!f.semOrdensCompra) l.fontes.ordens = OrdensFluxo(empresa, f.inicio);
  return l;
}
