#pragma once
// A register form for the tests of the form framework: the table
// "cadteste" (cod serial key, nom, cid, ativo) edited through the standard
// components of a record form, set up by PrepararFormulario like every
// register of the program.
//
//   CriarTabelaCadTeste(*conexao);   // in the test's database
//   GravarDicionarioCadTeste();      // its entries in \ini\tabelas.ini
//   tcadTeste f;                     // name "cadTeste", caption "Cadastro de Teste"
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class Tabela;
class TConexao;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;
class tNovoLabel;

class tcadTeste : public TForm {
  Q_OBJECT
public:
  explicit tcadTeste(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QMenuBar* MainMenu1;
  QMenu* relatorios;
  QAction* Avanado1;
  QAction* Opes1;
  tNavigatorNew* nav;
  QFrame* pDad;
  tNovoLabel* lCod;
  TDBEdit* DBEdit1;
  tNovoLabel* lNom;
  TDBEdit* DBEdit2;
  tNovoLabel* lCid;
  TDBEdit* DBEdit3;
  TDBGrid* DBGrid1;
};

// cadteste: cod serial primary key, nom character(40), cid character(20),
// ativo integer.
void CriarTabelaCadTeste(TConexao& conexao);
// Writes into \ini\tabelas.ini: "tabelas" cadteste = "Teste|Tipos1"; the
// captions cod "Código", nom "Nome", cid "Cidade"; the indices cod = 1,
// nom = 1, cid = 2.
void GravarDicionarioCadTeste();
