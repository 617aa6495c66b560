// test-label: db
// The tax configuration dialog as the document forms use it: the rule it
// writes (PIS under "99", the category check, IPI on the CFOP and on every
// row of the reference), its refusals, and the values it only computes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "masterdata/taxes/movaltconimp.h"
#include "shell/impostos_inicio.h"
#include "testsupport/modulos_teste.h"

namespace {

class AltConImpTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->NotaFiscal = true;
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (2, 'ICMSSUB', 'C'), (3, 'IPI', 'C'), "
         "(4, 'PIS', 'D'), (5, 'COFINS', 'D')");
    Exec("insert into catcfo (cod, catcfo) values (1, 'Vendas'), (2, 'Outras')");
    Exec("insert into cfo (cfo, desnotfis, codcatcfo, desipi) values ('5101', 'Venda produção', 1, 0), "
         "('5102', 'Venda mercadoria', 1, 1), ('6102', 'Venda fora do estado', 1, 0), ('5405', 'ST', 2, 0)");
    Exec("insert into clafis (cod, clafis) values ('10', 'Parafusos')");
    Exec("insert into tpclifat (cod, tipclifat, ipisombascal) values (1, 'Consumidor', 0), (2, 'Indústria', 1)");
    Exec("insert into tripiscof (cod, tripiscof) values (1, 'Operação tributável')");
    Exec("insert into triipi (cod, triipi) values (50, 'Saída tributada')");
    Exec("insert into triicm (cod, triicm) values (0, 'Tributada integralmente'), (60, 'Cobrado por ST')");
    Exec("insert into sitopesimnac (cod, sitopesimnac) values (0, 'Tributada'), (102, 'Sem crédito')");
    Exec("insert into mercador (cod, codbar, mer, codclafis, poripi) values (1, '10', 'Parafuso P', '10', 10), "
         "(2, '10', 'Parafuso G', '10', 10), (3, '11', 'Porca', '10', 10)");
    CarregarImpostos();   // the start-up reads the tax codes
  }
  void TearDown() override {
    GraConImp = 0;
    CodigoImpostoICMS = CodigoImpostoICMSSUB = CodigoImpostoIPI = CodigoImpostoPIS = CodigoImpostoCOFINS = 0;
    modulos.reset();
    BancoProdutos::TearDown();
  }
  // The dialog as a sales form fills it for an item of product class 10.
  std::unique_ptr<TMovAltConImp> Novo(const char* ope, const char* cfo = "5102", const char* uf = "SP",
                                      const char* tipo = "") {
    auto f = std::make_unique<TMovAltConImp>();
    f->Ope = QString::fromLatin1(ope);
    f->vCodBar = QStringLiteral("10");
    f->eValPro->setText(QStringLiteral("1.000,00"));
    f->eUF->setText(QString::fromLatin1(uf));
    f->eCfo->setText(QString::fromLatin1(cfo));
    f->eCodClaFis->setText(QStringLiteral("10"));
    f->eCodTipCliFat->setText(QString::fromLatin1(tipo));
    f->rgTemImp->SetItemIndex(1);
    return f;
  }
  // Types the tax, the rate and the situation, then presses the confirm button.
  void Definir(DialogosRoteiro& d, TMovAltConImp& f, const char* imp, const char* ali, const char* sit) {
    d.EsperarModal("MovAltConImp", [&f, imp, ali, sit](QWidget&) {
      if (imp) QTest::keyClicks(f.eCodImp->EditCodigo(), QString::fromLatin1(imp));
      f.eAli->clear();
      QTest::keyClicks(f.eAli, QString::fromLatin1(ali));
      f.eCodSitTri->EditCodigo()->clear();
      QTest::keyClicks(f.eCodSitTri->EditCodigo(), QString::fromLatin1(sit));
      f.bCon->click();
      return f.ModalResult();
    });
  }
  QString Regras() {
    return Texto("select coalesce(string_agg(trim(codcfo) || '/' || codimp || '/' || trim(coduf) || '/' || "
                 "coalesce(codtipclifat::text, '-') || '/' || ali::float8 || '/' || coalesce(codtriicm::text, '-'), "
                 "' ' order by codcfo, codimp), '') from conimp");
  }

  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(AltConImpTeste, RegraDePisFicaNoEstado99) {
  GraConImp = 1;
  auto f = Novo("InsImpIte");
  Definir(dialogos, *f, "4", "1,65", "1");
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(Regras(), "5102/4/99/-/1.65/1");
}

TEST_F(AltConImpTeste, CfopDaMesmaCategoriaEPrimeiroDigitoRecusa) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, codtipclifat, ali, porval) values "
       "('5101', 1, '10', 'SP', 2, 18, 100)");
  GraConImp = 1;
  struct Caso { const char* cfo; const char* tipo; int resultado; const char* regras; };
  const Caso casos[] = {
      {"5102", "2", mrCancel, "5101/1/SP/2/18/-"},                        // same category, same first digit
      {"5102", "1", mrOk, "5101/1/SP/2/18/- 5102/1/SP/1/12/0"},          // another billing type
      {"6102", "2", mrOk, "5101/1/SP/2/18/- 5102/1/SP/1/12/0 6102/1/SP/2/12/0"},
  };
  for (const Caso& c : casos) {
    auto f = Novo("InsImpIte", c.cfo, "SP", c.tipo);
    Definir(dialogos, *f, "1", "12", "0");
    if (c.resultado == mrCancel) dialogos.EsperarMensagem("Reveja as configurações dos CFOPs 5101.", 1);
    EXPECT_EQ(f->ShowModal(), c.resultado) << c.cfo;
    EXPECT_EQ(Regras(), c.regras) << c.cfo;
  }
}

TEST_F(AltConImpTeste, ExcluirIpiSoDesligaOCfop) {
  GraConImp = 1;
  auto f = Novo("Exc");
  f->eCodImp->EditCodigo()->setText(QStringLiteral("3"));
  dialogos.EsperarModal("MovAltConImp", [&f](QWidget&) {
    EXPECT_TRUE(f->bCon->isEnabled());
    EXPECT_EQ(f->bCon->text(), "Excluir");
    f->bCon->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(Contar("select desipi from cfo where cfo = '5102'"), 0);
  EXPECT_EQ(Texto("select string_agg(poripi::float8::text, ',' order by cod) from mercador"), "10,10,10");
}

TEST_F(AltConImpTeste, GravarIpiLigaOCfopEPoeAAliquotaEmTodaAReferencia) {
  Exec("update cfo set desipi = 0");
  GraConImp = 1;
  auto f = Novo("InsImpIte");
  Definir(dialogos, *f, "3", "5", "50");
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(Contar("select desipi from cfo where cfo = '5102'"), 1);
  EXPECT_EQ(Texto("select string_agg(poripi::float8::text, ',' order by cod) from mercador"), "5,5,10");
  EXPECT_EQ(Regras(), "");
}

TEST_F(AltConImpTeste, AlterarRegraInexistenteDesligaOConfirmar) {
  GraConImp = 1;
  auto f = Novo("Alt");
  f->eCodImp->EditCodigo()->setText(QStringLiteral("1"));
  dialogos.EsperarMensagem("Configuração não encontrada", 1);
  dialogos.EsperarModal("MovAltConImp", [&f](QWidget&) {
    EXPECT_FALSE(f->bCon->isEnabled());
    EXPECT_FALSE(f->eCfo->isEnabled());
    EXPECT_FALSE(f->eCodImp->isEnabled());
    return int(mrCancel);
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST_F(AltConImpTeste, AlterarRegraExistenteMostraEGravaSeusValores) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, pordif, codtriicm) values "
       "('5102', 1, '10', 'SP', 18, 100, 0, 0)");
  GraConImp = 1;
  auto f = Novo("Alt");
  f->eCodImp->EditCodigo()->setText(QStringLiteral("1"));
  dialogos.EsperarModal("MovAltConImp", [&f](QWidget&) {
    EXPECT_EQ(f->eAli->text(), "18,00");
    EXPECT_EQ(f->eValImp->text(), "180,00");
    f->eAli->setText(QStringLiteral("7"));
    f->bCon->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(Regras(), "5102/1/SP/-/7/0");
}

TEST_F(AltConImpTeste, AliquotaDe100OuMaisNaoGrava) {
  GraConImp = 1;
  struct Caso { const char* ali; int resultado; const char* regras; };
  for (const Caso& c : {Caso{"100", mrCancel, ""}, Caso{"150", mrCancel, ""}, Caso{"99,99", mrOk, "5102/1/SP/-/99.99/0"}}) {
    auto f = Novo("InsImpIte");
    Definir(dialogos, *f, "1", c.ali, "0");
    if (c.resultado == mrCancel) dialogos.EsperarMensagem("Aliquota de Imposto tem que ser menor que 100", 1);
    EXPECT_EQ(f->ShowModal(), c.resultado) << c.ali;
    EXPECT_EQ(Regras(), c.regras) << c.ali;
  }
}

TEST_F(AltConImpTeste, SemGravarSoCalcula) {
  GraConImp = 0;
  auto f = Novo("InsImpIte");
  dialogos.EsperarModal("MovAltConImp", [&f](QWidget&) {
    QTest::keyClicks(f->eCodImp->EditCodigo(), "1");
    QTest::keyClicks(f->eAli, "18");
    EXPECT_EQ(f->eBasCal->text(), "1.000,00");
    EXPECT_EQ(f->eValImp->text(), "180,00");
    f->bAltBasCal->click();
    EXPECT_FALSE(f->pBasCal->isHidden());
    f->eBasCal->setText(QStringLiteral("500"));
    EXPECT_EQ(f->ePorBasCal->text(), "50,00");
    EXPECT_EQ(f->eValImp->text(), "90,00");
    QTest::keyClicks(f->eCodSitTri->EditCodigo(), "102");
    f->bCon->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(Regras(), "");
}

TEST_F(AltConImpTeste, AliquotaInvalidaMantemODialogoAberto) {
  GraConImp = 1;
  auto f = Novo("InsImpIte");
  dialogos.EsperarModal("MovAltConImp", [this, &f](QWidget&) {
    QTest::keyClicks(f->eCodImp->EditCodigo(), "1");
    QTest::keyClicks(f->eCodSitTri->EditCodigo(), "0");
    f->eAli->setText(QStringLiteral("abc"));
    dialogos.EsperarMensagem("Precisa informar uma alíquota válida", 1);
    f->bCon->click();
    EXPECT_TRUE(f->isVisible());
    return int(mrCancel);
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_EQ(Regras(), "");
}

TEST_F(AltConImpTeste, SituacaoSegueOImpostoEORegime) {
  struct Caso { const char* crt; const char* imp; const char* tabela; const char* legenda; bool mva; };
  const Caso casos[] = {
      {"3", "1", "TriIcm", "CST:", false},   {"1", "1", "SitOpeSimNac", "CSOSN:", false},
      {"3", "2", "TriIcm", "CST:", true},    {"3", "4", "TriPisCof", "CST:", false},
      {"1", "5", "TriPisCof", "CST:", false}, {"1", "3", "TriIpi", "CST:", false},
  };
  for (const Caso& c : casos) {
    QDir().mkpath(ResolverCaminho("\\NFe"));
    GravarValorIni("\\NFe\\NFe.ini", "Emitente", "CRT", QString::fromLatin1(c.crt));
    auto f = Novo("");
    EXPECT_EQ(f->Crt(), QString::fromLatin1(c.crt).toInt());
    f->ePorIva->setText(QStringLiteral("40"));
    f->eCodImp->EditCodigo()->setText(QString::fromLatin1(c.imp));
    EXPECT_EQ(f->eCodSitTri->Tabela(), c.tabela) << c.imp;
    EXPECT_EQ(f->eCodSitTri->Caption(), c.legenda) << c.imp;
    EXPECT_EQ(f->pMva->isEnabled(), c.mva) << c.imp;
    EXPECT_EQ(f->ePorIva->text().isEmpty(), !c.mva) << c.imp;
  }
}

}  // namespace
