#include "shell/backup_trabalho.h"

#include <QFileInfo>

#include "foundation/internet/email.h"

namespace {
constexpr int kPortaEmailBackup = 587;
}

tBackupTheadVarios::tBackupTheadVarios(PedidoBackup pedido, CopiaEmailBackup copia, DestinoStatus status,
                                       std::atomic<bool>& fazendoBacDia, QObject* dono)
    : QThread(dono), pedido_(std::move(pedido)), copia_(std::move(copia)), status_(std::move(status)),
      fazendoBacDia_(fazendoBacDia) {}

void tBackupTheadVarios::run() {
  SaidaBackup saida;
  saida.status = status_;
  saida.passo = [this] { emit passo(); };
  saida.mensagem = [this](const QString& c, const QString& t, int f) { emit mensagem(c, t, f); };
  const ResultadoBackup r = gerarTodoBackup(pedido_, saida);
  const bool concluiu = r.ok && r.falha.isEmpty();
  const QString naoConcluido = QStringLiteral("backup não concluído: ") + r.falha;
  if (!concluiu)
    Linha(naoConcluido);
  else if (r.naoCopiados.isEmpty())
    Linha(QStringLiteral("backup finalizado"));
  else
    Linha(QStringLiteral("backup incompleto: ") + QString::number(r.naoCopiados.size()) +
          QStringLiteral(" arquivo(s) não copiado(s)"));
  emit passo();
  fazendoBacDia_ = false;
  if (!concluiu)
    emit mensagem(QStringLiteral("Erro no backup"), QStringLiteral("Erro em gerar o backup.|") + naoConcluido, 1);
  emit concluido(concluiu, static_cast<int>(r.naoCopiados.size()));
  // A copy of a backup that failed would be no backup.
  if (copia_.enviar && concluiu) EnviarCopia();
}

void tBackupTheadVarios::EnviarCopia() {
  const QStringList enderecos = EnderecosCopiaBackup(copia_.enderecos);
  for (const QString& e : enderecos)
    if (!ValidarEmail(e)) {
      emit emailInvalido(e);
      return;
    }
  if (enderecos.isEmpty()) return;
  const QString linha = QStringLiteral("Enviando Copia para ") + enderecos.join(u',') + QStringLiteral("...");
  Linha(QString(linha.size(), u'='));
  Linha(linha);
  const QString nome = QFileInfo(pedido_.arquivo).fileName();
  const qsizetype inicio = nome.indexOf(QLatin1String("backup_"));
  const QString assunto = QStringLiteral("Copia do Backup da empresa ") + copia_.empresa;
  const QString corpo = assunto + QStringLiteral(", emitido no terminal ") + copia_.computador +
                        QStringLiteral(", por ") + copia_.usuario + QStringLiteral("\r\nAnexo: ") +
                        (inicio < 0 ? nome : nome.mid(inicio));
  try {
    EnviarAnexoMessagemEmail({pedido_.arquivo}, copia_.empresa, assunto, copia_.contato, enderecos, corpo,
                             kPortaEmailBackup, {}, copia_.contato, {}, status_);
  } catch (const std::exception& e) {
    Linha(QStringLiteral("falha ao enviar copia: ") + QString::fromUtf8(e.what()));
    return;
  }
  Linha(QStringLiteral("Copia Enviada."));
}

QStringList EnderecosCopiaBackup(const QString& texto) {
  QStringList saida;
  for (const QString& parte : texto.split(u','))
    if (!parte.trimmed().isEmpty()) saida << parte.trimmed();
  return saida;
}
