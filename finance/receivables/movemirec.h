#pragma once
// "Emissão de Recibo": the receipt of one received instalment (or of one
// paid payable instalment), printed through the report engine.  The dialog
// does not read the instalment: its callers fill the edits and the public
// fields below (the receipt builders by property name) and then show it
// modally, so that the person checks the texts and presses "&Imprime", or
// call bImpClick at once to print without showing it.
//
// Which values exist, under which names and in which bands, is fixed here;
// where they go on paper is the layout file's business (\ini\ImpRec.ini and
// its variants, see ArquivoLayoutRecibo).
#include <QString>
#include <QVariant>

#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The layout file of a receipt, under the program folder.
QString ArquivoLayoutRecibo(bool pagar, bool temImo, int tipCodMov, bool avulso, bool bolSim);

// The receipt layout keeps all its objects in the report-start band: a file
// whose pIniRel is lower than 30 has the objects of pCabPag and pNiv1 moved
// into it (those of pNiv1 shifted down by pCabPag's height, 125 when that is
// below 10); the heights of pCabPag and pNiv1 always become 1.  The file is
// written whole.
void MigrarLayoutRecibo(const QString& arquivo);

// The amount in words as the receipt prints it: upper case, filled with
// " *" up to any width.
QString ExtensoRecibo(const QString& valorPago);

class tmovEmiRec : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool visualizar MEMBER visualizar)
  Q_PROPERTY(bool vReceber MEMBER vReceber)
  Q_PROPERTY(bool vPagar MEMBER vPagar)
  Q_PROPERTY(bool vBolSim MEMBER vBolSim)
  Q_PROPERTY(bool vTemImo MEMBER vTemImo)
  Q_PROPERTY(qlonglong vCodParRec MEMBER vCodParRec)
  Q_PROPERTY(int vTipCodMov MEMBER vTipCodMov)
  Q_PROPERTY(int vCodMov MEMBER vCodMov)
  Q_PROPERTY(QString NumPar MEMBER NumPar)
  Q_PROPERTY(QString NumParFim MEMBER NumParFim)
  Q_PROPERTY(QString vCodCli MEMBER vCodCli)
  Q_PROPERTY(QString vRazFor MEMBER vRazFor)
  Q_PROPERTY(QString vCgcFor MEMBER vCgcFor)
  Q_PROPERTY(QString vCli MEMBER vCli)
  Q_PROPERTY(QString vCgcCli MEMBER vCgcCli)
  Q_PROPERTY(QString vBanFor MEMBER vBanFor)
  Q_PROPERTY(QString vAgeFor MEMBER vAgeFor)
  Q_PROPERTY(QString vCcFor MEMBER vCcFor)
  Q_PROPERTY(QVariant DatProRea READ LerDatProRea WRITE DefinirDatProRea)
  Q_PROPERTY(QVariant DatFimCon READ LerDatFimCon WRITE DefinirDatFimCon)
public:
  explicit tmovEmiRec(QWidget* dono = nullptr);
  ~tmovEmiRec() override;

  bool visualizar = false;
  bool vReceber = true;
  bool vPagar = false;
  bool vBolSim = false;
  bool vTemImo = false;
  qlonglong vCodParRec = 0;
  int vTipCodMov = 0;
  int vCodMov = 0;
  QString NumPar, NumParFim, vCodCli, vRazFor, vCgcFor, vCli, vCgcCli, vBanFor, vAgeFor, vCcFor;
  QString DatProRea, DatFimCon;   // dd/mm/yyyy

  QLineEdit *eNumRec, *eValOri, *eCodDev, *eDev, *eCgcDev, *eExt, *eRef, *eRef2, *eRef2Tex, *eChe, *eDia, *eMes,
      *eAno, *eEmi, *eCgcEmi, *eValDif, *eValPag, *eCodCat, *eCat, *eCopRec, *eNumBol, *eDatVen, *eDatPag,
      *eFonCat, *eEndCat, *eCidCat, *eUfCat, *eCepCat;
  QCheckBox* cbRecAVu;
  QPushButton *bImp, *bCon;
  Consulta *tcli, *qMovEveFin, *qEveFin, *qDadCon, *qDadChe, *qMesmoDia;

  void FormShow();
  void eValPagChange();
  void cbRecAVuClick();
  // The print action; sender: the pressed button (tag 1: with the preview),
  // none when a caller prints without showing the dialog.
  Q_INVOKABLE void bImpClick(QObject* sender = nullptr);
  // The engine's print procedure: one receipt per copy.
  void ImprimeRec();

private:
  QVariant LerDatProRea() const { return DatProRea; }
  QVariant LerDatFimCon() const { return DatFimCon; }
  void DefinirDatProRea(const QVariant& v);
  void DefinirDatFimCon(const QVariant& v);
  void MontarControles();
  void AbrirDadosContrato();
  QString DescricaoCategoria() const;
  // The shapes of one receipt.
  void ReciboSimples();
  void ReciboContrato();
  void RecibosPorGrupo();
  void ImprimirCheques();
  void RodapeContrato();
  QStringList ValoresContrato(bool porGrupo, const QString& total) const;
};
