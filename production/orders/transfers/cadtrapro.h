#pragma once
// "Transferência": the register of a production order's stage transfers, a
// member of the document form template.  The operation chosen decides the
// destination's situation and cell; items come through the item dialog
// under the order's cut; paid or concluded transfers keep their items, and
// the whole order is concluded or reopened from any of its transfers.
// Every write goes through transferencias.h.
#include <optional>
#include <vector>

#include "production/orders/transfers/envio_etapa.h"
#include "sales/documents/caddocumento.h"
#include "sales/order/transferencia_producao.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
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
  // The order's tracking and production per cost centre; hidden while their forms do not exist.
  QPushButton *bSitOrdPro = nullptr, *bProCenCus = nullptr;
  QFrame* pGerRes = nullptr;         // "Gerando Reserva"
  tEditFind* efOpe = nullptr;
  QAction* EtiquetaMercadoria1 = nullptr;
  // The order's details: shown under the header with ExibirDetalhesOrdemProducao, edited in pEdiDet.
  QAction* InserirDetalhes1 = nullptr;
  QFrame *pDetOrdPro = nullptr, *pEdiDet = nullptr;
  QLabel *lDatPreTer = nullptr, *lNumPecPil = nullptr, *lObsDet = nullptr;
  QLineEdit *eDatPreTer = nullptr, *eNumPecPil = nullptr, *eObsDet = nullptr;   // only where the label form exists
  // "Imprimir > Várias": the day's transfers in tImpVar, ticked in pImpVar.
  QAction* Varias1 = nullptr;
  QFrame* pImpVar = nullptr;
  QTableWidget* tImpVar = nullptr;
  QAction *ConcluirOrdem1 = nullptr, *EstornarConclusao1 = nullptr, *AlterarValorTodos1 = nullptr;
  // "Enviar para Próxima Etapa" (Ctrl+E) and "Gerar Requisição de Saída":
  // the dialog panel pTra with the send's part (pEnvProEta, pVal), the
  // requisition's destination (pDesReqMat) and the pieces by colour and size.
  QAction *EnviarProximaEtapa1 = nullptr, *GerarRequisicaoSaida1 = nullptr;
  QFrame *pTra = nullptr, *pEnvProEta = nullptr, *pVal = nullptr, *pDesReqMat = nullptr, *pQuaTam = nullptr;
  QLineEdit *eCodCelOriEnv = nullptr, *eCelOriEnv = nullptr, *eDatEnv = nullptr, *eValIte = nullptr;
  tEditFind *efOpeEnv = nullptr, *efCelDesEnv = nullptr, *efDesReq = nullptr;
  QTableWidget* sgQua = nullptr;
  QLabel* lQtdTot = nullptr;
  QWidget* botoesTra_ = nullptr;   // OK and Cancelar of pTra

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
  void EnviarProximaEtapaClick();
  void GerarRequisicaoSaidaClick();
  // The transfer document on \ini\ImpTra.ini: preview only for a sender
  // with Tag 1 ("Configurar Impressão"), printed at once otherwise.
  void OrcSofClick(QObject* sender) override;
  bool PosicionarTransferencia(int codTra) override;
  void VariasClick();
  // The transfers printed in one run, the first with the report's header.
  void ImprimirTransferencias(QObject* sender, const std::vector<int>& codigos);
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
  void MontarEnvio();
  void MontarAtalhos();
  void LigarFechamento();
  void DisporCabecalhoSalvo();
  // Moves the header back under its designed date position; true when anything moved.
  bool RecolocarCabecalho();
  void MontarGradeQuantidades();
  void MostrarGradeQuantidades(const std::optional<GradeQuantidades>& grade);
  void LerGradeQuantidades(GradeQuantidades& grade) const;
  void SomarGradeQuantidades();
  void AvancarColunaQuantidades();
  int ExibirPainelTra(const QString& legenda, const QString& nome);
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
  int topoDataProjetado_ = 0;
};
