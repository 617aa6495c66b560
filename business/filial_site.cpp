#include "business/filial_site.h"

#include <QFileInfo>
#include <exception>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/servidor.h"
#include "foundation/internet/transferencias.h"
#include "foundation/mensagem.h"

namespace {
const QString kServicosFilial = QStringLiteral("\\ini\\servicos.ini");
const QString kPastaFotosSite = QStringLiteral("/public_html/importacao/fotos/");
constexpr int kPortaFtpSite = 21;
constexpr int kEsperaFtpSiteMs = 50000;

ParametrosConexao ParametrosFilial() {
  const TIni ini(kServicosFilial);
  const QString secao = QStringLiteral("BancoFilial");
  ParametrosConexao p;
  p.Servidor = ini.ReadString(secao, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1")).trimmed();
  p.Porta = ini.ReadString(secao, QStringLiteral("Porta"), QStringLiteral("5432")).trimmed().toInt();
  if (p.Porta <= 0) p.Porta = 5432;
  p.Banco = ini.ReadString(secao, QStringLiteral("Banco"), QStringLiteral("suporte")).trimmed();
  p.Usuario = ini.ReadString(secao, QStringLiteral("Usuario"), QStringLiteral("postgres")).trimmed();
  p.Senha = ini.ReadString(secao, QStringLiteral("Senha"));
  return p;
}

ContaFtp ContaSite() {
  const TIni ini(kServicosFilial);
  const QString secao = QStringLiteral("SiteFTP");
  const EnderecoServidor s = SepararServidor(ini.ReadString(secao, QStringLiteral("Servidor")).trimmed(), kPortaFtpSite);
  ContaFtp c{s.host, s.porta, ini.ReadString(secao, QStringLiteral("Usuario")).trimmed(),
             ini.ReadString(secao, QStringLiteral("Senha"))};
  c.esperaMs = kEsperaFtpSiteMs;
  return c;
}
}  // namespace

Decimal PegaEstoqueFilial(const QString& filial, const QString& /*pasta*/, int codMer) {
  TConexao banco;
  banco.Parametros = ParametrosFilial();
  std::exception_ptr falhaAbertura;
  try {
    banco.Open();
  } catch (...) {
    falhaAbertura = std::current_exception();   // the read below reports it
  }
  const ResultadoPg categoria = ExecutarMeu("select cod from categori where cat = $1 order by cod limit 1", {filial});
  const int local = categoria.Linhas() > 0 ? InteiroEm(categoria, 0, 0) : -1;
  if (falhaAbertura) std::rethrow_exception(falhaAbertura);
  const ResultadoPg estoque =
      ExecutarPg(banco, QStringLiteral("select estest from iteest where codest = $1 and codmer = $2 limit 1"),
                 {QString::number(local), QString::number(codMer)});
  return estoque.Linhas() > 0 ? DecimalEm(estoque, 0, 0) : Decimal();
}

void EnviarFotosSite(const QString& arquivo, bool excluir) {
  const QString local = ResolverCaminho(arquivo);
  const QString remoto = kPastaFotosSite + QFileInfo(local).fileName();
  const ContaFtp conta = ContaSite();
  QString erro;
  const bool ok = excluir ? TransferenciasAtuais().ExcluirFtp(conta, remoto, erro)
                          : TransferenciasAtuais().EnviarFtp(conta, local, remoto, erro);
  if (!ok) ExibirMensagem(QString(), QStringLiteral("Erro ao incluir fotos"), 0, 1);
}
