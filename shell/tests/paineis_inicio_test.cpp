// test-label: db
// The home panels of the main window against real tables: shown only with
// the user's right and the tables present, the due filters with a fixed
// clock, the totals, the filter remembered per user, the calendar of "Até",
// the log-off, the refresh timer and the placement on the start panel.
#include "shell/paineis_inicio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/calen.h"
#include "shell/etapas_inicio.h"
#include "shell/painel_vencimentos.h"
#include "shell/splash.h"
#include "shell/tests/login_base.h"
#include "testsupport/modulos_teste.h"

namespace {
const QString Config = "\\ini\\config.ini";

// One side of the finance panels: its tables and its panel.
struct Lado {
  const char* nome;
  const char* area;
  const char* parcela;    // instalments
  const char* titulo;     // their header
  const char* chaveTitulo;
  const char* pessoa;     // whose display name is listed
  const char* chavePessoa;
  const char* cheque;
  PainelVencimentos* PaineisInicio::*painel;
};

const Lado Pagar{"Pagar", "CadPag", "parpag", "pagar", "codpag", "forneced", "codfor", "chemi", &PaineisInicio::pConPag};
const Lado Receber{"Receber", "CadRec", "parrec", "receber", "codrec", "cliente", "codcli", "chrec",
                   &PaineisInicio::pConRec};

class PaineisInicioTeste : public LoginBase {
protected:
  ModulosTeste modulos;
  std::unique_ptr<QMainWindow> janela;
  QString ana, beto;

  void SetUp() override {
    LoginBase::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); });
    ControlarAcesso = true;
    for (const Lado* l : {&Pagar, &Receber}) CriarLado(*l);
    CriarProducao();
    ana = UsuarioClaro("Ana", "ana", "");
    beto = UsuarioClaro("Beto", "beto", "");
    for (const char* area : {"CadPag", "CadRec", "MovReqCom", "MovCot"})
      Direito(QString(area) + ".ExiTelIni");
    Pg.gCodUsuario = ana;
    EtapasInicioAtuais() = EtapasInicio{};
    InstalarEtapasPaineisInicio();
    janela = std::make_unique<QMainWindow>();
    janela->setObjectName("fMenPri");
    janela->setCentralWidget(new QMdiArea);
    janela->resize(1200, 800);
    ExecutarEtapa(EtapasInicioAtuais().PaineisInicio, *janela);
  }
  void TearDown() override {
    janela.reset();
    EtapasInicioAtuais() = EtapasInicio{};
    ControlarAcesso = false;
    Relogio::DefinirAgora({});
    LoginBase::TearDown();
  }

  PaineisInicio& P() { return *PaineisInicioDe(*janela); }
  void Carregar() { ExecutarEtapa(EtapasInicioAtuais().TelasIniciais, *janela); }

  // Instalments: overdue, due today with an empty paid flag, tomorrow, on
  // the 20th, on the 25th, and a paid one; cheques good for the 14th and the
  // 16th, and a cleared one.
  void CriarLado(const Lado& l) {
    const QString p = l.parcela, t = l.titulo, pe = l.pessoa, ch = l.cheque;
    // Shapes of their own in place of the shipped tables of the same names.
    for (const QString& tabela : {pe, t, p, ch}) conexao->ExecSQL("drop table if exists " + tabela);
    conexao->ExecSQL("create table " + pe + " (cod integer primary key, fan varchar(40))");
    conexao->ExecSQL("create table " + t + " (cod integer primary key, " + l.chavePessoa + " integer)");
    conexao->ExecSQL("create table " + p + " (cod integer primary key, " + l.chaveTitulo +
                     " integer, vlrpag numeric(15,4), datven date, pag smallint)");
    conexao->ExecSQL("create table " + ch + " (cod integer primary key, con smallint, datpre date, vlr numeric(15,4))");
    conexao->ExecSQL("insert into " + pe + " values (1, 'Alfa'), (2, 'Beta')");
    conexao->ExecSQL("insert into " + t + " values (10, 1), (20, 2)");
    conexao->ExecSQL("insert into " + p +
                     " values (1, 10, 100, '2024-03-10', 0), (2, 20, 50.25, '2024-03-15', null),"
                     " (3, 10, 30, '2024-03-16', 0), (4, 20, 10, '2024-03-20', 0), (5, 10, 5, '2024-03-25', 0),"
                     " (6, 10, 999, '2024-03-12', 1)");
    conexao->ExecSQL("insert into " + ch +
                     " values (1, 0, '2024-03-14', 7), (2, 0, '2024-03-16', 3.5), (3, 1, '2024-03-10', 888)");
  }
  void CriarProducao() {
    conexao->ExecSQL("drop table if exists mercador");   // a shape of its own in place of the shipped one
    conexao->ExecSQL("create table mercador (cod integer primary key, codbar varchar(14), mer varchar(60))");
    conexao->ExecSQL("drop table if exists reqcom");     // likewise
    conexao->ExecSQL("create table reqcom (cod integer primary key, codmer integer, sta smallint)");
    conexao->ExecSQL("drop table if exists cot");        // likewise
    conexao->ExecSQL("create table cot (cod integer primary key, dat date, codcencus integer)");
    conexao->ExecSQL("drop table if exists itecot");     // likewise
    conexao->ExecSQL("create table itecot (cod integer primary key, codcot integer, envcot smallint)");
    conexao->ExecSQL("insert into mercador values (1, '789', 'Parafuso')");
    conexao->ExecSQL("insert into reqcom values (1, 1, 0), (2, 1, 1)");
    conexao->ExecSQL("insert into cencus (cod, cencus) values (1, 'Fábrica')");   // a table of the dictionary
    conexao->ExecSQL("insert into cot values (1, '2024-03-01', 1), (2, '2024-03-02', 1)");
    conexao->ExecSQL("insert into itecot values (1, 1, 0), (2, 2, 1)");
  }

  int Direito(const QString& cad) {
    return Valor("insert into cadastro (cad, valdef, mod, des) values (:p0, 0, 'Financeiro', '') returning cod", {cad})
        .toInt();
  }
  void Conceder(const QString& usuario, const QString& area) {
    const QString cod = Valor("select cod from cadastro where cad = :p0", {area + ".ExiTelIni"});
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values ($1, $2, 1)", {usuario.toInt(), cod.toInt()});
    LiberarConsultasPermissao();
  }
  void ConcederTudo(const QString& usuario) {
    for (const char* area : {"CadPag", "CadRec", "MovReqCom", "MovCot"}) Conceder(usuario, area);
  }

  static std::vector<int> Codigos(Consulta* q) {
    std::vector<int> r;
    if (!q->Active()) return r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->Fields().front()->AsInteger());
    q->First();
    return r;
  }
  static QString Secao(const QString& usuario) { return "fMenPri." + usuario; }
  static bool Mostrado(const QWidget* w) { return !w->isHidden(); }
};

// ---------------------------------------------------------------- rights

struct CasoDireito {
  const char* nome;
  std::vector<const char*> areas;   // rights granted
  bool producao;
  bool pag, rec, req, cot;           // panels shown
};

class DireitoPainel : public PaineisInicioTeste, public ::testing::WithParamInterface<CasoDireito> {};

TEST_P(DireitoPainel, CadaPainelSoComODireitoDoUsuario) {
  const CasoDireito& c = GetParam();
  RegCli.Cadastro[EmpresaAtual].Producao = c.producao;
  for (const char* area : c.areas) Conceder(ana, area);
  Carregar();
  EXPECT_EQ(Mostrado(P().pConPag), c.pag);
  EXPECT_EQ(Mostrado(P().pConRec), c.rec);
  EXPECT_EQ(Mostrado(P().pReqCom), c.req);
  EXPECT_EQ(Mostrado(P().pCot), c.cot);
  // A hidden panel runs no query.
  EXPECT_EQ(P().pConPag->Parcelas()->Active(), c.pag);
  EXPECT_EQ(P().qReqCom->Active(), c.req);
  EXPECT_EQ(P().Timer3->isActive(), c.req);
  EXPECT_EQ(P().qCot->Active(), c.cot);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DireitoPainel,
    ::testing::Values(CasoDireito{"Nenhum", {}, true, false, false, false, false},
                      CasoDireito{"SoPagar", {"CadPag"}, false, true, false, false, false},
                      CasoDireito{"SoReceberECotacoes", {"CadRec", "MovCot"}, false, false, true, false, true},
                      CasoDireito{"RequisicoesSemProducao", {"MovReqCom"}, false, false, false, false, false},
                      CasoDireito{"RequisicoesComProducao", {"MovReqCom"}, true, false, false, true, false},
                      CasoDireito{"Todos", {"CadPag", "CadRec", "MovReqCom", "MovCot"}, true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PaineisInicioTeste, SemUsuarioNadaMuda) {
  ConcederTudo(ana);
  Pg.gCodUsuario.clear();
  Carregar();
  for (QWidget* w : std::vector<QWidget*>{P().pConPag, P().pConRec, P().pReqCom, P().pCot}) EXPECT_FALSE(Mostrado(w));
}

TEST_F(PaineisInicioTeste, OutroUsuarioSemODireitoNaoVeOQueOAnteriorViu) {
  ConcederTudo(ana);
  Carregar();
  ASSERT_TRUE(Mostrado(P().pCot));
  Pg.gCodUsuario = beto;
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, *janela);
  for (QWidget* w : std::vector<QWidget*>{P().pConPag, P().pConRec, P().pReqCom, P().pCot}) EXPECT_FALSE(Mostrado(w));
  EXPECT_FALSE(P().qCot->Active());
}

// ---------------------------------------------------------------- tables missing

TEST_F(PaineisInicioTeste, SemAsTabelasNadaAparecaENadaFalha) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  ConcederTudo(ana);
  for (const char* t : {"parpag", "pagar", "forneced", "chemi", "parrec", "receber", "cliente", "chrec", "reqcom",
                        "mercador", "cot", "itecot", "cencus"})
    conexao->ExecSQL(QString("drop table ") + t);
  EXPECT_NO_THROW(Carregar());
  for (QWidget* w : std::vector<QWidget*>{P().pConPag, P().pConRec, P().pReqCom, P().pCot}) EXPECT_FALSE(Mostrado(w));
  EXPECT_FALSE(P().Timer3->isActive());
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

TEST_F(PaineisInicioTeste, FaltaUmaTabelaSoOPainelDelaFicaOculto) {
  ConcederTudo(ana);
  conexao->ExecSQL("drop table chemi");
  conexao->ExecSQL("drop table itecot");
  EXPECT_NO_THROW(Carregar());
  EXPECT_FALSE(Mostrado(P().pConPag));
  EXPECT_FALSE(Mostrado(P().pCot));
  EXPECT_TRUE(Mostrado(P().pConRec));
  EXPECT_EQ(Codigos(P().pConRec->Parcelas()).size(), 5u);
}

// ---------------------------------------------------------------- filters

struct CasoFiltro {
  const char* nome;
  const Lado* lado;
  int item;
  const char* dataAte;          // saved under the box's name + "Data"
  std::vector<int> parcelas;
  std::vector<int> cheques;
  const char* soma;
  const char* legendaAte;       // the caption of "Até" afterwards
};

class FiltroVencimentos : public PaineisInicioTeste, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroVencimentos, ListaAsParcelasEChequesDoItemESomaTudo) {
  const CasoFiltro& c = GetParam();
  ConcederTudo(ana);
  Carregar();
  PainelVencimentos& p = *(P().*(c.lado->painel));
  ASSERT_TRUE(Mostrado(&p));
  GravarValorIni(Config, Secao(ana), p.Filtro()->objectName() + "Data", QString::fromUtf8(c.dataAte));
  p.Filtro()->setCurrentIndex(c.item);
  p.FiltroMudou();
  EXPECT_EQ(Codigos(p.Parcelas()), c.parcelas);
  EXPECT_EQ(Codigos(p.Cheques()), c.cheques);
  EXPECT_EQ(p.Soma()->text(), QString::fromUtf8(c.soma));
  EXPECT_EQ(p.Filtro()->itemText(4), QString::fromUtf8(c.legendaAte));
  EXPECT_EQ(LerValorIni(Config, Secao(ana), p.Filtro()->objectName()), QString::number(c.item));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroVencimentos,
    ::testing::Values(
        CasoFiltro{"PagarTodas", &Pagar, 0, "", {1, 2, 3, 4, 5}, {1, 2}, "    205,75", "Até"},
        CasoFiltro{"PagarVencidas", &Pagar, 1, "", {1}, {1}, "    107,00", "Até"},
        CasoFiltro{"PagarVenceHojeComPagVazio", &Pagar, 2, "", {2}, {}, "     50,25", "Até"},
        CasoFiltro{"PagarVenceAmanha", &Pagar, 3, "", {3}, {2}, "     33,50", "Até"},
        CasoFiltro{"PagarAte", &Pagar, 4, "20/03/2024", {1, 2, 3, 4}, {1, 2}, "    200,75", "Até 20/03/2024"},
        CasoFiltro{"PagarAteSemDataEHoje", &Pagar, 4, "", {1, 2}, {1}, "    157,25", "Até 15/03/2024"},
        CasoFiltro{"PagarAteComTextoQueNaoEData", &Pagar, 4, "20/03/2024' or 1=1 --", {1, 2}, {1}, "    157,25",
                   "Até 15/03/2024"},
        CasoFiltro{"ReceberTodas", &Receber, 0, "", {1, 2, 3, 4, 5}, {1, 2}, "    205,75", "Até"},
        CasoFiltro{"ReceberVenceHojeComPagVazio", &Receber, 2, "", {2}, {}, "     50,25", "Até"},
        CasoFiltro{"ReceberAte", &Receber, 4, "16/03/2024", {1, 2, 3}, {1, 2}, "    190,75", "Até 16/03/2024"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PaineisInicioTeste, ListaONomeDaOutraParteDaParcela) {
  ConcederTudo(ana);
  Carregar();
  Consulta* q = P().pConPag->Parcelas();
  ASSERT_TRUE(q->Locate("codparpag", 2));
  EXPECT_EQ(q->FieldByName("fan")->AsString(), "Beta");
  EXPECT_EQ(q->FieldByName("codpag")->AsInteger(), 20);
  EXPECT_EQ(P().pConRec->Parcelas()->FieldByName("fan")->AsString(), "Alfa");
}

TEST_F(PaineisInicioTeste, FiltroGuardadoPorUsuarioVoltaNoProximoCarregamento) {
  ConcederTudo(ana);
  ConcederTudo(beto);
  Carregar();
  QComboBox* filtro = P().pConPag->Filtro();
  EXPECT_EQ(filtro->currentIndex(), -1);   // nothing saved yet: no item, every open instalment
  EXPECT_EQ(Codigos(P().pConPag->Parcelas()).size(), 5u);
  filtro->setCurrentIndex(1);
  emit filtro->activated(1);   // the user picks "Vencidas"
  EXPECT_EQ(LerValorIni(Config, Secao(ana), "eConPag"), "1");

  Pg.gCodUsuario = beto;
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, *janela);
  EXPECT_EQ(filtro->currentIndex(), -1);   // Beto chose nothing
  EXPECT_EQ(Codigos(P().pConPag->Parcelas()).size(), 5u);

  Pg.gCodUsuario = ana;
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, *janela);
  EXPECT_EQ(filtro->currentIndex(), 1);
  EXPECT_EQ(Codigos(P().pConPag->Parcelas()), std::vector<int>{1});
  EXPECT_EQ(P().pConPag->Soma()->text(), "    107,00");
}

TEST_F(PaineisInicioTeste, AteAbreOCalendarioNaDataGuardadaEGuardaAEscolhida) {
  ConcederTudo(ana);
  Carregar();
  GravarValorIni(Config, Secao(ana), "eConRecData", "20/03/2024");
  QDate aberto;
  dialogos.EsperarModal("fcalen", [&aberto](QWidget& w) {
    auto& calendario = static_cast<Tfcalen&>(w);
    aberto = calendario.Selecionada();
    calendario.Selecionar(QDate(2024, 3, 16));
    calendario.Retornar();
    return calendario.ModalResult();
  });
  QComboBox* filtro = P().pConRec->Filtro();
  filtro->setCurrentIndex(4);
  emit filtro->activated(4);
  EXPECT_EQ(aberto, QDate(2024, 3, 20));
  EXPECT_EQ(LerValorIni(Config, Secao(ana), "eConRecData"), "16/03/2024");
  EXPECT_EQ(filtro->itemText(4), "Até 16/03/2024");
  EXPECT_EQ(Codigos(P().pConRec->Parcelas()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(LerValorIni(Config, Secao(ana), "eConRec"), "4");
}

TEST_F(PaineisInicioTeste, OutroItemNaoAbreOCalendario) {
  ConcederTudo(ana);
  Carregar();
  QComboBox* filtro = P().pConRec->Filtro();
  filtro->setCurrentIndex(3);
  emit filtro->activated(3);   // an unexpected calendar would fail the test
  EXPECT_EQ(Codigos(P().pConRec->Parcelas()), std::vector<int>{3});
}

// ---------------------------------------------------------------- splash, log-off, timer

TEST_F(PaineisInicioTeste, DetalheNoSplashEnquantoEleExiste) {
  ConcederTudo(ana);
  {
    TfEnt splash;
    Carregar();
    EXPECT_EQ(splash.Label8()->text(), "Contas a receber na tela inicial");
  }
  EXPECT_EQ(TfEnt::Atual(), nullptr);
  EXPECT_NO_THROW(ExecutarEtapa(EtapasInicioAtuais().AposLogin, *janela));
}

TEST_F(PaineisInicioTeste, LogoffOcultaOsPaineisENovoLoginMostraDeNovo) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  ConcederTudo(ana);
  Carregar();
  ASSERT_TRUE(Mostrado(P().pConPag) && Mostrado(P().pConRec) && Mostrado(P().pReqCom) && Mostrado(P().pCot));
  Pg.gCodUsuario.clear();
  ExecutarEtapa(EtapasInicioAtuais().AposLogoff, *janela);
  for (QWidget* w : std::vector<QWidget*>{P().pConPag, P().pConRec, P().pReqCom, P().pCot}) EXPECT_FALSE(Mostrado(w));
  EXPECT_FALSE(P().Timer3->isActive());
  EXPECT_FALSE(P().pConPag->Parcelas()->Active());
  Pg.gCodUsuario = ana;
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, *janela);
  EXPECT_TRUE(Mostrado(P().pConPag) && Mostrado(P().pConRec) && Mostrado(P().pReqCom) && Mostrado(P().pCot));
}

TEST_F(PaineisInicioTeste, Timer3LeDeNovoRequisicoesECotacoes) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  GravarValorIni("\\ini\\tabelas.ini", "mercador.campos", "mer", "character(60)");
  GravarValorIni("\\ini\\tabelas.ini", "mercador.campos", "codbar", "character(14)");
  ConcederTudo(ana);
  Carregar();
  EXPECT_EQ(P().Timer3->interval(), 150000);
  EXPECT_EQ(Codigos(P().qReqCom), std::vector<int>{1});   // sta=0 only
  EXPECT_EQ(P().qReqCom->FieldByName("mer")->DisplayWidth, 60);
  EXPECT_EQ(P().qReqCom->FieldByName("codbar")->DisplayWidth, 14);
  EXPECT_EQ(P().qCot->RecordCount(), 1);   // the quotation whose items were not sent
  conexao->ExecSQL("insert into reqcom values (3, 1, 0)");
  conexao->ExecSQL("insert into cot values (3, '2024-03-05', 1)");
  conexao->ExecSQL("insert into itecot values (3, 3, 0)");
  emit P().Timer3->timeout({});
  std::vector<int> requisicoes = Codigos(P().qReqCom);   // the query has no order
  std::sort(requisicoes.begin(), requisicoes.end());
  EXPECT_EQ(requisicoes, (std::vector<int>{1, 3}));
  EXPECT_EQ(P().qCot->RecordCount(), 2);
  EXPECT_EQ(P().qReqCom->FieldByName("mer")->DisplayWidth, 60);
}

// ---------------------------------------------------------------- placement

TEST_F(PaineisInicioTeste, PagarEReceberEmpilhadosNaBordaDireita) {
  ConcederTudo(ana);
  Carregar();
  QWidget* painel2 = P().pConPag->parentWidget();
  janela->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  for (int largura : {1200, 900}) {
    janela->resize(largura, 700);
    QTest::qWait(20);
    const int w = painel2->width();
    EXPECT_EQ(P().pConPag->geometry().topLeft(), QPoint(w - P().pConPag->width(), 3));
    EXPECT_EQ(P().pConRec->geometry().topLeft(),
              QPoint(w - P().pConRec->width(), 3 + P().pConPag->height()));
    EXPECT_EQ(P().pCot->x(), w - P().pConRec->width() - P().pCot->width());
    EXPECT_EQ(P().pCot->y(), 3);
  }
}

TEST_F(PaineisInicioTeste, ReceberSozinhoNoTopoECotacoesAoLado) {
  Conceder(ana, "CadRec");
  Conceder(ana, "MovCot");
  Carregar();
  QWidget* painel2 = P().pConRec->parentWidget();
  const int w = painel2->width();
  EXPECT_EQ(P().pConRec->geometry().topLeft(), QPoint(w - P().pConRec->width(), 3));
  EXPECT_EQ(P().pCot->geometry().topLeft(), QPoint(w - P().pConRec->width() - P().pCot->width(), 3));
  EXPECT_FALSE(P().pCot->geometry().intersects(P().pConRec->geometry()));
}

TEST_F(PaineisInicioTeste, RequisicoesECotacoesNaoSeCobrem) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  ConcederTudo(ana);
  Carregar();
  const int w = P().pConPag->parentWidget()->width();
  EXPECT_EQ(P().pReqCom->geometry().topLeft(), QPoint(w - P().pConPag->width() - P().pReqCom->width(), 3));
  EXPECT_FALSE(P().pCot->geometry().intersects(P().pReqCom->geometry()));
  for (QWidget* w2 : std::vector<QWidget*>{P().pReqCom, P().pCot})
    for (QWidget* f : std::vector<QWidget*>{P().pConPag, P().pConRec}) EXPECT_FALSE(w2->geometry().intersects(f->geometry()));
}
}  // namespace
