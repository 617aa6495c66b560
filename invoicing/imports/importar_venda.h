#pragma once
// A note built from the answer `Req.res` of an invoice request: the
// registers the answer carries (city, country, party: written at once; or
// only located when the movement is invoiced inside this database), then,
// in one transaction, the products, the note, its items with their tax
// rows, volumes, instalments and links.  Both nota fiscal forms import
// through here with the state they hold.
#include <QString>
#include <functional>

struct FormularioImportacaoVenda {
  // The older form's rules (tCadNotFis): registers only located also when
  // this workstation monitors requests; an unprinted last note may be
  // deleted; the transaction starts after that guard; an item's own CFOP
  // sets the note's direction.
  bool antiga = false;
  QString ProTer = QStringLiteral("P");
  bool ImpSai = false;      // a sale: the party is a customer
  bool ImpNotEnt = false;   // the new note is an entry note
  QString vDesMer = QStringLiteral("mer");
  QString vModNotFis, vSerNotFis;
  // The older form: deletes the unprinted last own note of that number
  // through the form's delete rules when the form stands on it; true when
  // it is gone.
  std::function<bool(int numero)> excluirUltimaNaoImpressa;
  // The listed sales are this database's and this run invoices them: locked
  // before the note is numbered and marked invoiced (`NotFisImp` 1) in the
  // note's transaction.  Primeira: a sale invoiced meanwhile refuses the
  // note ("Venda já faturada"); Seguinte: a later pass of the same run (the
  // services' note), which finds them marked by the first.
  enum class VendasFaturadas { Nao, Primeira, Seguinte };
  VendasFaturadas vendasFaturadas = VendasFaturadas::Nao;
};

// Reads gDirTabImp/Req.res and builds one note; its key `c`, or 0 when no
// note was made (the user was told why).  The answer file is deleted,
// except when the database is not set up for importing sales.
int ImportarVendaTxt(const FormularioImportacaoVenda& formulario, const QString& gDirTabImp, const QString& CodPed,
                     const QString& CodCFO, const QString& NatOpe, const QString& DatSai, const QString& HorSai);
