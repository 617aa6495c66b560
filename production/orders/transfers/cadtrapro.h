#pragma once
// "Transferência": the register of a production order's stage transfers, a
// member of the document form template.  The operation chosen decides the
// destination's situation and cell; items come through the item dialog
// under the order's cut; paid or concluded transfers keep their items, and
// the whole order is concluded or reopened from any of its transfers.
// Every write goes through transferencias.h.
#include <optional>

#include "sales/documents/caddocumento.h"
#include "sales/order/transferencia_producao.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class tEditFind;
class TDBGrid;

// The description of the stage transfer for the template.
const MembroDocumento& MembroTransferencia();

class tcadTraPro : public TcadDocumento, public TransferenciaProducao {
  Q_OBJECT
public:
  explicit tcadTraPro(QWidget* dono = nullptr);
  ~tcadTraPro() override;

  TDBEdit *eCodEtaDes = nullptr, *eCodCelOri = nullptr, *eCodPedPro = nullptr, *eCodCelDes = nullptr,
          *eCodPedSai = nullptr, *ePraTer = nullptr, *ePriPro = nullptr, *eNumPedCli = nullptr;
  QLineEdit *eEtaDes = nullptr, *eCelOri = nullptr, *eCelDes = nullptr, *eSta = nullptr, *eSitDes = nullptr;
  TDBGrid* DBGrid1 = nullptr;   // "Exibir > Lista"
  QPushButton* bReserva = nullptr;   // the tool bar's "Reserva"
  QPushButton* bImp = nullptr;       // the tool bar's print button
  QFrame* pGerRes = nullptr;         // "Gerando Reserva"
  tEditFind* efOpe = nullptr;
  QAction* EtiquetaMercadoria1 = nullptr;
  // The order's details: shown under the header with ExibirDetalhesOrdemProducao, edited in pEdiDet.
  QAction* InserirDetalhes1 = nullptr;
  QFrame *pDetOrdPro = nullptr, *pEdiDet = nullptr;
  QLabel *lDatPreTer = nullptr, *lNumPecPil = nullptr, *lObsDet = nullptr;
  QLineEdit *eDatPreTer = nullptr, *eNumPecPil = nullptr, *eObsDet = nullptr;   // only where the label form exists
  QAction *ConcluirOrdem1 = nullptr, *EstornarConclusao1 = nullptr, *AlterarValorTodos1 = nullptr;

  void BitBtn1Click() override;
  void SpeedButton3Click() override;
  void SpeedButton1Click() override;
  void MostrarNomesCabecalho() override;
  void FormShow() override;
  // "Concluir Ordem de Produção" and "Estornar Conclusão": every transfer of the order.
  void ConcluirOrdemClick();
  void EstornarConclusaoClick();
  // "Alterar Valor Unitário de Todos os Itens".
  void AlterarValorTodosClick();
  // "Reserva": the operation asked in its panel, then the materials reserved.
  void ReservaClick();
  // "Inserir Detalhes Ordem de Produção".
  void InserirDetalhesClick();
  // The transfer document on \ini\ImpTra.ini: preview only for a sender
  // with Tag 1 ("Configurar Impressão"), printed at once otherwise.
  void OrcSofClick(QObject* sender) override;
  bool PosicionarTransferencia(int codTra) override;
  void ImprimirTransferencia(bool preview) override;

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void pBeforeInsert() override;
  void pAfterInsert() override;
  void pBeforeEdit() override;
  void pBeforeDelete() override;

private:
  void MontarCabecalho();
  void CriarComandos();
  void AjustarGrade();
  void LigarGravacao();
  void MontarLista();
  void SeguirEstadoAlterar();
  void MontarReserva();
  void MontarDetalhes();
  void MontarImpressao();
  void LigarFoto();
  // The photo file of a row's reference; empty when there is none.
  QString ArquivoFoto(int linha) const;
  void MostrarDetalhes();
  // A change of the operation while the header is typed fills the
  // destination's situation and cell.
  void EscolherOperacao();
  int CampoInteiro(const char* campo) const;
  void Recarregar(int linha = -1);

  std::optional<int> numeroProposto_;
};
