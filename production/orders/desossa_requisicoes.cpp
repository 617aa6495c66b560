#include "production/orders/desossa_requisicoes.h"

#include <QVariant>
#include <exception>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"

const QString kOperacaoDesossa = QStringLiteral("DESOSSA");
const QString kOperacaoDestrinche = QStringLiteral("DESTRINCHE");

namespace {
const QString kEntrada = QStringLiteral("E");
const QString kSaida = QStringLiteral("S");

// The requisition of the kind for the operation and purchase, locked; -1 when none.
int RequisicaoDesossaBloqueada(const QString& entSai, const QString& operacao, int compra) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from reqmat where entsai = $1 and ope = $2 and "
                                                   "codpedent = $3 order by cod limit 1 for update"),
                                    {entSai, operacao, compra});
  return r.Linhas() ? InteiroEm(r, 0, 0) : -1;
}

// The header as the station writes it, inserted when missing.
int GravarCabecalhoDesossa(const QString& entSai, const QString& operacao, int compra) {
  int cod = RequisicaoDesossaBloqueada(entSai, operacao, compra);
  const QVariant hoje = Relogio::Hoje();
  if (cod < 0)
    return InteiroEm(ExecutarMeu(QStringLiteral("insert into reqmat (dat, pen, entsai, ope, codpedent) values "
                                                "($1, 1, $2, $3, $4) returning cod"),
                                 {hoje, entSai, operacao, compra}),
                     0, 0);
  ExecutarMeu(QStringLiteral("update reqmat set dat = $1, pen = 1, entsai = $2, ope = $3, codpedent = $4 where cod = $5"),
              {hoje, entSai, operacao, compra, cod});
  return cod;
}

Decimal CustoDesossa(int codMer) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select valcus from mercador where cod = $1"), {codMer}), 0, 0);
}

// One stock move of both stocks; a failure is noted and its line skipped.
bool MoverEstoqueDesossa(int codMer, bool subtrair, const Decimal& qua, QStringList& falhas) {
  if (BaixarEstoqueItem(QString::number(codMer), subtrair, qua, true, true)) return true;
  falhas << UltimaMensagemErro;
  return false;
}

// Takes back the stock of the lines of the requisition that match and deletes them.
void EstornarLinhasDesossa(int codReqMat, const QString& campo, int peca, bool subtrair, QStringList& falhas) {
  // campo is one of two fixed names, never typed.
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codmer, qua from itereqma where codreqmat = $1 and ") + campo +
                                        QStringLiteral(" = $2 order by cod for update"),
                                    {codReqMat, peca});
  for (int i = 0; i < r.Linhas(); ++i) MoverEstoqueDesossa(InteiroEm(r, i, 0), subtrair, DecimalEm(r, i, 1), falhas);
  ExecutarMeu(QStringLiteral("delete from itereqma where codreqmat = $1 and ") + campo + QStringLiteral(" = $2"),
              {codReqMat, peca});
}

void InserirLinhaDesossa(int codReqMat, int codMer, int peca, const Decimal& qua) {
  ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, codmermas, qua, val) values ($1, $2, $3, $4, $5)"),
              {codReqMat, codMer, peca, QVariant::fromValue(qua), QVariant::fromValue(CustoDesossa(codMer))});
}

int GravarEntradaDesossa(const QString& operacao, int compra, int peca, const QList<PesagemDesossa>& pesagens,
                         QStringList& falhas) {
  const int cod = GravarCabecalhoDesossa(kEntrada, operacao, compra);
  EstornarLinhasDesossa(cod, QStringLiteral("codmermas"), peca, true, falhas);
  for (const PesagemDesossa& p : pesagens)
    if (MoverEstoqueDesossa(p.CodMer, false, p.Qua, falhas)) InserirLinhaDesossa(cod, p.CodMer, peca, p.Qua);
  return cod;
}

void GravarSaidaDesossa(const QString& operacao, int compra, int peca, const QList<PesagemDesossa>& pesagens,
                        QStringList& falhas) {
  const int cod = GravarCabecalhoDesossa(kSaida, operacao, compra);
  EstornarLinhasDesossa(cod, QStringLiteral("codmer"), peca, false, falhas);
  Decimal soma;
  bool algum = false;
  for (const PesagemDesossa& p : pesagens)
    if (MoverEstoqueDesossa(peca, true, p.Qua, falhas)) {
      soma += p.Qua;
      algum = true;
    }
  if (algum) InserirLinhaDesossa(cod, peca, peca, soma);
}
}  // namespace

bool OperacaoDesossaValida(const QString& operacao) {
  return operacao == kOperacaoDesossa || operacao == kOperacaoDestrinche;
}

std::optional<QList<int>> ProdutosDaCompra(int compra) {
  if (ExecutarMeu(QStringLiteral("select 1 from pedent where cod = $1"), {compra}).Linhas() == 0) return std::nullopt;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codmer from itepeden where codped = $1 and codmer is not null order by cod"), {compra});
  QList<int> produtos;
  for (int i = 0; i < r.Linhas(); ++i) produtos << InteiroEm(r, i, 0);
  return produtos;
}

int RequisicaoEntradaDesossa(const QString& operacao, int compra) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from reqmat where entsai = 'E' and ope = $1 and "
                                                   "codpedent = $2 order by cod limit 1"),
                                    {operacao, compra});
  return r.Linhas() ? InteiroEm(r, 0, 0) : -1;
}

QList<PesagemDesossa> PesagensGravadas(int codReqMat, int peca) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select mercador.mer, itereqma.codmer, itereqma.qua, itereqma.codmermas "
                                                   "from itereqma left join mercador on mercador.cod = itereqma.codmer "
                                                   "where codreqmat = $1 and codmermas = $2 order by itereqma.cod"),
                                    {codReqMat, peca});
  QList<PesagemDesossa> pesagens;
  for (int i = 0; i < r.Linhas(); ++i)
    pesagens << PesagemDesossa{InteiroEm(r, i, 1), TextoEm(r, i, 0), DecimalEm(r, i, 2), InteiroEm(r, i, 3)};
  return pesagens;
}

ConclusaoDesossa ConcluirPecaDesossa(const QString& operacao, int compra, int peca,
                                     const QList<PesagemDesossa>& pesagens) {
  ConclusaoDesossa c;
  try {
    TransacaoGuarda transacao;
    // One conclusion of the purchase at a time: two workstations would
    // otherwise both find no requisition and each make one.
    ExecutarMeu(QStringLiteral("select cod from pedent where cod = $1 for update"), {compra});
    // The piece, the weighed cuts and the cuts weighed before (taken back).
    QList<int> produtos{peca};
    for (const PesagemDesossa& p : pesagens) produtos << p.CodMer;
    const int entrada = RequisicaoEntradaDesossa(operacao, compra);
    if (entrada > 0)
      for (const PesagemDesossa& p : PesagensGravadas(entrada, peca)) produtos << p.CodMer;
    BloquearLinhasEstoquePossiveis(produtos);
    QStringList falhas;
    const int codReqEnt = GravarEntradaDesossa(operacao, compra, peca, pesagens, falhas);
    GravarSaidaDesossa(operacao, compra, peca, pesagens, falhas);
    transacao.Confirmar();
    c.gravada = true;
    c.codReqEnt = codReqEnt;
    c.falhasEstoque = falhas;
  } catch (const std::exception& e) {
    c.erro = TextoDaFalha(e);
  }
  return c;
}
