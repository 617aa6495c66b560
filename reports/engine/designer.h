#pragma once
// The layout designer of the engine window: the band surface (the bands
// stacked with their captions and a splitter under each), the designer
// toolbar, the selection and dragging of objects on a grid, the band pop-up
// menu, new, duplicated and deleted objects, the save into the layout file,
// and the property window (property panels and the field lists).
//
// It is made the first time the user holds Ctrl while pressing the
// preview's "Configurar..." button and lives as long as the engine window.
// The objects are the engine's own (objetos.h): the designer moves the same
// widgets the run prints.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QWidget;
class TFaixa;
class tRelSof1;
class JanelaPropriedades;

class ProjetistaLayout : public QObject {
  Q_OBJECT
public:
  enum class Tipo { Texto, Imagem, Linha, CodigoBarras };

  explicit ProjetistaLayout(tRelSof1& rel);
  ~ProjetistaLayout() override;

  // Shows the band surface and the toolbar.
  void Abrir();

  // ---- toolbar
  QFrame* PainelProjeto = nullptr;
  QPushButton *bVisualizar = nullptr, *bSalvar = nullptr, *bDuplicar = nullptr, *bExcluir = nullptr,
              *bNovo = nullptr, *bPropriedades = nullptr;
  QLineEdit* eComando = nullptr;   // the selected text's command or bar code's data
  QMenu* MenuNovo = nullptr;       // the four kinds of "&Novo"
  QMenu* MenuFaixa = nullptr;      // the band pop-up menu
  QScrollArea* Superficie = nullptr;

  QWidget* Selecionado() const { return selecionado_; }
  JanelaPropriedades& Propriedades() { return *propriedades_; }

  // "&Novo": the next press on a band creates an object of this kind there.
  void Inserir(Tipo tipo) { pendente_ = tipo; inserindo_ = true; }
  QWidget* CriarObjeto(Tipo tipo, TFaixa* faixa, QPoint onde);
  void Duplicar();
  void Excluir();
  void Selecionar(QWidget* objeto);
  // The band pop-up's moves of the objects at or past the clicked point.
  void MoverObjetos(int dx, int dy);
  // Lays the bands out again (after a height changed).
  void Organizar();
  // Gives the label-making hooks to an object made elsewhere.
  void Adotar(QWidget* objeto);

  // "Label_" + three digits, one above the highest of the class.
  static QString NomeNovo(const tRelSof1& rel, Tipo tipo);
  // Whether the layout prints as direct text (moves on an 18-pixel line grid).
  bool ModoTexto() const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void MontarBarra();
  void MontarMenus();
  void Pressionar(QWidget* objeto, QPoint global);
  void Arrastar(QPoint global, bool shift);
  void TrocarDeFaixa(int& topo);
  void PressionarFaixa(TFaixa* faixa, QPoint local, QPoint global, bool direito);
  void DuploClique(QWidget* objeto);
  void ComandoEditado(const QString& texto);
  void RedimensionarFaixa(TFaixa* faixa, int altura);

  tRelSof1& rel_;
  QPointer<QWidget> selecionado_;
  bool arrastando_ = false;
  QPoint inicioCursor_, inicioObjeto_;
  QPointer<TFaixa> faixaClicada_;
  QPoint pontoClicado_;
  Tipo pendente_ = Tipo::Texto;
  bool inserindo_ = false;
  JanelaPropriedades* propriedades_ = nullptr;
  friend class DivisorFaixa;
};
