#pragma once
// The label layout files, one per kind (\ini\EtiMer.ini products,
// \ini\EtiDetEta.ini production stages, \ini\EtiFun.ini employees): the
// names in section Tipos, one section per layout, and the commands that add,
// rename, import and delete layouts.
#include <QString>
#include <QStringList>

// The layout file of a kind (any kind other than 0 and 1 is employees).
QString ArquivoLayoutsEtiqueta(int tipo);

// The names of the file's layouts, in file order; deleted ones ("*" in
// front) left out.
QStringList NomesLayoutsEtiqueta(const QString& arquivo);

// Whether nome is one of the names (without regard to case).
bool LayoutEtiquetaExiste(const QStringList& nomes, const QString& nome);

// Adds nome to Tipos.  False (nothing written) for an empty name or one
// already listed.
bool NovoLayoutEtiqueta(const QString& arquivo, const QString& nome);

// The layout's section and its key in Tipos take the new name; other
// sections and keys are left as they are.  False for an empty new name or
// one already listed.
bool RenomearLayoutEtiqueta(const QString& arquivo, const QString& atual, const QString& novo);

// Copies the section nome of the file origem into arquivo and lists it.
// False (nothing written) when the name is already listed there.
bool ImportarLayoutEtiqueta(const QString& arquivo, const QString& origem, const QString& nome);

// Marks the layout deleted: its section and key take "*" in front.
void ExcluirLayoutEtiqueta(const QString& arquivo, const QString& nome);

// The one-time conversion of the pitches: files written before they were
// kept in millimetres hold them in tenths.  For every listed layout gDisHor
// and gDisVer are rewritten divided by ten with one decimal; then geral's
// AltDisVerHor is "ok" and the conversion never runs again.
void ConverterDistanciasEtiqueta(const QString& arquivo);
