#include "finance/collection/alteracao_boleto.h"

#include <QStringList>
#include <QTime>

#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

QString TextoAlteracaoBoleto(const QString& CodCli, const QString& NomeCliente, const QString& CodReceber,
                             const QString& ValorParcela, const QString& Vencimento, const QString& Motivo,
                             const QTime& hora, const QString& NovoBoleto) {
  const long double valor = static_cast<long double>(ConverterMoeda(ValorParcela).Bruto()) / 10000.0L;
  const QString regua = QStringLiteral("=======");
  const QStringList linhas = {
      QStringLiteral("Cliente.....: ") + CodCli + QLatin1Char('-') + NomeCliente,
      QStringLiteral("Cód Receber.: ") + CodReceber,
      QStringLiteral("Vlr Parcela.: ") + FormatoN(valor),
      QStringLiteral("Vcto Parcela: ") + Vencimento,
      QStringLiteral("Novo Boleto.: ") + NovoBoleto,
      regua,
      QStringLiteral("Motivo........: ") + Motivo,
      regua,
      QStringLiteral("Hora Alteração: ") + hora.toString(QStringLiteral("HH:mm:ss")),
      QStringLiteral("Computador....: ") + Pg.gNomeComputador,
      QStringLiteral("Usuário.......: ") + Pg.gUsuario,
  };
  return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void RegistrarAlteracaoBoleto(const QString& NumBlo, const QString& CodCli, const QString& NomeCliente,
                              const QString& CodReceber, const QString& ValorParcela, const QString& Vencimento,
                              const QString& Motivo, const QString& NovoBoleto) {
  if (NumBlo.trimmed().isEmpty()) return;
  const QDateTime agora = Relogio::Agora();
  Conexao->ExecSQL(QStringLiteral("insert into bloalt (datalt, numblo, obs) values ($1, $2, $3)"),
                   {agora.date(), NumBlo,
                    TextoAlteracaoBoleto(CodCli, NomeCliente, CodReceber, ValorParcela, Vencimento, Motivo,
                                         agora.time(), NovoBoleto)});
}
