#pragma once
// The end of a test that started the whole program: its forms and main
// window closed, the test's own connection back, and what start-up and
// login set program-wide (rights, company, stock location, locale, session)
// put back, so the next test of the program starts as a fresh one.
#include <QLocale>
#include <memory>

#include "app/janela_principal.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/estado_janela.h"
#include "shell/inicio.h"

inline void EncerrarProgramaTeste(std::unique_ptr<JanelaPrincipal>& janela, TConexao* doTeste) {
  for (TForm* f : FormulariosDaAplicacao()) delete f;
  janela.reset();
  LiberarConsultasPermissao();
  if (Conexao != doTeste) delete Conexao;
  Conexao = doTeste;
  EstadoJanela() = EstadoJanelaPrincipal{};
  Pg = tPg{};
  ControlarAcesso = false;
  EmpresaEscolhidaAoEntrar = false;
  CategoriaAtual = 0;
  CodEstoqueAtual = 0;
  QLocale::setDefault(QLocale::system());
}
