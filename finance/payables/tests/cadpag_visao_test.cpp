// test-label: gui
// Which payables the register opened from the menu shows: a user
// restricted to his bank accounts (CadPag.VisMovCon) sees the payables paid
// through them and the one he has just created; where the installation
// filters payables by the chart of accounts, a payable whose only
// allocation is forbidden disappears and one without allocation stays.
#include <gtest/gtest.h>

#include <QPushButton>

#include "finance/payables/tests/contas_pagar_pelo_menu.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

namespace {

class CadPagVisaoTeste : public ContasPagarPeloMenu {
protected:
  void SetUp() override {
    ContasPagarPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    // 21 paid through account 4, 22 through account 5, 23 through an
    // account no longer active, 24 allocated to 3.1.2 only.
    Preparar("insert into cc (cod, cc, ativo) values (4, 'Banco A', 1), (5, 'Banco B', 1), (6, 'Antigo', 0);"
             "insert into pagar (cod, codfor, doc, datemi, datlan, codcat, tipcodmov) values "
             "(21, 1, 'A', '2026-06-02', '2026-06-02', 1, 0), (22, 1, 'B', '2026-06-02', '2026-06-02', 1, 0),"
             "(23, 1, 'C', '2026-06-02', '2026-06-02', 1, 0), (24, 2, 'D', '2026-06-02', '2026-06-02', 1, 0);"
             "insert into lancc (cod, codcc, codtipcc, tem, vlr) values (61, 4, 2, 1, 10), (62, 5, 2, 1, 10), (63, 6, 2, 1, 10);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag, codlancc) values "
             "(211, 21, '1', '2026-06-05', 10, 0, 1, 61), (221, 22, '1', '2026-06-05', 10, 0, 1, 62),"
             "(231, 23, '1', '2026-06-05', 10, 0, 1, 63), (241, 24, '1', '2026-06-05', 10, 0, 0, null);"
             "insert into movplaco (codmov, tipmov, codplacon, val) values (24, 2, 3, 10);"
             "insert into cadastro (cad) values ('CadCc.Mov-4'), ('CadCc.Mov-5'), ('CadCc.Mov-6')");
  }
  void TearDown() override {
    TIni(QStringLiteral("\\ini\\config.ini"))
        .WriteString(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), "FiltrarPagarPlanoContas", "0");
    ContasPagarPeloMenu::TearDown();
  }
  static QString Codigos(TCadPag& c) {
    QStringList r;
    for (c.p->First(); !c.p->Eof(); c.p->Next()) r << c.p->FieldByName("Cod")->AsString();
    return r.join(u',');
  }
};

TEST_F(CadPagVisaoTeste, RestritoVeSoAsPagasPelasSuasContasEAQueCriou) {
  UsuarioComum({"CadCc.Mov-5"}, {"CadPag.VisMovCon"});
  Preparar("select setval('pagar_cod_seq', 30)");   // the new payable among the most recent
  QString antes, depois, aberta;
  bool consultas = true;
  PeloMenu([&](TCadPag& c) {
    aberta = QString::number(c.CodigoConta());
    consultas = c.BitBtn7->isEnabled();
    antes = Codigos(c);
    c.p->Insert();
    c.p->FieldByName("CodFor")->SetAsInteger(2);
    c.p->FieldByName("Doc")->SetAsString("NOVA");
    c.p->FieldByName("CodCat")->SetAsInteger(1);
    c.p->Post();
    c.p->Close();   // read again: the new one stays
    c.p->Open();
    depois = Codigos(c);
  });
  Abrir();   // opened on the payable, no consultation shown
  EXPECT_EQ(aberta, "21");
  EXPECT_FALSE(consultas);
  EXPECT_EQ(antes, "21");
  EXPECT_EQ(depois, "21,31");
}

TEST_F(CadPagVisaoTeste, SemADireitaVeTodas) {
  UsuarioComum({"CadPag.VisMovCon"});
  QString vistas;
  PeloMenu([&](TCadPag& c) {
    EXPECT_TRUE(c.BitBtn7->isEnabled());
    vistas = Codigos(c);
  });
  Abrir();
  EXPECT_EQ(vistas, "20,21,22,23,24");
}

TEST_F(CadPagVisaoTeste, OpcaoDoPlanoEscondeContaSoComPlanoProibido) {
  UsuarioComum({"CadPag.VisMovCon"});
  // 3.1 (payable 20) permitted, 3.1.2 (payable 24) forbidden.
  Preparar("insert into usuplacon (codusu, codplacon, lib) values (5, 2, 1), (5, 3, 0)");
  const struct {
    const char* opcao;
    const char* vistas;
  } casos[] = {{"1", "20,21,22,23"}, {"0", "20,21,22,23,24"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.opcao);
    TIni(QStringLiteral("\\ini\\config.ini"))
        .WriteString(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), "FiltrarPagarPlanoContas", caso.opcao);
    QString vistas;
    PeloMenu([&](TCadPag& c) { vistas = Codigos(c); });
    Abrir();
    EXPECT_EQ(vistas, caso.vistas);
  }
}

}  // namespace
