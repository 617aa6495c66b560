#pragma once
// What the record forms ask of the report wizard (form class "TAssRel",
// created by class name, so that the forms do not depend on the report
// subsystem).  The wizard's form class implements this interface too; until
// a form of that class is registered, the commands that need it stay hidden.
//
// pasta: the program folder; arquivoIni: the reports file under its ini
// folder (a record form passes its name + ".rel"); tabela: the table the
// report reads; titulo: the form's caption.
#include <QString>

class AssistenteRelatorios {
public:
  virtual ~AssistenteRelatorios() = default;
  // Prints the saved report number relatorio (its position in the form's
  // report menu).
  virtual void Imprimir(const QString& pasta, const QString& arquivoIni, int relatorio, const QString& tabela,
                        const QString& titulo) = 0;
  // Opens the designer on the table, modally.
  virtual void Abrir(const QString& pasta, const QString& arquivoIni, const QString& tabela,
                     const QString& titulo) = 0;
};
