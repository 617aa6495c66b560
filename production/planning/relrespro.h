#pragma once
// "Relatório de Reservas por Produção": for each production order started
// with a product, its starting goods as a size grid, optionally the
// product's photo, and the goods reserved for it per operation.
#include <QList>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelResPro : public TForm {
  Q_OBJECT
public:
  explicit TRelResPro(QWidget* dono = nullptr);
  ~TRelResPro() override;

  tEditFind *eCodMer, *eCodOpePro;
  QCheckBox* cbFot;    // "Exibir Foto:"
  QPushButton* bCon;   // "&Consultar"

  void bConClick();

  struct Ordem {
    int codTra = 0;
    QString codPedPro, dat;
  };

private:
  bool FiltroValido(tEditFind* e);
  void Imprimir();
  void Cabecalho();
  void ImprimirOrdem(const Ordem& o);
  // The size grid of the transfer's items; the reference of its last item.
  QString ImprimirGrade(int codTra);
  void ImprimirFoto(const QString& ref);
  void ImprimirReservas(const QString& codPedPro);

  bool filtroMer_ = false, filtroOpe_ = false;
  QList<Ordem> ordens_;
  tRelSof1* relatorio_ = nullptr;
};
