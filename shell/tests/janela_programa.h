#pragma once
// The main window as the program assembles it (its MDI area, the
// dispatcher, the main menu, the start panel) with every start-up step of
// the shell installed, over a fresh database and a program folder laid out
// as run.sh lays it, whose config.ini points at that database.  The login
// is scripted: user codigoLogin (1 unless the test says), "Ana", for the
// first loginsAceitos logins, cancelled after.  Iniciar() runs the start-up; TearDown frees the connection it
// opened and puts the start-up's hooks back.
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/estado_janela.h"
#include "shell/etapas_inicio.h"
#include "shell/etapas_janela.h"
#include "shell/inicio.h"
#include "shell/menu_principal.h"
#include "shell/painel_inicial.h"
#include "shell/telas_inicio.h"
#include "testsupport/banco_teste.h"
#include "testsupport/config_teste.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

class JanelaPrograma : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    doTeste = Conexao;
    ASSERT_TRUE(GravarConfigBancoTeste(pasta.Arquivo("ini/config.ini"), nomeBanco));
    etapasAnteriores = EtapasInicioAtuais();
    telasAnteriores = InstalarTelasInicio({[this] {
                                             ++logins;
                                             if (logins > loginsAceitos) return false;
                                             Pg.gCodUsuario = codigoLogin;
                                             Pg.gUsuario = QStringLiteral("Ana");
                                             return true;
                                           },
                                           {}, {}});
    InstalarPartesJanelaPrincipal();
    janela.setCentralWidget(area);
    areaAnterior = AreaMdi();
    DefinirAreaMdi(area);
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    CriarPainelInicial(janela);
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    despachante.reset();
    DefinirAreaMdi(areaAnterior);
    LiberarConsultasPermissao();
    if (Conexao != doTeste) delete Conexao;
    Conexao = doTeste;
    InstalarTelasInicio(telasAnteriores);
    EtapasInicioAtuais() = etapasAnteriores;
    EstadoJanela() = EstadoJanelaPrincipal{};
    Pg = tPg{};
    ControlarAcesso = false;   // start-up switched the checks on
    EmpresaEscolhidaAoEntrar = false;
    CategoriaAtual = 0;
    QLocale::setDefault(QLocale::system());
    BancoTeste::TearDown();
  }

  bool Iniciar(const QLocale& formato = QLocale::c()) {
    OpcoesInicio opcoes;
    opcoes.pasta = pasta.Caminho();
    opcoes.formato = formato;
    return ExecutarInicio(janela, opcoes);
  }
  // The right granted to a user as the user register writes it, over the
  // catalogue an earlier start seeded (start-up switches the checks on).
  void Conceder(int usuario, const QString& chave) {
    SemearCatalogoPermissoes(LinhasPermissao());
    const int cod = Contar(QStringLiteral("select cod from cadastro where lower(cad) = lower('%1')").arg(chave));
    ASSERT_GT(cod, 0) << chave.toStdString();
    ASSERT_TRUE(GravarConcessao(usuario, cod, true, true, QString()));
  }
  // The connection of the start-up goes, as at the end of a run.
  void Encerrar() {
    LiberarConsultasPermissao();
    if (Conexao != doTeste) delete Conexao;
    Conexao = doTeste;
  }

  ModulosTeste modulos;   // the installation records come back afterwards
  PastaTeste pasta;
  TConexao* doTeste = nullptr;
  EtapasInicio etapasAnteriores;
  TelasInicio telasAnteriores;
  int logins = 0;
  int loginsAceitos = 1;
  QString codigoLogin = QStringLiteral("1");
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  QMdiArea* areaAnterior = nullptr;
  std::unique_ptr<Despachante> despachante;
};
