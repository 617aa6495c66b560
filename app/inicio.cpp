#include "app/inicio.h"

#include <QFileInfo>

#include "business/configuracao.h"
#include "business/log_programa.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
// Every module part of the dictionary; a part that is not shipped has stamp 0
// and is skipped by the merge.  The users' own part comes last so that its
// declarations win.
const char* const Modulos = "Fin,Ven,Pro,NF,Hot,Aca,Mec,Imo,Gui,Fol,Bom,Ser,Age,Orc,Fro,Ger";

QString Config(const QString& chave, const QString& padrao) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), chave, padrao);
}

// Server and database from the configuration loader; empty means the local
// cluster that run.sh keeps under the program folder.  Port, user and
// password are settings of section geral; the password is never logged.
ParametrosConexao ParametrosDaConfiguracao() {
  ParametrosConexao p;
  p.Servidor = ServidorBanco.isEmpty() ? PastaSistema + QStringLiteral("/pgsock") : ServidorBanco;
  p.Banco = NomeBanco.isEmpty() ? QStringLiteral("norvel") : NomeBanco;
  p.Porta = Config(QStringLiteral("Porta"), QStringLiteral("5432")).toInt();
  p.Usuario = Config(QStringLiteral("Usuario"), QStringLiteral("postgres"));
  p.Senha = Config(QStringLiteral("Senha"), QString());
  p.NomeAplicacao = RetornaNomeComputador();
  return p;
}

bool AbrirConexao() {
  auto* c = new TConexao();
  c->Parametros = ParametrosDaConfiguracao();
  try {
    c->Open();
  } catch (const std::exception& e) {
    delete c;
    ExibirMensagem(QStringLiteral("Não foi possível abrir DataBase ") + PastaSistema, QString::fromUtf8(e.what()), 1, 1);
    return false;
  }
  Conexao = c;
  return true;
}

// The dictionary assembled from its parts, then the schema brought in line
// with it; the column pass runs at every start.
void AtualizarEsquema() {
  IncorporarArquivosIni(QString::fromLatin1(Modulos));
  if (!QFileInfo::exists(ResolverCaminho(QStringLiteral("\\ini\\tabelas.ini")))) return;
  GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("geral"), QStringLiteral("conferido"),
                 QStringLiteral("0"));
  ConferirTabelas(QString(), false, nullptr, nullptr, QString());
}
}  // namespace

void IniciarSistema(QMainWindow&, const OpcoesInicio& opcoes) {
  PastaSistema = opcoes.pasta;
  DefinirLogPrograma(opcoes.log);
  CarregarConfiguracao();
  if (AbrirConexao()) AtualizarEsquema();
}
