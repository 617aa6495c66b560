#include "business/contas_receber.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/vendas_exportadas.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString kFalhaContaReceber = QStringLiteral("Erro ao gerar Conta a Receber.|Mensagem:|");

// What the run needs of the order table: its kind and the optional fields.
struct TabelaPedidoReceber {
  QString nome;           // lower case: a plain name of a table the database has
  bool cliente = false;   // "ped": customer orders
  QString campoLigacao;   // codpedrec / codpedsairec
  bool temPlaCon = false, temCenCus = false, temExportou = false, temNotFisImp = false;
};

struct PedidoReceber {
  long long cod = 0;
  int codcli = 0, codcat = 0, conrec = 0, exportou = 0, notfisimp = 0;
  long long ligacao = 0;
  QString codforpag;
  QDate dat;
  Decimal valor;          // the order's value without a plan
  bool temPlaCon = false;
  int codplacon = 0, codcencus = 0;
};

struct ExecucaoReceber {
  long long grupo = 0;
  QStringList codigos;
};

// One look at the catalogue: the table (a plain name only) and its columns.
TabelaPedidoReceber DescreverTabelaPedido(const QString& tabela) {
  TabelaPedidoReceber t;
  t.cliente = tabela == QLatin1String("ped");
  t.nome = tabela.toLower();
  static const QRegularExpression nomeSimples(QStringLiteral("^[a-z_][a-z0-9_]*$"));
  const ResultadoPg r = nomeSimples.match(t.nome).hasMatch()
                            ? ExecutarMeu(QStringLiteral("select attname::text from pg_attribute "
                                                         "where attrelid = to_regclass($1) and attnum > 0 "
                                                         "and not attisdropped"),
                                          {t.nome})
                            : ResultadoPg();
  QStringList colunas;
  for (int i = 0; r.get() && i < r.Linhas(); ++i) colunas << TextoEm(r, i, 0);
  if (colunas.isEmpty()) throw tMeuErroMeu(QStringLiteral("Tabela não encontrada: ") + tabela);
  t.campoLigacao = t.cliente ? QStringLiteral("codpedrec") : QStringLiteral("codpedsairec");
  t.temPlaCon = colunas.contains(QStringLiteral("codplacon"));
  t.temCenCus = colunas.contains(QStringLiteral("codcencus"));
  t.temExportou = colunas.contains(QStringLiteral("exportou"));
  t.temNotFisImp = colunas.contains(QStringLiteral("notfisimp"));
  return t;
}

QString ColunaPedidoReceber(bool tem, const char* coluna) {
  return tem ? QString::fromLatin1(coluna) : QStringLiteral("null");
}

bool LerPedidoReceber(const TabelaPedidoReceber& t, long long cod, PedidoReceber& p) {
  const QString valor = t.cliente ? QStringLiteral("round(valbru - valbru * coalesce(pordes, 0) / 100, 4)")
                                  : QStringLiteral("coalesce(valliq, 0) + coalesce(valimp, 0)");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codcli, codcat, conrec, %1, %2, %3, codforpag, dat, %4, %5, %6 from \"%7\" where cod = $1")
          .arg(ColunaPedidoReceber(t.temExportou, "exportou"), ColunaPedidoReceber(t.temNotFisImp, "notfisimp"), t.campoLigacao,
               valor, ColunaPedidoReceber(t.temPlaCon, "codplacon"), ColunaPedidoReceber(t.temCenCus, "codcencus"), t.nome),
      {cod});
  if (r.Linhas() == 0) return false;
  p.cod = cod;
  p.codcli = InteiroEm(r, 0, 0);
  p.codcat = InteiroEm(r, 0, 1);
  p.conrec = InteiroEm(r, 0, 2);
  p.exportou = InteiroEm(r, 0, 3);
  p.notfisimp = InteiroEm(r, 0, 4);
  p.ligacao = TextoEm(r, 0, 5).toLongLong();
  p.codforpag = TextoEm(r, 0, 6);
  p.dat = r.Nulo(0, 7) ? QDate() : QDate::fromString(TextoEm(r, 0, 7), Qt::ISODate);
  p.valor = DecimalEm(r, 0, 8);
  p.temPlaCon = t.temPlaCon && !r.Nulo(0, 9);
  p.codplacon = InteiroEm(r, 0, 9);
  p.codcencus = InteiroEm(r, 0, 10);
  return true;
}

// The header already made for this order, or 0.  Of the headers of its
// code, the one of the order's own group comes first.
long long CabecalhoReceberExistente(const TabelaPedidoReceber& t, long long cod) {
  const ResultadoPg dono = ExecutarMeu(
      QStringLiteral("select coalesce(conrec, 0), coalesce(%1, 0) from \"%2\" where cod = $1").arg(t.campoLigacao, t.nome),
      {cod});
  if (dono.Linhas() > 0 && InteiroEm(dono, 0, 0) != 1) return 0;
  const long long grupo = dono.Linhas() > 0 ? TextoEm(dono, 0, 1).toLongLong() : 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from receber where codped = $1 order by coalesce(codpedsairec = $2, false) desc, cod limit 1"),
      {cod, grupo});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).toLongLong() : 0;
}

long long CabecalhoReceberDoGrupo(long long grupo) {
  if (grupo == 0) return 0;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from receber where codpedsairec = $1 order by cod limit 1"), {grupo});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).toLongLong() : 0;
}

QString DocumentoReceber(const PedidoReceber& p) {
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal && p.notfisimp == 1) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select max(notfis.cod) codnotfis\n"
                                                     "from notfismov\n"
                                                     "left join notfis on notfis.c = notfismov.cnotfis\n"
                                                     "where codtipmov = 2 and codmov = $1"),
                                      {p.cod});
    if (r.Linhas() > 0 && !r.Nulo(0, 0)) return TextoEm(r, 0, 0);
  }
  return QString::number(p.cod);
}

long long InserirCabecalhoReceber(const PedidoReceber& p, const QString& doc, int codcat, ExecucaoReceber& e) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into receber (codcli, codped, doc, datemi, datlan, codcat, codpedsairec) "
                     "values ($1, $2, $3, $4, $5, $6, $7) returning cod"),
      {p.codcli, p.cod, doc, p.dat.isValid() ? QVariant(p.dat) : QVariant(), Relogio::Hoje(), codcat, e.grupo});
  const long long cod = TextoEm(r, 0, 0).toLongLong();
  if (e.grupo == 0) {
    e.grupo = cod;
    ExecutarMeu(QStringLiteral("update receber set codpedsairec = $1 where cod = $1"), {cod});
  }
  e.codigos << QString::number(cod);
  return cod;
}

void InserirParcelaReceber(const PedidoReceber& p, long long cabecalho, const QString& numero, const QDate& vencimento,
                    const Decimal& valor) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into parrec (codrec, numpar, datven, vlrpag, pag) values ($1, $2, $3, $4, 0) "
                     "returning cod"),
      {cabecalho, numero, vencimento, QVariant::fromValue(valor)});
  if (!p.codforpag.isEmpty())
    ExecutarMeu(QStringLiteral("insert into dadcobrec (codparrec, codforpag) values ($1, $2)"),
                {TextoEm(r, 0, 0).toLongLong(), p.codforpag});
}

void InserirRateioReceber(const PedidoReceber& p, long long cabecalho, const Decimal& soma) {
  if (!p.temPlaCon) return;
  ExecutarMeu(QStringLiteral("insert into movplaco (codmov, val, dat, tipmov, codplacon, codcencus) "
                             "select cod, $2::numeric, datemi, 3, $3::integer, $4::integer from receber where cod = $1"),
              {cabecalho, QVariant::fromValue(soma), p.codplacon, p.codcencus ? QVariant(p.codcencus) : QVariant()});
}

void GerarParcelasReceber(const TabelaPedidoReceber& t, const PedidoReceber& p, const QString& doc, long long cabecalho,
                   ExecucaoReceber& e) {
  const ResultadoPg plano = ExecutarMeu(
      QStringLiteral("select dat, val, codcat from parped where codped = $1 and tip = $2 order by dat, cod"),
      {p.cod, t.cliente ? QStringLiteral("P") : QStringLiteral("V")});
  if (plano.Linhas() == 0) {
    InserirParcelaReceber(p, cabecalho, t.cliente ? QStringLiteral("AD") : QStringLiteral("1"), Relogio::Hoje(), p.valor);
    return;
  }
  Decimal soma;
  for (int i = 0; i < plano.Linhas(); ++i) {
    const int codcat = InteiroEm(plano, i, 2);
    if (i > 0 && CodCatParPed) {
      InserirRateioReceber(p, cabecalho, soma);
      cabecalho = InserirCabecalhoReceber(p, doc, p.codcat, e);
      soma = Decimal();
    }
    soma += DecimalEm(plano, i, 1);
    InserirParcelaReceber(p, cabecalho, QString::number(i + 1), QDate::fromString(TextoEm(plano, i, 0), Qt::ISODate),
                   DecimalEm(plano, i, 1));
    if (CodCatParPed) ExecutarMeu(QStringLiteral("update receber set codcat = $2 where cod = $1"), {cabecalho, codcat});
  }
  InserirRateioReceber(p, cabecalho, soma);
}

// One order; false when it was refused (UltimaMensagemErro set).
bool GerarContaPedidoReceber(const TabelaPedidoReceber& t, long long cod, ExecucaoReceber& e) {
  // The order row first: a second workstation generating the same order
  // waits here and then finds the first one's header, so one order never
  // gets two receivables.
  ExecutarMeu(QStringLiteral("select cod from \"%1\" where cod = $1 for update").arg(t.nome), {cod});
  if (const long long existente = CabecalhoReceberExistente(t, cod)) {
    e.codigos = QStringList{QString::number(existente)};
    return true;
  }
  PedidoReceber p;
  if (!LerPedidoReceber(t, cod, p)) {
    UltimaMensagemErro = QStringLiteral("Erro ao gerar Conta a Receber. Pedido não Encontrado");
    return false;
  }
  if (const long long doGrupo = CabecalhoReceberDoGrupo(p.ligacao)) {
    e.codigos = QStringList{QString::number(doGrupo)};
    return true;
  }
  if (t.temExportou && p.exportou == 1 && !VendaExportadaLiberada(static_cast<int>(p.cod))) {
    UltimaMensagemErro = QStringLiteral("Erro ao gerar Conta a Receber. Pedido Exportado");
    return false;
  }
  const QString doc = DocumentoReceber(p);
  GerarParcelasReceber(t, p, doc, InserirCabecalhoReceber(p, doc, p.codcat, e), e);
  ExecutarMeu(QStringLiteral("update \"%1\" set conrec = 1, %2 = $2 where cod = $1").arg(t.nome, t.campoLigacao),
              {p.cod, e.grupo});
  return true;
}

}  // namespace

bool GerarContaReceber(const QString& Pedidos, const QString& Tabela, QString& Codigos) {
  Codigos.clear();
  const TabelaPedidoReceber t = DescreverTabelaPedido(Tabela);
  TransacaoProcedimento transacao;
  ExecucaoReceber e;
  try {
    for (const QString& codigo : Pedidos.split(u'|', Qt::SkipEmptyParts)) {
      bool numero = false;
      const long long cod = codigo.trimmed().toLongLong(&numero);
      if (!numero) {
        UltimaMensagemErro = QStringLiteral("Erro ao gerar Conta a Receber. Pedido não Encontrado");
        return false;
      }
      if (!GerarContaPedidoReceber(t, cod, e)) return false;
    }
    transacao.Confirmar();
  } catch (const std::exception& erro) {
    UltimaMensagemErro = kFalhaContaReceber + TextoDaFalha(erro);
    return false;
  }
  Codigos = e.codigos.join(u'|');
  return true;
}
