#pragma once
// "Assistente de Parcelas": turns one instalment (a value and a due date)
// into a series: what the value means, the interval of the due dates, the
// number of instalments and a review grid the caller reads on OK.  It
// writes nothing to the database; the series itself is geracao_parcelas.h.
#include <QDate>
#include <vector>

#include "finance/receivables/geracao_parcelas.h"
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTimer;

class TgerParcelas : public TForm {
  Q_OBJECT
public:
  explicit TgerParcelas(QWidget* dono = nullptr);
  ~TgerParcelas() override;

  // Inputs.
  QLineEdit* edvalor;        // hidden: the value as text
  QLabel* lbValor;           // the value as shown
  QDate vcto;                // the first due date
  QLineEdit* edIncPar;       // number of the first generated instalment
  QRadioButton* rbTotal;     // "Valor &Total da Dívida"
  QRadioButton* rbParcela;   // "Valor das Pa&rcelas"

  QRadioButton* Mensal;
  QRadioButton* Anual;
  QRadioButton* Especifico;
  QSpinBox* dias;
  QRadioButton* Padrao;
  QLineEdit* eCodPadPar;
  QLineEdit* ePadPar;
  QLineEdit* edNumParTot;
  QTableWidget* sgParcelas;  // output: "Parc", "Vcto", "Valor"
  QLineEdit* Edit2;          // "Total da Dívida:"
  QLineEdit* Edit1;          // "Total das Parcelas:"
  QLineEdit* Edit3;          // "Diferença:"
  QPushButton* bAnterior;
  QPushButton* bProximo;
  QPushButton* bConcluir;
  QPushButton* bCancelar;

  unsigned etapa = 0;
  int SeqEta[12] = {0, 1, 2, 4, -1};

  int EtapaAtual() const { return SeqEta[etapa]; }
  void Proximo();
  void Anterior();
  // The review's periodic work: normalises the value cell left, sums and
  // enables "&Concluir" within 0,01.
  void AtualizarTotais();
  // Enter in the review grid.
  void EnterNaGrade();

private:
  void MontarJanela();
  void MostrarEtapa();
  void DefinirSequencia();
  void GerarRevisao();
  void ConferirNumero();
  void ProcurarPadrao();
  void GravarOpcoes();
  PedidoGeracaoParcelas Pedido() const;
  bool TratarTecla(int tecla);

  QStackedWidget* etapas_;
  QTimer* revisao_;
  int celulaValor_ = -1;
  Decimal divida_;
};
