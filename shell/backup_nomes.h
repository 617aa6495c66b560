#pragma once
// The backups' settings (section "Backups" of \ini\config.ini, read and
// written key by key) and the names of their files and folders.
//
//   caminho0, caminho1...  the source folders, numbered from 0 without gaps
//   caminhoBackup, caminhoBackup2   the target folders
//   caminhoTemp            where the temporary copy is made
//   nomePadrao             base name of the archives ("backup_Norvel")
//   listaDiretorioBackup   the data subfolders last used
//   ativo, horaInicio, ComputadorBackup, DatabackupDia,
//   tempoBackupDiaIntervalmilisegundos   the daily backup
//   ativoDelBackup, numDiasDelBackup, numBackuMantido   deleting old archives
//   EnvBacEmaDia, EmailBackDia   the e-mail copy of the daily backup
//   TestouBackup           the last stale check: 1 good, 0 stale
#include <QString>
#include <QStringList>

namespace Backups {
QString Ler(const QString& chave, const QString& padrao = {});
void Gravar(const QString& chave, const QString& valor);
}  // namespace Backups

// The source folders.  When exactly one is stored and it names no existing
// folder, the list becomes the program folder and "caminho0" is rewritten.
QStringList LerCaminhosBackup();
// Deletes every "caminho" key, then writes the list from "caminho0".
void GravarCaminhosBackup(const QStringList& pastas);

// The folder without trailing separators ("/" and "\" alike).
QString PastaSemSeparadorFinal(QString pasta);

// The archive's name for the folder: nomePadrao (written as "backup_Norvel"
// when missing) + "_" + today as dd_mm_yyyy + ".7z"; when the folder holds
// it, the first free name with "_1", "_2"... before ".7z".
QString gerarNomeArquivoBackup(const QString& pasta);
// The folder + "/" + its archive name; empty for an empty folder.
QString CaminhoArquivoBackup(const QString& pasta);

// The temporary folder's name under base: "norvelTmp" + today as dd_mm_yyyy,
// extended by "_1", "_2"... while base holds a folder of that name.
QString gerarPastaTemp(const QString& base);

// The name of the daily archive on the FTP server: the installation's
// controle + "_" + (the branch name + "_" when set) + dd_mm_yyyy + ".7z".
QString NomeFtpDiario();

// The subfolders to store in "listaDiretorioBackup": the stored list with
// "doc" added or removed as comDoc says, or lista when nothing is stored.
QString AtualizarListaDiretorios(const QString& armazenada, bool comDoc, const QString& lista);
