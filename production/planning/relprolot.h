#pragma once
// "Relatório de Produção por Lote": transfer by transfer, what each batch
// carried, per reference and colour with the quantity of each size.
#include <QSet>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class tRelSof1;
struct CopiaGrade;

class trelProLot : public TForm {
  Q_OBJECT
public:
  explicit trelProLot(QWidget* dono = nullptr);
  ~trelProLot() override;

  QLineEdit *eNumLot, *eDatIni, *eDatFin;
  QPushButton *bCon, *bImp;  // "Consultar", "&Imprime": both print
  QLabel* lStatus;           // time, date and the hint of the control in use

  void bConClick();
  void AtualizarStatus();

  struct ItemTransferido {
    int cod = 0;
    QString cenCusOri, dat, codPedPro, codBar, mer, codPad, codTam, numLot;
    Decimal qua;
  };

private:
  void Ler();
  void Imprimir();
  void Cabecalho();
  void ImprimirTransferencia(size_t inicio, size_t fim, Decimal& total);
  void ImprimirTitulosTamanhos(const CopiaGrade& grade, const QString& ref);

  std::vector<ItemTransferido> itens_;
  QSet<QString> tamanhosDaReferencia_;  // reference + size of each product
  QHash<QString, QString> cores_;      // PadMer by code
  QTimer* relogio_ = nullptr;
  tRelSof1* relatorio_ = nullptr;
};
