#pragma once
// The last purchases or sales window beside the item entry dialog, as every
// document form keeps it: created when the item entry starts, kept at the
// dialog's right with its top and height, refreshed once a second for the
// product being typed, freed when the entry ends (with this object).
//
// The item dialog is read by its components' names, as any registered
// dialog: its product-code edit `eCodMer` (no refresh while it has the
// focus), its product name `eMer` (no refresh while empty) and its product
// table `tMer` (the reference `codbar` of the current product).  A failure
// stops the refresh.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class TForm;
class TmovVisUltCom;

class AcompanhamentoItem : public QObject {
  Q_OBJECT
public:
  enum class Tipo { Compras, Vendas };

  // codCli gives the document's customer (sales only).  The window shows at
  // once, without waiting; the caller frees this object (and the window
  // with it) when the item entry ends.
  AcompanhamentoItem(TForm& dialogoItem, Tipo tipo, std::function<int()> codCli = {});
  ~AcompanhamentoItem() override;

  TmovVisUltCom* Janela() const;
  QTimer* Temporizador() const { return timer_; }
  // The timer's step (tests call it instead of waiting).
  void Acompanhar();

private:
  void AcompanharProduto();
  void Posicionar();
  QString ReferenciaDoDialogo() const;

  QPointer<TForm> dialogo_;
  QPointer<TmovVisUltCom> janela_;
  Tipo tipo_;
  std::function<int()> codCli_;
  QTimer* timer_;
};
