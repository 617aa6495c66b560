#include "shell/carga_arquivo.h"

#include <QByteArray>
#include <QLabel>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/formato_ini.h"
#include "foundation/internet/download.h"
#include "foundation/internet/servicos.h"
#include "foundation/mensagem.h"
#include "shell/splash.h"

void StatusCarga(const QString& texto) {
  if (TfEnt* splash = TfEnt::Atual()) splash->Status(texto);
}

QLabel* RotuloStatusCarga() {
  TfEnt* splash = TfEnt::Atual();
  return splash ? splash->Label3() : nullptr;
}

QStringList LinhasArquivoCarga(const QString& arquivo) {
  QByteArray bytes;
  if (LerArquivoIni(ResolverCaminho(arquivo), bytes) != LeituraIni::Lido) return {};
  return DecodificarIni(bytes).linhas;
}

void AvisarLinhaCarga(const QString& cabecalho, const QString& texto) {
  ExibirMensagem(cabecalho, texto + QStringLiteral(" Entre em contato com o suporte da Zelkor."), 1, 1);
}

bool BaixarArquivoCarga(const QString& nome, const std::function<void(const QString&)>& rotulo) {
  const QString endereco = EnderecoDownload();
  if (endereco.isEmpty()) return false;
  return BaixarArquivo(endereco + nome, QStringLiteral("\\") + nome, rotulo);
}

int TamanhoColunaCarga(const QString& tabela, const QString& coluna) {
  const ResultadoPg r = ExecutarPg(*Conexao,
                                   QStringLiteral("select coalesce(character_maximum_length, 0) from "
                                                  "information_schema.columns where table_schema = current_schema() "
                                                  "and table_name = $1 and column_name = $2"),
                                   {tabela.toLower(), coluna.toLower()});
  return r.Linhas() > 0 ? r.Texto(0, 0).toInt() : 0;
}

bool GravarLinhaCarga(const QString& sql, const std::vector<Valor>& valores, QString* retorno) {
  const bool emTransacao = Conexao->InTransaction();
  if (emTransacao) Conexao->ExecSQL(QStringLiteral("savepoint gravar_linha_carga"));
  try {
    const ResultadoPg r = ExecutarPg(*Conexao, sql, valores);
    if (retorno && r.Linhas() > 0) *retorno = r.Texto(0, 0);
  } catch (const EDatabaseError&) {
    if (emTransacao) Conexao->ExecSQL(QStringLiteral("rollback to savepoint gravar_linha_carga"));
    return false;
  }
  if (emTransacao) Conexao->ExecSQL(QStringLiteral("release savepoint gravar_linha_carga"));
  return true;
}
