// test-label: db
// The quotation file from the quotation form: saved by "&Novo" through the
// save dialog and opened again by "&Abrir" (the same items, suppliers and
// prices, every item marked, the winner proposed), the bytes against a fixed
// file that Python's configparser also reads, only the chosen items when
// above the ceiling, the limited user refused, and the program's start
// argument opening a quotation.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/quotation/arquivo_cot.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/quotation/ordem_cotacao.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

QString FonteArquivoCot(const QString& relativo) {
  return PastaTeste::Fontes() + QStringLiteral("/purchasing/quotation/tests/") + relativo;
}

// What Python's configparser reads of a quotation file, lines split at 0x0F.
QJsonObject LidoPeloPython(const QString& arquivo) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {FonteArquivoCot(QStringLiteral("planilhas_cotacao.py")), QStringLiteral("ler-cot"), arquivo});
  p.waitForFinished(30000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QByteArray BytesArquivoCot(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArquivoCotForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovCot"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 0)); });
    // One cost centre and one section: no choice panel on opening.  The
    // third product's name reads as a Boolean word.
    Preparar("insert into cencus (cod, cencus) values (1, 'Obra Norte');"
             "insert into secmer (cod, secmer, tip) values (1, 'Hidráulica', 1);"
             "insert into mercador (cod, codbar, mer, uni, codsecmer) values (1, 'R1', 'Cano', 'UN', 1),"
             " (2, 'R2', 'Luva', 'PC', 1), (3, 'R3', 'True', 'UN', 1);"
             "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 0, 0), (3, 2, 0, 0), (3, 3, 0, 10);"
             "insert into cot (cod, dat, codcencus, envreq) values (10, '2026-06-01', 1, 1);"
             "insert into itecot (cod, codcot, codmer, qua, val, envcot, envreqcom, obs, desite) values"
             " (100, 10, 1, 4, 2, 0, 0, 'urgente', ''), (101, 10, 2, 6.5, 3, 0, 0, '', 'Rosca ½ polegada'),"
             " (102, 10, 3, 2, 1, 0, 0, '', '');"
             "insert into forneced (cod, fan, email) values (7, 'Casa do Cano', 'casa@cano.com.br'), (8, 'Hidro Sul', '');"
             "insert into pedent (cod, codfor, dat) values (1, 7, '2026-01-10'), (2, 8, '2026-01-11');"
             "insert into itepeden (codped, codmer, qua, val) values (1, 1, 1, 2.5), (2, 2, 1, 1.75)");
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  // Access control on, as the program runs, for user 5 with every right of
  // a fresh installation and the ceiling right as given.
  void UsuarioComTeto(bool limitado) {
    SemearCatalogoPermissoes(LinhasPermissao());
    Preparar(QStringLiteral("delete from acesso where codusu = 5;"
                            "insert into acesso (codusu, codcad, lib) select 5, cod, case when lower(cad) = 'movcot.valtetpercot' "
                            "then %1 else 1 end from cadastro")
                 .arg(limitado ? 1 : 0));
    Pg.gCodUsuario = QStringLiteral("5");
    ControlarAcesso = true;
    LiberarConsultasPermissao();
  }
  TMovCot* Criar() {
    janela.show();
    return qobject_cast<TMovCot*>(CriarFormulario(QStringLiteral("TMovCot")));
  }
  TMovCot* AbrirCotado() {
    TMovCot* f = Criar();
    if (!f) return nullptr;
    f->Show();
    QCoreApplication::processEvents();
    f->bCotar->click();
    return f;
  }
  // "Mat:qua:ValUni1:ValUni2:Sel" of every item.
  static QString Itens(TMovCot& f) {
    QStringList l;
    TabelaMemoria& t = *f.cotacao->tCot;
    for (t.First(); !t.Eof(); t.Next())
      l << QStringList{t.FieldByName("Mat")->AsString(), t.FieldByName("qua")->AsString(), t.FieldByName("ValUni1")->AsString(),
                       t.FieldByName("ValUni2")->AsString(), t.FieldByName("Sel")->AsString()}
               .join(':');
    return l.join(' ');
  }
  static QString Fornecedores(TMovCot& f) {
    QStringList l;
    TabelaMemoria& t = *f.cotacao->tFor;
    for (t.First(); !t.Eof(); t.Next())
      l << t.FieldByName("Cod")->AsString() + ":" + t.FieldByName("For")->AsString() + ":" + t.FieldByName("Sel")->AsString();
    return l.join(' ');
  }

  DialogosRoteiro dialogos;
};

TEST_F(ArquivoCotForm, GravadoPeloNovoEAbertoDeVolta) {
  UsuarioComTeto(false);
  dialogos.EsperarMensagem("Ir direto para Cotação que Execedeu Teto", 2);
  TMovCot* f = AbrirCotado();
  ASSERT_TRUE(f);
  // The buyer's own price for the second supplier.
  TabelaMemoria& t = *f->cotacao->tCot;
  ASSERT_TRUE(t.Locate("Mat", "Cano"));
  t.Edit();
  t.FieldByName("ValUni2")->SetAsCurrency(Decimal::DeBruto(21000));
  t.Post();
  f->cotacao->Recalcular();
  const QString antes = Itens(*f);
  ASSERT_EQ(antes, "Cano:4:2,5:2,1:True Luva:6,5::1,75:True True:2:::True");
  ASSERT_EQ(Fornecedores(*f), "1:Casa do Cano:False 2:Hidro Sul:False");

  const QString arquivo = pasta->Arquivo(QStringLiteral("Cota/obra.cot"));
  dialogos.EsperarArquivo("Arquivos de Cotação", {arquivo}).EsperarMensagem("Cotação gravada", 1);
  f->findChild<QAction*>("Novo1")->trigger();
  EXPECT_TRUE(t.IsEmpty());
  EXPECT_TRUE(f->cotacao->tFor->IsEmpty());
  EXPECT_TRUE(f->eArq->text().isEmpty());
  EXPECT_EQ(BytesArquivoCot(arquivo), BytesArquivoCot(FonteArquivoCot(QStringLiteral("dados/obra.cot"))));

  const QJsonObject py = LidoPeloPython(arquivo);
  const QJsonObject forn = py["Fornecedores"].toObject();
  EXPECT_EQ(forn["0"].toArray(), QJsonArray({"Sel", "Cod", "For", "Con", "Fon", "email", "CodFor", "PerDes", ""}));
  EXPECT_EQ(forn["1"].toArray(), QJsonArray({"False", "1", "Casa do Cano", "", "", "casa@cano.com.br", "7", "", ""}));
  const QJsonObject itens = py["Cotacao"].toObject();
  EXPECT_EQ(itens.size(), 4);
  EXPECT_EQ(itens["2"].toArray().at(1).toString(), "Luva");
  EXPECT_EQ(itens["2"].toArray().at(5).toString(), "6,5");
  EXPECT_EQ(itens["2"].toArray().at(27).toString(), "Rosca ½ polegada");

  ASSERT_TRUE(f->findChild<QAction*>("Abrir1")->isVisible());
  dialogos.EsperarArquivo("*.cot", {arquivo});
  f->findChild<QAction*>("Abrir1")->trigger();
  EXPECT_EQ(Itens(*f), antes);
  // The winner of most items is proposed: Hidro Sul has the lower totals.
  EXPECT_EQ(Fornecedores(*f), "1:Casa do Cano:False 2:Hidro Sul:True");
  ASSERT_TRUE(t.Locate("Mat", "Cano"));
  EXPECT_EQ(t.FieldByName("Obs")->AsString(), "urgente");
  EXPECT_EQ(t.FieldByName("Dat")->AsDate(), QDate(2026, 6, 1));
  EXPECT_EQ(t.FieldByName("CodIteCot")->AsInteger(), 100);
  EXPECT_EQ(t.FieldByName("for")->AsString(), "Hidro Sul");
  EXPECT_EQ(f->eArq->text(), arquivo + ";");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Zelkor Cotação - obra.cot;"));
}

TEST_F(ArquivoCotForm, AcimaDoTetoSoOsItensEscolhidos) {
  TMovCot* f = AbrirCotado();
  ASSERT_TRUE(f);
  TabelaMemoria& t = *f->cotacao->tCot;
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  t.Edit();
  t.FieldByName("Sel")->SetAsBoolean(false);
  t.Post();
  // A description of several lines stays on its row.
  ASSERT_TRUE(t.Locate("Mat", "Cano"));
  t.Edit();
  t.FieldByName("DesIte")->SetAsString("PVC\r\nbarra de 6 m");
  t.Post();
  const QString arquivo = pasta->Arquivo(QStringLiteral("Cota/teto.cot"));
  QString erro;
  ASSERT_TRUE(GravarArquivoCot(*f, arquivo, &erro, true)) << erro.toStdString();
  const QJsonObject py = LidoPeloPython(arquivo);
  const QJsonObject itens = py["Cotacao"].toObject();
  ASSERT_EQ(itens.size(), 3);
  EXPECT_EQ(itens["1"].toArray().at(1).toString(), "Cano");
  EXPECT_EQ(itens["1"].toArray().at(27).toString(), "PVC barra de 6 m");
  EXPECT_EQ(itens["1"].toArray().at(28).toString(), "100");
  EXPECT_EQ(itens["2"].toArray().at(1).toString(), "True");
  EXPECT_EQ(py["Fornecedores"].toObject().size(), 3);
  // A write that cannot be done says so.
  EXPECT_FALSE(GravarArquivoCot(*f, pasta->Arquivo(QStringLiteral("Cota/teto.cot/x.cot")), &erro));
  EXPECT_FALSE(erro.isEmpty());
}

TEST_F(ArquivoCotForm, GravadoPorBotaoComNomeDoCentroEHora) {
  TMovCot* f = AbrirCotado();
  ASSERT_TRUE(f);
  const QString arquivo = f->SalvarCotacaoBotao();
  EXPECT_EQ(arquivo, QStringLiteral("\\Cota\\Cot_Obra Norte_30_06_2026_10_00_00.Cot"));
  EXPECT_EQ(f->eArq->text(), arquivo);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Zelkor Cotação - Cot_Obra Norte_30_06_2026_10_00_00.Cot"));
  const QJsonObject py = LidoPeloPython(pasta->Arquivo(QStringLiteral("Cota/Cot_Obra Norte_30_06_2026_10_00_00.Cot")));
  EXPECT_EQ(py["Cotacao"].toObject().size(), 4);
}

// The ceiling way of the orders saves and reopens through the quotation
// file itself: held above the ceiling, only the chosen items are written,
// and reading the file back gives those.
TEST_F(ArquivoCotForm, CaminhoDoTetoUsaOArquivoDeCotacao) {
  TMovCot* f = AbrirCotado();
  ASSERT_TRUE(f);
  TabelaMemoria& t = *f->cotacao->tCot;
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  t.Edit();
  t.FieldByName("Sel")->SetAsBoolean(false);
  t.Post();
  const QString arquivo = pasta->Arquivo(QStringLiteral("Cota/revisao.cot"));
  ASSERT_TRUE(QDir().mkpath(pasta->Arquivo(QStringLiteral("Cota"))));
  QString erro;
  f->vExdTet = true;
  ASSERT_TRUE(GravarArquivoCotacao(*f, arquivo, &erro)) << erro.toStdString();
  f->vExdTet = false;
  t.Esvaziar();
  f->cotacao->tFor->Esvaziar();
  ASSERT_TRUE(LerArquivoCotacao(*f, arquivo, &erro)) << erro.toStdString();
  QStringList materiais;
  for (t.First(); !t.Eof(); t.Next()) materiais << t.FieldByName("Mat")->AsString();
  EXPECT_EQ(materiais, QStringList({"Cano", "True"}));
}

TEST_F(ArquivoCotForm, UsuarioLimitadoPeloTetoNaoAbre) {
  const QString arquivo = pasta->Arquivo(QStringLiteral("Cota/obra.cot"));
  ASSERT_TRUE(QDir().mkpath(pasta->Arquivo(QStringLiteral("Cota"))));
  ASSERT_TRUE(QFile::copy(FonteArquivoCot(QStringLiteral("dados/obra.cot")), arquivo));
  for (const bool limitado : {true, false}) {
    SCOPED_TRACE(limitado);
    UsuarioComTeto(limitado);
    if (limitado) dialogos.EsperarMensagem("Sem Permissão para esta etapa", 1);
    else dialogos.EsperarMensagem("Ir direto para Cotação que Execedeu Teto", 2);
    dialogos.EsperarMensagem("Não existe itens", 1);
    TMovCot* f = Criar();
    ASSERT_TRUE(f);
    // The command line names the file: opened on showing, when allowed.
    f->ArgumentosInicio = {QStringLiteral("zelkor"), QStringLiteral("--pasta"), pasta->Caminho(), arquivo};
    Preparar("update itecot set envcot = 1");
    f->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->findChild<QAction*>("Abrir1")->isVisible(), !limitado);
    EXPECT_EQ(f->cotacao->tCot->RecordCount(), limitado ? 0 : 3);
    EXPECT_EQ(f->eArq->text(), limitado ? QString() : arquivo + ";");
    Preparar("update itecot set envcot = 0");
    delete f;
  }
}

TEST(ArquivoCot, PrimeiroArgumentoENomePorBotao) {
  struct Caso {
    QStringList args;
    QString esperado;
  };
  const Caso casos[] = {
      {{"zelkor"}, ""},
      {{"zelkor", "/home/x/a.cot"}, "/home/x/a.cot"},
      {{"zelkor", "--pasta", "/srv/z", "/L", "b.cot"}, "b.cot"},
      {{"zelkor", "/l", "--pasta", "/srv/z"}, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(PrimeiroArgumentoCotacao(c.args), c.esperado) << c.args.join(' ').toStdString();
  EXPECT_EQ(NomeArquivoCotBotao(QStringLiteral("Obra-Sul/Lote 2-B"), QDateTime(QDate(2026, 6, 30), QTime(9, 5, 7))),
            QStringLiteral("\\Cota\\Cot_ObraSulLote 2-B_30_06_2026_09_05_07.Cot"));
  EXPECT_EQ(NomeArquivoCotBotao(QStringLiteral("Ação/../x"), QDateTime(QDate(2026, 6, 30), QTime(9, 5, 7))),
            QStringLiteral("\\Cota\\Cot_Acao.._x_30_06_2026_09_05_07.Cot"));
}

}  // namespace
