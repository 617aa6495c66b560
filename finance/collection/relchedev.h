#pragma once
// The returned cheques report TRelCheDev ("Relatório de Cheques
// Devolvidos"): returned cheques that were not made good, by return period
// ("Cheques não Recebidos:") or all those returned for good ("Cheques não
// Recebidos Definitivos:"), gathered in memory and printed as direct text in
// 12 points (\ini\RelCheDev.ini) in the order of the date, cheque and bank.
// Real-estate installations also list the returned and exchanged cheques of
// property contracts ("Cheques Trocados:") with what was paid, the interest
// and fine and what remains to receive.
#include <QDate>
#include <QString>
#include <optional>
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
  std::optional<Decimal> ValTotCh;
  QString DesImo;
  int CodLot = 0;
  int Con = 0;
};

// A line from a query's fields of the same names.
LinhaCheDev LerLinhaCheDev(const Consulta& q);

// The lines of the exchanged-cheques mode for the period (its three sets:
// exchange records in the period, returned cheques up to its end, exchanged
// cheques first exchanged from its end on), before ordering.
std::vector<LinhaCheDev> ReunirChequesTrocados(const QDate& inicio, const QDate& fim);

// The totals of the exchanged mode.
struct TotaisCheDev {
  int cheques = 0;
  Decimal valor, pago, juros, aReceber;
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
  void LinhaTrocado(tRelSof1& r, size_t indice);
  void Fim(tRelSof1& r);
  bool imobiliario_ = false;
  size_t atual_ = 0;
  QDate inicio_, fim_;
  TotaisCheDev totais_;
};
