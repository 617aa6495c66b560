// test-label: db
// The banks register: the card operators' fields by bank number, statement
// descriptions added to a bank still being inserted, deleted after the
// question; and the kinds of payables and receivables with their own
// sub-kinds, opened by their hidden menu rows.
#include <gtest/gtest.h>

#include <QPushButton>

#include "business/tipos_conta_corrente.h"
#include "finance/treasury/cadban.h"
#include "finance/treasury/cadtippag.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"

namespace {

class CadBanTeste : public BancoTesouraria {
protected:
  tcadBan* Abrir() { return AbrirPeloMenu<tcadBan>("Outros Cadastros (Tipos)", "&Banco"); }
};

TEST_F(CadBanTeste, CamposDeCartaoSoDas900As998) {
  EXPECT_FALSE(tcadBan::OperadoraCartao(""));
  EXPECT_FALSE(tcadBan::OperadoraCartao("abc"));
  tcadBan* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  for (const auto& [numero, mostra] : {std::pair{"899", false}, {"900", true}, {"998", true}, {"999", false}}) {
    f->p->FieldByName("cod")->SetAsString(numero);
    EXPECT_EQ(f->ePorAdm->isVisibleTo(f), mostra) << numero;
    EXPECT_EQ(f->rgCreDeb->isVisibleTo(f), mostra) << numero;
  }
}

TEST_F(CadBanTeste, DescricaoNoBancoEmInclusaoGravaOBancoAntes) {
  CriarTiposContaCorrenteFixos();   // as the start-up leaves them
  tcadBan* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  f->p->FieldByName("cod")->SetAsInteger(77);
  f->p->FieldByName("Ban")->SetAsString("Banco Teste");
  f->bIns->click();
  EXPECT_EQ(Contar("select count(*) from banco where cod = 77"), 1);
  ASSERT_EQ(f->tExtrato->State(), TDataSetState::dsInsert);
  EXPECT_FALSE(f->gExt->ReadOnly());
  f->tExtrato->FieldByName("CodTipCc")->SetAsInteger(2);
  f->tExtrato->FieldByName("Des")->SetAsString("PAGTO TITULO|DEB AUT");
  f->tExtrato->Post();
  EXPECT_TRUE(f->gExt->ReadOnly());
  EXPECT_EQ(Texto("select codban || ':' || codtipcc || ':' || trim(des) from extrato"),
            QStringLiteral("77:2:PAGTO TITULO|DEB AUT"));
  EXPECT_EQ(f->tExtrato->FieldByName("TipCc")->AsString(), QStringLiteral("Pagar"));
  // Deleted only after the question, and for good.
  dialogos.EsperarMensagem("Excluir a Descrição?", 2);
  f->bExc->click();
  EXPECT_EQ(Contar("select count(*) from extrato"), 1);
  dialogos.EsperarMensagem("Excluir a Descrição?", 1);
  f->bExc->click();
  EXPECT_EQ(Contar("select count(*) from extrato"), 0);
}

class CadTiposTeste : public BancoTesouraria {};

TEST_F(CadTiposTeste, CadaTipoMostraSoSeusSubtipos) {
  Exec("insert into tiprec (cod, tiprec, ativo) values (1, 'Mensalidade', 1), (2, 'Aluguel', 1)");
  Exec("insert into subtipre (codtiprec, subtiprec, ativo) values (1, 'Manhã', 1), (1, 'Tarde', 1), (2, 'Sala', 1), "
       "(2, 'Antiga', 0)");
  tcadTipPag* f = nullptr;
  dialogos.EsperarModal("cadTipRec", [&](QWidget& w) {
    f = dynamic_cast<tcadTipPag*>(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cadastro de Tipos de Recebimento"));
    f->p->Locate("cod", 2);
    EXPECT_EQ(f->tSub->RecordCount(), 1);
    f->p->Locate("cod", 1);
    EXPECT_EQ(f->tSub->RecordCount(), 2);
    f->tSub->Append();
    f->tSub->FieldByName("SubTipRec")->SetAsString("Noite");
    f->tSub->Post();
    return int(mrOk);
  });
  QAction* item = ItemDoMenu("Outros Cadastros (Tipos)", "&Recebimento");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isVisible());   // hidden unless the installation shows it
  item->trigger();
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(Contar("select codtiprec from subtipre where subtiprec = 'Noite'"), 1);
}

TEST_F(CadTiposTeste, TipoDePagamentoNovoComSubtipo) {
  UsuarioComRegras({});
  tcadTipPag f(nullptr, kTiposPagamento);
  f.nav->Insert();
  f.p->FieldByName("TipPag")->SetAsString("Fornecedores");
  f.tSub->Append();   // the kind is stored first
  f.tSub->FieldByName("SubTipPag")->SetAsString("Matéria-prima");
  f.tSub->Post();
  EXPECT_EQ(Texto("select trim(t.tippag) || '/' || trim(s.subtippag) from subtippa s join tippag t on t.cod = s.codtippag"),
            QStringLiteral("Fornecedores/Matéria-prima"));
  // The navigator asks the kind's own rights, which the catalogue has.
  EXPECT_TRUE(PermiteIncluir(f.nav->ChavePropria, false));
}
}  // namespace
