#pragma once
// "Orçamento": the quotes given to customers, a member of the document form
// template.  A quote moves no stock and makes no receivable; it opens with
// the insert panel (date, seller, customer and, for a workshop, the plate
// that finds the customer), turns into a customer order or a sale, takes
// its unit values from cost, the accessories of an item, and prints.
#include <QFont>
#include <QString>

#include "sales/documents/caddocumento.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class tcadOrc : public TcadDocumento {
  Q_OBJECT
public:
  explicit tcadOrc(QWidget* dono = nullptr);

  QAction *Lucratividade1, *Gerar1, *GerarPedido1, *GerarVenda1, *AcessoriosdaMercadoria1;
  QLabel* lPed;
  // The insert panel.
  QFrame *pIns, *pPlaVei;
  QLineEdit *eDat_Ins, *ePlaVei, *eCodVen_n1, *eVen_n1, *eCodCli_n1, *eCli_n1;
  QPushButton *bOkIns, *bCanIns;
  QString vHorIns;  // the time the insert panel opened

  void eCodChange();
  void ePlaVeiChange();
  void GerarPedido1Click();
  void GerarVenda1Click();
  void Gerar1Click();
  void LucratividadedoPedidobaseadonocustoatual1Click();
  void AcessoriosdaMercadoria1Click();
  // The item grid's columns and font fitted to its width.
  void AjustarGradeOrcamento();

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

public:

protected:
  void pBeforeInsert() override;
  void pAfterInsert() override;
  void pBeforeDelete() override;
  void DepoisDeInserirItem(int codItem) override;
  Decimal ValorLiquidoDocumento() const override;
  void PrepararImpressao(tRelSof1& motor, DadosImpressaoDocumento& dados) override;

private:
  void CriarPainelInsercao();
  void CriarComandos();
  bool PlacaIncompleta() const;
  bool Marcado(const char* campo) const;
  void AvisarEstoqueNegativo(int codItem);
  void Recarregar();
  QFont fonteGrade_;  // the grid's font before any fit
};
