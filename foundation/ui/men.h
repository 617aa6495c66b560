#pragma once
// The message box (form fMen).  The box draws its heading (Label3) and its
// message (Label1) inside the window, under the caption "Mensagem"; "|" in
// the message breaks the line.  It is centred on the screen, grows to fit
// its text, beeps by its picture when it waits for an answer, is dragged by
// its body, and ends with the result of the button pressed (Esc and closing
// give 2).  A box with no button (a notice the program closes when its work
// ends) closes by Esc, Enter, Space or a click as well: none is left on the
// screen for good.  The design is a 380 x 195 client area, the buttons `sim`, `nao`
// and `ok` (91 x 26, OK designed at top 161), the pictures `informa`,
// `para`, `exclama`, `pergunta`.  The box opens with the focus on its
// default button (Enter answers it), on the box itself where it has none;
// it is published to assistive tools as an alert named by its heading,
// its message the description.
//
// Three layouts, one per message procedure: the standard box (Preparar),
// the box with the caller's buttons (PrepararBotoes) and the catalogue entry
// (PrepararCatalogo).  The dialog seam (DialogosQt) creates, runs and frees
// the box.
#include <QList>
#include <QStringList>

#include "foundation/mensagem.h"
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TfMen : public TForm {
  Q_OBJECT
public:
  explicit TfMen(QWidget* dono = nullptr);

  // Picture 1 stop, 2 question, 3 exclamation, 4 information, other none;
  // buttons 0 none, 1 OK, 2 Sim/Não (Sim focused), 3 Sim/Não (Não focused).
  void Preparar(const QString& cabecalho, const QString& texto, int imagem, int botoes);
  // One 150-pixel button per result; none focused, so Enter chooses nothing.
  // The timers close the box with 1 / enable the buttons after their seconds.
  void PrepararBotoes(const QString& cabecalho, const QString& texto, int imagem, const QList<int>& resultados,
                      const QStringList& legendas, int segundosFechar, int segundosHabilitar);
  // The caller's button of that index (left to right) holds the keys and is
  // the default: Enter chooses it.
  void FocarBotaoDoChamador(int indice);
  // semBorda: the catalogue's own look, without a title bar.
  void PrepararCatalogo(const QString& cabecalho, const QString& texto, int imagem, int botoes, int ajuda,
                        bool semBorda);

  // Every "|" becomes a line break.
  static QString Trocar(QString texto);
  // Shows the picture of the box's picture code (none for other codes).
  void MudaFundo();
  // Closes a box shown without waiting (modal result -1).
  void fecha();
  void tFecAutTimer();
  void tHabBotTimer();

  // The box with the caller's buttons: the result of the button pressed (or
  // 1 when it closed by itself); kSemResposta when it was closed or left
  // with Esc.
  int RespostaBotoes() const { return respondida_ ? ModalResult() : kSemResposta; }

  int Botoes() const { return botoes_; }
  int Imagem() const { return imagem_; }
  int HelpContext() const { return ajuda_; }

  // How the box beeps (the platform's beep); a test may count the beeps.
  static void (*Bipar)();

protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  void Iniciar(const QString& cabecalho, const QString& texto, int imagem, int botoes);
  void AlargarPeloCabecalho();
  void QuebrarTexto();
  void AjustarAltura();
  void AjustarAlturaComBotoes();
  void PosicionarCabecalho(bool limitar);
  void PosicionarBotoes();
  void MoverBotoesParaBaixo();
  void FormActivate();
  void FormKeyDown(int& tecla);
  QPushButton* BotaoPadrao() const;
  void FocarBotaoPadrao();

  QList<QPushButton*> botoesChamador_;   // PrepararBotoes', left to right
  QPushButton* sim;
  QPushButton* nao;
  QLabel* Label1;
  QLabel* informa;
  QLabel* para;
  QPushButton* ok;
  QLabel* exclama;
  QLabel* pergunta;
  QLabel* Label3;
  QTimer* tFecAut;
  QTimer* tHabBot;
  int xIni = 0;
  int yIni = 0;
  bool MoverJanela = false;
  bool arrastou_ = false;
  int botoes_ = 0;
  int imagem_ = 0;
  int ajuda_ = 0;
  bool respondida_ = false;
};
