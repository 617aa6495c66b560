#include "sales/documents/mesa_restaurante.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/contas_receber.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/recebimento.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

QString HojeMesa() { return Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")); }

// Two workstations opening the same table wait for each other here, so one
// number never gets two open sales.
void TrancarMesa(const QString& numero) {
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock(7112, hashtext($1))"), {numero});
}

long long AbrirVendaMesa(const QString& numero) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pedsai (nummes, mesabe, codcli, bai, dat, vencon, valbru, valliq) "
                     "values ($1, 1, 1, 1, $2, 1, 0, 0) returning cod"),
      {numero, Relogio::Hoje()});
  return TextoEm(r, 0, 0).toLongLong();
}

void LancarItemMesa(long long venda, const ItemMesa& item) {
  ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven) values ($1, $2, $3, $4)"),
              {venda, item.codMer.toLongLong(), QVariant::fromValue(item.quantidade), QVariant::fromValue(item.valor)});
  const Decimal valor = item.quantidade * item.valor;
  ExecutarMeu(QStringLiteral("update pedsai set valbru = coalesce(valbru, 0) + $2, valliq = coalesce(valliq, 0) + $2 "
                             "where cod = $1"),
              {venda, QVariant::fromValue(valor)});
  if (!BaixarEstoqueItem(item.codMer, true, item.quantidade, true, true)) RecusarFalhaEstoqueItem();
}

// --- receiving ---

struct ParcelaAberta {
  long long cod = 0, codRec = 0;
  QDate vencimento;
  Decimal valor;
};

ParcelaAberta LerParcelaMesa(long long cod) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, codrec, datven, coalesce(vlrpag, 0) from parrec where cod = $1"), {cod});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0).toLongLong(), TextoEm(r, 0, 1).toLongLong(),
          QDate::fromString(TextoEm(r, 0, 2), Qt::ISODate), DecimalEm(r, 0, 3)};
}

// The receivable's open instalment, read after the receivable is made.
ParcelaAberta ParcelaDaMesa(const QString& receber) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from parrec where codrec = $1 and coalesce(pag, 0) = 0 order by cod limit 1"),
      {receber.toLongLong()});
  return r.Linhas() ? LerParcelaMesa(TextoEm(r, 0, 0).toLongLong()) : ParcelaAberta{};
}

// The cheques typed, written for this receipt (`con` -1 until linked).
std::unique_ptr<Consulta> GravarChequesMesa(const QList<ChequeMesa>& cheques) {
  QStringList codigos;
  for (const ChequeMesa& c : cheques) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("insert into chrec (con, codban, age, numcon, ch, vlr, datpre, emi, datemi, datlan) "
                       "values (-1, $1, $2, $3, $4, $5, $6, $7, $8, $8) returning cod"),
        {c.codBan.trimmed().isEmpty() ? QVariant() : QVariant(c.codBan.trimmed().toLongLong()), c.age, c.numCon, c.ch,
         QVariant::fromValue(c.vlr), c.datPre, c.emi, Relogio::Hoje()});
    codigos << TextoEm(r, 0, 0);
  }
  auto q = std::make_unique<Consulta>();
  q->SetConnection(Conexao);
  q->SQL << QStringLiteral("select * from chrec where cod = any(string_to_array(:cods, ',')::bigint[]) order by cod");
  q->SetParam(QStringLiteral("cods"), codigos.join(u','));
  q->Open();
  return q;
}

// Receives valor of the instalment in the given mode; partial leaves the
// rest in a new instalment of the same due date, whose code is returned.
long long ReceberParteMesa(const ParcelaAberta& p, Decimal valor, int forma, bool parcial, TDataSet* cheques) {
  RecusaSobBloqueio falha;
  const int resto = BaixarContasReceber(QString::number(p.cod), valor, forma, valor - p.valor, HojeMesa(),
                                        QString::number(ContaCaixaPadrao),
                                        p.vencimento.toString(QStringLiteral("dd/MM/yyyy")), Decimal(-1), parcial,
                                        cheques, 0, falha);
  if (resto == -1) throw falha;
  return resto;
}

void InserirParcelaAbertaMesa(const ParcelaAberta& resto, const QDate& vencimento, Decimal valor, const QVariant& forma) {
  ExecutarMeu(QStringLiteral("insert into parrec (codrec, datven, vlrpag, pag, codforpag) values ($1, $2, $3, 0, $4)"),
              {resto.codRec, vencimento, QVariant::fromValue(valor), forma});
}

void ReceberDentroDaTransacao(long long venda, PagamentoMesa pg, const QList<ChequeMesa>& cheques,
                              const QList<ParcelaMesa>& parcelas, ParcelaAberta resto) {
  const Decimal troco = pg.Troco();
  const Decimal prazo = pg.Prazo();
  if (pg.dinheiro > troco)
    pg.dinheiro -= troco;
  else if (pg.cheques > troco)
    pg.cheques -= troco;
  if (pg.dinheiro > Decimal()) {
    const bool parcial = pg.cheques > Decimal() || pg.cartao > Decimal() || prazo > Decimal();
    const long long novo = ReceberParteMesa(resto, pg.dinheiro, 3, parcial, nullptr);
    if (parcial) resto = LerParcelaMesa(novo);
  }
  if (pg.cheques > Decimal()) {
    const std::unique_ptr<Consulta> gravados = GravarChequesMesa(cheques);
    const bool parcial = pg.cartao > Decimal() || prazo > Decimal();
    const long long novo = ReceberParteMesa(resto, pg.cheques, 1, parcial, gravados.get());
    if (parcial) resto = LerParcelaMesa(novo);
  }
  if (pg.cartao > Decimal()) InserirParcelaAbertaMesa(resto, resto.vencimento, pg.cartao, 3);
  if (prazo > Decimal()) {
    for (const ParcelaMesa& p : parcelas) InserirParcelaAbertaMesa(resto, p.vencimento, p.valor, QVariant());
    // Without instalments typed the term would vanish with the rest: it
    // stays one instalment on the rest's due date.
    if (parcelas.isEmpty()) InserirParcelaAbertaMesa(resto, resto.vencimento, prazo, QVariant());
  }
  if (pg.cartao > Decimal() || prazo > Decimal())
    ExecutarMeu(QStringLiteral("delete from parrec where cod = $1"), {resto.cod});
  ExecutarMeu(QStringLiteral("update pedsai set mesabe = 0 where cod = $1"), {venda});
}

}  // namespace

QString NumeroMesa(const QString& texto) {
  QString numero = texto;
  numero.remove(QRegularExpression(QStringLiteral("\\s")));
  return numero;
}

long long VendaAbertaDaMesa(const QString& numero) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from pedsai where nummes = $1 and mesabe = 1 order by cod limit 1"), {numero});
  return r.Linhas() ? TextoEm(r, 0, 0).toLongLong() : 0;
}

bool LancarPedidoMesa(const QString& numero, bool abrir, const QList<ItemMesa>& itens) {
  try {
    TransacaoGuarda transacao;
    TrancarMesa(numero);
    long long venda = VendaAbertaDaMesa(numero);
    // Told once the table's lock is released.
    if (venda == 0 && !abrir)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao informar Mesa"), QStringLiteral("Mesa não foi encontrada")};
    if (venda == 0) venda = AbrirVendaMesa(numero);
    QList<int> produtos;
    for (const ItemMesa& item : itens) produtos << item.codMer.trimmed().toInt();
    BloquearLinhasEstoque(produtos);
    for (const ItemMesa& item : itens) LancarItemMesa(venda, item);
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao lançar itens"), QStringLiteral("Erro:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
}

Decimal PagamentoMesa::Prazo() const {
  const Decimal falta = total - (dinheiro + cheques + cartao);
  return falta > Decimal() ? falta : Decimal();
}

Decimal PagamentoMesa::Troco() const { return dinheiro + cheques + cartao + Prazo() - total; }

bool ReceberMesa(long long venda, PagamentoMesa pagamento, const QList<ChequeMesa>& cheques,
                 const QList<ParcelaMesa>& parcelas) {
  QString receber;
  if (!GerarContaReceber(QString::number(venda), QStringLiteral("pedsai"), receber) || receber.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Receber Mesa"), QStringLiteral("Erro ao Cadastrar Conta a Receber "), 1, 1);
    return false;
  }
  const ParcelaAberta parcela = ParcelaDaMesa(receber.section(u'|', 0, 0));
  if (parcela.cod == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Receber Mesa"), QStringLiteral("Parcela Não Encontrada"), 1, 1);
    return false;
  }
  try {
    TransacaoGuarda transacao;
    ReceberDentroDaTransacao(venda, pagamento, cheques, parcelas, parcela);
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    // Told once the rollback has released the instalment.
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível receber mesa|Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
}

void IniciarProgramaVendaBalcao() {
  const QString nome = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"),
                                   QStringLiteral("ProgramaVendaBalcao"), QStringLiteral("VendaBalcao"))
                           .trimmed();
  if (nome.isEmpty()) return;
  const QFileInfo local(QDir::current(), nome);
  QProcess::startDetached(local.isFile() ? local.absoluteFilePath() : nome, {});
}
