// "Importar Internet" and "Importar c:" of the product register.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "business/intercambio_envio.h"
#include "business/intercambio_importa.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/email.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/opcoes_produto.h"
#include "masterdata/products/tabela_produtos.h"

namespace {

const char* const kSubReferenciasRepetidas =
    "select max(codbar) from mercador group by codbar, codpad, codtam having count(*) > 1";

// The newest table of this installation (by its code, else by its trade
// name) into the temporary folder, kept on the server; 0 when fetched,
// else the reader's report (1 none, 2 login, 3 off line).
int BuscarTabelaProdutos(const QString& pasta) {
  const ContaIntercambio conta = LerContaIntercambio(QStringLiteral("TabelaProdutos"));
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  int status = 0;
  for (const QString& nome : {empresa.controle.trimmed(), empresa.Fantasia}) {
    if (nome.isEmpty()) continue;
    status = 0;
    if (ReceberEmails(pasta, QStringLiteral("Tabela ") + nome, conta.pop, conta.usuario, conta.senha, QString(), false,
                      status))
      return 0;
  }
  return status ? status : 1;
}

void AvisarFalhaBuscaTabela(int status) {
  QString texto;
  switch (status) {
    case 2:
      texto = QStringLiteral("O sistema não conseguiu logar no servidor que contém as tabelas. Verifique a internet e "
                             "se precisar entre em contato com o suporte.");
      break;
    case 3: texto = QStringLiteral("O computador está sem internet."); break;
    default:
      texto = QStringLiteral("Nova tabela ainda não está disponível. Entrar em contato com o responsável pelo "
                             "cadastro de produto e verificar se já foi realizada a exportação dos dados.");
  }
  ExibirMensagem(QStringLiteral("Não foi possível importar tabela"), texto, 4, 1);
}

// A table more than a week old asks first; false: "Não importar".
bool AceitarTabelaAntiga(const QString& arquivo) {
  const QDate data = QFileInfo(arquivo).lastModified().date();
  if (data.daysTo(Relogio::Hoje()) <= 7) return true;
  return ExibirMensagemBotoes(QStringLiteral("Tabela de preço antiga"),
                              QStringLiteral("A última tabela de preço encontrada é de ") +
                                  data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", o que deseja fazer?"),
                              2, {1, 2}, {QStringLiteral("Importar mesmo assim"), QStringLiteral("Não importar")}) == 1;
}

// Rows without a reference go; when the import left a variant twice, the
// old rows of those references are set apart with "*", the accessories and
// compositions are emptied and the file is imported once more.
void LimparImportacaoProdutos(const QString& arquivo) {
  ExecutarMeu(QStringLiteral("delete from mercador where codbar is null or codbar =''"));
  const QString sub = QString::fromLatin1(kSubReferenciasRepetidas);
  if (ExecutarMeu(QStringLiteral("select 1 from mercador where codbar in (") + sub + QStringLiteral(") limit 1")).Linhas() == 0)
    return;
  {
    TransacaoGuarda guarda;
    ExecutarMeu(QStringLiteral("update mercador set codbar = codbar || '*' where codbar in (") + sub + u')');
    for (const char* tabela : {"iteacemer", "acemer", "merace", "commer"})
      if (ExisteTabela(QString::fromLatin1(tabela))) ExecutarMeu(QStringLiteral("delete from ") + QString::fromLatin1(tabela));
    guarda.Confirmar();
  }
  Importa(arquivo);
}

// The products come from the head office from now on: nobody here inserts,
// alters or deletes them.
void ConcluirImportacaoProdutos() {
  CarregarTiposSecao();
  ExecutarMeu(QStringLiteral(
      "update acesso set lib = 0 where codcad in (select cod from cadastro where cad in "
      "('CadMer.Alt','CadMer.Exc','CadMer.Ins'))"));
}

}  // namespace

void ImportarTabelaProdutosInternet(tcadMer& f) {
  if (!VerificarPermissao(QStringLiteral("Imp"), f.vMerIns, QStringLiteral("Não pode Importar Tabela"))) return;
  const QString arquivo = ResolverCaminho(QStringLiteral("\\tabela.txt"));
  QFile::remove(arquivo);
  // A folder of its own under the temporary folder: an archive left by an
  // earlier fetch is never taken for the new one.
  const QString base = PastaArquivosTemporarios.isEmpty() ? QDir::tempPath() : ResolverCaminho(PastaArquivosTemporarios);
  QTemporaryDir temporaria(QDir(base).filePath(QStringLiteral("tabela-XXXXXX")));
  const QString pasta = temporaria.path();
  const int status = temporaria.isValid() ? BuscarTabelaProdutos(pasta) : 1;
  if (status != 0) {
    AvisarFalhaBuscaTabela(status);
  } else {
    // Only tabela.txt leaves the archive, into the program folder.
    extrairArquivo7z(PastaSistema, QDir(pasta).filePath(QStringLiteral("exportar.zip")),
                     QStringLiteral("tabela.txt"));
    const QString extraido = ResolverCaminho(QStringLiteral("\\tabela.txt"));
    if (QFile::exists(extraido)) {
      if (!AceitarTabelaAntiga(extraido)) return;
      Importa(extraido);
      LimparImportacaoProdutos(extraido);
      f.close();
    }
  }
  ConcluirImportacaoProdutos();
}

void ImportarTabelaProdutosArquivo(tcadMer& f) {
  if (!VerificarPermissao(QStringLiteral("Imp"), f.vMerIns, QStringLiteral("Não pode Importar Tabela"))) return;
  const QString origem = TextoInstalacaoProduto(QStringLiteral("ArqImpTabPro"));
  if (origem.isEmpty() || !QFileInfo(ResolverCaminho(origem)).isFile()) return;
  const QString arquivo = ResolverCaminho(QStringLiteral("\\tabela.txt"));
  QFile::remove(arquivo);
  if (!QFile::copy(ResolverCaminho(origem), arquivo)) return;
  Importa(arquivo);
  CarregarTiposSecao();
}
