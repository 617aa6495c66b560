#pragma once
// Lists of the files of a folder, for backups, exports and the file
// choosers of other forms.  Entries are visited in name order; a full path
// is folder + "/" + name.
#include <QString>
#include <QStringList>

// Adds the folder's files to lista: only those whose extension (the text
// after the last point, without it) equals extensao without regard to case,
// when one is given ("txt" takes A.TXT, not a.txt.bak); full paths or bare
// names; comDatas 1 puts the last-write moment before each entry as
// "yy/mm/dd hh:nn - ".  recursivo descends into the subfolders with the same
// filter.
void ListarArquivosPasta(const QString& pasta, QStringList& lista, bool recursivo, const QString& extensao,
                         bool caminhoCompleto, int comDatas);

// Adds the full path of every file whose extension (with its point, ".xml")
// equals the given one without regard to case.  recursivo 1 descends into
// the subfolders; with incluirPastas each subfolder's path comes before its
// files.
void BuscarArquivosExtensao(const QString& pasta, int recursivo, bool incluirPastas, const QString& extensao,
                            QStringList& lista);

// The files a backup or an export takes:
//  - todos: every file;
//  - otherwise a ".7z" file (with that case) never; an XML file (".xml"
//    without regard to case) always, but with somenteRecentes only when it
//    was written after today (Relogio) minus 31 days; any other file when
//    extensoes is empty, or when its upper-cased extension with the point
//    occurs in extensoes (".TXT;.INI").
// recursivo 1 enters the subfolders, with incluirPastas listing each one
// before its entries.
void ColetarArquivos(const QString& pasta, int recursivo, bool incluirPastas, const QString& extensoes,
                     bool somenteRecentes, bool todos, QStringList& lista);
