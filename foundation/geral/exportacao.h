#pragma once
// Sending files to the maker: packed into "exportar.7z" and mailed.
#include <QString>
#include <QStringList>

// Packs the files (names relative to pastaBase) into exportar.7z of the
// temporary folder and mails it to the maker's export mailbox
// (\ini\servicos.ini), subject rotulo + " " + texto, through the current
// user's account or else the maker's relay.  A small window on top shows
// the progress; its lines and the result line go to \ini\logemail.txt
// (replaced each time).  False after "Erro ao compactar" when packing
// fails; a failure of the sending raises to the caller (after the log).
bool EnviarExportacao(const QString& texto, const QString& rotulo, const QStringList& arquivos,
                      const QString& pastaBase);
