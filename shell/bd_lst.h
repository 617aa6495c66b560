#pragma once
// The list of bases ("bd.lst") of a workstation that serves several
// installations.  One base per line; a line whose second character is ":"
// or "\" is a path used as it is (backslashes become slashes), any other line
// a base name under the shared folder of bases.
#include <QDate>
#include <QString>
#include <vector>

struct BaseListada {
  QString caminho;     // the base's folder
  QDate modificacao;   // date of its ini/config.ini
};

// The completed path of one line.
QString CompletarBase(const QString& linha, const QString& pastaBases);
// Whether the base is listed: it has ini/config.ini whose geral/BancoDeDados
// (default "paradox") is "PostgreSql" (any case), and its ini/tabelas.ini,
// when present, carries data/tabImo.ini exactly when the title is not
// "NORVEL".
bool BaseListavel(const QString& base, const QString& titulo);
// Every listable base of the file, in file order.
std::vector<BaseListada> LerListaBases(const QString& arquivo, const QString& pastaBases, const QString& titulo);
// Those whose configuration was modified at most one day before hoje.
std::vector<BaseListada> BasesRecentes(const std::vector<BaseListada>& bases, const QDate& hoje);

// Settings (section "geral" of the starting folder's ini/config.ini):
// "PastaBases" (default <folder>/bases) and "PastaMestra", the folder whose
// ini/ holds the dictionary parts (default <folder>).
QString PastaBasesPadrao(const QString& pasta);
QString PastaMestraPadrao(const QString& pasta);

// Opens a base: removes its stale lock files, makes it the current folder
// (raises EInOutError-like tMeuErro when it cannot), writes Dir, DirTmp and
// (unless ini/tabger.ini says interbase) DirTab in its ini/config.ini and
// sets PastaSistema to it.
void AbrirBase(const QString& base);
// Refreshes the dictionary parts of the base from the master folder.
void AtualizarArquivosIni(const QString& base, const QString& mestra);
