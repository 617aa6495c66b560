#include "foundation/geral/exportacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QVBoxLayout>
#include <memory>

#include "foundation/arquivos/compactacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/email.h"
#include "foundation/internet/servicos.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/progresso_texto.h"

namespace {
// The progress window of one export: a memo that receives every line.
struct JanelaExportacao {
  JanelaExportacao() : janela(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)) {
    janela->setWindowTitle(QStringLiteral("Exportação"));
    memo = new QPlainTextEdit(janela.get());
    memo->setReadOnly(true);
    (new QVBoxLayout(janela.get()))->addWidget(memo);
    janela->resize(420, 220);
  }
  // Delivers the lines still on their way to the memo.
  void Atualizar() const { QCoreApplication::sendPostedEvents(memo, QEvent::MetaCall); }

  std::unique_ptr<QWidget> janela;
  QPlainTextEdit* memo;
};

// The memo's lines as the last export's log (the file replaced whole).
void GravarLogEmail(const QPlainTextEdit& memo) {
  QSaveFile f(ResolverCaminho(QStringLiteral("\\ini\\logemail.txt")));
  const QByteArray dados = memo.toPlainText().replace(u'\n', QStringLiteral("\r\n")).toUtf8() + "\r\n";
  if (f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size()) f.commit();
}

bool EnviarArquivoExportacao(const JanelaExportacao& j, const QString& arquivo, const QString& assunto) {
  const ServicosFabricante servicos = LerServicosFabricante();
  return EnviarAnexoMessagemEmail({arquivo}, QStringLiteral("Exportação Zelkor Norvel"), assunto, servicos.contato,
                                  {servicos.exportacao}, QStringLiteral("apenas uma mensagem"), 587, servicos.contato,
                                  servicos.contato, QString(), StatusEmTexto(*j.memo), false);
}

void RegistrarResultado(const JanelaExportacao& j, bool enviado) {
  j.Atualizar();
  j.memo->appendPlainText(QStringLiteral("Resultado da função EnviarAnexoMessagemEmail: ") +
                          (enviado ? QStringLiteral("-1") : QStringLiteral("0")));
  GravarLogEmail(*j.memo);
}
}  // namespace

bool EnviarExportacao(const QString& texto, const QString& rotulo, const QStringList& arquivos,
                      const QString& pastaBase) {
  JanelaExportacao j;
  const QDir temporaria(PastaArquivosTemporarios);
  QFile::remove(temporaria.filePath(QStringLiteral("exportar.zip")));
  const QString arquivo = temporaria.filePath(QStringLiteral("exportar.7z"));
  QFile::remove(arquivo);
  if (!compactar7z(arquivo, pastaBase, arquivos, StatusEmTexto(*j.memo))) {
    QDir::setCurrent(PastaSistema);
    ExibirMensagem(QStringLiteral("Erro ao compactar"), QStringLiteral("Não foi possível compactar o arquivo"), 1, 1);
    return false;
  }
  j.janela->show();
  bool enviado = false;
  try {
    enviado = EnviarArquivoExportacao(j, arquivo, rotulo + u' ' + texto);
  } catch (...) {
    RegistrarResultado(j, false);
    throw;
  }
  RegistrarResultado(j, enviado);
  return enviado;
}
