#pragma once
// tBackupTheadVarios: the backup's worker thread.  Created by the backup
// form with everything it needs already read on the main thread, started at
// once and freed by the form when it ends.  It runs gerarTodoBackup, writes
// the end line ("backup não concluído: " and the failed step when a step
// failed), clears the shared flag (a backup is running), says "Erro no
// backup" on a failure and otherwise sends the e-mail copy.  Status lines go to the memo's destination; progress
// steps, messages and the end reach the form by queued signals.
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

#include "shell/backup_geracao.h"

struct CopiaEmailBackup {
  bool enviar = false;
  QString enderecos;           // as typed, separated by ","
  QString empresa;             // the company caption of the main window
  QString computador;
  QString usuario;
  QString contato;             // the maker's contact mailbox: the account the e-mail routines choose
};

class tBackupTheadVarios : public QThread {
  Q_OBJECT
public:
  tBackupTheadVarios(PedidoBackup pedido, CopiaEmailBackup copia, DestinoStatus status,
                     std::atomic<bool>& fazendoBacDia, QObject* dono);

signals:
  void passo();
  void mensagem(const QString& cabecalho, const QString& texto, int figura);
  // The backup's end (before the e-mail copy): naoCopiados files were left out.
  void concluido(bool ok, int naoCopiados);
  void emailInvalido(const QString& endereco);

protected:
  void run() override;

private:
  void Linha(const QString& texto) const { EscreverStatus(texto, status_, false); }
  void EnviarCopia();

  PedidoBackup pedido_;
  CopiaEmailBackup copia_;
  DestinoStatus status_;
  std::atomic<bool>& fazendoBacDia_;
};

// The addresses of the e-mail copy: the text split at ",", each trimmed,
// empty ones left out.
QStringList EnderecosCopiaBackup(const QString& texto);
