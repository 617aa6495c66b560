#pragma once
// gerarTodoBackup: one backup from start to end, run on the backup worker
// thread.  The source folders' data subfolders (and the extra folders the
// main thread found: the NF-e settings file, the bank-return and remittance
// folders) are copied into a temporary folder, a custom-format dump of the
// database is added, everything is packed into one 7z archive with its list
// "lista.txt", the archive is copied to the target folders and tested, the
// daily run sends it by FTP, and the temporary folder goes.  Every step
// writes its line to the status destination.
//
// Everything the work needs is read on the main thread first (settings,
// database rows, the connection's parameters): nothing here reads the
// database or an INI file.  The database password reaches pg_dump in its
// own environment only (PGPASSWORD), never on its command line or a line.
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/destino_status.h"
#include "foundation/internet/servicos.h"

struct PedidoBackup {
  QStringList fontes;          // the source folders, in list order
  QStringList subpastas;       // the data subfolders taken from each ("db", "ini", "doc", "modelos")
  QString arquivo;             // the archive's full path in the first target folder
  QString arquivo2;            // the same in the second target folder; empty: no second copy
  QString pastaTemp;           // the temporary folder (made, then deleted)
  bool somenteXmlRecentes = false;   // XML files of the last 31 days only (the e-mail copy)
  QString arquivoNFe;          // the NF-e settings file to take; empty: none
  QString pastaRetorno;        // the bank-return folder (its files only); empty: none
  QStringList pastasRemessa;   // the remittance folders (with their subfolders)
  ParametrosConexao banco;     // what pg_dump connects with
  QString pgDump;              // the dump program; empty: none was found
  bool enviarFtp = false;      // the daily run: send the archive by FTP
  ServidorFtp ftp;
  QString nomeFtp;             // the archive's name on the server
};

struct SaidaBackup {
  DestinoStatus status;                                   // the memo's lines
  std::function<void()> passo;                            // one step of the progress bar
  std::function<void(const QString& cabecalho, const QString& texto, int figura)> mensagem;  // a message box, not awaited
};

struct ResultadoBackup {
  bool ok = false;             // the archive was made, copied and found sound
  QStringList naoCopiados;     // files left out because they could not be copied
  QString falha;               // the step that failed and why ("dump do banco: ..."); empty: none failed
};

ResultadoBackup gerarTodoBackup(const PedidoBackup& pedido, const SaidaBackup& saida);

// The dump program: pg_dump in the program folder, else on the PATH; empty
// when there is none.
QString LocalizarPgDump();

// The files a backup never copies: extensions (upper-cased) .PX, .PDF, .EXE,
// .DLL, .ZIP, .RAR, .DB, .MB and those beginning with .XG, .X0, .X2, .YG,
// .Y0, .Y2 or .LCK.
bool ArquivoExcluidoDoBackup(const QString& arquivo);
