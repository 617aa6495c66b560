#pragma once
// The nota fiscal form as the sales forms see it.  The form itself (class
// tCadNotFisNew) belongs to the invoicing; a sales form creates it by class
// name and drives it only through this interface: the hand-off switch and
// the model and series of the note about to be imported, the import of the
// answer `Req.res`, the CFOP check, the sending, and the last note.  While
// no registered form implements it, "Emitir NFe" and "Emitir NFC-e" stay
// hidden.
#include <QString>

class NotaFiscalVenda {
public:
  virtual ~NotaFiscalVenda() = default;
  // FatVen, ModNotFat, SerNotFat of the nota fiscal forms.
  virtual void DefinirFaturamento(bool fatVen, const QString& modNotFat, const QString& serNotFat) = 0;
  // Reads gDirTabImp/Req.res into a new note (the last of the form's
  // table); below 1: nothing imported (the form told why).
  virtual int ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                               const QString& NatOpe, const QString& DatSai, const QString& HorSai) = 0;
  // The next import marks the listed sales invoiced in the note's own
  // transaction; on the first pass of a run a sale invoiced meanwhile
  // refuses the note.  A form that does not know it leaves the marking to
  // the closing.
  virtual void FaturarVendasNaImportacao(bool primeiraPassagem) { (void)primeiraPassagem; }
  virtual void VerificarCFO() = 0;
  // The form's show handler (filters by model and series).
  virtual void FormShow() = 0;
  // The last note: its city, and its customer document, state and city
  // written (empty uf and cid leave them).
  virtual QString CidUltimaNota() const = 0;
  virtual void AlterarUltimaNota(const QString& cgc, const QString& uf, const QString& cid) = 0;
  // vPerImpNot: ask before printing the note.
  virtual void DefinirPerguntarImpressao(bool perguntar) = 0;
  // Signs and sends the current note; false when it was not sent.
  virtual bool EnviarNota(bool pTod) = 0;
  virtual void ExcluirUltimaNota() = 0;
  // A normal hidden form, on its last note, shown modally.
  virtual void MostrarUltimaNota() = 0;
};

inline constexpr const char* ClasseNotaFiscalVenda = "tCadNotFisNew";
// The older nota fiscal form, opened on a sale's note by its `ProTer` and
// `vcNotFis` properties ("Nota Fiscal", hidden while not registered).
inline constexpr const char* ClasseNotaFiscalAntiga = "tCadNotFis";
