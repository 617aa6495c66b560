// test-label: db
// The real-estate windows opened from the forms that call them.
#include "app/tests/cliente_imobiliaria.h"
#include "app/tests/janelas_teste.h"

namespace {

// The windows the property register opens from its own menus and lists
// (no row of the main menu opens them), checked as the menu's windows are.
TEST_F(JanelasAbertasPeloMenu, JanelasDoCadastroDeImoveis) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  Conexao->ExecSQL("insert into imovel (cod, desimo, valimo) values (1, 'Casa da Praia', 1000)");
  QAction* cadastro = Item({"Cadastros", "Imóveis"});
  ASSERT_NE(cadastro, nullptr);
  cadastro->trigger();
  Processar();
  QMdiSubWindow* s = Filha("tCadImo");
  ASSERT_NE(s, nullptr);
  auto* f = qobject_cast<tCadImo*>(s->widget());
  ASSERT_NE(f, nullptr);
  for (QAction* a : {f->Vistoria1, f->TabeladePreos1, f->SimulaodeFinanciamento1})
    AbrirEConferir(QStringLiteral("Cadastros > Imóveis > ") + a->text(), a);
  for (QPushButton* b : {f->bInsPro, f->bInsAng}) {
    QAction clique(b->statusTip());
    QObject::connect(&clique, &QAction::triggered, b, &QPushButton::click);
    AbrirEConferir(QStringLiteral("Cadastros > Imóveis > ") + clique.text(), &clique);
  }
  s->close();
  Processar();
  Relatar();
}

// The five windows the real-estate customer form opens from its
// "Contrato" menu, and those of its payables and slips buttons, on a
// customer with a contract and a refund to receive as a supplier, checked
// as the menu's windows are.
TEST_F(JanelasAbertasPeloMenu, JanelasDoCadastroDeClientesImobiliaria) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  Conexao->ExecSQL("insert into cliente (cod, fan, cgc) values (1, 'Ana', '987.654.321-00')");
  GravarContratoDoCliente();
  for (const char* sql : {"insert into receber (cod, codcli, doc, codmov, tipcodmov, datemi, datlan, pag) values "
                          "(50, 1, '5', 5, 101, current_date, current_date, 0)",
                          "insert into forneced (cod, fan, cgc) values (21, 'Ana', '98765432100')",
                          "insert into pagar (cod, codfor, doc, datemi, datlan, codmov, tipcodmov, pag) values "
                          "(64, 21, 'NF-2', current_date, current_date, 0, 0, 0)",
                          "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
                          "(501, 50, '1', current_date + 30, 1000, 0, 0)"})
    Conexao->ExecSQL(QString::fromLatin1(sql));
  tcadCli* f = AbrirClienteImobiliaria(*janela, 1);
  ASSERT_NE(f, nullptr);
  int itens = 0;
  for (QAction* a : {f->Novo2, f->Novo4, f->Reestruturar2, f->Reciso1, f->MovimentoFinanceiro1}) {
    EXPECT_TRUE(a->isVisible() && a->isEnabled()) << a->objectName().toStdString();
    if (!a->isVisible() || !a->isEnabled()) continue;
    ++itens;
    QString caminho = TextoVisivel(a->text());
    for (QMenu* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
      caminho.prepend(TextoVisivel(m->title()) + QStringLiteral(" > "));
    AbrirEConferir(QStringLiteral("Cadastros > Clientes Imobiliária > ") + caminho, a);
  }
  EXPECT_EQ(itens, 5);   // every contract form is in the program, each opened
  // The customer's payables and the selected contract's slips.
  for (QPushButton* b : {f->bDespesas, f->bImprimirBoletos}) {
    EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    QAction clique(TextoVisivel(b->text()));
    QObject::connect(&clique, &QAction::triggered, b, &QPushButton::click);
    AbrirEConferir(QStringLiteral("Cadastros > Clientes Imobiliária > ") + clique.text(), &clique);
  }
  f->SubJanela()->close();
  Processar();
  Relatar();
}

// The sale contract form, opened as the real-estate customer form opens
// it: by class name, with its buyers, shown modally; on a property whose
// development plans balloons and has a price table, so that every panel
// shows.
TEST_F(JanelasAbertasPeloMenu, JanelaDoNovoContratoDeVenda) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  for (const char* sql : {"insert into cliente (cod, fan) values (1, 'Ana'), (2, 'Beto')",
                          "insert into loteamen (cod, lot, usabal) values (12, 'Jardim das Flores', 1)",
                          "insert into imovel (cod, desimo, valimo, codlot) values (3, 'Lote 3 Quadra A', 200000, 12)",
                          "insert into tabpreimo (codlot, numpar, porent, porpar, jurmes) values "
                          "(12, 10, 20, 80, 1), (12, 24, 10, 90, 1)"})
    Conexao->ExecSQL(QString::fromLatin1(sql));
  QAction novo(QStringLiteral("Contrato > Venda > Novo"));
  QObject::connect(&novo, &QAction::triggered, [] {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovNovCon")));
    ASSERT_NE(f, nullptr);
    f->setProperty("codcli", QStringLiteral("1|60,2|40"));
    f->setProperty("codImo", 3);
    f->setProperty("TemPro", false);
    f->ShowModal();
  });
  AbrirEConferir(QStringLiteral("Clientes Imobiliária > Contrato > Venda > Novo"), &novo);
  Relatar();
}

// The rental contract form as the real-estate customer form opens it: by
// its class name, with the customer and the new-contract flag, modally.
TEST_F(JanelasAbertasPeloMenu, JanelaDoContratoDeLocacao) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  Conexao->ExecSQL("insert into cliente (cod, fan) values (1, 'Ana')");
  QAction novo(QStringLiteral("Locação > Novo"));
  QObject::connect(&novo, &QAction::triggered, [] {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovNovConLoc")));
    ASSERT_NE(f, nullptr);
    f->setProperty("CodCliSel", 1);
    f->setProperty("InsCon", true);
    f->ShowModal();
  });
  AbrirEConferir(QStringLiteral("Clientes Imobiliária > Contrato > Locação > Novo"), &novo);
  Relatar();
}

}  // namespace
