#pragma once
// "Relatório de Diferença de Balanço": for every item of the difference
// documents a count conclusion posted, the quantity of the previous count,
// the goods movement between the two counts, the stock before the
// conclusion, the quantity read, whether the system had more ("Sobrou") or
// less ("Faltou") and the difference, optionally valued at sale or cost
// price, with totals; a 132-column text report on \ini\RelDifBal.ini.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QComboBox;
class QPushButton;
class TRadioGroup;
class tEditFind;
class tRelSof1;

class tRelDifBal : public TForm {
  Q_OBJECT
public:
  explicit tRelDifBal(QWidget* dono = nullptr);
  ~tRelDifBal() override;

  QComboBox* cbBal;
  tEditFind *eCodTabPre, *eCodMar, *eCodSecMer, *eCodSubSecMer, *eCodMer;
  TRadioGroup* rgVisVal;
  QPushButton* bCon;

  // One item of the count's difference documents (the working grid).
  struct LinhaDifBal {
    QString codBar, mer, codPad, cor, codTam;
    Decimal quaBal, valor, quaBalAnt, estAntBal, movimento;
    bool temValor = false;
    QString situacao;   // "Sobrou" or "Faltou"
    int codMer = 0;
  };
  std::vector<LinhaDifBal> linhas;

  // "Consultar".
  void bConClick();

private:
  struct Balanco {
    int cod = 0;
    QDate datCon;
    QString texto;
  };
  void ListarBalancos();
  bool LerLinhas(const Balanco& escolhido, const Balanco* anterior);
  void ImprimeSof();
  void Cabecalho();

  std::vector<Balanco> balancos_;
  QDate datConAnterior_;
  tRelSof1* relatorio_ = nullptr;
};
