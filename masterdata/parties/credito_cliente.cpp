#include "masterdata/parties/credito_cliente.h"

#include <QCoreApplication>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int LarguraCredito = 132;

QString ValorCredito(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble()), 10); }

void CabecalhoCredito(tRelSof1& r, const RelatorioCreditoCliente& rel) {
  int linha = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, linha, QCoreApplication::applicationName());
  r.ImprimeTexto(1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  r.ImprimeTexto(1, ++linha, rel.titulo + QStringLiteral(" - Relatório de créditos"));
  r.ImprimeTexto(126, linha, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'));
  r.ImprimeTexto(1, ++linha, QString(LarguraCredito, u'-'));
  if (rel.codCliente >= 0) r.ImprimeTexto(1, ++linha, QStringLiteral("Cliente........: ") + rel.fantasia);
  r.ImprimeTexto(1, ++linha, QStringLiteral("Legenda do Tipo: V (Venda), R (Receber)"));
  r.ImprimeTexto(1, ++linha, QString(LarguraCredito, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Movimento"));
  r.ImprimeTexto(12, linha, QStringLiteral("Tipo"));
  r.ImprimeTexto(17, linha, QStringLiteral("Vendedor"));
  r.ImprimeTexto(40, linha, QStringLiteral("Emissão Mov."));
  r.ImprimeTexto(55, linha, QStringLiteral(" Val. Mov."));
  r.ImprimeTexto(75, linha, QStringLiteral("Emissão Credito"));
  r.ImprimeTexto(93, linha, QStringLiteral("Val. Crédito"));
  r.ImprimeTexto(1, ++linha, QString(LarguraCredito, u'-'));
}

bool VendaTemVendedor() {
  return ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_schema = current_schema() "
                                    "and table_name = 'pedsai' and column_name = 'codven'"))
             .Linhas() > 0;
}

QString DataCredito(const TField* f) {
  return f->IsNull() ? QString() : f->AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}
}  // namespace

void ImprimirCreditoCliente(tRelSof1& r, const RelatorioCreditoCliente& rel) {
  Consulta q;
  q.SetConnection(Conexao);
  // The sale's seller only where the sales table has one.
  const bool comVendedor = VendaTemVendedor();
  q.SQL << QStringLiteral("select movcrecli.codmov, movcrecli.codcli, movcrecli.tipmov, movcrecli.dat as datcre, "
                          "movcrecli.valcre, ")
        << (comVendedor ? QStringLiteral("pedsai.codven, vendedor.ven, ")
                        : QStringLiteral("null::integer as codven, null::text as ven, "))
        << QStringLiteral("pedsai.dat as datven, pedsai.valbru, pedsai.valliq, salcrecli.sal "
                          "from movcrecli left join pedsai on pedsai.cod = movcrecli.codmov "
                          "left join salcrecli on salcrecli.cod = movcrecli.codsalcrecli");
  if (comVendedor) q.SQL << QStringLiteral(" left join vendedor on vendedor.cod = pedsai.codven");
  if (rel.codCliente >= 0) {
    q.SQL << QStringLiteral(" where movcrecli.codcli = :cli order by movcrecli.cod");
    q.SetParam(QStringLiteral("cli"), rel.codCliente);
  } else {
    q.SQL << QStringLiteral(" order by movcrecli.codcli, movcrecli.cod");
  }
  q.Open();

  IniciarRelatorioTexto(r, 8, LarguraCredito, &q);
  CabecalhoCredito(r, rel);
  auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); };
  Decimal movCli, creCli, movTotal, creTotal, disponivel;
  for (q.First(); !q.Eof();) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%6d", campo("codmov")->AsInteger()));
    r.ImprimeTexto(12, linha, campo("tipmov")->AsInteger() == 1 ? QStringLiteral("V") : QStringLiteral("R"));
    r.ImprimeTexto(17, linha, campo("ven")->AsString().trimmed().left(23));
    r.ImprimeTexto(40, linha, DataCredito(campo("datven")));
    r.ImprimeTexto(55, linha, ValorCredito(campo("valliq")->AsCurrency()));
    r.ImprimeTexto(75, linha, DataCredito(campo("datcre")));
    r.ImprimeTexto(93, linha, ValorCredito(campo("valcre")->AsCurrency()));
    movCli += campo("valliq")->AsCurrency();
    creCli += campo("valcre")->AsCurrency();
    movTotal += campo("valliq")->AsCurrency();
    creTotal += campo("valcre")->AsCurrency();
    const int cliente = campo("codcli")->AsInteger();
    const Decimal saldo = campo("sal")->AsCurrency();
    if (rel.codCliente >= 0) disponivel = saldo;
    q.Next();
    if (rel.codCliente < 0 && (q.Eof() || campo("codcli")->AsInteger() != cliente)) {
      disponivel += saldo;
      int l = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, l, QStringLiteral("Total Cliente"));
      r.ImprimeTexto(55, l, ValorCredito(movCli));
      r.ImprimeTexto(93, l, ValorCredito(creCli));
      r.ImprimeTexto(1, ++l, QString());
      movCli = creCli = Decimal();
    }
    if (r.texto.EjetarPagina && !q.Eof()) {
      r.EjectTexto();
      CabecalhoCredito(r, rel);
    }
  }
  int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(55, linha, ValorCredito(movTotal));
  r.ImprimeTexto(93, linha, ValorCredito(creTotal));
  linha += 2;
  r.ImprimeTexto(1, linha, QString(LarguraCredito, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Saldo Atual disponível:"));
  r.ImprimeTexto(27, linha, ValorCredito(disponivel));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Saldo utilizado.......:"));
  r.ImprimeTexto(27, linha, ValorCredito(creTotal - disponivel));
  r.finalizar(true);
}
