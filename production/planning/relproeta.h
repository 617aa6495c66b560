#pragma once
// "Relatório de Envio de Produção por Etapa": day by day and reference by
// reference, how many pieces were sent into one operation and by which
// transfers.
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelProEta : public TForm {
  Q_OBJECT
public:
  explicit TRelProEta(QWidget* dono = nullptr);
  ~TRelProEta() override;

  tEditFind *eCodEta, *eCodMer;
  QLineEdit *eDatIni, *eDatFin;
  QPushButton* bPes;  // "Pesquisar"

  void bPesClick();

  struct Envio {
    QString codBar, mer, dat, codTra;
    Decimal qua;
  };

private:
  bool Ler();
  bool PeriodoValido() const;
  void Imprimir();
  void Cabecalho();

  QString nomeMer_;
  std::vector<Envio> envios_;
  tRelSof1* relatorio_ = nullptr;
};
