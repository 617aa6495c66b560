#pragma once
// The returned cheques report TRelCheDev ("Relatório de Cheques
// Devolvidos"): returned cheques that were not made good, by return period
// ("Cheques não Recebidos:") or all those returned for good ("Cheques não
// Recebidos Definitivos:"), gathered in memory and printed as direct text in
// 12 points (\ini\RelCheDev.ini) in the order of the date, cheque and bank.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tRelSof1;

// One gathered line (the in-memory table tDad).
struct LinhaCheDev {
  QString ch;
  Decimal ValCh, ValNaoPag;
  QString Fan, fon;
  int cod = 0;
  QDate DatLan, DatDev;
  int CodBan = 0;
  int CodchRec = 0;
};

class TRelCheDev : public TForm {
  Q_OBJECT
public:
  explicit TRelCheDev(QWidget* dono = nullptr);
  ~TRelCheDev() override;

  Consulta* q;
  QLineEdit *eDatIni, *eDatFin;
  QRadioButton *rbNaoRec, *rbNaoRecDef, *rbTro;
  QPushButton* bPesquisar;
  std::vector<LinhaCheDev> tDad;

  void PesquisarClick();

private:
  void Reunir();
  void Cabecalho(tRelSof1& r);
  void Linha(tRelSof1& r, const LinhaCheDev& l);
  bool imobiliario_ = false;
  size_t atual_ = 0;
};
