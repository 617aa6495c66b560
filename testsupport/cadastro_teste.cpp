#include "testsupport/cadastro_teste.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/datasource.h"
#include "ui_cadastro_teste.h"

tcadTeste::tcadTeste(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("cadteste"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadTeste ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  relatorios = ui.relatorios;
  Avanado1 = ui.Avanado1;
  Opes1 = ui.Opes1;
  nav = ui.nav;
  pDad = ui.pDad;
  lCod = ui.lCod;
  DBEdit1 = ui.DBEdit1;
  lNom = ui.lNom;
  DBEdit2 = ui.DBEdit2;
  lCid = ui.lCid;
  DBEdit3 = ui.DBEdit3;
  DBGrid1 = ui.DBGrid1;   // the list (AlternarExibicaoLista) starts off: the record panel shows
  nav->SetFirstField(QStringLiteral("nom"));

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
