#pragma once
// "Composição da Mercadoria": a product's composition (its operations, its
// inputs in general, per size and per colour) with their costs.  It works
// on one product at a time, the composition master of a reference, and can
// walk down into the compositions of its inputs: each close walks one
// level back up before the form closes.
#include <QString>
#include <memory>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class PainelEdicao;
class TmovCusPro;
class QAction;
class QLabel;
class QLineEdit;
class QCheckBox;
class QComboBox;
class QTableWidget;
class QTabWidget;
class QWidget;
class tRelSof1;

// One level left by a walk down.
struct tHisNav {
  QString CodBarPro;
  int CodMerPro = 0;
  QLabel* pMer = nullptr;
};

class TMovComMer : public TForm {
  Q_OBJECT
  Q_PROPERTY(int vCodMerPro MEMBER vCodMerPro)
  Q_PROPERTY(QString vCodBarPro MEMBER vCodBarPro)
  Q_PROPERTY(double vQuaRef READ QuaRefReal WRITE DefinirQuaRef)
public:
  explicit TMovComMer(QWidget* dono = nullptr);
  ~TMovComMer() override;

  int vCodMerPro = 0;
  QString vCodBarPro;
  Decimal vQuaRef;
  std::vector<tHisNav> vStrHisNav;

  QLineEdit *eCodBar, *eMer, *eCusTot, *eQuaRef, *eCusCom, *eCusTam, *eCusPad, *eCusOpe, *eTemTot;
  QLabel *lCusTot, *lQuaRef;
  QTabWidget* pc;
  QWidget *tsTam, *tsPad;
  QCheckBox* cbTemLot;
  QAction *Referencia1, *Produto1;
  QTableWidget *sgComTam = nullptr, *sgComPad = nullptr;
  QComboBox* cbInsTP = nullptr;
  QTableWidget *gDetOpe = nullptr, *gMedTem = nullptr;
  std::unique_ptr<PainelEdicao> painelCom, painelTam, painelPad, painelOpe, painelAce, painelMaq, painelFun, painelAMq,
      painelDtl, painelCri;

  // Loads every tab for the current product.
  void Carregar();
  // Double click on a composition line: its input's composition.
  void Descer(int linha);
  // The size-and-colour tab: built each time it is shown, an input chosen,
  // saved, deleted.
  void preencheGridTamPad();
  void limparGridTamPad();
  void CarregarInsumoTamPad();
  void SalvarTamPad();
  void ExcluirTamPad();
  // "Localizar" > "Referência" (true) or "Produto": the product lookup.
  void Localizar(bool porReferencia);
  // "Imp.TopSolid": the CAD system's bill of materials into the general lines.
  void ImportarCad();
  // "Copiar de" on the composition and on the operations tab.
  void CopiarComposicaoDe();
  void CopiarOperacoesDe();
  // "Imprimir Ficha Técnica configurável" and its print routine, which the
  // preview runs again for copies (it reads the grids as they are then).
  void ImprimirFichaConfiguravel();
  void imprimeorcsof();
  // "Imprimir Ficha Técnica" (trelFicTec) and the composition tab's
  // "Imprimir" (TRelComMer): the report for this product, modally.
  void AbrirRelatorioProduto(const QString& classe);

private:
  double QuaRefReal() const { return vQuaRef.ParaDouble(); }
  void DefinirQuaRef(double v) { vQuaRef = Decimal::DeDouble(v); }
  void PrepararLinhas();
  void PrepararVariantes();
  void PrepararOperacoes();
  void PrepararAcessorios();
  void PrepararDimensoes();
  void PrepararTamanhoCor();
  void PrepararEstudo();
  void PrepararReserva();
  void PrepararMaquinas();
  void PrepararDetalhes();
  void PrepararCriacao();
  void PrepararMedidas();
  void CarregarMaquinas();
  void CarregarSubMaquina();
  void CarregarDetalhes();
  void CarregarCriacao();
  // The measure table, rebuilt each time its tab is shown.
  void MontarTabelaMedidas();
  void SalvarTabelaMedidasDigitada();
  void MostrarNome(const char* campo, const char* rotulo, const QString& sql);
  void PrepararCustos();
  void PrepararComandos();
  // The product lookup, by reference or by name; the chosen product's
  // reference, empty when none.
  QString PesquisarReferencia(bool porReferencia = true);
  // Enter in "Referência:": the typed reference's product, or a message.
  void ReferenciaDigitada();
  // Refuses a sheet of a product without composition lines.
  bool TemComposicaoParaImprimir();
  // The cost grid: one column per size, one row per colour, the stored costs.
  void MontarGridCusto();
  // The expenses tab from the composition's and the operations' costs.
  void AtualizarDespesas();
  // The cost sheet's grid given back and the sheet freed (closing).
  void DevolverDespesas();
  // The time study of the operation on the panel.
  void AbrirEstudo();
  void CarregarElementos();
  void CarregarMedicoes();
  bool SalvarElementoPendente();
  void ExcluirElementoAtual();
  void InserirMedicao();
  void GravarMedicaoDaLinha(int linha);
  // "Movimento > Gerar Reserva".
  void GerarReserva();
  // "...": the line's quantity from its dimensions.
  void CalcularQuantidade();
  void CarregarAcessorios();
  void CarregarComposicao();
  void MostrarLinhaAtual();
  void CarregarVariantes();
  void CarregarOperacoes();
  void MostrarCustoTotal();
  // The closing: wait for the recompute, then one level up, or close.
  bool PodeFechar();
  void AguardarRecalculo();
  void Subir();
  void PosicionarHistorico();
  void Escolher(const QString& referencia);

  Decimal custoComposicao_, custoOperacoes_;
  int ultimaLinhaGravada_ = 0;             // the general line the panel wrote last
  int estudoOperacao_ = 0;                 // the operation row the time study is about
  TmovCusPro* custoProduto_ = nullptr;     // the hidden cost sheet of the expenses tab
  tRelSof1* fichaConfiguravel_ = nullptr;  // the engine while the configurable sheet runs
  bool operacaoDigitada_ = false;          // the operation field was typed since it was last read
};
