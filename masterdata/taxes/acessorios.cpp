#include "masterdata/taxes/acessorios.h"

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"

namespace {
// The tables these registers write, so that no other name reaches the SQL.
bool TabelaItensAcessorio(const QString& tabela) {
  return tabela.compare(QLatin1String("iteacemer"), Qt::CaseInsensitive) == 0 ||
         tabela.compare(QLatin1String("merace"), Qt::CaseInsensitive) == 0;
}

bool TabelaCabecalhoAcessorio(const QString& tabela, const QString& campo) {
  return (tabela.compare(QLatin1String("acemer"), Qt::CaseInsensitive) == 0 &&
          campo.compare(QLatin1String("cod"), Qt::CaseInsensitive) == 0) ||
         (tabela.compare(QLatin1String("mercador"), Qt::CaseInsensitive) == 0 &&
          campo.compare(QLatin1String("cod"), Qt::CaseInsensitive) == 0);
}

void ConferirTabelaAcessorio(bool ok) {
  if (!ok) throw std::invalid_argument("tabela fora dos acessórios");
}
}  // namespace

std::vector<int> InserirPossibilidadesAcessorio(int codAceMer, const std::vector<int>& codMer) {
  TransacaoGuarda transacao;
  std::vector<int> codigos;
  for (int mer : codMer) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("insert into iteacemer (codacemer, codmer) values ($1, $2) returning cod"), {codAceMer, mer});
    codigos.push_back(InteiroEm(r, 0, 0));
  }
  transacao.Confirmar();
  return codigos;
}

int InserirAcessorioMercadoria(int codMer, int codAceMer) {
  TransacaoGuarda transacao;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into merace (codmer, codacemer) values ($1, $2) returning cod"), {codMer, codAceMer});
  transacao.Confirmar();
  return InteiroEm(r, 0, 0);
}

bool ConjugadoExiste(int codAcePri, int codAceSec) {
  return ExecutarMeu(QStringLiteral("select 1 from acecon where codacepri = $1 and codacesec = $2"),
                     {codAcePri, codAceSec})
             .Linhas() > 0;
}

ConjugadoAcessorio GravarConjugado(int codAcePri, int codAceSec, const Decimal& qua) {
  TransacaoGuarda transacao;
  const long long somados =
      ExecutarMeu(QStringLiteral("update acecon set qua = coalesce(qua, 0) + $3::numeric where cod = (select min(cod) "
                                 "from acecon where codacepri = $1 and codacesec = $2)"),
                  {codAcePri, codAceSec, qua.TextoSimples()})
          .Status()
          .section(QLatin1Char(' '), 1)
          .toLongLong();
  if (somados == 0)
    ExecutarMeu(QStringLiteral("insert into acecon (codacepri, codacesec, qua) values ($1, $2, $3::numeric)"),
                {codAcePri, codAceSec, qua.TextoSimples()});
  transacao.Confirmar();
  return somados ? ConjugadoAcessorio::Somado : ConjugadoAcessorio::Inserido;
}

void ExcluirConjugado(int cod) {
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("delete from acecon where cod = $1"), {cod});
  transacao.Confirmar();
}

bool ExcluirItemAcessorio(const QString& tabela, int cod) {
  ConferirTabelaAcessorio(TabelaItensAcessorio(tabela));
  TransacaoGuarda transacao;
  const QString status =
      ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(tabela.toLower()), {cod}).Status();
  transacao.Confirmar();
  return status.section(QLatin1Char(' '), 1).toLongLong() > 0;
}

void ExcluirCabecalhoAcessorio(const QString& tabelaItens, const std::vector<int>& itens, const QString& tabela,
                               const QString& campoCodigo, int cod) {
  ConferirTabelaAcessorio(TabelaItensAcessorio(tabelaItens) && TabelaCabecalhoAcessorio(tabela, campoCodigo));
  TransacaoGuarda transacao;
  for (int item : itens) {
    const QString status =
        ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(tabelaItens.toLower()), {item}).Status();
    if (status.section(QLatin1Char(' '), 1).toLongLong() == 0) throw tMeuErro(QStringLiteral("Item não encontrado"));
  }
  ExecutarMeu(QStringLiteral("delete from %1 where %2 = $1").arg(tabela.toLower(), campoCodigo.toLower()), {cod});
  transacao.Confirmar();
}
