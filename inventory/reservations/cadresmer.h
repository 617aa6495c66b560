#pragma once
// "Reserva de Mercadoria": goods set aside for a production order and one
// of its operations, a member of the document form template.  Reserving
// moves no stock; the reserved goods leave it through output requisitions
// generated here, and items may be closed so that their balance is no
// longer offered.  The work itself is in reserva.h.
#include <QHash>
#include <QString>
#include <vector>

#include "sales/documents/caddocumento.h"
#include "sales/documents/imagem_cabecalho.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class PainelEnvioRequisicao;
struct LinhaRequisicaoReserva;

// The description of the reservation for the template.
const MembroDocumento& MembroReserva();

class tcadResMer : public TcadDocumento {
  Q_OBJECT
public:
  explicit tcadResMer(QWidget* dono = nullptr);
  ~tcadResMer() override;

  TDBEdit *eCodPedPro = nullptr, *eCodOpePro = nullptr, *eCodCenCus = nullptr, *eCodPlaCon = nullptr;
  QLineEdit *eOpePro = nullptr, *eCenCus = nullptr, *ePlaCon = nullptr;
  QLabel* lReq = nullptr;   // shown once a requisition was made from the reservation
  QAction *GerarRequisicao1 = nullptr, *ConcluirReserva1 = nullptr;
  QPushButton* bRequisicao = nullptr;   // the toolbar's "Requisição"
  PainelEnvioRequisicao* pEnvReqMat = nullptr;
  bool NaoEdi = false;   // the form itself is filling the requisition rows

  void BitBtn1Click() override;
  void SpeedButton3Click() override;
  void SpeedButton1Click() override;
  void MostrarNomesCabecalho() override;
  void FormShow() override;
  // "Gerar Requisição": the balances offered, the stock checked, the
  // requisition written and then opened.
  void GerarRequisicaoClick();
  // "Concluir Reserva": the marked items closed.
  void ConcluirReservaClick();
  // Prints on \ini\ImpResMer.ini (tag 1: the preview first).
  void OrcSofClick(QObject* sender) override;

protected:
  void pBeforeInsert() override;
  void pAfterInsert() override;
  void pBeforeEdit() override;
  void pBeforeDelete() override;
  bool PodeMudarItens() override;

private:
  void MontarCabecalho();
  void CriarComandos();
  void AjustarGrade();
  // The header's designed read-only flags back, then the concluded lock.
  void RegrasCabecalho();
  bool ReservaConcluida() const;
  void RestaurarSomenteLeitura();
  void Recarregar(int linha = -1);
  // The last grid row of the product, or -1.
  int LinhaDoProduto(int codMer) const;
  void PrepararDialogoReserva(TmovInsPro& d) const;
  // The panel's rows from the items; false when nothing is pending.
  bool PreencherPainel();
  std::vector<LinhaRequisicaoReserva> LinhasDoPainel() const;
  void AbrirRequisicao(int codReqMat);

  QHash<TDBEdit*, bool> somenteLeitura_;   // as designed
  ImagemCabecalho imagem_;
};
