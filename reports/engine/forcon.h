#pragma once
// TmovForCon ("Formatação Condicional"): the conditional formats of one
// field of a direct text report.  Each condition n is a copy of the hidden
// template group, "gb" + n with "lb", "cbx", "eVal", "bFor", "bFun", "bExc"
// and "pExemplo" + n, all tagged n; up to nine.  They are stored in the
// field's section of the layout file under "ForCon" + n + ".<key>".
#include <QString>

#include "foundation/ui/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TIni;

class TmovForCon : public TForm {
  Q_OBJECT
public:
  static constexpr int kMaximoCondicoes = 9;

  explicit TmovForCon(QWidget* dono = nullptr);

  QString campo;          // the field whose formats are shown
  int ForConNum = 0;      // highest condition number in use
  int ForConCount = 0;    // conditions shown
  int TamFontePadrao = 0;

  QGroupBox* gb = nullptr;        // the hidden template
  QLabel* pDica = nullptr;        // shown while there is no condition
  QPushButton *bAdicionar = nullptr, *bOk = nullptr, *bCancelar = nullptr;

  // The template's example in the report's font (once, when made).
  void Inicializar(int tamanhoFontePadrao);
  // A condition more at the bottom, as a copy of the template; a tenth is
  // refused with a message.  Returns its number (0 when refused).
  int Adicionar();
  // Condition n shown (nullptr when not).
  QGroupBox* Condicao(int n) const;
  // Removes condition n at once (the "Excluir" button does it 50 ms later).
  void Remover(int n);
  // The field's conditions from the layout file, numbered 1, 2, ... in file
  // order.
  void LerForCon(const TIni& layout, const QString& nomeCampo);
  // The conditions shown with a value, under their numbers; the field's
  // other "ForCon" keys go first, so a removed condition stays removed.
  void Gravar(TIni& layout) const;

private:
  void RemoverTodas();
  void Redimensionar();
  void EscolherFonteCondicao(int n);
  void EscolherFundoCondicao(int n);

  QVBoxLayout* condicoes_ = nullptr;
  QWidget* botoes_ = nullptr;
};
