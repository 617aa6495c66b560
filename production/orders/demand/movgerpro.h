#pragma once
// TmovGerPro ("Ordem de Produção"): the open documents of a period against
// stock and production.  "&Aplicar" lists the documents, "Estoque" builds
// the production grid `tPro` (and the sets grid) from the ticked ones,
// "Kanban" lists the finished and intermediate products instead, and
// "Gerar Produção" turns "Novas" into production orders with their
// material requisitions, printed at once.  The raw-material need and the
// plan prints are commands registered in comandos_geracao.h.
#include <optional>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/ui/form.h"
#include "production/orders/demand/comandos_geracao.h"
#include "production/orders/demand/demanda_producao.h"
#include "production/orders/demand/geracao_producao.h"

class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QListView;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTabWidget;
class TRadioGroup;
class ModeloDocumentosDemanda;
class DelegadoDocumentosDemanda;

class TmovGerPro : public TForm {
  Q_OBJECT
public:
  explicit TmovGerPro(QWidget* dono = nullptr);

  TRadioGroup* rgPedVen;
  QLineEdit *eDatIni, *eDatFin, *eCodVen, *eVen, *eCodMer, *eMer, *eSel, *eCodCenCus;
  QCheckBox *cbPedAbe, *cbExiNecPro;
  QPushButton *bApl, *bEst, *bKan, *bGerPro, *bEstMP, *bGerReqCom, *bMarTod, *bDesTod, *bInvSel;
  QListView* lbDoc;
  QWidget* pCabDoc;   // the titles over the document list
  QSplitter* Splitter1;
  QTabWidget* pc;
  QTableWidget *tPro, *tIns, *tTraGer;
  QAction *ImprimirOrdemProducao1, *ControleExpedicao1, *NecessidadeMP1, *Fechar1;
  // The order dialog "Inserindo Transferência".
  QFrame* pOrdPro;
  QLineEdit *eDatOrd, *eCodCelDes, *eCelDes, *eCodEtaDes, *eEtaDes, *eCodTabPre, *eTabPre, *eCodPedPro;
  QPushButton *bOkOrd, *bCanOrd;
  // The list of generated orders "Imprimir Ordens de Produção Geradas".
  QFrame* pTraGer;
  QPushButton *bMarTraGer, *bDesTraGer, *bOkTraGer, *bCanTraGer;

  void Aplicar();
  void Estoque();
  void Kanban();
  void GerarProducao();

  const std::vector<DocumentoDemanda>& Documentos() const;
  // `tPro`; nullopt until "Estoque" or "Kanban".
  const std::optional<std::vector<LinhaDemanda>>& Produtos() const { return produtos_; }
  const CopiaGrade& Conjuntos() const { return conjuntos_; }

private:
  void LigarComponentes();
  void MostrarComandos();
  void ExecutarComando(ComandoGeracao comando);
  void Teclas(int& tecla, Qt::KeyboardModifiers estado);
  void MudouVendedor();
  void AcrescentarSelecao();
  void EsvaziarGrades();
  void MostrarProdutos(bool kanban);
  void NovasDigitadas(int linha, int coluna);
  OrigemDemanda Origem() const;
  // The order dialog, answered by the user.
  std::optional<RespostaOrdemProducao> PerguntarOrdem(const PropostaOrdemProducao& proposta);
  void BuscarNomesOrdem();
  // OK of the order dialog: a registered stage, or a message and no.
  bool ConferirEtapaOrdem();
  void InformarGeracao(const ResultadoGeracao& resultado);
  void ImprimirOrdensGeradas(std::vector<OrdemGerada> ordens);
  // Splitter height, column orders and name widths, from and to the INI files.
  void RestaurarDisposicao();
  void SalvarDisposicao();
  void ColunasMateriaisRestauradas();

  ModeloDocumentosDemanda* documentos_;
  DelegadoDocumentosDemanda* delegadoDocumentos_;
  std::optional<std::vector<LinhaDemanda>> produtos_;
  bool kanban_ = false;
  CopiaGrade conjuntos_;
  bool materiaisDispostos_ = false;
  QString tabelaOrdem_;   // the price table of the last order dialog
};
