// The options table `config`: one row per option key (`con`), its value in
// `val`.  Keys are compared with their case: "UsaCreCli" and "usacrecli" are
// two options.
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"

namespace {
enum TipoOpcao { OpcaoInteira = 3, OpcaoReal = 6 };

// A typed "1.5" where "1,5" was meant is the usual mistake: say so.
QString DicaSeparador(const QString& valor) {
  const QString milhar = SeparadorMilharAtual();
  if (milhar.isEmpty() || !valor.contains(milhar)) return {};
  return QStringLiteral("Verifique se foi colocado ") + milhar + QStringLiteral(" em vez de ") +
         SeparadorDecimalAtual();
}

// The value checked by kind; a bad value is reported and still returned.
QString ConferirValor(const QString& chave, QString valor, int tipo) {
  if (tipo == OpcaoReal && !valor.isEmpty() && !VerificarNumero(valor))
    AvisarConfiguracaoIncorreta(chave, QStringLiteral("numérico"), valor, DicaSeparador(valor));
  if (tipo == OpcaoInteira) {
    if (valor.isEmpty()) valor = QStringLiteral("0");
    if (!VerificarInteiro(valor)) AvisarConfiguracaoIncorreta(chave, QStringLiteral("inteiro"), valor, {});
  }
  return valor;
}
}  // namespace

void AvisarConfiguracaoIncorreta(const QString& chave, const QString& esperado, const QString& valor,
                                 const QString& dica) {
  ExibirMensagem(QStringLiteral("Erro de configuração"),
                 QStringLiteral("A parâmetro de configuração ") + chave + QStringLiteral(" está incorreto, era esperado um valor ") +
                     esperado + QStringLiteral(" e foi informado ") + valor + QStringLiteral(".|") + dica,
                 1, 1);
}

QString LerTabelaConfig(const QString& chave, const QString& padrao, int tipo) {
  QString valor = padrao;
  {
    std::unique_ptr<Tabela> config(AbrirTabela(QStringLiteral("config")));
    if (config->Locate(QStringLiteral("con"), chave)) {
      valor = config->FieldByName(QStringLiteral("val"))->AsString();
    } else {
      config->Append();
      config->FieldByName(QStringLiteral("con"))->SetAsString(chave);
      config->FieldByName(QStringLiteral("val"))->SetAsString(padrao);
      config->Post();
    }
  }
  return ConferirValor(chave, valor, tipo);
}

QString GravarTabelaConfig(const QString& chave, const QString& valor) {
  std::unique_ptr<Tabela> config(AbrirTabela(QStringLiteral("config")));
  if (config->Locate(QStringLiteral("con"), chave))
    config->Edit();
  else
    config->Append();
  config->FieldByName(QStringLiteral("con"))->SetAsString(chave);
  config->FieldByName(QStringLiteral("val"))->SetAsString(valor);
  config->Post();
  return valor;
}
