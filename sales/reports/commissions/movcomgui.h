#pragma once
// tmovComGui ("Comissão de Guia"): what each tour guide earns on the
// payments of the sales he brought, by filter, by ticket or as the pending
// tickets; totalled per guide, printed and settled by marking the sales.
#include <QList>

#include "foundation/ui/form.h"
#include "sales/reports/commissions/comissao_guia.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class tEditFind;

class QMouseEvent;

class tmovComGui : public TForm {
  Q_OBJECT
public:
  explicit tmovComGui(QWidget* dono = nullptr);

  QTabWidget* PageControl1;
  QLineEdit *eDatIni, *eDatFin, *eNumFicGui, *eDatPagComGuiIni, *eDatPagComGuiFin;
  tEditFind *eCodGui, *eCodCat_N1, *eCodCenGui, *eCodCatLisPen;
  QRadioButton *rbPag, *rbAPag, *rbAmb;
  QLineEdit *eFic, *eDatPreIni, *eDatPreFin, *eDatPag;
  QPushButton *Button1, *Button3, *Button4, *Button5, *Button6, *bInsFic, *bComPag, *bBaiSemPag, *bImp;
  QSplitter* Splitter1;
  QListWidget* cb;
  QTableWidget* sgSom;
  QList<QLabel*> cabecalhos;   // the headings the list draws its fields under

  void Aplicar();              // "&Aplicar"
  void InserirFicha();         // "Inserir" and Enter in the ticket
  void ConsultarPendentes();   // "Consultar fichas pendentes"
  void Baixar(int situacao);   // "Comissão Paga" (1), "Baixar sem pagar" (2)
  void Configurar();           // "Configurar"
  void Imprimir();             // "&Imprimir"
  void Somar();
  void Limpar();               // list and totals
  const QList<EntradaGuia>& Entradas() const { return entradas_; }
  bool Impresso() const { return impresso_; }

protected:
  // A click on the form itself (not on a control) puts the splitter at 50
  // pixels from the top.
  void mousePressEvent(QMouseEvent* e) override;

private:
  void AvisarSemOpcoes();
  bool OpcoesEstritas();
  void MostrarLista();
  void HabilitarBaixa(bool sim);
  FiltroGuia LerFiltro() const;

  QList<EntradaGuia> entradas_;
  OpcoesComissaoGuia opcoes_;
  bool impresso_ = false;
};
