#pragma once
// "Venda em Consignação" / "Consignação de Fornecedor": the movements of
// goods on consignment, a member of the document form template.  Every line
// moves both stocks at once; a return is checked line by line against the
// party's open balance, which the register reads from its own hidden
// settlement screen; a movement that is settled, in use by a settlement
// screen, exported or dated before the allowed date refuses every change
// (registro_consignado.h).  The mode (customer or supplier) is fixed by the
// opener through `VenCon` before the form is shown.
#include <QMap>
#include <QPointer>
#include <QString>
#include <memory>

#include "sales/documents/imagem_cabecalho.h"
#include "sales/documents/caddocumento.h"
#include "sales/documents/movvencon.h"
#include "sales/documents/visultcom.h"
#include "sales/order/acerto_consignado.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QTimer;
class TmovInsPro;
class tRelSof1;
struct RegraValidacaoConsignado;
enum class MudancaConsignado;
struct RecusaConsignado;

class tcadVenCon : public TcadDocumento, public AcertoConsignado {
  Q_OBJECT
  Q_PROPERTY(bool VenCon MEMBER VenCon)

public:
  explicit tcadVenCon(QWidget* dono = nullptr);
  ~tcadVenCon() override;

  bool VenCon = true;        // customer mode; false: supplier
  QString TipCliFor;         // "Fornecedor" in supplier mode

  // The hidden settlement screen the checks read (alive while shown).
  tmovVenCon* Motor() const { return motor_; }
  // The balance window beside the item dialog on a return (right VisSal).
  TmovVisUltCom* JanelaSaldo() const { return saldo_; }

  // The insert panel and its editors.
  QFrame* pIns;
  QLineEdit *eDatIns, *eCodCliIns, *eCliIns, *eCodVenIns, *eVenIns, *eCodCatIns, *eEntSaiIns;
  QLabel* lCliIns;

  QAction *VisualizarAcerto1, *EstornarAcerto1;
  // Copies of the current movement (customer mode only): tag 0 as a new
  // exit of an entry, tag 1 the total return of an exit.
  QAction *Gerarcopiacomosada1, *Gerardevolucaototal1;
  QPushButton *bAcerto, *bEstAceCon;
  QTimer* Timer2 = nullptr;

  // "Faturar" (F2) and its panel "Faturar Consignado".
  QAction* Faturar1;
  QPushButton* bFaturar;
  QFrame* pFat;
  QLineEdit *eDatSai, *eHorSai, *eCodCatCfo, *eCodCfo, *eNatOpe;
  // Sends the printout to the party by e-mail.
  QPushButton* SpeedButton16;

  // The movement's direction ("SAIDA", "ENTRADA"), state ("PENDENTE",
  // "CONCLUIDO") and the sale its settlement wrote ("Venda:"), read-only.
  QLineEdit *eEntSai = nullptr, *ePen = nullptr, *eCodPedSai = nullptr;

  void FormShow() override;
  void BitBtn1Click() override;
  std::pair<QString, QString> NomeDaParte() const override;
  void MostrarNomesCabecalho() override;
  void SpeedButton1Click() override;
  void VisualizarAcerto1Click();
  void Button1Click();
  void bEstAceConClick();
  void Gerarcopiacomosada1Click(QObject* sender);
  void Faturar1Click();
  void eCodCatCfoChange(QLineEdit* mudado);
  // Prints on the layout of the mode (tag 1: preview and print set-up).
  void OrcSofClick(QObject* sender) override;
  void SpeedButton16Click();

  bool LocalizarVenda(int codPedSai) override;
  void EstornarAcerto() override;

protected:
  void pBeforeInsert() override;
  void pAfterInsert() override;
  void pBeforeEdit() override;
  void pBeforeDelete() override;
  void CompletarLinhaGrade(int linha) override;

private:
  void CriarComandosConsignado();
  void CriarComandosCopia();
  void CriarComandosFaturamento();
  void CriarPainelFaturamento();
  void MostrarFaturamento();
  void CriarComandosEmail();
  QString EmailParte() const;
  std::unique_ptr<tRelSof1> RelatorioMovimento(const QString& email);
  void CriarPainelInsercao();
  void FiltrarConsignado();
  tmovVenCon* MotorPronto();
  // Guard 2 alone, re-read now; false after its message.
  bool LivreDeAcerto();
  // Guards 1–4 and, with the companion program, 6; false after a refusal.
  bool Guardas(MudancaConsignado mudanca, bool perguntarExclusao = false);
  bool GuardaCompanheiro();
  bool PerguntarNovoMovimento();
  void Recarregar(int codItemAtual);
  QString Campo(const char* nome) const;
  bool Retorno() const;
  bool Saida() const;
  // Line entry: the engine for the movement's party, the pass's checks and
  // the write; the refusal's text (empty on success) and the new line
  // (-1: the movement, locked, no longer takes lines; told).  The write
  // takes the pass's checks again on the locked rows (DecidirSobBloqueio).
  void CarregarMotor();
  QString ValidarPasso(TmovInsPro& d, const RegraValidacaoConsignado& regra);
  RecusaConsignado EstoqueDoPasso(TmovInsPro& d, bool bloquear);
  QString EstoqueInsuficiente(TmovInsPro& d);
  RecusaConsignado DecidirSobBloqueio(TmovInsPro& d, const RegraValidacaoConsignado& regra);
  int GravarPasso(TmovInsPro& d, const RegraValidacaoConsignado& regra, QString& erro);
  void AbrirJanelaSaldo();
  bool ExcluirLinha(int linha);
  void Timer2Timer();

  QPointer<tmovVenCon> motor_;
  QPointer<TmovVisUltCom> saldo_;
  QPointer<TmovInsPro> dialogo_;
  QString refSaldo_;
  ImagemCabecalho imagem_;   // the header as the edit found it
};
