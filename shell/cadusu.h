#pragma once
// The user register TcadUsu ("Cadastro de Usuário", key CadUsu): the users
// of `usuario` and their grants of the permission catalogue.
//
//   tv      modules and their forms (a form node carries its key)
//   clCad   the rights of the chosen form, checked when the current user
//           holds them ("cad|des|cod"); viewing them writes the missing
//           grants with their defaults
//   clUsu   every user, checked when he holds the chosen right
//           ("cod|usu|catalogue cod")
// Every toggle is stored at once (shell/cadusu_direitos.h) and logged.
// Pictures (the program folder's \figuras\, read at creation): the tree's
// modules Cadastros, Comercial, Faturamento, Financeiro, Produção (others
// "modulo_outros") and its forms; in the rights list the form's own row
// ("acesso_cadastro", in bold), the rights with "@#" ("acesso_subcadastro")
// and "@$" ("acesso_field"), the others indented as wide as a picture.
//
// Passwords: the edit eSen is no field of the table; a typed password is
// stored as a hash (foundation/geral/senha.h) in the same statement as the
// record, and `Sen` is always left empty.  A new user needs one; an edited
// user keeps his when the edit is left empty.
#include <memory>

#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QIcon;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Tabela;
class TDataSource;
class TDBEdit;
class tEditFind;
class tNavigatorNew;
class tNovoLabel;

class TcadUsu : public TForm {
  Q_OBJECT
public:
  explicit TcadUsu(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QMenuBar* MainMenu1;
  QMenu* Movimento1;
  QAction* Importar1;
  tNavigatorNew* nav;
  QFrame* pDad;
  tNovoLabel* lCod;
  TDBEdit* DBEdit1;
  tNovoLabel* lUsu;
  TDBEdit* DBEdit2;
  tNovoLabel* lLog;
  TDBEdit* DBEdit3;
  QLabel* lSen;
  QLineEdit* eSen;
  QTreeWidget* tv;
  QListWidget* clCad;
  QLabel* lDes;
  QListWidget* clUsu;
  QFrame* pImp;
  tEditFind* eUsuImp;
  QPushButton* bOkImp;
  QPushButton* bCanImp;

  // The chosen form's rights for the current user (nothing without a code).
  void PreencherDireitos();
  // The menu's import: asks first.
  void Importar1Click();

private:
  void CriarComponentes();
  void LigarEventos();
  void CarregarFiguras();
  void MontarArvore();
  // The tree's top row of the module (or menu) of that name, made at need.
  QTreeWidgetItem* RaizDoModulo(const QString& modulo);
  QString ChaveEscolhida() const;
  QIcon FiguraDireito(const QString& cad, const QString& chaveFormulario) const;
  int UsuarioAtual() const;
  // Rights list.
  void DireitoEscolhido();
  void DireitoMarcado(QListWidgetItem* item);
  void PreencherUsuarios();
  void UsuarioMarcado(QListWidgetItem* item);
  void AplicarDependencia();
  void Desmarcar(const QString& chave);
  // Record events.
  void AntesDeGravar();
  void DepoisDeGravar();
  void AntesDeExcluir();
  // The import (perguntar: the menu's question).
  void ImportarPermissoes(bool perguntar, bool novoUsuario);
  int EscolherUsuarioOrigem(bool novoUsuario);

  bool inserindo_ = false;
  bool preenchendo_ = false;
  struct Figuras;
  std::shared_ptr<const Figuras> figuras_;
};
