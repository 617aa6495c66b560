#pragma once
// TmovReqCom ("Requisição de Compra"): the purchase requests, listed by
// the ticked statuses, added through the item dialog, deleted and moved
// between requested, bought and delivered by hand.
#include <functional>

#include "foundation/ui/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class Consulta;
class TDataSource;
class TDBGrid;

class TmovReqCom : public TForm {
  Q_OBJECT
public:
  explicit TmovReqCom(QWidget* dono = nullptr);
  ~TmovReqCom() override;

  Consulta* qReq;
  TDataSource* dsReq;
  TDBGrid* gReq;
  QCheckBox *cbSol, *cbCom, *cbEnt;
  QPushButton *bIns, *bExc, *bSol, *bCom, *bEnt;
  QLabel* lSta;   // the status line

  // Rebuilds the list; the current request stays current when still listed.
  void MontarLista(int posicionar = 0);
  void Inserir();
  void Excluir();
  void MudarSituacao(int sta);

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  int RequisicaoAtual() const;
  void AtualizarDica();

  QTimer* relogio_ = nullptr;
  bool dicaPropria_ = false;
  std::function<void(const QString&)> dicaAnterior_;
};
