// test-label: db
// The dialogs and panels a window opens from its buttons, as a user opens
// them (no row of the main menu shows them), checked as the menu's windows
// are: every page, every caption inside its window and clear of the others.
// A sale with an item and its tax rows, no instalment plan yet.
#include <QtTest/QTest>

#include "app/tests/janelas_teste.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "sales/documents/movvencon.h"
#include "sales/order/cadpedsai.h"
#include "testsupport/usuario_teste.h"

namespace {

// A command of a window and what the user does to reach it: the window by
// its menu path, the command as the report names it, the steps that press
// it (on the window as the menu opened it) and whether it shows a panel of
// the window itself instead of a window of its own.
struct DialogoDeJanela {
  const char* caminho;
  const char* comando;
  std::function<void(QWidget& janela, DialogosConferencia& dialogos)> acionar;
  bool painel = false;
  // Reached only where a module shows it (a tab page of the real-estate module).
  bool comModulos = false;
};

// The sale seeded below, shown with its first item selected, as a user
// clicks the item's row.
tcadPedSai& VendaComItem(QWidget& janela) {
  auto& f = dynamic_cast<tcadPedSai&>(janela);
  usuario::ClicarLinha(*f.sgIte, f.sgIte->model()->index(f.LinhaDoItem(100), 4));
  Processar();
  return f;
}

void PressionarAMao(QAbstractButton* b) {
  if (!b || !b->isVisible() || !b->isEnabled()) {
    ADD_FAILURE() << (b ? b->objectName().toStdString() : std::string("botão")) << " não está à mão";
    return;
  }
  usuario::Pressionar(b);
}

// The window's button by its name, pressed as a user reaches it: the pages
// that hold it chosen first, by their tabs.
void PressionarNaPagina(QWidget& janela, const char* nome) {
  auto* b = janela.findChild<QAbstractButton*>(QString::fromLatin1(nome));
  if (!b) {
    ADD_FAILURE() << nome << " ausente";
    return;
  }
  QList<QPair<QTabWidget*, QWidget*>> paginas;
  for (QWidget* w = b; w && w != &janela; w = w->parentWidget())
    if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        abas && abas->indexOf(w) >= 0)
      paginas.prepend({abas, w});
  for (const auto& [abas, pagina] : paginas) usuario::EscolherPagina(*abas, abas->tabText(abas->indexOf(pagina)).remove(u'&'));
  PressionarAMao(b);
}

std::function<void(QWidget&, DialogosConferencia&)> Botao(const char* nome) {
  return [nome](QWidget& j, DialogosConferencia&) { PressionarNaPagina(j, nome); };
}

// The item of the window's own menu by its name, clicked as a user picks it.
std::function<void(QWidget&, DialogosConferencia&)> Acao(const char* nome) {
  return [nome](QWidget& j, DialogosConferencia&) {
    auto* a = j.findChild<QAction*>(QString::fromLatin1(nome));
    if (!a || !a->isVisible() || !a->isEnabled()) {
      ADD_FAILURE() << nome << " não está à mão";
      return;
    }
    a->trigger();
  };
}

// The command, answering "OK" to the message its window shows on the way,
// as the window's own description has it (any other message is a fault).
std::function<void(QWidget&, DialogosConferencia&)> Respondendo(const char* trecho,
                                                                 std::function<void(QWidget&, DialogosConferencia&)> acionar) {
  return [trecho, acionar](QWidget& j, DialogosConferencia& d) {
    d.responder = [trecho, &d](const QString& titulo, const QString& texto) -> std::optional<int> {
      if (!(titulo + u' ' + texto).contains(QString::fromUtf8(trecho))) return std::nullopt;
      d.respondidas << d.janela + QStringLiteral(": ") + titulo + QStringLiteral(" - ") + texto;
      return 1;
    };
    acionar(j, d);
    d.responder = {};
  };
}

// The command after the user typed what it asks for in the window's box.
std::function<void(QWidget&, DialogosConferencia&)> Digitando(const char* caixa, const char* texto,
                                                               std::function<void(QWidget&, DialogosConferencia&)> acionar) {
  return [caixa, texto, acionar](QWidget& j, DialogosConferencia& d) {
    usuario::Digitar(j.findChild<QWidget*>(QString::fromLatin1(caixa)), QString::fromUtf8(texto));
    acionar(j, d);
  };
}

// The navigator's button, when the window has one that can be pressed.
void NoNavegador(QWidget& janela, const char* botao) {
  auto* nav = janela.findChild<tNavigatorNew*>();
  QWidget* b = nav ? nav->findChild<QWidget*>(QString::fromLatin1(botao)) : nullptr;
  if (b && b->isVisible() && b->isEnabled()) usuario::PressionarNavegador(*nav, botao);
  Processar();
}

// In a new row, F3 in the box, "Inserir" in the look-up it opens; the
// register that opens over the look-up is checked and its row given up
// ("Cancelar"), then the window's own.
void InserirPelaPesquisa(QWidget& janela, DialogosConferencia& dialogos, const char* caixa) {
  NoNavegador(janela, "fInsert");
  auto* c = janela.findChild<QWidget*>(QString::fromLatin1(caixa));
  if (auto* f = qobject_cast<tEditFind*>(c)) c = f->EditCodigo();
  ASSERT_NE(c, nullptr) << caixa;
  dialogos.noModal[QStringLiteral("FinGer")] = [&dialogos](QWidget& w) {
    auto& busca = dynamic_cast<TFinGer&>(w);
    dialogos.noModal[QStringLiteral("*")] = [](QWidget& cadastro) { NoNavegador(cadastro, "fCancel"); };
    PressionarAMao(busca.inserir);
    // The register opens once the look-up hands the request over.
    (void)QTest::qWaitFor([&dialogos] { return !dialogos.noModal.count(QStringLiteral("*")); }, 3000);
  };
  QApplication::setActiveWindow(janela.window());
  c->setFocus();
  QTest::keyClick(c, Qt::Key_F3);
  Processar();
  NoNavegador(janela, "fCancel");
}

// The price table a new item asks first, chosen with "OK".
void ComTabelaDePreco(DialogosConferencia& dialogos) {
  dialogos.noModal[QStringLiteral("fSolTab")] = [](QWidget& w) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (TextoVisivel(b->text()) == QLatin1String("OK")) return PressionarAMao(b);
    ADD_FAILURE() << "sem OK na tabela de preço";
  };
}

const DialogoDeJanela kDialogosDasJanelas[] = {
    {"Comercial|Vendas", "Impostos do Item > I",
     [](QWidget& j, DialogosConferencia&) { PressionarAMao(VendaComItem(j).bInsImp); }},
    {"Comercial|Vendas", "Impostos do Item > A",
     [](QWidget& j, DialogosConferencia&) { PressionarAMao(VendaComItem(j).bAltImp); }},
    {"Comercial|Vendas", "Produtos da Venda > Inserir",
     [](QWidget& j, DialogosConferencia& d) {
       ComTabelaDePreco(d);
       PressionarAMao(VendaComItem(j).BitBtn1);
     }},
    {"Comercial|Vendas", "Produtos da Venda > Alterar",
     [](QWidget& j, DialogosConferencia&) { PressionarAMao(VendaComItem(j).SpeedButton3); }},
    {"Comercial|Vendas", "Exibir > Despesas",
     [](QWidget& j, DialogosConferencia& d) {
       VendaComItem(j);
       Acao("Despesas1")(j, d);
     }},
    {"Comercial|Vendas", "Exibir > Transporte",
     [](QWidget& j, DialogosConferencia& d) {
       VendaComItem(j);
       Acao("Transporte1")(j, d);
     }},
    {"Comercial|Vendas", "Aplicar Tabela de Preços",
     [](QWidget& j, DialogosConferencia& d) {
       VendaComItem(j);
       Acao("AplicarTabelaPrecos1")(j, d);
     }},
    {"Comercial|Vendas", "Parcelamento > ReCriar Parcelas",
     [](QWidget& j, DialogosConferencia&) { PressionarAMao(VendaComItem(j).bReCriPar); }, true},
    {"Financeiro|Receitas (Contas a Receber)", "Cliente > F3 > Inserir",
     [](QWidget& j, DialogosConferencia& d) { InserirPelaPesquisa(j, d, "eCodCli"); }},
    {"Financeiro|Receitas (Contas a Receber)", "Consultas", Botao("BitBtn7")},
    {"Financeiro|Receitas (Contas a Receber)", "Receber", Botao("btpagar")},
    {"Financeiro|Receitas (Contas a Receber)", "Gerar Parcelas", Botao("bGerPar")},
    {"Financeiro|Receitas (Contas a Receber)", "Plano de Contas > Alterar", Botao("bAltPlaCon")},
    {"Financeiro|Receitas (Contas a Receber)", "Eventos > Inserir", Botao("spInsEve"), false, true},
    {"Financeiro|Receitas (Contas a Receber)", "Prorrogar Vencimento", Acao("InformardatadeProrrogao1")},
    {"Financeiro|Receitas (Contas a Receber)", "Despesas", Acao("Despesas1")},
    {"Financeiro|Receitas (Contas a Receber)", "Cheques do Pagar", Acao("ChequesdoPagar1")},
    {"Financeiro|Receitas (Contas a Receber)", "Imprimir Boleto (Preencher)", Acao("ImprimirBoleto1")},
    {"Financeiro|Despesas (Contas a Pagar)", "Consultas", Botao("BitBtn7")},
    {"Financeiro|Despesas (Contas a Pagar)", "Pagar", Botao("btpagar")},
    {"Financeiro|Despesas (Contas a Pagar)", "Gerar Parcelas", Botao("btParcelas")},
    {"Financeiro|Despesas (Contas a Pagar)", "Plano de Contas > Alterar", Botao("bAltPlaCon")},
    {"Financeiro|Despesas (Contas a Pagar)", "Eventos > Inserir", Botao("spInsEve"), false, true},
    {"Financeiro|Despesas (Contas a Pagar)", "Programar Débito", Acao("ProgramarDebito1")},
    // The options, then the list applied again: without a period it says so.
    {"Financeiro|Comissão Vendedor", "Configurar", Respondendo("Data não é válida", Botao("Button3"))},
    {"Financeiro|Comissão Vendedor 3", "Configurar", Botao("Button3")},
    {"Financeiro|Comissão Prest.Serviço", "Configurar", Botao("Button3")},
    // A fresh installation has no options file yet: it says so, then opens them.
    {"Financeiro|Comissão Guia", "Configurar", Respondendo("Arquivo ComGui.cfg não encontrado", Botao("Button3"))},
    {"Comercial|Relatórios|Itens Vendidos por Cliente", "Produtos > Inserir", Botao("SpeedButton2")},
    // The customers without a purchase for a year, on labels.
    {"Comercial|Relatórios|Etiqueta de Cliente", "Etiqueta", Digitando("eMesFin", "12", Botao("bEti"))},
    {"Comercial|Tabela de Preço", "Inserir", Botao("bIns")},
    {"Cadastros|Clientes", "Recados", Acao("Recados1")},
    {"Cadastros|Produtos", "Código de Barras (Grade)", Acao("CodigoBarrasGrade1")},
    {"Cadastros|Produtos", "Código de Barras em Linha", Acao("CodigoBarrasLinha1")},
    // The price tables' page, shown from the window's menu, then its "Inserir".
    {"Cadastros|Produtos", "Tabelas de Preços > Inserir",
     [](QWidget& j, DialogosConferencia& d) {
       Acao("TabelasPrecos1")(j, d);
       Botao("bInsTabPre")(j, d);
     }},
    {"Cadastros|Conta Corrente", "Alterar Conta", Acao("AlterarConta1")},
    {"Financeiro|Relatórios|Livro Caixa", "Pendentes", Botao("bMovPen")},
};

class DialogosDasJanelas : public JanelasAbertasPeloMenu {
protected:
  // Every command of the table, on the sale seeded here, by the user who
  // holds every right but one; then the faults of the run.
  void ConferirDialogos(bool comModulos) {
    SemearVenda();
    // Every right but the restrictions that keep a user from changing an
    // item's price (and so from "Alterar" on an item) and that show him only
    // the payables paid through his own accounts (and so no "Consultas").
    for (const char* restricao : {"CadPedSai.MudValUniCim", "CadPag.VisMovCon"})
      GravarConcessao(Pg.gCodUsuario.toInt(),
                      Texto(QStringLiteral("select cod from cadastro where cad = '%1'").arg(QLatin1String(restricao))).toInt(),
                      false, true, QString());
    ReabrirAcessos();
    for (const DialogoDeJanela& d : kDialogosDasJanelas)
      if (comModulos || !d.comModulos) Conferir(d);
    Relatar();
  }

private:
  void SemearVenda() {
    for (const char* sql :
         {"insert into cliente (cod, raz, fan, ativo, codcid) values (1, 'Ana Lima Ltda', 'Ana Lima', 1, "
          "(select min(cod) from cidade))",
          "insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (4, 'PIS', 'D') on conflict do nothing",
          "insert into cfo (cfo, desnotfis) values ('5102', 'Venda') on conflict do nothing",
          "insert into mercador (cod, codbar, mer, uni, codclafis, valven, valcus, ativo) values "
          "(1, '10', 'Parafuso', 'UN', '10', 100, 10, 1)",
          "insert into pedsai (cod, dat, codcli, codven, codcat, codcfo, valbru, valliq, valcom, valimp, valdes, "
          "pordesvis, bai, codcom, vencon) values (10, current_date, 1, 1, 1, '5102', 100, 100, 0, 10, 0, 0, 0, 0, 1)",
          "insert into itepedsa (cod, codped, codmer, quaven, valven, valcus, porcom) values (100, 10, 1, 1, 100, 10, 0)",
          "insert into imppedsa (cod, coditepedsai, codimp, bascal, porbascal, ali, valimp, codsittri) values "
          "(1000, 100, 1, 100, '100', 10, 10, 0)",
          // An open receivable and an open payable, each with its instalment.
          "insert into receber (cod, codcli, doc, datemi, datlan, codcat) values (20, 1, '20', current_date, current_date, 1)",
          "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values (200, 20, '1', current_date, 50, 0, 0)",
          "insert into forneced (cod, raz, fan) values (1, 'Papelaria Sul Ltda', 'Papelaria Sul') on conflict do nothing",
          "insert into pagar (cod, codfor, datemi, codcat, tipcodmov) values (30, 1, current_date, 1, 0)",
          "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag) values (300, 30, '1', current_date, 40, 0, 0)",
          "insert into tabpre (cod, tabpre, ativo) values (50, 'Varejo', 1)",
          // A bank account, for the account register's commands.
          "insert into cc (cod, codban, age, cc, ativo) values (7, 1, '0001', '1234-5', 1) on conflict do nothing",
          "insert into des (cod, des, ativo) values (1, 'Frete', 1), (2, 'Embalagem', null) on conflict do nothing"})
      Conexao->ExecSQL(QString::fromLatin1(sql));
  }

  void Conferir(const DialogoDeJanela& d) {
    const QString caminho = SemMnemonico(d.caminho);
    SCOPED_TRACE(caminho.toStdString() + " > " + d.comando);
    // The command pressed in the window, in the area or modal, while it shows.
    bool feito = false;
    const auto naJanela = [&](QWidget& w) {
      if (feito) return;
      feito = true;
      QAction comando(QString::fromUtf8(d.comando));
      QObject::connect(&comando, &QAction::triggered, [&] { d.acionar(w, dialogos); });
      AbrirEConferir(caminho + QStringLiteral(" > ") + comando.text(), &comando, d.painel ? &w : nullptr);
    };
    dialogos.janela = caminho;
    NasJanelasDoItem(QString::fromUtf8(d.caminho).split(u'|'), naJanela);
    EXPECT_TRUE(feito) << "janela não aberta";
    EXPECT_TRUE(dialogos.noModal.empty()) << "passos não dados: " << dialogos.noModal.begin()->first.toStdString();
    dialogos.noModal.clear();
  }
};

// As a fresh installation ships.
TEST_F(DialogosDasJanelas, AbertosPelosBotoesDasJanelas) {
  Iniciar();
  if (HasFatalFailure()) return;
  ConferirDialogos(false);
}

// With every module on: the controls the modules show are drawn too.
TEST_F(DialogosDasJanelas, AbertosPelosBotoesComOsModulosLigados) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  ConferirDialogos(true);
}

// The consignment settlement of either party, from its row of the menu: the
// total's box is read by the caption shown beside it, and the efficiency's
// caption shows only with its box (a supplier's settlement has none).
TEST_F(JanelasAbertasPeloMenu, AcertoDeConsignadoLeOTotalDoSeuModo) {
  Iniciar();
  if (HasFatalFailure()) return;
  struct Caso {
    const char* item;
    const char* total;
    bool eficiencia;
  };
  const Caso casos[] = {{"Acerto de Consignado (Fecha Movimento)", "Total a Receber:", true},
                        {"Acerto de Consignado de Fornecedor (Fecha Movimento)", "Total a Pagar:", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    bool aberta = false;
    dialogos.janela = QStringLiteral("Comercial > ") + QString::fromUtf8(c.item);
    NasJanelasDoItem({QStringLiteral("Comercial"), QString::fromUtf8(c.item)}, [&](QWidget& w) {
      auto* f = qobject_cast<tmovVenCon*>(&w);
      if (!f) return;
      aberta = true;
      Processar();
      EXPECT_EQ(f->lTotRet->text().toStdString(), c.total);
      EXPECT_EQ(NomeAcessivel(*f->eTotRet).toStdString(), c.total);
      QStringList eficiencia;
      for (QLabel* l : f->findChildren<QLabel*>())
        if (l->isVisible() && l->text().startsWith(QStringLiteral("Efic"))) eficiencia << l->text();
      EXPECT_EQ(!eficiencia.isEmpty(), c.eficiencia) << eficiencia.join(u',').toStdString();
      EXPECT_EQ(f->ePorEfi->isVisible(), c.eficiencia);
    });
    EXPECT_TRUE(aberta);
  }
  EXPECT_TRUE(falhas.empty());
}

}  // namespace
