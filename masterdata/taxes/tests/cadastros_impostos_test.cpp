// test-label: db
// The registers of the tax rules: the CFOP register (configuration check,
// new rules, classes and their refusal, duplication), the taxes and fees
// register and the ICMS situations, opened from the main menu as a person
// opens them.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/form.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "masterdata/taxes/cadcfo.h"
#include "testsupport/letras_janela.h"
#include "masterdata/taxes/cadimptax.h"
#include "masterdata/taxes/cadtriicm.h"
#include "masterdata/taxes/registro.h"
#include "shell/tests/janela_despachante.h"
#include "shell/menu_principal.h"

namespace {

class CadastrosImpostosTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (2, 'ICMSSUB', 'C'), (4, 'PIS', 'D')");
    Exec("insert into catcfo (cod, catcfo) values (1, 'Vendas')");
    Exec("insert into cfo (cfo, desnotfis, codcatcfo) values ('5102', 'Venda mercadoria', 1), ('6102', 'Venda', 1)");
    Exec("insert into clafis (cod, clafis) values ('10', 'Parafusos'), ('20', 'Porcas'), ('30', 'Arruelas')");
    Exec("insert into clafiscfo (codclafis, cfo) values ('10', '5102'), ('20', '5102')");
  }
  // "cfo/tax/class/state/billing/rate" of every rule.
  QString Regras() {
    return Texto("select coalesce(string_agg(trim(codcfo) || '/' || codimp || '/' || coalesce(trim(codclafis), '-') || "
                 "'/' || trim(coduf) || '/' || coalesce(codtipclifat::text, '-') || '/' || coalesce(ali::float8::text, '-'), ' ' "
                 "order by codcfo, codclafis, codimp, coduf, cod), '') from conimp");
  }
  static void IrPara(tcadCFO& f, const char* cfo) { ASSERT_TRUE(f.p->Locate("CFO", cfo)); }
};

TEST_F(CadastrosImpostosTeste, ConfiguracaoDesnecessariaSoComUmaClasseSemAliquotaEBase) {
  struct Caso { const char* regras; bool avisa; };
  const Caso casos[] = {
      {"('5102', 1, '10', 'SP', 0, 100), ('5102', 4, '10', '99', 7, 0)", true},   // one class, ali x porval = 0
      {"('5102', 1, '10', 'SP', 18, 100)", false},                              // a rate with a base
      {"('5102', 1, '10', 'SP', 0, 100), ('5102', 1, '20', 'SP', 0, 100)", false},   // two classes
      {"('5102', 1, null, 'SP', 0, 100)", false},                               // no class at all
  };
  for (const Caso& c : casos) {
    Exec("delete from conimp");
    conexao->ExecSQL(QStringLiteral("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ") +
                     QString::fromLatin1(c.regras));
    if (c.avisa) dialogos.EsperarMensagem("Tudo indica que a configuração de impostos para esse usuário é desnecessária", 1);
    tcadCFO f;
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.regras;
  }
}

TEST_F(CadastrosImpostosTeste, NovaRegraTomaOTipoDeClienteEscolhidoOuNenhum) {
  {
    tcadCFO f;
    IrPara(f, "5102");
    ASSERT_TRUE(f.qClaFisCfo->Locate("codclafis", "20"));
    ASSERT_TRUE(f.qImp->Locate("cod", 4));
    f.bInsRegClick();
    f.tConImp->FieldByName("CodUF")->SetAsString("SP");
    f.tConImp->FieldByName("Ali")->SetAsFloat(1.65);
    f.tConImp->FieldByName("PorVal")->SetAsFloat(100);
    f.tConImp->Post();
  }
  Exec("insert into tpclifat (cod, tipclifat) values (1, 'Consumidor'), (2, 'Indústria')");
  {
    tcadCFO f;
    IrPara(f, "5102");
    ASSERT_TRUE(f.qTipCliFat->Locate("cod", 2));
    f.bInsRegClick();
    f.tConImp->FieldByName("CodUF")->SetAsString("RJ");
    f.tConImp->Post();
  }
  EXPECT_EQ(Regras(), "5102/1/10/RJ/2/- 5102/4/20/SP/-/1.65");
}

TEST_F(CadastrosImpostosTeste, RegraRecusaAliquotaForaDaFaixaEFaltaDeEstado) {
  tcadCFO f;
  IrPara(f, "5102");
  struct Caso { const char* uf; double ali; const char* mensagem; };
  const Caso casos[] = {{"SP", 99.5, "entre 0 e 99"}, {"SP", -1, "entre 0 e 99"}, {"", 12, "UF Destino"}};
  for (const Caso& c : casos) {
    f.bInsRegClick();
    f.tConImp->FieldByName("CodUF")->SetAsString(c.uf);
    f.tConImp->FieldByName("Ali")->SetAsFloat(c.ali);
    dialogos.EsperarMensagem(c.mensagem, 1);
    EXPECT_ANY_THROW(f.tConImp->Post());
    f.tConImp->Cancel();
  }
  EXPECT_EQ(Regras(), "");
}

TEST_F(CadastrosImpostosTeste, ClasseComRegraNaoSaiAteSuasRegrasSairem) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, '10', 'SP', 18, 100)");
  tcadCFO f;
  IrPara(f, "5102");
  ASSERT_TRUE(f.qClaFisCfo->Locate("codclafis", "10"));
  dialogos.EsperarMensagem("Essa Classificação possui vínculo com algum Imposto", 1);
  f.bExcClaClick();
  EXPECT_EQ(Contar("select count(*) from clafiscfo where cfo = '5102'"), 2);
  ASSERT_TRUE(f.qImp->Locate("cod", 1));
  ASSERT_FALSE(f.tConImp->IsEmpty());
  f.bExcRegClick();
  ASSERT_TRUE(f.qClaFisCfo->Locate("codclafis", "10"));
  f.bExcClaClick();
  EXPECT_EQ(Texto("select string_agg(trim(codclafis), ',') from clafiscfo where cfo = '5102'"), "20");
  EXPECT_EQ(Regras(), "");
}

// Each command of the CFOP register has a letter of its own: the class
// list no longer takes Alt+F from "&Fechar".
TEST_F(CadastrosImpostosTeste, CadaComandoComSuaLetra) {
  tcadCFO f;
  EXPECT_EQ(f.findChild<QGroupBox*>("gClaFis")->title(), "Cl&assif. Fiscal");
  EXPECT_EQ(letras_janela::LetrasRepetidas(f), QStringList());
}

TEST_F(CadastrosImpostosTeste, ClasseEntraPelaPesquisa) {
  QString escolha = "30";
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({[&escolha](QWidget* w) {
    EXPECT_EQ(w->objectName(), "eCodClaFis");
    static_cast<QLineEdit*>(w)->setText(escolha);
  }, {}});
  tcadCFO f;
  IrPara(f, "6102");
  f.bInsClaClick();
  escolha.clear();   // the lookup left without a choice
  f.bInsClaClick();
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(Texto("select string_agg(trim(codclafis), ',') from clafiscfo where cfo = '6102'"), "30");
  EXPECT_EQ(f.qClaFisCfo->FieldByName("clafis")->AsString().trimmed(), "Arruelas");
}

class DuplicacaoTeste : public CadastrosImpostosTeste {
protected:
  void SetUp() override {
    CadastrosImpostosTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into tpclifat (cod, tipclifat) values (2, 'Indústria')");
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, codtipclifat, ali, porval, pordif, poriva, alides, "
         "codtriicm, obs) values ('5102', 1, '10', 'SP', null, 18, 100, 10, 0, 0, 0, 'nota'), "
         "('5102', 1, '10', 'RJ', 2, 12, 80, 0, 0, 0, 20, null), ('5102', 2, '10', 'SP', null, 12, 100, 0, 40, 18, 10, null), "
         "('5102', 1, '20', 'MG', null, 7, 100, 0, 0, 0, 0, null)");
  }
  // Answers the warning and fills the panel; resultado: the panel's button.
  void Duplicar(tcadCFO& f, const char* origem, const char* destino, const char* imposto, bool ok,
                const char* depois = nullptr) {
    dialogos.EsperarMensagem("Deseja abrir essa funcionalidade?", 1);
    dialogos.EsperarModal("fDupCfg", [&f, origem, destino, imposto, ok](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Duplicando configuração");
      for (QLineEdit* e : {f.eClaFisOri, f.eClaFisDes, f.eCodImpDup}) e->clear();
      QTest::keyClicks(f.eClaFisOri, origem);
      QTest::keyClicks(f.eClaFisDes, destino);
      QTest::keyClicks(f.eCodImpDup, imposto);
      (ok ? f.bOkDup : f.bCanDup)->click();
      return static_cast<TForm&>(w).ModalResult();
    });
    if (depois) dialogos.EsperarMensagem(depois, 1);
    f.DuplicarConfiguracao();
  }
};

TEST_F(DuplicacaoTeste, CancelarNaoCopiaNada) {
  const QString antes = Regras();
  tcadCFO f;
  IrPara(f, "5102");
  Duplicar(f, "10", "30", "1", false);
  dialogos.EsperarMensagem("Deseja abrir essa funcionalidade?", 2);
  f.DuplicarConfigurao1->trigger();   // from its menu item
  EXPECT_EQ(Regras(), antes);
}

TEST_F(DuplicacaoTeste, OkCopiaSoAsLinhasMostradasDaOrigemComOImpostoDigitado) {
  tcadCFO f;
  IrPara(f, "5102");
  ASSERT_TRUE(f.qClaFisCfo->Locate("codclafis", "10"));
  ASSERT_TRUE(f.qImp->Locate("cod", 1));   // the list shows the ICMS rules of class 10
  Duplicar(f, "10", "30", "4", true);
  EXPECT_EQ(Texto("select string_agg(trim(coduf) || '/' || codimp || '/' || coalesce(codtipclifat::text, '-') || '/' || "
                  "ali::float8 || '/' || porval::float8 || '/' || pordif::float8 || '/' || codtriicm || '/' || "
                  "coalesce(obs, '-'), ' ' order by coduf) from conimp where codclafis = '30'"),
            "RJ/4/2/12/80/0/20/- SP/4/-/18/100/10/0/-");
  EXPECT_EQ(Contar("select count(*) from conimp"), 6);
}

TEST_F(DuplicacaoTeste, CodigoDeImpostoInvalidoOuCopiaRecusadaNaoDeixaNada) {
  tcadCFO f;
  IrPara(f, "5102");
  ASSERT_TRUE(f.qClaFisCfo->Locate("codclafis", "10"));
  ASSERT_TRUE(f.qImp->Locate("cod", 1));
  for (const char* imposto : {"x1", "99", ""}) {
    Duplicar(f, "10", "30", imposto, true, "informe o código de um imposto cadastrado");
  }
  Exec("alter table conimp add constraint conimp_sem_rj_30 check (not (codclafis = '30' and coduf = 'RJ'))");
  EXPECT_ANY_THROW(Duplicar(f, "10", "30", "1", true));
  EXPECT_EQ(Contar("select count(*) from conimp where codclafis = '30'"), 0);
}

TEST_F(CadastrosImpostosTeste, SituacaoNovaTomaOMaiorCodigoMaisUm) {
  tcadTriIcm f;
  for (const char* nome : {"Primeira", "Segunda"}) {
    f.nav->Insert();
    f.p->FieldByName("TriIcm")->SetAsString(nome);
    f.nav->Post();
  }
  Exec("insert into triicm (cod, triicm) values (40, 'Isenta')");
  f.nav->Insert();
  f.p->FieldByName("TriIcm")->SetAsString("Depois do salto");
  f.nav->Post();
  EXPECT_EQ(Texto("select string_agg(cod || ':' || trim(triicm), ',' order by cod) from triicm"),
            "1:Primeira,2:Segunda,40:Isenta,41:Depois do salto");
}

TEST_F(CadastrosImpostosTeste, ClasseECfopDaSituacaoPeloPainelAteCancelar) {
  Exec("insert into triicm (cod, triicm) values (60, 'Cobrado por ST')");
  tcadTriIcm f;
  ASSERT_TRUE(f.p->Locate("Cod", 60));
  auto preencher = [&f](const char* cfo, const char* classe, QPushButton* botao) {
    return [&f, cfo, classe, botao](QWidget&) {
      f.eCodCfo->setText(QString::fromLatin1(cfo));
      f.eCodClaFis->setText(QString::fromLatin1(classe));
      botao->click();
      return static_cast<TForm*>(FormularioDe(botao))->ModalResult();
    };
  };
  dialogos.EsperarModal("fInsTriIcmCF", [&f](QWidget&) {
    f.eCodCfo->setText("9999");
    EXPECT_EQ(f.eCfo->text(), "não encontrado");
    f.eCodCfo->setText("5102");
    EXPECT_EQ(f.eCfo->text(), "Venda mercadoria");
    f.eCodClaFis->setText("10");
    EXPECT_EQ(f.eClaFis->text(), "Parafusos");
    f.bConIns->click();
    return static_cast<TForm*>(FormularioDe(f.bConIns))->ModalResult();
  });
  dialogos.EsperarModal("fInsTriIcmCF", preencher("6102", "20", f.bConIns));
  dialogos.EsperarModal("fInsTriIcmCF", preencher("", "", f.bCanIns));
  f.bInsClick();
  EXPECT_EQ(Texto("select string_agg(trim(codcfo) || '/' || trim(codclafis) || '/' || codtriicm, ' ' order by cod) "
                  "from triicmcf"),
            "5102/10/60 6102/20/60");
}

TEST_F(CadastrosImpostosTeste, ListaDeRegrasComNomesPrimeiroEDepoisEstadoTipoSituacaoEAliquotas) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, '10', 'SP', 18, 100), "
       "('5102', 1, '20', 'PR', 12, 100)");
  tcadCFO f;
  IrPara(f, "5102");
  const auto colunas = [&f] {
    QStringList r;
    const QHeaderView* cabecalho = f.DBGrid2->horizontalHeader();
    for (int v = 0; v < cabecalho->count(); ++v)
      r << f.DBGrid2->Modelo()->NomeColuna(cabecalho->logicalIndex(v)).toLower();
    return r;
  };
  const QStringList esperado{"nomimp", "nomclafis", "coduf", "codtipclifat", "codtriicm",
                             "ali",    "pordif",    "poriva", "porval",     "alides"};
  EXPECT_EQ(colunas(), esperado);
  // Another class selected: the list is read again and keeps its order.
  ASSERT_TRUE(f.qClaFisCfo->Locate("codclafis", "20"));
  EXPECT_EQ(f.tConImp->FieldByName("CodUF")->AsString().trimmed(), "PR");
  EXPECT_EQ(colunas(), esperado);
}

TEST_F(CadastrosImpostosTeste, FalhaAoLocalizarCfopOuClasseAvisaComOErro) {
  struct Caso { const char* tabela; const char* cfo; const char* classe; const char* titulo; };
  const Caso casos[] = {{"cfo", "5102", "", "Erro ao localizar CFO"},
                        {"clafis", "", "10", "Erro ao localizar Classif. Fiscal"}};
  Exec("insert into triicm (cod, triicm) values (60, 'Cobrado por ST')");
  tcadTriIcm f;
  ASSERT_TRUE(f.p->Locate("Cod", 60));
  for (const Caso& c : casos) {
    conexao->ExecSQL(QStringLiteral("alter table %1 rename to fora_do_ar").arg(QLatin1String(c.tabela)));
    dialogos.EsperarModal("fInsTriIcmCF", [&f, &c, this](QWidget&) {
      dialogos.EsperarMensagem(QString::fromUtf8(c.titulo), 1);
      f.eCodCfo->setText(QString::fromLatin1(c.cfo));
      f.eCodClaFis->setText(QString::fromLatin1(c.classe));
      f.bCanIns->click();
      return static_cast<TForm*>(FormularioDe(f.bCanIns))->ModalResult();
    });
    f.bInsClick();
    conexao->ExecSQL(QStringLiteral("alter table fora_do_ar rename to %1").arg(QLatin1String(c.tabela)));
    ASSERT_FALSE(dialogos.Pedidos().empty());
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.titulo));
    // The database's reason, not an empty box.
    EXPECT_TRUE(dialogos.Pedidos().back().texto.contains(QLatin1String(c.tabela), Qt::CaseInsensitive))
        << dialogos.Pedidos().back().texto.toStdString();
  }
  EXPECT_EQ(Contar("select count(*) from triicmcf"), 0);
}

TEST_F(CadastrosImpostosTeste, ImpostosETaxasNaoMexemNoSomOndUsa) {
  Exec("insert into des (des, camnotfis, somondusa, ativo) values ('Frete', 'ValFre', 21, 1)");
  tCadImpTax f;
  ASSERT_TRUE(f.p->Locate("Des", "Frete"));
  f.nav->Edit();
  f.p->FieldByName("Des")->SetAsString("Frete CIF");
  f.p->FieldByName("CamNotFis")->SetAsString("ValSeg");
  f.nav->Post();
  f.nav->Insert();
  f.p->FieldByName("Des")->SetAsString("Seguro");
  f.nav->Post();
  EXPECT_EQ(Texto("select string_agg(trim(des) || '/' || coalesce(trim(camnotfis), '-') || '/' || "
                  "coalesce(somondusa::text, '-'), ' ' order by cod) from des"),
            "Frete CIF/ValSeg/21 Seguro/-/-");
}

// ---- from the main menu ----

class MenuImpostosTeste : public CadastrosImpostosTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    CadastrosImpostosTeste::SetUp();
    if (HasFatalFailure()) return;
    MontarJanela();
    RegistrarFormulariosImpostos();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    CadastrosImpostosTeste::TearDown();
  }

};

// "Exibir > Lista" of the CFOP register: every column of the list of all
// CFOPs titled by the caption a user reads, none by its column's name.
TEST_F(MenuImpostosTeste, ListaDeCfopsComTitulosLegiveis) {
  QStringList titulos, crus;
  dialogos.EsperarModal("cadCFO", [&](QWidget& w) {
    auto& f = static_cast<tcadCFO&>(w);
    dialogos.EsperarMensagem("Você clicou em usar lista, para desfazer clique novamente em Exibir > Lista", 1);
    f.Lista1->trigger();
    EXPECT_TRUE(f.DBGrid1->isVisibleTo(&f));
    const QHeaderView* cabecalho = f.DBGrid1->horizontalHeader();
    for (int v = 0; v < cabecalho->count(); ++v) {
      const int coluna = cabecalho->logicalIndex(v);
      if (cabecalho->isSectionHidden(coluna)) continue;
      const QString titulo = f.DBGrid1->model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
      titulos << titulo;
      const QString campo = f.DBGrid1->Modelo()->NomeColuna(coluna);
      // A column without a caption shows its name as the database gives it.
      if (titulo == titulo.toLower() && titulo.compare(campo, Qt::CaseInsensitive) == 0) crus << campo;
    }
    return int(mrCancel);
  });
  LinhaDoMenu("Código Fiscal da Operação e Prestação de Serviço (CFOP)")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(crus.isEmpty()) << crus.join(", ").toStdString();
  for (const char* legenda : {"CFO", "Descr. NF", "Categoria", "CST/CSOSN", "Mensagem"})
    EXPECT_TRUE(titulos.contains(QString::fromUtf8(legenda))) << legenda << ": " << titulos.join(", ").toStdString();
}

TEST_F(MenuImpostosTeste, OsTresCadastrosAbremPeloMenu) {
  for (const char* texto : {"Tributação do ICMS (Situação Trib.)",
                            "Código Fiscal da Operação e Prestação de Serviço (CFOP)", "Impostos/Taxas/Despesas"}) {
    ASSERT_NE(LinhaDoMenu(QString::fromUtf8(texto)), nullptr) << texto;
    EXPECT_TRUE(LinhaDoMenu(QString::fromUtf8(texto))->isVisible()) << texto;
  }
  dialogos.EsperarModal("cadCFO", [](QWidget& w) {
    auto& f = static_cast<tcadCFO&>(w);
    EXPECT_TRUE(f.p->Locate("CFO", "5102"));
    EXPECT_EQ(f.eCatCfo->text(), "Vendas");
    f.bInsRegClick();
    f.tConImp->FieldByName("CodUF")->SetAsString("PR");
    f.tConImp->FieldByName("Ali")->SetAsFloat(12);
    f.tConImp->Post();
    return int(mrCancel);
  });
  LinhaDoMenu("Código Fiscal da Operação e Prestação de Serviço (CFOP)")->trigger();
  EXPECT_EQ(Regras(), "5102/1/10/PR/-/12");

  dialogos.EsperarModal("cadTriIcm", [](QWidget& w) {
    auto& f = static_cast<tcadTriIcm&>(w);
    f.nav->Insert();
    QTest::keyClicks(f.eTriIcm, "Tributada integralmente");
    f.nav->Post();
    return int(mrCancel);
  });
  LinhaDoMenu("Tributação do ICMS (Situação Trib.)")->trigger();
  EXPECT_EQ(Texto("select cod || ':' || trim(triicm) from triicm"), "1:Tributada integralmente");

  dialogos.EsperarModal("CadImpTax", [](QWidget& w) {
    auto& f = static_cast<tCadImpTax&>(w);
    f.nav->Insert();
    QTest::keyClicks(f.eDes, "Frete");
    f.nav->Post();
    return int(mrCancel);
  });
  LinhaDoMenu("Impostos/Taxas/Despesas")->trigger();
  EXPECT_EQ(Texto("select trim(des) || '/' || coalesce(somondusa::text, '-') from des"), "Frete/-");
}

}  // namespace
