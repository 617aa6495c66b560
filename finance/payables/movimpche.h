#pragma once
// TMovImpChe ("Imprimir Cheques Emitidos"): fills pre-printed cheque forms
// with the issued cheques of one account: value in figures and in words,
// payee, place and date, number and history, from the bank's layout
// \ini\ImpCheEmi_<bank in three digits>.ini (band pNiv1).  The user searches,
// unmarks the cheques not to print and prints; nothing is written back.
#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TMovImpChe : public TForm {
  Q_OBJECT
public:
  explicit TMovImpChe(QWidget* dono = nullptr);
  ~TMovImpChe() override;

  QStringList sql;   // the designed text with the marker line "where1"
  Consulta* q;
  Consulta* qChEmi;  // a cheque's history, by account and number
  QLineEdit *eDatIni, *eDatFin, *eChe, *eCodCc, *eCodBan, *eCc;
  QCheckBox *cbVen, *cbFav, *cbDatPre;
  QPushButton *BitBtn1, *BitBtn2;
  QTableWidget* sgDes;

  void PesquisarClick();
  void ImprimeClick();
  // The ten named values of the cheque of a grid row.
  QStringList ValoresCheque(int linha);
  // Flips the ">" mark of a row.
  void InverterMarca(int linha);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void ContaMudou();
  void ExcluirDatas(QCheckBox* marcada, QCheckBox* outra);
  QStringList TextoConsulta() const;
  void MontarConsulta();
  void PreencherGrade();
  QString Favorecido(const QString& pagador, const QString& codImo) const;
  QDate DataCheque(int linha) const;
  void Imprimir();
  bool imobiliaria_ = false;
};
