// "Exportar" of the product register: Tabela.Txt, exportar.zip and the
// product-table mailbox.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "business/intercambio_envio.h"
#include "business/intercambio_exportacao.h"
#include "business/sql_meu.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/email.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/opcoes_produto.h"
#include "masterdata/products/progresso_cadmer.h"
#include "masterdata/products/tabela_produtos.h"

QStringList TabelasExportacaoProdutos(bool producao, bool generos, bool vendedores) {
  QStringList t{QStringLiteral("IteAceMer"), QStringLiteral("AceMer"), QStringLiteral("MerAce")};
  if (producao) t << QStringLiteral("ComMer");
  t << QStringLiteral("Mercador") << QStringLiteral("SecMer") << QStringLiteral("SubSecMer") << QStringLiteral("Marca")
    << QStringLiteral("PadMer") << QStringLiteral("Tamanho");
  if (generos) t << QStringLiteral("genmer") << QStringLiteral("estmer");
  t << QStringLiteral("tabpre") << QStringLiteral("itetabpr");
  if (vendedores) t << QStringLiteral("vendedor");
  return t;
}

void GravarTabelaProdutos(const QString& arquivo, const ProgressoTabelasIntercambio& progresso) {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  ExportarTabelasIntercambio(arquivo,
                             TabelasExportacaoProdutos(empresa.Producao, OpcaoInstalacaoProduto(QStringLiteral("ExpTabGenEst")),
                                                       OpcaoInstalacaoProduto(QStringLiteral("ExpTabVendedor"))),
                             progresso);
  // The time of writing is the program's clock, which the repeat question
  // reads back.
  QFile f(arquivo);
  if (f.open(QIODevice::ReadWrite)) f.setFileTime(Relogio::Agora(), QFileDevice::FileModificationTime);
}

namespace {

// A file written today less than an hour ago asks before it is replaced:
// exports in a row spoil the imports.
bool ConfirmarNovaExportacao(const QString& arquivo) {
  const QFileInfo info(arquivo);
  if (!info.exists()) return true;
  const QDateTime gravado = info.lastModified();
  const QDateTime agora = Relogio::Agora();
  if (gravado.date() != agora.date() || gravado.secsTo(agora) >= 3600) return true;
  return ExibirMensagem(QStringLiteral("Exportação já Realizada"),
                        QStringLiteral("Um arquivo de exportação foi gerado às ") +
                            gravado.toString(QStringLiteral("hh:mm")) +
                            QStringLiteral("hr. Exportações seguidas causam problemas na importação. "
                                           "Deseja prosseguir assim mesmo?"),
                        2, 2) == 1;
}

void GravarTabelaTxtCadMer(const QString& arquivo, JanelaProgressoCadMer& janela) {
  ProgressoTabelasIntercambio progresso;
  progresso.tabela = [&janela](const QString& tabela, long long total) {
    janela.Mostrar(LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("tabelas"), tabela, tabela));
    janela.Maximo(static_cast<int>(std::min<long long>(total, INT_MAX)));
  };
  progresso.linhas = [&janela](long long feitas) { janela.Avancar(static_cast<int>(std::min<long long>(feitas, INT_MAX))); };
  GravarTabelaProdutos(arquivo, progresso);
}

// Sends first; the older tables (counted before) leave the mailbox only
// once the new one went out.  Each failed step is a line of the answer.
QStringList EnviarTabelaProdutos(const QString& zip) {
  QStringList falhas;
  const ContaIntercambio conta = LerContaIntercambio(QStringLiteral("TabelaProdutos"));
  const QString assunto = QStringLiteral("Tabela ") + RegCli.Cadastro[EmpresaAtual].Fantasia;
  int anteriores = 0;
  try {
    anteriores = ContarEmails(assunto, conta.pop, conta.usuario, conta.senha);
  } catch (const std::exception& e) {
    falhas << QStringLiteral("Leitura da caixa de tabelas: ") + QString::fromUtf8(e.what());
  }
  try {
    EnviarAnexoMessagemEmail({zip}, conta.nomeRemetente, assunto, conta.remetente, {conta.endereco},
                             QStringLiteral("apenas uma mensagem"), conta.porta, conta.smtp, conta.usuario, conta.senha);
  } catch (const std::exception& e) {
    return falhas << QStringLiteral("Envio: ") + QString::fromUtf8(e.what());
  }
  if (anteriores > 0) try {
      ApagarEmailsAntigos(assunto, anteriores, conta.pop, conta.usuario, conta.senha);
    } catch (const std::exception& e) {
      falhas << QStringLiteral("Exclusão da tabela anterior: ") + QString::fromUtf8(e.what());
    }
  return falhas;
}

}  // namespace

void ExportarTabelaProdutos(tcadMer& f) {
  if (!VerificarPermissao(QStringLiteral("Exp"), f.vMerIns, QStringLiteral("Não pode Exportar"))) return;
  const QString arquivo = ResolverCaminho(QStringLiteral("\\Tabela.Txt"));
  if (!ConfirmarNovaExportacao(arquivo)) return;
  QStringList falhas;
  {
    bool cancelar = false;
    JanelaProgressoCadMer janela(QStringLiteral("Exportando..."), cancelar);
    janela.bCancelar->hide();
    GravarTabelaTxtCadMer(arquivo, janela);
    janela.Mostrar(QStringLiteral("Exportando..."));
    if (ExisteColuna(QStringLiteral("mercador"), QStringLiteral("proexp")))
      ExecutarMeu(QStringLiteral("update mercador set ProExp=1 where ProExp is null"));
    if (f.p->Active()) f.p->Refresh();
  }
  const QString zip = ResolverCaminho(QStringLiteral("\\exportar.zip"));
  QFile::remove(zip);
  try {
    AdicionarArquivoZip(zip, arquivo);
    falhas << EnviarTabelaProdutos(zip);
  } catch (const std::exception& e) {
    falhas << QStringLiteral("Compactação: ") + QString::fromUtf8(e.what());
  }
  QFile::remove(zip);
  if (falhas.isEmpty())
    ExibirMensagem(QStringLiteral("Exportação concluída"),
                   QStringLiteral("A exportação de produtos foi concluída com sucesso"), 4, 1);
  else
    ExibirMensagem(QStringLiteral("Exportação incompleta"),
                   QStringLiteral("A tabela foi gravada, mas não foi enviada como deveria:||") + falhas.join(u'|'), 3, 1);
}
