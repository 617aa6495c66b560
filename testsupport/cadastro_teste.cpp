#include "testsupport/cadastro_teste.h"

#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/novolabe.h"

namespace {
template <class T>
T* Nomeado(T* c, const char* nome) {
  c->setObjectName(QLatin1String(nome));
  return c;
}

// A caption on the left, the edit of the field beside it.
void Linha(QWidget* painel, int topo, tNovoLabel*& rotulo, const char* nomeRotulo, TDBEdit*& edit,
           const char* nomeEdit, const QString& campo, TDataSource* fonte) {
  rotulo = Nomeado(new tNovoLabel(painel), nomeRotulo);
  rotulo->SetCaption(QStringLiteral("@AUTO"));
  rotulo->setGeometry(8, topo, 90, 22);
  edit = Nomeado(new TDBEdit(painel), nomeEdit);
  edit->SetDataSource(fonte);
  edit->SetDataField(campo);
  edit->setGeometry(104, topo, 280, 22);
  rotulo->SetFocusControl(edit);
}
}  // namespace

tcadTeste::tcadTeste(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("cadTeste"));
  KeyPreview = true;
  SetCaption(QStringLiteral("Cadastro de "));
  p = Nomeado(new Tabela(this), "p");
  p->SetTableName(QStringLiteral("cadteste"));
  dsp = Nomeado(new TDataSource(this), "dsp");
  dsp->SetDataSet(p);

  MainMenu1 = MenuPrincipal(*this);
  relatorios = CriarSubmenu(MainMenu1, QStringLiteral("relatorios"), QStringLiteral("&Relatórios"));
  Avanado1 = CriarItem(relatorios, QStringLiteral("Avanado1"), QStringLiteral("&Avançado"));
  Opes1 = CriarItem(relatorios, QStringLiteral("Opes1"), QStringLiteral("&Opções"));

  nav = Nomeado(new tNavigatorNew(this), "nav");
  nav->SetDataSet(p);
  nav->SetFirstField(QStringLiteral("nom"));
  pDad = Nomeado(new QFrame(this), "pDad");
  pDad->setMinimumSize(400, 100);
  Linha(pDad, 8, lCod, "lCod", DBEdit1, "DBEdit1", QStringLiteral("cod"), dsp);
  Linha(pDad, 36, lNom, "lNom", DBEdit2, "DBEdit2", QStringLiteral("nom"), dsp);
  Linha(pDad, 64, lCid, "lCid", DBEdit3, "DBEdit3", QStringLiteral("cid"), dsp);
  // The list (AlternarExibicaoLista) starts off: the record panel shows.
  DBGrid1 = Nomeado(new TDBGrid(this), "DBGrid1");
  DBGrid1->hide();
  layout()->addWidget(nav);
  layout()->addWidget(pDad);
  layout()->addWidget(DBGrid1);

  PrepararFormulario(*this);
}

void CriarTabelaCadTeste(TConexao& conexao) {
  conexao.ExecSQL(
      "create table cadteste (cod serial not null primary key, nom character(40), cid character(20), "
      "ativo integer)");
}

void GravarDicionarioCadTeste() {
  TPerfil ini(QStringLiteral("\\ini\\tabelas.ini"));
  ini.IniciarLote();
  ini.WriteString(QStringLiteral("tabelas"), QStringLiteral("cadteste"), QStringLiteral("Teste|Tipos1"));
  ini.WriteString(QStringLiteral("cadteste.displaylabel"), QStringLiteral("cod"), QStringLiteral("Código"));
  ini.WriteString(QStringLiteral("cadteste.displaylabel"), QStringLiteral("nom"), QStringLiteral("Nome"));
  ini.WriteString(QStringLiteral("cadteste.displaylabel"), QStringLiteral("cid"), QStringLiteral("Cidade"));
  ini.WriteString(QStringLiteral("cadteste.indices"), QStringLiteral("cod"), QStringLiteral("1"));
  ini.WriteString(QStringLiteral("cadteste.indices"), QStringLiteral("nom"), QStringLiteral("1"));
  ini.WriteString(QStringLiteral("cadteste.indices"), QStringLiteral("cid"), QStringLiteral("2"));
  ini.ConcluirLote();
}
