#include "business/bloqueio_parcelas.h"

#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/erros.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/mensagem.h"

namespace {
QString TabelaParcelas(LadoParcelas lado) {
  return lado == LadoParcelas::Receber ? QStringLiteral("parrec") : QStringLiteral("parpag");
}
}  // namespace

int BloquearParcelasPagas(LadoParcelas lado, const QString& filtro, const QVariantList& valores) {
  const QString tabela = TabelaParcelas(lado);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0) from %1 where %2 order by cod for update").arg(tabela, filtro), valores);
  int pagas = 0;
  for (int i = 0; i < r.Linhas(); ++i)
    if (InteiroEm(r, i, 0) == 1) ++pagas;
  return pagas;
}

QList<long long> BloquearParcelasSeguintes(LadoParcelas lado, long long atual, const QString& condicao) {
  const QString tabela = TabelaParcelas(lado);
  const QString conta = lado == LadoParcelas::Receber ? QStringLiteral("codrec") : QStringLiteral("codpag");
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from %1 where %2 = (select %2 from %1 where cod = $1) "
                                                   "and cod >= $1 and %3 order by cod for update")
                                        .arg(tabela, conta, condicao),
                                    {atual});
  QList<long long> c;
  for (int i = 0; i < r.Linhas(); ++i) c << TextoEm(r, i, 0).toLongLong();
  return c;
}

void ExigirParcelasAbertas(LadoParcelas lado, const QString& filtro, const QVariantList& valores,
                           const QString& titulo, const QString& texto) {
  if (BloquearParcelasPagas(lado, filtro, valores) > 0) throw RecusaSobBloqueio{titulo, texto, 1};
}

ResultadoPg BloquearParcelasDosCodigos(LadoParcelas lado, const QList<long long>& codigos, const QString& colunas) {
  QStringList numeros;
  for (long long cod : codigos) numeros << QString::number(cod);
  return ExecutarMeu(QStringLiteral("select %1 from %2 where cod = any($1::bigint[]) order by cod for update")
                         .arg(colunas, TabelaParcelas(lado)),
                     {VetorPg(numeros)});
}

void ExigirParcelasDosCodigosAbertas(LadoParcelas lado, const QList<long long>& codigos, const QString& titulo,
                                     const QString& textoParcela) {
  if (codigos.isEmpty()) return;
  const ResultadoPg r =
      BloquearParcelasDosCodigos(lado, codigos, QStringLiteral("trim(coalesce(numpar, '')), coalesce(pag, 0)"));
  for (int i = 0; i < r.Linhas(); ++i)
    if (InteiroEm(r, i, 1) != 0) throw RecusaSobBloqueio{titulo, textoParcela.arg(TextoEm(r, i, 0))};
}

void ExigirParcelaAberta(LadoParcelas lado, long long parcela, const QString& titulo, const QString& textoPaga) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0) from %1 where cod = $1 for update").arg(TabelaParcelas(lado)), {parcela});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{titulo, TextoParcelaExcluidaOutraEstacao(parcela)};
  if (InteiroEm(r, 0, 0) != 0) throw RecusaSobBloqueio{titulo, textoPaga};
}

void ExigirValorDaParcela(LadoParcelas lado, long long parcela, const Decimal& mostrado, const QString& titulo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(vlrpag, 0) from %1 where cod = $1 for update").arg(TabelaParcelas(lado)), {parcela});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{titulo, TextoParcelaExcluidaOutraEstacao(parcela)};
  if (DecimalEm(r, 0, 0) != mostrado) throw RecusaSobBloqueio{titulo, TextoValorParcelaAlteradoOutraEstacao(parcela)};
}

QString TextoValorParcelaAlteradoOutraEstacao(long long parcela) {
  return QStringLiteral("O valor da parcela %1 foi alterado em outra estação").arg(parcela);
}

QString TextoParcelaExcluidaOutraEstacao(long long parcela) {
  return QStringLiteral("A parcela %1 foi excluída em outra estação").arg(parcela);
}

bool MostrarRecusaSobBloqueio(const RecusaSobBloqueio& r) {
  if (!r.texto.isEmpty()) AvisarAposTransacao(r.titulo, r.texto, r.figura);
  return false;
}

QString TextoEstornadoOutraEstacao() { return QStringLiteral("O pagamento foi estornado em outra estação"); }

std::optional<RecusaSobBloqueio> BloquearLancamentoAberto(LadoParcelas lado, long long parcela, long long lancamento,
                                                          ResultadoPg& linha) {
  linha = ExecutarMeu(
      QStringLiteral("select codcc, coalesce(vlr, 0), coalesce(tem, 1) from lancc where cod = $1 for update"), {lancamento});
  if (linha.Linhas() == 0) {
    // The entry is gone: the instalment, locked now, tells whether another
    // workstation undid the payment (it is open again or paid otherwise) or
    // the entry vanished under a payment still in place.
    const ResultadoPg p = ExecutarMeu(
        QStringLiteral("select coalesce(pag, 0), coalesce(codlancc, 0) from %1 where cod = $1 for update")
            .arg(TabelaParcelas(lado)),
        {parcela});
    if (p.Linhas() == 0)
      return RecusaSobBloqueio{QStringLiteral("Erro ao estornar conta"), TextoParcelaExcluidaOutraEstacao(parcela)};
    if (InteiroEm(p, 0, 0) == 0 || TextoEm(p, 0, 1).toLongLong() != lancamento)
      return RecusaSobBloqueio{QStringLiteral("Erro ao estornar conta"), TextoEstornadoOutraEstacao()};
    return RecusaSobBloqueio{QStringLiteral("Lançamento em conta corrente não encontrado"),
                             QStringLiteral("Base de dados danificada")};
  }
  if (InteiroEm(linha, 0, 2) == 0)
    return RecusaSobBloqueio{QStringLiteral("Lançamento já conciliado e baixado"),
                             QStringLiteral("Não é possível estornar esta conta")};
  return std::nullopt;
}

void RecusarEdicaoParcelaPaga(LadoParcelas lado, TDataSet& ds, long long parcela, int figura) {
  if (ds.State() != TDataSetState::dsEdit) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0) from %1 where cod = $1").arg(TabelaParcelas(lado)), {parcela});
  if (r.Linhas() == 0 || InteiroEm(r, 0, 0) != 1) return;
  ds.Cancel();
  AvisarAposTransacao(QStringLiteral("Não pode alterar"), QStringLiteral("Conta já paga"), figura);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}
