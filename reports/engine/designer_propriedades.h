#pragma once
// The designer's property window: one panel per kind of selected object
// (text: the field lists; line: colour, position and size; picture: size,
// also proportional).  It stays on top while the program is the active
// application and closes when the program loses the focus.
#include <QWidget>

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class ProjetistaLayout;
class tRelSof1;

class JanelaPropriedades : public QWidget {
  Q_OBJECT
public:
  JanelaPropriedades(ProjetistaLayout& projetista, tRelSof1& rel);

  // Shows the window with the field lists of the last run.
  void Mostrar();
  // The panel of the object's kind (none for nullptr or a bar code), with
  // the object's position and size.
  void MostrarPainelDe(QWidget* objeto);
  // "Tabela:" and "Função:" from the last run.
  void PreencherListas();

  QWidget *pTexto = nullptr, *pLinha = nullptr, *pImagem = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QListWidget *lbTabela = nullptr, *lbCampo = nullptr, *lbFuncao = nullptr;
  QPushButton *bOkTabela = nullptr, *bOkFuncao = nullptr;
  QFrame* pCor = nullptr;
  QLineEdit *eEsquerda = nullptr, *eTopo = nullptr, *eLargura = nullptr, *eAltura = nullptr;
  QPushButton* bConfirmarLinha = nullptr;
  QSpinBox* udProporcional = nullptr;
  QLineEdit *eLarguraImagem = nullptr, *eAlturaImagem = nullptr;
  QPushButton* bConfirmarImagem = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void MontarTexto();
  void MontarLinha();
  void MontarImagem();
  void TabelaEscolhida(const QString& tabela);
  void DefinirComando(const QString& comando);
  void ConfirmarLinha();
  void ConfirmarImagem();
  void Proporcional(int valor);

  ProjetistaLayout& projetista_;
  tRelSof1& rel_;
  int proporcional_ = 500;
};
