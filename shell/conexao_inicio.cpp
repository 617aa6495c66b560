#include "shell/conexao_inicio.h"

#include "business/configuracao.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
QString LerConfigGeral(const QString& chave, const QString& padrao) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), chave, padrao);
}
}  // namespace

ParametrosConexao ParametrosDaConfiguracao() {
  ParametrosConexao p;
  p.Servidor = ServidorBanco.isEmpty() ? PastaSistema + QStringLiteral("/pgsock") : ServidorBanco;
  p.Banco = NomeBanco.isEmpty() ? QStringLiteral("norvel") : NomeBanco;
  p.Porta = LerConfigGeral(QStringLiteral("Porta"), QStringLiteral("5432")).toInt();
  p.Usuario = LerConfigGeral(QStringLiteral("Usuario"), QStringLiteral("postgres"));
  p.Senha = LerConfigGeral(QStringLiteral("Senha"), QString());
  p.NomeAplicacao = RetornaNomeComputador();
  return p;
}

bool AbrirConexaoInicio() {
  auto* c = new TConexao();
  c->Parametros = ParametrosDaConfiguracao();
  try {
    c->Open();
  } catch (const std::exception& e) {
    delete c;
    ExibirMensagem(QStringLiteral("Não foi possível abrir DataBase ") + PastaSistema, QString::fromUtf8(e.what()), 1, 1);
    return false;
  }
  Conexao = c;   // the run's one connection, freed by the log-off or the orderly stop
  return true;
}
