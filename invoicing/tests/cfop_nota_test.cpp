// test-label: db
// CFOPs and tax rules of a note: the check of items without a CFOP with
// the rule dialog, the re-application of the rules in one transaction,
// the header CFOP's effects on the party's documents and the direction,
// and the complementary ICMS note.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/taxes/registro.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

class CfopNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosImpostos();
    Exec("insert into mercador (cod, codbar, mer, codclafis) values (7, '200', 'Meia', 'A'), "
         "(8, '300', 'Cinto', 'A'), (9, '400', 'Bota', 'B')");
  }
  // Three items without a CFOP, two of one fiscal class.
  void ItensSemCfop() {
    Nota(1, 10, "valbru = 30, qua = 3, valliq = 30");
    Item(1, 1, "1", "10", QString(), 7);
    Item(2, 1, "1", "10", QString(), 8);
    Item(3, 1, "1", "10", QString(), 9);
    Exec("update itenotfi i set codclafis = m.codclafis from mercador m where m.cod = i.codmer");
  }
  void Regra() {
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'A', 'SP', 10, 100)");
  }
  QString CfopsDosItens() {
    return Texto("select string_agg(coalesce(nullif(trim(cfo), ''), '-'), ',' order by cod) from itenotfi");
  }
};

TEST_F(CfopNota, ItensSemCfopPerguntamUmaVezPorClasse) {
  ItensSemCfop();
  Regra();
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Alguns itens estão sem CFOP, clique OK para configurar.", 1)
      .EsperarMensagem("Deseja configurar CFOP ou imposto agora?", 1)
      .EsperarModal("TMovAltConImp", [](QWidget&) { return 2; })
      .EsperarMensagem("Deseja inserir outro imposto para este produto?", 2)
      .EsperarMensagem("Deseja configurar CFOP ou imposto agora?", 2)
      .EsperarMensagem("CFOP reconfigurado", 1);
  f->VerificarCFO();
  EXPECT_EQ(CfopsDosItens(), "5102,5102,-");
  EXPECT_EQ(Texto("select string_agg(coditenotfis || ':' || valimp::numeric(12,2), ',' order by coditenotfis) "
                  "from impnf"),
            "1:1.00,2:1.00");
  // The summary and the net value follow: 30 less the ICMS the note deducts.
  EXPECT_EQ(Texto("select valliq::numeric(12,2)::text from notfis"), "28.00");
  EXPECT_EQ(f->qImp->RecordCount(), 1);
}

TEST_F(CfopNota, SemRegrasNadaEReaplicado) {
  ItensSemCfop();
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Itens ficaram sem CFOP", 1);
  f->VerificarCFO();
  EXPECT_EQ(CfopsDosItens(), "-,-,-");
}

// The rule menu is offered once there are rules to change, and only once.
TEST_F(CfopNota, MenuDasRegrasSoComRegras) {
  for (bool regras : {false, true}) {
    SCOPED_TRACE(regras);
    if (regras) Regra();
    auto f = Abrir<tCadNotFisNew>();
    QStringList iguais;
    for (QAction* a : f->findChild<QMenu*>(QStringLiteral("Movimento1"))->actions())
      if (a->text() == QString::fromUtf8("Alterar configuração do Cfop / Imposto")) iguais << a->text();
    ASSERT_EQ(iguais.size(), 1);
    EXPECT_EQ(f->AlterarConfiguracao1->menuAction()->isVisible(), regras);
    QStringList itens;
    for (QAction* a : f->AlterarConfiguracao1->actions()) itens << a->text();
    EXPECT_EQ(itens, (QStringList{QString::fromUtf8("Alterar Configuração do Imposto"), "Inserir Novo Imposto",
                                  QString::fromUtf8("Excluir Configuração")}));
  }
}

TEST_F(CfopNota, FalhaDaRotinaDesfazTudo) {
  ItensSemCfop();
  Regra();
  Exec("create function impnf_recusa() returns trigger language plpgsql as "
       "$$ begin raise exception 'linha recusada'; end $$");
  Exec("create trigger impnf_recusa before insert on impnf for each row execute function impnf_recusa()");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Alguns itens estão sem CFOP", 1)
      .EsperarMensagem("Deseja configurar CFOP ou imposto agora?", 2)
      .EsperarMensagem("Deseja configurar CFOP ou imposto agora?", 2)
      .EsperarMensagem("Erro ao gerar Impostos do Item", 1);
  f->VerificarCFO();
  EXPECT_EQ(CfopsDosItens(), "-,-,-");
  EXPECT_EQ(Contar("select count(*) from impnf"), 0);
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  for (const auto& pedido : dialogos.Pedidos()) EXPECT_NE(pedido.titulo, "CFOP reconfigurado");
}

TEST_F(CfopNota, CfopDoCabecalhoTrocaDocumentosESentido) {
  Exec("insert into cliente (cod, raz, cgc, ins, cep) values (1, 'Ana Ltda', '11.222.333/0001-81', '123', "
       "'01000-000')");
  Nota(1, 10, "codcli = 1, cgc = '11.222.333/0001-81'");
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  Digitar(*f, "eCFOP", "3102");
  auto texto = [&](const char* campo) { return f->p->FieldByName(campo)->AsString(); };
  EXPECT_EQ(texto("cgc"), "00.000.000/0000-00");
  EXPECT_EQ(texto("InsEst"), "ISENTO");
  EXPECT_EQ(texto("Cep"), "99999999");
  EXPECT_EQ(f->p->FieldByName("Ent")->AsInteger(), 1);
  EXPECT_FALSE(f->findChild<QLineEdit*>("eCGC")->isEnabled());
  Digitar(*f, "eCFOP", "5102");
  EXPECT_EQ(texto("cgc"), "11.222.333/0001-81");
  EXPECT_EQ(texto("InsEst"), "123");
  EXPECT_EQ(texto("Cep"), "01000-000");
  EXPECT_EQ(f->p->FieldByName("Ent")->AsInteger(), 0);
  EXPECT_TRUE(f->findChild<QLineEdit*>("eCGC")->isEnabled());
  EXPECT_FALSE(f->bInsImp->isVisibleTo(f.get()));
  f->p->Cancel();
}

// The item grid shows the import columns only on a note of foreign trade:
// whether the item has its declaration ("SIM"/"NÃO"), and its unit value in
// foreign currency where the import assistant is on.  At opening as after a
// change of the header's CFOP.
TEST_F(CfopNota, ColunasDeImportacaoSoComCfopDoExterior) {
  for (bool assistente : {false, true}) {
    SCOPED_TRACE(assistente);
    Exec("delete from config where con = 'UsaAssImp'");
    Exec(QStringLiteral("insert into config (con, val) values ('UsaAssImp', '%1')").arg(assistente ? 1 : 0));
    Exec("delete from itenotfi");
    Exec("delete from notfis");
    Nota(1, 10, "cfop = '3102', valbru = 10, qua = 1, valliq = 10");
    Item(1, 1, "1", "10", "3102");
    Nota(2, 11);
    auto f = Abrir<tCadNotFisNew>();
    const auto coluna = [&](const char* campo) { return f->grdIte->ColunaDoCampo(QLatin1String(campo)) >= 0; };
    // Opened on the last note, of the home market.
    EXPECT_FALSE(coluna("TemDecImp"));
    EXPECT_FALSE(coluna("ValUniMoeEst"));
    f->p->First();
    EXPECT_TRUE(coluna("TemDecImp"));
    EXPECT_EQ(coluna("ValUniMoeEst"), assistente);
    EXPECT_EQ(f->qIte->FieldByName(QStringLiteral("TemDecImp"))->DisplayText(), "NÃO");
    f->p->Last();
    f->nav->Edit();
    Digitar(*f, "eCFOP", "3102");
    EXPECT_TRUE(coluna("TemDecImp"));
    EXPECT_EQ(coluna("ValUniMoeEst"), assistente);
    Digitar(*f, "eCFOP", "5102");
    EXPECT_FALSE(coluna("TemDecImp"));
    EXPECT_FALSE(coluna("ValUniMoeEst"));
    f->p->Cancel();
  }
}

TEST_F(CfopNota, DevolucaoMostraOsBotoesSoNoFormularioNovo) {
  Nota(1, 10);
  {
    auto f = Abrir<tCadNotFis>();
    f->nav->Edit();
    Digitar(*f, "eCFOP", "6202");
    EXPECT_FALSE(f->bAltImp->isVisibleTo(f.get()));
    f->p->Cancel();
  }
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  Digitar(*f, "eCFOP", "6202");
  for (QWidget* b : {f->bInsImp, f->bAltImp, f->bExcImp}) EXPECT_TRUE(b->isVisibleTo(f.get()));
  f->p->Cancel();
}

TEST_F(CfopNota, CfopDeNotaComItensNaoSeDigita) {
  Nota(1, 10, "valbru = 10, qua = 1");
  Item(1, 1, "1", "10");
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  f->eCFOP->setFocus();
  QTest::keyClick(f->eCFOP, Qt::Key_Tab);
  f->eCFOP->setFocus();
  dialogos.EsperarMensagem("Favor excluir essa nota e refazê-la", 1);
  QTest::keyClick(f->eCFOP, Qt::Key_7);
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode alterar esse campo");
  EXPECT_EQ(f->p->FieldByName("CFOP")->AsString(), "5102");
  f->p->Cancel();
}

TEST_F(CfopNota, ComplementarDeIcmsNumeraECopia) {
  Nota(1, 120, "sitnfe = 3, valbru = 10, qua = 1, codnumchaace = '01234567'");
  Item(1, 1, "1", "10");
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 1, 1.8)");
  Nota(2, 125);
  auto f = Abrir<tCadNotFisNew>();
  Digitar(*f, "eCodNot", "120");
  ASSERT_EQ(f->p->FieldByName("Cod")->AsInteger(), 120);
  const QString chave = f->eChaAceNfe->text();
  ASSERT_EQ(chave.size(), 44);
  f->Icms1->trigger();
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 126);
  EXPECT_EQ(Texto("select fin || '/' || imp || '/' || sitnfe || '/' || natope || '/' || datemi from notfis "
                  "where cod = 126"),
            "2/0/0/Complemento de ICMS/2026-06-15");
  EXPECT_EQ(Texto("select string_agg(i.codnotfis || ':' || i.qua::numeric(12,2) || ':' || t.valimp::numeric(12,2), "
                  "',') from itenotfi i join notfis n on n.c = i.cnotfis join impnf t on t.coditenotfis = i.cod "
                  "where n.cod = 126"),
            "126:1.00:1.80");
  EXPECT_EQ(Texto("select r.codnotfis || ':' || r.chaace from notfisref r join notfis n on n.c = r.cnotfis "
                  "where n.cod = 126"),
            "120:" + chave);
  EXPECT_EQ(Contar("select count(*) from itenotfi"), 2);
}

TEST_F(CfopNota, ComplementarRecusadoOuFalhoNaoDeixaNada) {
  Nota(1, 120, "sitnfe = 3, fin = 1");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Só é possível fazer nota complementar de nota autorizada e com finalidade normal", 1);
  f->Icms1->trigger();
  Exec("update notfis set fin = null");
  Exec("create function ref_recusa() returns trigger language plpgsql as $$ begin raise exception 'sem ref'; end $$");
  Exec("create trigger ref_recusa before insert on notfisref for each row execute function ref_recusa()");
  f->p->Refresh();
  dialogos.EsperarMensagem("Erro ao lançar nota complementar", 1);
  f->Icms1->trigger();
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 120);
}

// The note cancelled at another workstation after this form read it as
// authorised: the complement decides again on the note locked in its
// transaction and writes no note.
TEST_F(CfopNota, CanceladaEmOutraEstacaoNaoGanhaComplementar) {
  Nota(1, 120, "sitnfe = 3, valbru = 10, qua = 1");
  Item(1, 1, "1", "10");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_EQ(f->p->FieldByName("Cod")->AsInteger(), 120);
  OutraConexao()->ExecSQL("update notfis set sitnfe = 5, can = 1 where c = 1");
  dialogos.EsperarMensagem("Só é possível fazer nota complementar de nota autorizada e com finalidade normal", 1);
  f->Icms1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Nota não pode ser complementada");
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  EXPECT_EQ(Contar("select count(*) from itenotfi"), 1);
  EXPECT_FALSE(conexao->InTransaction());
}

// Another workstation sends the note, or authorises it off-line, while the
// questions about the items without a CFOP are up: the rules are applied
// only once the note is locked and may still change, so the items keep
// their tax rows and the refusal is told with the note's words.
TEST_F(CfopNota, MudadaEmOutraEstacaoDuranteAsPerguntasNaoReaplica) {
  ItensSemCfop();
  Regra();
  for (const char* sitnfe : {"1", "7"}) {
    SCOPED_TRACE(sitnfe);
    auto f = Abrir<tCadNotFisNew>();
    auto outra = [this, sitnfe] {
      OutraConexao()->ExecSQL(QStringLiteral("update notfis set sitnfe = %1 where c = 1").arg(QLatin1String(sitnfe)));
    };
    dialogos.EsperarMensagem("Alguns itens estão sem CFOP", 1)
        .EsperarMensagem("Deseja configurar CFOP ou imposto agora?", 2, outra)
        .EsperarMensagem("Deseja configurar CFOP ou imposto agora?", 2)
        .EsperarMensagem(sitnfe == QLatin1String("1") ? "Nota Fiscal em processo" : "Nota Fiscal Off-Line", 1);
    f->VerificarCFO();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // Told in the note's own box, not as a failure of the tax routine.
    EXPECT_EQ(dialogos.Pedidos().back().titulo,
              sitnfe == QLatin1String("1") ? "Não pode alterar" : "Nota Fiscal Off-Line");
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(CfopsDosItens(), "-,-,-");
    EXPECT_EQ(Contar("select count(*) from impnf"), 0);
    for (const auto& pedido : dialogos.Pedidos()) EXPECT_NE(pedido.titulo, "CFOP reconfigurado");
    Exec("update notfis set sitnfe = null where c = 1");
  }
}

}  // namespace
