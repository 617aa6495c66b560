#pragma once
// The main window with the "Fiscal" menu as a fresh installation shows it
// once the accounting module is on, and user 5 under access control with the
// rights catalogue seeded: the fiscal forms' tests open their windows from
// it.  MontarMenuFiscal() in SetUp, after the database is up and the fiscal
// forms are registered.
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/modulos_teste.h"

class JanelaMenuFiscal : public JanelaDespachante {
protected:
  void MontarMenuFiscal(ModulosTeste& modulos) {
    modulos->ModContabil = true;
    MontarJanela();
    CriarMenuPrincipal(janela);
    OcultarMenuFiscal(janela);
    Pg.gCodUsuario = "5";
    SemearCatalogoPermissoes(LinhasPermissao());
    ControlarAcesso = true;
  }
  // The issuer of the company's NF-e settings, which the tax files read.
  static void GravarEmitenteNFe(const char* razaoSocial) {
    TIni nfe("\\NFe\\NFe.ini", ModoArquivo::Restrito);
    nfe.WriteString("emitente", "razaosocial", razaoSocial);
    nfe.WriteString("emitente", "cnpj", "12.345.678/0001-95");
    nfe.WriteString("emitente", "uf", "PR");
    nfe.WriteString("emitente", "ie", "90.123.456-78");
    nfe.WriteString("emitente", "codcidade", "4106902");
    nfe.WriteString("emitente", "fantasia", "Exemplo");
    nfe.WriteString("emitente", "cep", "80.010-000");
    nfe.WriteString("emitente", "logradouro", "Rua XV de Novembro");
    nfe.WriteString("emitente", "numero", "100");
    nfe.WriteString("emitente", "bairro", "Centro");
    nfe.WriteString("emitente", "fone", "(41) 3333-4444");
  }
};
