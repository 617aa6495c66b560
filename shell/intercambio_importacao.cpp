#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

#include "business/intercambio_envio.h"
#include "business/intercambio_exportacao.h"
#include "business/intercambio_importa.h"
#include "business/intercambio_tabelas.h"
#include "business/sql_meu.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/dialogos.h"
#include "foundation/geral/permissoes.h"
#include "foundation/internet/email.h"
#include "foundation/internet/rede.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/intercambio.h"
#include "shell/intercambio_resumo.h"

namespace {
bool vImpCai = false;  // a mailbox import is running

void StatusIntercambio(const QString& texto) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* rotulo = w->findChild<QLabel*>(QStringLiteral("lRodape"))) rotulo->setText(texto);
}

// Waits, a second at a time with the window answering, until pronto says so
// or segundos have passed.
bool AguardarIntercambio(int segundos, const std::function<bool()>& pronto) {
  for (int i = 0; !pronto(); ++i) {
    if (i >= segundos) return false;
    QApplication::processEvents();
    Relogio::Dormir(1000);
  }
  return true;
}

QString ArquivoRecebido(const QDir& temporaria) {
  for (const QString& nome : {QStringLiteral("exportar.7z"), QStringLiteral("exportar.zip")})
    if (QFile::exists(temporaria.filePath(nome))) return temporaria.filePath(nome);
  return QString();
}

// Takes only the expected file out of the received archive, through a fresh
// temporary folder, and puts it at destino.
bool TirarArquivoRecebido(const QString& arquivo, const QString& nome, const QString& destino) {
  QTemporaryDir pasta(QDir(PastaArquivosTemporarios).filePath(QStringLiteral("intercambio-XXXXXX")));
  if (!pasta.isValid() || !extrairArquivo7z(pasta.path(), arquivo, nome)) return false;
  QFile::remove(destino);
  return QFile::copy(QDir(pasta.path()).filePath(nome), destino);
}

struct RecebimentoIntercambio {
  QString palavra;        // "Caixa", "Cadastros Brisovald", ...
  QString nome;           // the file inside the archive
  int espera = 30;        // seconds for the attachment to appear
};

// Every pending message of the subject: its file taken, summed up by
// resumo (when given) and imported.  The number of messages read.
int ReceberIntercambio(const RecebimentoIntercambio& r, QStringList& resumos, bool resumir) {
  const ContaIntercambio conta = LerContaIntercambio();
  const QDir temporaria(PastaArquivosTemporarios);
  const QString destino = QDir(PastaSistema).filePath(r.nome);
  int lidos = 0;
  int status = 0;
  while (ReceberEmails(temporaria.path(), AssuntoIntercambio(r.palavra), conta.pop, conta.usuario, conta.senha,
                       QString(), true, status)) {
    StatusIntercambio(QStringLiteral("Email encontrado"));
    AguardarIntercambio(r.espera, [&] { return !ArquivoRecebido(temporaria).isEmpty(); });
    const QString arquivo = ArquivoRecebido(temporaria);
    StatusIntercambio(QStringLiteral("Arquivo ") + temporaria.filePath(QStringLiteral("exportar.zip")) +
                      QStringLiteral(" baixado"));
    ++lidos;
    StatusIntercambio(QStringLiteral("Início de descompactar o arquivo"));
    const bool ok = !arquivo.isEmpty() && TirarArquivoRecebido(arquivo, r.nome, destino);
    if (!arquivo.isEmpty()) QFile::remove(arquivo);
    if (!ok) {
      StatusIntercambio(QStringLiteral("Descompactação mal sucedida"));
      continue;
    }
    StatusIntercambio(QStringLiteral("Descompactação bem sucedida"));
    if (resumir) resumos << ResumoCaixa(destino);
    StatusIntercambio(QStringLiteral("Chamando rotina de importação para o arquivo ") + destino);
    Importa(destino);
  }
  return lidos;
}

struct FimImportacaoEmail {
  const char* titulo;
  const char* texto;
  const char* falha;
};

void ImportarPorEmail(const RecebimentoIntercambio& r, const FimImportacaoEmail& fim) {
  QFile::remove(QDir(PastaSistema).filePath(r.nome));
  QStringList resumos;
  if (ReceberIntercambio(r, resumos, false) > 0)
    ExibirMensagem(QString::fromUtf8(fim.titulo), QString::fromUtf8(fim.texto), 4, 1);
  else
    ExibirMensagem(QStringLiteral("Erro"), QString::fromUtf8(fim.falha), 1, 1);
}

void ExportarPorEmail(const QString& arquivo, const QStringList& tabelas, const QString& palavra) {
  if (!VerificarPermissao(QStringLiteral("Exportar"), QString(), QStringLiteral("Não pode Exportar"))) return;
  const QDir exportacao(PastaExportacao());
  QDir().mkpath(exportacao.path());
  // This run writes and sends its file from a folder of its own inside the
  // export folder; only once sent does it take the name, replacing the
  // previous export in one rename.  A run that fails (no mailbox, nothing
  // packed, a write error) removes only that folder: the previous
  // successful export stays as it was.
  QTemporaryDir rodada(exportacao.filePath(QStringLiteral(".exportando-XXXXXX")));
  if (!rodada.isValid()) {
    ExibirMensagem(QStringLiteral("Exportação não concluída"),
                   QStringLiteral("Não foi possível criar a pasta de trabalho em ") + exportacao.path() + u'.', 1, 1);
    return;
  }
  const QString novo = QDir(rodada.path()).filePath(arquivo);
  ExportarTabelasIntercambio(novo, tabelas);
  if (!EnviarIntercambio(palavra, {arquivo}, rodada.path())) {
    ExibirMensagem(QStringLiteral("Exportação não concluída"),
                   QStringLiteral("Não foi possível compactar o arquivo ") + arquivo + QStringLiteral(" para o envio."),
                   1, 1);
    return;
  }
  std::error_code erro;
  std::filesystem::rename(QFile::encodeName(novo).toStdString(), QFile::encodeName(exportacao.filePath(arquivo)).toStdString(),
                          erro);
  if (erro)
    ExibirMensagem(QStringLiteral("Exportação enviada"),
                   QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" foi enviado, mas não pôde ser guardado em ") +
                       exportacao.path() + u'.',
                   4, 1);
}
}  // namespace

void Importar1Click() {
  if (!VerificarPermissao(QStringLiteral("ImpCai"), QString(), QStringLiteral("Não pode Importar Caixa"))) return;
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Importar");
  pedido.pasta = PastaExportacao();
  const QStringList escolhidos = DialogosAtuais().EscolherArquivo(pedido);
  Importa(escolhidos.isEmpty() ? QString() : escolhidos.front());
  const QDir pasta(PastaExportacao());
  for (int i = 1; i <= 10; ++i) {
    const QString outro = pasta.filePath(QStringLiteral("saida(%1).txt").arg(i));
    if (!QFile::exists(outro)) continue;
    QFile::remove(pasta.filePath(QStringLiteral("saida.txt")));
    if (QFile::rename(outro, pasta.filePath(QStringLiteral("saida.txt")))) Importa(pasta.filePath(QStringLiteral("saida.txt")));
  }
}

void ImportarEstoque1Click() {
  ExibirMensagem(QStringLiteral("Importação não concluída"),
                 QStringLiteral("Não foi encontrato nenhum arquivo no caminho ") + PastaExportacao() +
                     QStringLiteral(" para realizar a importação."),
                 4, 1);
}

void ImportarCaixaviaInternet1Click() {
  if (vImpCai) {
    ExibirMensagem(QStringLiteral("O sistema já está importando"),
                   QStringLiteral("Já existe uma rotina em andamento importando os caixas, por favor aguarde"), 4, 1);
    return;
  }
  if (!ConectadoInternet()) {
    ExibirMensagem(QStringLiteral("Não pode importar caixas"), QStringLiteral("O computador está sem internet"), 1, 1);
    return;
  }
  const QScopedValueRollback<bool> emCurso(vImpCai, true);
  QFile::remove(QDir(PastaSistema).filePath(QStringLiteral("saida.txt")));
  StatusIntercambio(QStringLiteral("Início obter email, pasta: ") + PastaArquivosTemporarios);
  QStringList resumos;
  const int lidos = ReceberIntercambio({QStringLiteral("Caixa"), QStringLiteral("saida.txt"), 30}, resumos, true);
  if (lidos > 0)
    ExibirMensagem(QStringLiteral("Importação de Caixa Concluída"),
                   QStringLiteral("Foram importado(s) ") + QString::number(lidos) + QStringLiteral(" arquivo(s):") +
                       (resumos.isEmpty() ? QString() : u'\n' + resumos.join(u'\n')),
                   4, 1);
  else
    ExibirMensagem(QStringLiteral("Erro"),
                   QStringLiteral("Novo caixa ainda não disponível, verificar se foi exportado pela filial "), 1, 1);
}

void Exportar2Click() {
  ExportarPorEmail(QStringLiteral("CadastrosBrisovald.txt"), TabelasCadastrosIntercambio(),
                   QStringLiteral("Cadastros Brisovald"));
}

void ExportarMovimentao1Click() {
  ExportarPorEmail(QStringLiteral("MovimentosBrisovald.txt"), TabelasMovimentosIntercambio(),
                   QStringLiteral("Movimentos Brisovald"));
}

void ImportarCadastros1Click() {
  ImportarPorEmail({QStringLiteral("Cadastros Brisovald"), QStringLiteral("CadastrosBrisovald.txt"), 120},
                   {"Importação de Cadastros Concluída", "Os Cadastros foram importados com sucesso",
                    "Falha na conexão ou novos cadastros ainda não disponíveis"});
}

void ImportarMovimentao1Click() {
  ImportarPorEmail({QStringLiteral("Movimentos Brisovald"), QStringLiteral("MovimentosBrisovald.txt"), 120},
                   {"Importação de Movimentos Concluída", "Os Movimentos foram importados com sucesso",
                    "Falha na conexão ou novos Movimentos ainda não disponíveis"});
}
