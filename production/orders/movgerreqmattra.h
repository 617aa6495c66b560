#pragma once
// "Gerar Requisição de Materiais - Transformação": the deboning station.
// The operator picks a piece of a purchase, weighs each cut obtained from
// it on the serial scale and concludes; the station records the cuts as an
// entry requisition and the piece as an exit requisition of the purchase
// (desossa_requisicoes.h).  It runs in a program started with the
// operation "DESOSSA" or "DESTRINCHE" and writes its stock moves to
// location 1.
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "foundation/ui/form.h"
#include "production/orders/desossa_requisicoes.h"

class BalancaSerial;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;

class TmovGerReqMatTra : public TForm {
  Q_OBJECT
public:
  explicit TmovGerReqMatTra(QWidget* dono = nullptr);
  ~TmovGerReqMatTra() override;

  QLabel* lPec;
  QScrollArea* sbPro;
  QWidget* pPro;
  QLineEdit* ePes;
  QPushButton *SpeedButton1, *Button1, *bEfe;
  QCheckBox* cbMan;
  QTableWidget* gPes;
  QTimer* Timer1;
  BalancaSerial* ComPort;

  // The orderly stop of the program, for the ends the station decides;
  // tests put their own in its place.
  static std::function<void()>& EncerrarPrograma();

  void FormShow();
  void ListarComposicao(int peca);
  void InserirPeso(int corte);
  void Button1Click();
  void bEfeClick();
  void SpeedButton1Click();
  void Timer1Timer();

  // The tiles shown now (product codes, in order), and the weighings.
  QList<int> Ladrilhos() const;
  const QList<PesagemDesossa>& Pesagens() const { return pesagens_; }
  int Peca() const { return peca_; }

private:
  void AbrirPorta();
  void PortaFalhou(const QString& erro);
  bool EscolherCompra();
  void MostrarPecas();
  void CarregarUltimasPesagens();
  void AcrescentarPesagem(const PesagemDesossa& p);
  void ListarProdutos(const QList<int>& codigos, const std::function<void(int)>& aoClicar);
  bool PodeFechar();
  void Encerrar();

  QString operacao_;
  QString recebido_;          // what the scale sent since the last tick
  int compra_ = -1;
  int codReqEnt_ = -1;
  int peca_ = 0;
  QList<int> produtosCompra_;
  QList<PesagemDesossa> pesagens_;
  QList<QPointer<QWidget>> ladrilhos_;
  bool encerrado_ = false;
};
