#pragma once
// What a backup needs, read on the main thread before its worker starts:
// the defaults of empty fields, the data subfolders (also stored in
// "listaDiretorioBackup"), the NF-e settings file, the user's bank-return
// folder, the remittance folders of the bank accounts (table cc), the
// connection's parameters, the dump program and the FTP server.
#include <QString>
#include <QStringList>

#include "shell/backup_geracao.h"

struct OpcoesBackup {
  QStringList fontes;          // empty: the program folder
  QString arquivo;             // "Salvar onde:"; empty: an archive in the program folder
  QString arquivo2;            // "Salvar onde2:"
  QString pastaTemp;           // "Diretorio  temporário:"; empty: the temporary folder
  bool comDoc = false;         // "Backup da pasta DOC"
  bool copiaEmail = false;     // the e-mail copy is ticked
  bool enviarFtp = false;
};

PedidoBackup MontarPedidoBackup(const OpcoesBackup& opcoes);
