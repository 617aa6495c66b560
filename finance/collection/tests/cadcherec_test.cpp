// test-label: gui
// "Financeiro > Cheques Recebidos" opened from the main menu: the state and
// category filter, the guards on value and deletion, the insertion through
// "Inserir Cheques Recebidos", the history of where a cheque came from and
// went, and the operations of other subsystems hidden until built in.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "business/tests/banco_pagar.h"
#include "finance/collection/cadcherec.h"
#include "finance/collection/movcherec.h"
#include "finance/collection/registro_cobranca.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// Cheques 1 to 6 in states 0, 1, 2, 3, -1, -2; cheque 1 paid instalment
// 50 of customer "Cliente Um"; cheque 7 is in the wallet with category 9,
// which does not exist.
class CadCheRecTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    Preparar("insert into banco (cod, ban) values (237, 'Bradesco'), (1, 'Banco do Brasil');"
             "update cc set codban = 1, cc = '1234-5' where cod = 1;"
             "insert into categori (cod, cat) values (3, 'Loja');"
             "insert into cliente (cod, raz, fan) values (1, 'Cliente Um Ltda', 'Cliente Um');"
             "insert into receber (cod, codcli) values (40, 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag) values "
             "(50, 40, '1', '2026-05-01', 100, 5, 1, '2026-05-02'), (51, 40, '2', '2026-06-01', 80, 0, 1, '2026-06-02');"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con, codcat) values "
             "(1, 237, '10', '555-1', '000101', 'Emitente', 105, 0, 3), (2, 237, '10', '555-1', '000102', 'Emitente', 20, 1, 3), "
             "(3, 237, '10', '555-1', '000103', 'Emitente', 30, 2, 3), (4, 237, '10', '555-1', '000104', 'Emitente', 80, 3, 3), "
             "(5, 237, '10', '555-1', '000105', 'Emitente', 50, -1, 3), (6, 237, '10', '555-1', '000106', 'Emitente', 60, -2, 3), "
             "(7, 237, '10', '555-1', '000107', 'Emitente', 70, 0, 9);"
             "select setval(pg_get_serial_sequence('chrec', 'cod'), 7);"
             "insert into chxrec (codparrec, codchrec) values (50, 1)");
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoPagar::TearDown();
  }
  tCadCheRec* AbrirPeloMenu() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Cheques Re&cebidos")) a->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<tCadCheRec*>(w)) {
        form.reset(f);
        return f;
      }
    return nullptr;
  }
  static QString Listados(tCadCheRec& f) {
    QStringList r;
    for (f.p->First(); !f.p->Eof(); f.p->Next()) r << f.p->FieldByName("cod")->AsString();
    return r.join(' ');
  }
  // Every row of the history grid, its visible columns joined by "/".
  static QStringList Historico(tCadCheRec& f) {
    QStringList linhas;
    if (!f.qHis->Active()) return linhas;
    for (f.qHis->First(); !f.qHis->Eof(); f.qHis->Next()) {
      QStringList c;
      for (const auto& campo : f.qHis->Fields()) c << campo->DisplayText().trimmed();
      linhas << c.join('/');
    }
    return linhas;
  }

  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  std::unique_ptr<tCadCheRec> form;
  DialogosRoteiro dialogos;
};

struct CasoFiltroCheRec {
  const char* nome;
  std::vector<QCheckBox* tCadCheRec::*> caixas;
  const char* categoria;
  const char* listados;
};

TEST_F(CadCheRecTeste, FiltroPorSituacaoECategoria) {
  tCadCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->cbTro->isVisibleTo(f));
  const CasoFiltroCheRec casos[] = {
      {"nenhuma caixa", {}, "", "1 2 3 4 5 6 7"},
      {"carteira", {&tCadCheRec::cbCar}, "", "1 7"},
      {"carteira e devolvido", {&tCadCheRec::cbCar, &tCadCheRec::cbDev}, "", "1 5 7"},
      {"deposito e pagamento", {&tCadCheRec::cbDep, &tCadCheRec::cbPag}, "", "2 3"},
      {"categoria inexistente", {}, "9", "7"},
      {"carteira da categoria", {&tCadCheRec::cbCar}, "3", "1"},
  };
  for (const CasoFiltroCheRec& c : casos) {
    SCOPED_TRACE(c.nome);
    for (QCheckBox* caixa : {f->cbCar, f->cbDep, f->cbPag, f->cbDev, f->cbTro}) caixa->setChecked(false);
    for (auto caixa : c.caixas) (f->*caixa)->setChecked(true);
    f->eCodCat->setText(c.categoria);
    f->bApl->click();
    EXPECT_EQ(Listados(*f), c.listados);
  }
  // The list: the state by its name in the state's place; key, receiving
  // account and return data not shown.
  for (QCheckBox* caixa : {f->cbCar, f->cbDep, f->cbPag, f->cbDev, f->cbTro}) caixa->setChecked(false);
  f->eCodCat->setText("");
  f->bApl->click();
  // The list grid shows the visible fields in their order, by their titles.
  QStringList titulos;
  for (const auto& campo : f->p->Fields())
    if (campo->Visible) titulos << campo->DisplayLabel;
  EXPECT_EQ(titulos, QStringList({"Banco", "Agência", "Conta", "Cheque", "Emitente", "Valor", "Pré-Datado",
                                  "Nome do Banco", "Lançamento", "Emissão", "Situação", "Data Depósito",
                                  "Histórico", "Cód. Categoria", "Categoria"}));
  ASSERT_TRUE(f->p->Locate("cod", 5));
  EXPECT_EQ(f->p->FieldByName("situacao")->DisplayText(), "Devolvido");
  f->eCodCat->setText("3");
  EXPECT_EQ(f->eCat->text(), "Loja");
  f->eCodCat->setText("9");
  EXPECT_EQ(f->eCat->text(), "");
}

TEST_F(CadCheRecTeste, ImobiliariaMostraTrocado) {
  (*modulos)->Imobiliaria = true;
  tCadCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->cbTro->isVisibleTo(f));
  f->cbTro->setChecked(true);
  f->bApl->click();
  EXPECT_EQ(Listados(*f), "4");
}

struct CasoExclusaoCheRec {
  int cod;
  const char* mensagem;   // null: deleted
};

TEST_F(CadCheRecTeste, ExclusaoEValorTravado) {
  tCadCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  TDataSet& p = *f->p;
  const CasoExclusaoCheRec casos[] = {
      {5, nullptr}, {2, "O cheque já foi conciliado"}, {3, "O cheque já foi conciliado"}, {4, "O cheque já foi conciliado"},
      {1, "O cheque está vinculado com uma conta."}, {6, nullptr},
  };
  for (const CasoExclusaoCheRec& c : casos) {
    SCOPED_TRACE(c.cod);
    ASSERT_TRUE(p.Locate("cod", c.cod));
    if (c.mensagem) {
      dialogos.EsperarMensagem(c.mensagem, 1);
      EXPECT_THROW(p.Delete(), tMeuErro);
    } else {
      p.Delete();
    }
  }
  EXPECT_EQ(Texto("select string_agg(cod::text, ' ' order by cod) from chrec"), "1 2 3 4 7");
  // Value read-only when linked or out of the wallet; writable otherwise.
  const std::pair<int, bool> travas[] = {{1, true}, {2, true}, {7, false}};
  for (const auto& [cod, travado] : travas) {
    SCOPED_TRACE(cod);
    ASSERT_TRUE(p.Locate("cod", cod));
    p.Edit();
    EXPECT_EQ(p.FieldByName("vlr")->ReadOnly, travado);
    if (!travado) p.FieldByName("vlr")->SetAsString("75");
    p.FieldByName("emi")->SetAsString("Outro Emitente");
    p.Post();
    EXPECT_FALSE(p.FieldByName("vlr")->ReadOnly);
  }
  EXPECT_EQ(Texto("select string_agg(cod || ':' || vlr::float8 || ':' || trim(emi), ' ' order by cod) from chrec where cod in (1, 2, 7)"),
            "1:105:Outro Emitente 2:20:Outro Emitente 7:75:Outro Emitente");
}

TEST_F(CadCheRecTeste, NovoAbreODialogoECancelaSemAviso) {
  tCadCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  f->eCodCat->setText("3");
  QString categoria;
  dialogos.EsperarModal("MovCheRec", [&](QWidget& w) {
    auto& d = dynamic_cast<tMovCheRec&>(w);
    categoria = d.eCodCat->text();
    d.eCodBan->setText("237");
    d.eAGe->setText("20");
    d.eCon->setText("777-7");
    d.eChe->setText("000900");
    d.eEmi->setText("Novo Emitente");
    d.eVal->setText("12,34");
    d.bCon->click();
    return int(mrCancel);
  });
  EXPECT_THROW(f->p->Append(), tMeuErro);   // dropped without a word
  EXPECT_FALSE(f->p->Editando());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(categoria, "3");
  EXPECT_EQ(Texto("select codban || ':' || trim(ch) || ':' || vlr::float8 || ':' || codcat || ':' || con from chrec where cod > 7"),
            "237:000900:12.34:3:0");
}

struct CasoHistoricoCheRec {
  int cod;
  int opcao;   // 0 "Destino", 1 "Origem", 2 "Nenhum"
  QStringList linhas;
};

TEST_F(CadCheRecTeste, HistoricoPorOpcaoESituacao) {
  Preparar("insert into lancc (cod, codcc, datlan, vlr, codtipcc, tem) values (300, 1, '2026-06-03', 20, 4, 1);"
           "insert into chrecdep (codchrec, codlancc) values (2, 300);"
           "insert into chreppag (codchrec, codparpag) values (3, 11);"
           "update parpag set pag = 1, datpag = '2026-06-04', vlrdif = 0 where cod = 11;"
           "update forneced set fan = 'Beta' where cod = 2;"
           "insert into chdevrec (codparrec, codchrec) values (51, 4);"
           "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con) values "
           "(8, 237, '11', '666-2', '000201', 'Troca', 50, 0), (9, 1001, null, null, null, 'Troca', 30, 1);"
           "insert into chxrec (codparrec, codchrec) values (51, 8), (51, 9)");
  tCadCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  const CasoHistoricoCheRec casos[] = {
      {1, 1, {"Cliente Um/040/100,00/5,00/02/05/26/105,00"}},
      {1, 0, {}},
      {5, 0, {}},
      {2, 0, {"1/Banco do Brasil/1234-5/03/06/2026/20,00"}},
      {3, 0, {"Beta/002/04/06/26/100,00/0,00/100,00"}},
      {4, 0, {"Troca/000201/11/666-2/50,00//237", "Troca/Em Dinheiro///30,00//1001"}},
      {4, 1, {"Cliente Um/040/80,00/0,00/02/06/26/80,00"}},
      {1, 2, {}},
  };
  for (const CasoHistoricoCheRec& c : casos) {
    SCOPED_TRACE(QString("%1 %2").arg(c.cod).arg(c.opcao).toStdString());
    f->rgHis->SetItemIndex(c.opcao);
    ASSERT_TRUE(f->p->Locate("cod", c.cod));
    f->AtualizarHistorico();
    EXPECT_EQ(Historico(*f), c.linhas);
  }
  ASSERT_TRUE(f->p->Locate("cod", 1));
  f->rgHis->SetItemIndex(1);
  EXPECT_EQ(f->qHis->FieldByName("vlrliq")->DisplayLabel, "Vlr Líquido");
}

class ChequeDevolvidoFalso : public TForm {
  Q_OBJECT
public:
  explicit ChequeDevolvidoFalso(QWidget* dono = nullptr) : TForm(dono) {
    for (const char* nome : {"eDat", "eCodBan", "eAge", "eCon", "eChe"}) (new QLineEdit(this))->setObjectName(nome);
  }
};
class TrocaFalsa : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};

// What other subsystems open from here shows only once built in (the
// payables are not, in this program); the returned-cheque dialog and the
// exchange are; "Estornar Cheque" only with the real-estate switch.
TEST_F(CadCheRecTeste, OperacoesDeOutrosSubsistemasSoQuandoExistem) {
  {
    tCadCheRec* f = AbrirPeloMenu();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->ContaaPagar1->isVisible());
    EXPECT_FALSE(f->EstornarCheque1->isVisible());
    EXPECT_TRUE(f->ChequeDevolvido1->isVisible());
    EXPECT_TRUE(f->SubstituirCheque1->isVisible());
    form.reset();
  }
  RegistrarFormulario<ChequeDevolvidoFalso>(QStringLiteral("TmovCheDev"));
  RegistrarFormulario<TrocaFalsa>(QLatin1String(kClasseSubstituirCheque));
  RegistrarFormulario<TrocaFalsa>(QLatin1String(kClasseEstornarCheque));
  {
    tCadCheRec* f = AbrirPeloMenu();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->ChequeDevolvido1->isVisible());
    EXPECT_TRUE(f->SubstituirCheque1->isVisible());
    EXPECT_FALSE(f->EstornarCheque1->isVisible());
    ASSERT_TRUE(f->p->Locate("cod", 2));
    QString campos;
    dialogos.EsperarModal("ChequeDevolvidoFalso", [&](QWidget& w) {
      for (const char* nome : {"eDat", "eCodBan", "eAge", "eCon", "eChe"})
        campos += w.findChild<QLineEdit*>(nome)->text() + "|";
      return int(mrCancel);
    });
    f->ChequeDevolvido1->trigger();
    EXPECT_EQ(campos, "  /06/2026|237|10|555-1|000102|");
    int troca = 0;
    dialogos.EsperarModal("TrocaFalsa", [&](QWidget& w) {
      troca = w.property("CodChRec").toInt();
      return int(mrCancel);
    });
    f->SubstituirCheque1->trigger();
    EXPECT_EQ(troca, 2);
    form.reset();
  }
  (*modulos)->Loteamento = true;
  tCadCheRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->EstornarCheque1->isVisible());
}

}  // namespace

#include "cadcherec_test.moc"
