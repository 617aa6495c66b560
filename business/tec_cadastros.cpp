// The companion's customers and guides: what the requests send of a
// customer, and the records its answers create.
#include <QVariant>

#include "business/sql_meu.h"
#include "business/tec_partes.h"
#include "business/tec_valores.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/filtros.h"

namespace {
enum EntradaClienteTec { kCgcTec = 0, kInsTec = 11, kDatCadTec = 12, kConCpfTec = 14, kConDatNasTec = 15,
                         kEntradasClienteTec = 16 };

QString EntradaTec(int i) { return QStringLiteral("03-%1").arg(i, 2, 10, QLatin1Char('0')); }

// An entry of the customer as the request sends it.
QString ValorClienteTec(int entrada, const QString& valor) {
  switch (entrada) {
    case kCgcTec:
    case kConCpfTec: return SomenteLetrasNumeros(valor);
    case kInsTec: return valor.isEmpty() ? QStringLiteral("ISENTO") : SomenteLetrasNumeros(valor);
    case kDatCadTec:
    case kConDatNasTec: return DataTEC(QDate::fromString(valor, Qt::ISODate));
    default: return valor;
  }
}

QVariant DataOuNuloTec(const QString& ddmmaaaa) {
  const QDate d = DataDeTEC(ddmmaaaa);
  return d.isValid() ? QVariant(d) : QVariant();
}

// The city of the answer: among the cities of its state (all when it gives
// none), the one named so exactly (without regard to case), else the first
// whose name begins with it.  None: a new city of that name and state.  An
// answer without a city name links none.
QVariant CidadeDoClienteTec(const QString& nome, const QString& uf) {
  if (nome.isEmpty()) return {};
  const ResultadoPg achada = ExecutarMeu(
      "select cod from cidade where left(upper(cid), length($1)) = upper($1) "
      "and ($2 = '' or upper(uf) = upper($2)) order by upper(cid) = upper($1) desc, cod limit 1",
      {nome, uf});
  if (achada.Linhas() > 0) return InteiroEm(achada, 0, 0);
  return InteiroEm(ExecutarMeu("insert into cidade (cid, uf) values ($1, $2) returning cod", {nome, uf}), 0, 0);
}
}  // namespace

namespace tec {

const char* const kColunasCliente =
    "cl.cgc, cl.raz, cl.fan, cl.rua, cl.bai, ci.cid, cl.cep, ci.uf, cl.fon, cl.cel, cl.email, cl.ins, cl.datcad, "
    "cl.con, cl.concpf, cl.condatnas";

void AcrescentarCliente(QStringList& pedido, const ResultadoPg& r, int linha, int coluna) {
  for (int i = 0; i < kEntradasClienteTec; ++i)
    pedido << Linha(EntradaTec(i), ValorClienteTec(i, linha < r.Linhas() ? TextoEm(r, linha, coluna + i).trimmed()
                                                                           : QString()));
}

void CriarCliente(const RespostaTEC& r) {
  const auto e = [&r](int i) { return r.Entrada(EntradaTec(i)); };
  TransacaoGuarda transacao;
  const QVariant cidade = CidadeDoClienteTec(e(5), e(7));
  ExecutarMeu("insert into cliente (cgc, raz, fan, rua, bai, cep, fon, cel, email, ins, con, concpf, codcid, "
              "datcad, condatnas, ativo) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, 1)",
              {CgcDeTEC(e(kCgcTec)), e(1), e(2), e(3), e(4), e(6), e(8), e(9), e(10), e(kInsTec), e(13),
               e(kConCpfTec), cidade, DataOuNuloTec(e(kDatCadTec)), DataOuNuloTec(e(kConDatNasTec))});
  transacao.Confirmar();
}

void CriarGuia(const RespostaTEC& r) {
  ExecutarMeu("insert into guia (gui, numgui) values ($1, $2)",
              {r.Entrada(QStringLiteral("04-01")), r.Entrada(QStringLiteral("04-00"))});
}

}  // namespace tec
