// test-label: db
// The cash movement types and the cash desks opened from the menu: the
// fixed types made once, the numbering of user types and desks, the
// refusals, and the desk the cash register then finds by computer name.
#include <gtest/gtest.h>

#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "finance/treasury/cadastros_caixa/ccai.h"
#include "finance/treasury/cadastros_caixa/ctipcai.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"

namespace {

class CadastrosCaixa : public BancoTesouraria {
protected:
  tcadTipCai* AbrirTipos() { return AbrirPeloMenu<tcadTipCai>("Outros Cadastros (Tipos)", "Tipo de Terminal Caixa"); }
  tcadCai* AbrirCaixas() { return AbrirPeloMenu<tcadCai>("&Cadastros", "Terminal Caixa"); }
  template <class F>
  void Fechar(F* f) {
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString Tipos() {
    return Texto("select string_agg(cod || ':' || trim(tipcai) || ':' || debcre, ',' order by cod) from tipcai");
  }
  void NovoTipo(tcadTipCai* f, const QString& nome, const QString& sinal) {
    f->nav->Insert();
    f->p->FieldByName("TipCai")->SetAsString(nome);
    if (!sinal.isEmpty()) f->p->FieldByName("DebCre")->SetAsString(sinal);
    f->nav->Post();
  }
};

TEST_F(CadastrosCaixa, TiposFixosCriadosUmaVezAoAbrir) {
  Exec("delete from tipcai");
  tcadTipCai* f = AbrirTipos();
  ASSERT_NE(f, nullptr);
  const QString esperado = QStringLiteral(
      "1:Suprimento:C,2:Rcto Dinheiro:C,3:Rcto Cheque:C,21:Retirada de Dinheiro:D,22:Retirada de Cheque:D,"
      "41:Rcto Cartão:I,42:Gerou Parcelas:I,43:Excluiu Cupom:I");
  EXPECT_EQ(Tipos(), esperado);
  Fechar(f);
  ASSERT_NE(AbrirTipos(), nullptr);
  EXPECT_EQ(Tipos(), esperado);
}

TEST_F(CadastrosCaixa, TiposDoUsuarioDepoisDoSetentaEDosExcluidos) {
  Exec("delete from tipcai");
  tcadTipCai* f = AbrirTipos();
  ASSERT_NE(f, nullptr);
  NovoTipo(f, "Troco", "C");
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 70);
  NovoTipo(f, "Vale", "D");
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 71);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(Contar("select ativo from tipcai where cod = 71"), 0);
  NovoTipo(f, "Sangria", "D");
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 72);
  // The server's own numbering was moved past the codes given here.
  Exec("insert into tipcai (tipcai, debcre) values ('Outro', 'C')");
  EXPECT_GT(Contar("select cod from tipcai where tipcai = 'Outro'"), 72);
}

TEST_F(CadastrosCaixa, TipoSemDebitoOuCreditoRecusado) {
  tcadTipCai* f = AbrirTipos();
  ASSERT_NE(f, nullptr);
  for (const char* sinal : {"", "I"}) {
    SCOPED_TRACE(sinal);
    dialogos.EsperarMensagem("É necessário informar se o tipo de caixa é Débito ou Crédito.", 1);
    EXPECT_THROW(NovoTipo(f, "Sem sinal", sinal), tMeuErro);
    EXPECT_EQ(f->p->State(), TDataSetState::dsInsert);
    f->nav->Cancel();
  }
  EXPECT_EQ(Contar("select count(*) from tipcai where cod >= 70"), 0);
}

TEST_F(CadastrosCaixa, TipoFixoNaoSeAlteraNemExclui) {
  tcadTipCai* f = AbrirTipos();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 41));
  dialogos.EsperarMensagem("Código fixo", 1);
  EXPECT_THROW(f->nav->Edit(), tMeuErro);
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Código fixo", 1);
  EXPECT_THROW(f->nav->Delete(), tMeuErro);
  EXPECT_EQ(Texto("select ativo || trim(tipcai) from tipcai where cod = 41"), QStringLiteral("1Rcto Cartão"));
}

TEST_F(CadastrosCaixa, CaixasNumeradosDepoisDoMaiorCodigo) {
  Exec("delete from caixa");
  tcadCai* f = AbrirCaixas();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  EXPECT_EQ(f->p->FieldByName("Cup")->AsInteger(), 0);
  EXPECT_EQ(f->p->FieldByName("NotFis")->AsInteger(), 0);
  f->p->FieldByName("NomCom")->SetAsString("CAIXA01");
  f->p->FieldByName("SalDin")->SetAsString("50");
  f->nav->Post();
  EXPECT_EQ(Texto("select cod || ':' || saldin::numeric(12,2) || ':' || salche::numeric(12,2) || ':' || cup || notfis "
                  "from caixa"),
            QStringLiteral("1:0.00:0.00:00"));
  // The register finds the desk by the computer's name.
  const auto caixa = LerCaixaComputador("CAIXA01");
  ASSERT_TRUE(caixa);
  EXPECT_EQ(caixa->Cod, 1);
  Exec("insert into caixa (cod, nomcom, ativo) values (5, 'ANTIGO', 0)");
  f->nav->Insert();
  f->p->FieldByName("NomCom")->SetAsString("CAIXA02");
  f->nav->Post();
  EXPECT_EQ(Contar("select cod from caixa where nomcom = 'CAIXA02'"), 6);
  Exec("insert into caixa (nomcom) values ('SERVIDOR')");
  EXPECT_EQ(Contar("select cod from caixa where nomcom = 'SERVIDOR'"), 7);
}

TEST_F(CadastrosCaixa, SemDireitoOsCadastrosNaoAbrem) {
  UsuarioComRegras({"CadTipCai", "CadCai"});
  dialogos.EsperarMensagem("", 1).EsperarMensagem("", 1);
  EXPECT_EQ(AbrirTipos(), nullptr);
  EXPECT_EQ(AbrirCaixas(), nullptr);
}
}  // namespace
