// test-label: db
// The finance and stock utilities of the main menu, each run from its menu
// row over a dictionary that declares the tables and fields they need.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"
#include "reports/engine/registro.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/academia_menu.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "shell/receber_mes_base.h"
#include "shell/tests/tabelas_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class UtilitariosMenu : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    DeclararTabelasTeste({
        {"pagar", {"cod=autoinc*", "codfor=integer", "datlan=date", "datemi=date", "doc=character(20)",
                   "obs=character(60)", "codcat=integer"}},
        {"parpag", {"cod=autoinc*", "codpag=integer", "datven=date", "vlrpag=numeric", "vlrdif=numeric",
                    "numpar=integer", "codforpag=integer", "datlanpag=date", "datpag=date", "pag=integer",
                    "codlancc=integer"}},
        {"chemi", {"cod=autoinc*", "codcc=integer", "ch=character(10)", "con=integer", "datcon=date", "vlr=numeric"}},
        {"receber", {"obs=character(60)"}},
        {"parrec", {"datpro=date", "valblopro=numeric"}},
        {"cliente", {"datvenprimen=date"}},
        {"pedsai", {"rom=character(10)"}},
        {"mercador", {"expbal=smallint", "quadiaval=integer", "codtar=integer"}},
    });
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";
    Hoje(QDate(2026, 6, 10));
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }
  // Several statements, one at a time.
  void Preparar(const QString& sql) {
    for (const QString& comando : sql.split(';', Qt::SkipEmptyParts)) Executar(comando);
  }
  static void Hoje(QDate d) {
    Relogio::DefinirAgora([d] { return QDateTime(d, QTime(10, 0)); });
  }
  void Menu(const QString& legenda) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == legenda) return a->trigger();
    ADD_FAILURE() << "sem item " << legenda.toStdString();
  }
  void Arquivo(const QString& relativo, const QByteArray& bytes) {
    QFile f(pasta.Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Lido(const QString& relativo) {
    QFile f(ResolverCaminho(relativo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  PastaTeste pasta;
  tPg pgAnterior;
  QMainWindow janela;
};

// ---- bank statement ----------------------------------------------------------

class ExtratoMenu : public UtilitariosMenu {
protected:
  void SetUp() override {
    UtilitariosMenu::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into cc (cod, sal) values (6, 1000), (7, 0);"
             "insert into forneced (cod, fan) values (1, 'GVT'), (2, 'OUTRO');"
             "insert into pagar (cod, codfor) values (50, 1), (60, 2);"
             "insert into parpag (cod, codpag, datven, vlrpag, pag) values "
             "(500, 50, '2026-06-20', 99.9, 0), (501, 50, '2026-06-12', 80, 0), (502, 50, '2026-06-05', 70, 0), "
             "(503, 60, '2026-06-11', 85, 0), (504, 50, '2026-06-25', 60, 0);"
             "insert into movplaco (codmov, tipmov, codplacon, val) values (50, 2, 208, 309.9);"
             "insert into chemi (codcc, ch, con, vlr) values (6, '123', 0, 50), (6, '124', 0, 10)");
  }
  static QByteArray Linha(const char* doc, const char* descricao, const char* valor) {
    return QByteArray("\"1\";\"20260610\";\"") + doc + "\";\"" + descricao + "\";\"" + valor + "\";\"x\"\r\n";
  }
  QString Soma(const char* sql) { return Texto(sql); }
};

TEST_F(ExtratoMenu, EachLineBooksOnceByItsDescription) {
  Arquivo("extrato.txt", QByteArray("cabecalho\r\n") + Linha("777", "DEB SICOB", "12.34") + Linha("777", "DEB SICOB", "12.34") +
                             Linha("A1", "APL AUTOM", "100.00") + Linha("A1", "APL AUTOM", "100.00") +
                             Linha("R1", "RESGATE", "30.00") + Linha("123", "CHEQ COMP", "50.00") +
                             Linha("123", "CHEQ COMP", "50.00") + Linha("F1", "PAG FONE", "85.00") +
                             Linha("Z", "TARIFA", "1.00"));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Extrato importado: 9 linha(s) lida(s).", 1);
  Menu("Importar Extrato TXT");
  EXPECT_EQ(Texto("select string_agg(doc || '/' || obs || '/' || codfor || '/' || codcat || '/' || to_char(datemi, 'YYYY-MM-DD'), ',') "
                  "from pagar where cod not in (50, 60)"),
            "777/DEB SICOB/1/2/2026-06-10");
  EXPECT_EQ(Texto("select string_agg(p.vlrpag || '/' || p.pag || '/' || p.numpar || '/' || p.codforpag || '/' || "
                  "(l.vlr = -p.vlrpag), ',') from parpag p join lancc l on l.cod = p.codlancc where p.codpag not in (50, 60)"),
            "12.34/1/1/3/true");
  EXPECT_EQ(Texto("select string_agg(codplacon || '=' || val, ',') from movplaco where tipmov = 2 and codmov not in (50, 60)"),
            "208=12.34");
  EXPECT_EQ(Texto("select string_agg(codcc || ':' || vlr || ':' || codtipcc || ':' || coalesce(doc, '-'), ',' order by cod) "
                  "from lancc"),
            "6:-12.34:2:-,6:-100:6:A1,7:100:4:A1,7:-30:6:R1,6:30:4:R1,6:-85:2:-");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || sal, ',' order by cod) from cc"), "6=782.66,7=70");
  EXPECT_EQ(Texto("select string_agg(trim(ch) || '=' || con || '/' || coalesce(to_char(datcon, 'YYYY-MM-DD'), '-'), ',' order by ch) from chemi"),
            "123=1/2026-06-10,124=0/-");
  // The earliest open instalment of "GVT" due within 15 days, at the statement's amount.
  EXPECT_EQ(Texto("select string_agg(cod || '=' || pag || '/' || vlrpag, ',' order by cod) from parpag where codpag in (50, 60)"),
            "500=0/99.9,501=1/85,502=0/70,503=0/85,504=0/60");
  EXPECT_EQ(Texto("select val::text from movplaco where codmov = 50 and tipmov = 2"), "314.9000");
}

TEST_F(ExtratoMenu, AFailingLineRollsBackTheWholeFile) {
  Arquivo("extrato.txt", QByteArray("cabecalho\r\n") + Linha("777", "DEB SICOB", "12.34") + Linha("A1", "APL AUTOM", "1x") );
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro", 1);
  Menu("Importar Extrato TXT");
  EXPECT_EQ(Contar("select count(*) from pagar"), 2);
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_EQ(Texto("select sal::text from cc where cod = 6"), "1000");
}

// Without its bank account nothing is booked, and the user is told why.
TEST_F(ExtratoMenu, WithoutItsAccountNothingIsBooked) {
  Arquivo("extrato.txt", QByteArray("cabecalho\r\n") + Linha("777", "DEB SICOB", "12.34"));
  Executar("delete from cc where cod = 6");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Conta corrente 6 não cadastrada", 1);
  Menu("Importar Extrato TXT");
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  // Where to mend it: the setting and the register.
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.contains("\"Conta\" da seção [ExtratoBancario]"))
      << dialogos.Pedidos()[0].texto.toStdString();
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.contains("Cadastros > Conta Corrente"));
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_EQ(Contar("select count(*) from pagar"), 2);
}

// ---- receivables from a base month -------------------------------------------

TEST(VencimentosMesBase, OneCalendarMonthLaterOnTheBaseDay) {
  struct Caso {
    int dia, mes, ano;
    const char* datas;
  };
  const Caso casos[] = {
      {28, 12, 2026, "28/12/2026 28/01/2027 28/02/2027 28/03/2027 28/04/2027 28/05/2027 28/06/2027 28/07/2027 28/08/2027 28/09/2027 28/10/2027 28/11/2027"},
      {29, 12, 2026, "29/12/2026 29/01/2027 28/02/2027 29/03/2027 29/04/2027 29/05/2027 29/06/2027 29/07/2027 29/08/2027 29/09/2027 29/10/2027 29/11/2027"},
      {30, 12, 2026, "30/12/2026 30/01/2027 28/02/2027 30/03/2027 30/04/2027 30/05/2027 30/06/2027 30/07/2027 30/08/2027 30/09/2027 30/10/2027 30/11/2027"},
      {31, 12, 2026, "31/12/2026 31/01/2027 28/02/2027 31/03/2027 30/04/2027 31/05/2027 30/06/2027 31/07/2027 31/08/2027 30/09/2027 31/10/2027 30/11/2027"},
      {31, 2, 2028, "29/02/2028 31/03/2028 30/04/2028 31/05/2028 30/06/2028 31/07/2028 31/08/2028 30/09/2028 31/10/2028 30/11/2028 31/12/2028 31/01/2029"},
  };
  for (const Caso& c : casos) {
    QStringList datas;
    for (const QDate& d : VencimentosMesBase(c.dia, c.mes, c.ano)) datas << d.toString("dd/MM/yyyy");
    EXPECT_EQ(datas.join(' '), c.datas) << c.dia << "/" << c.mes;
  }
}

TEST_F(UtilitariosMenu, BaseMonthAsksEachCustomerAndSharesTheAllocation) {
  Hoje(QDate(2027, 1, 5));
  Preparar("insert into cliente (cod, raz, datvenprimen, ativo) values (1, 'ALUNO UM', '2020-01-10', 1), "
           "(2, 'ALUNO DOIS', '2021-01-03', null), (3, 'ALUNO TRES', '2021-01-03', 1), (4, 'ALUNO QUATRO', '2021-01-03', 1), "
           "(5, 'ALUNO INATIVO', '2021-01-03', 0);"
           "insert into placon (cod, codseq, placon) values (300, '1.1.1.2.01', 'Mensalidade'), (301, '1.1.1.2.02', 'Material');"
           "insert into receber (cod, codcli, codcat, obs) values (10, 1, 5, 'Mensalidade'), (20, 2, 5, 'Mensalidade'), "
           "(30, 3, 5, 'Mensalidade'), (40, 4, 5, 'Mensalidade'), (50, 5, 5, 'Mensalidade');"
           "insert into parrec (codrec, datven, vlrpag) values (10, '2026-12-10', 150), (20, '2026-12-03', 90), "
           "(30, '2026-12-03', 90), (40, '2026-12-03', 90), (50, '2026-12-03', 90);"
           "insert into movplaco (codmov, tipmov, codplacon, val) values (10, 3, 300, 1200), (10, 3, 301, 600), "
           "(20, 3, 300, 90), (30, 3, 300, 90), (40, 3, 300, 90), (50, 3, 300, 90)");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Mês Base", 1, "1").EsperarValor("Igpm", 1, "4,5");
  dialogos.EsperarValor("Mensalidade 1=ALUNO UM", 1, "200,00");
  dialogos.EsperarValor("Mensalidade 2=ALUNO DOIS", 1, "0");
  dialogos.EsperarValor("Mensalidade 3=ALUNO TRES", 2);
  Menu("Gerar Contas a Receber pelo Mês Base");
  EXPECT_EQ(Texto("select string_agg(codcli || '/' || trim(doc) || '/' || codcat || '/' || obs || '/' || to_char(datemi, 'YYYY-MM-DD'), ',') "
                  "from receber where cod not in (10, 20, 30, 40, 50)"),
            "1/2027/5/Mensalidade/2027-01-05");
  EXPECT_EQ(Texto("select string_agg(numpar || '=' || to_char(datven, 'DD/MM') || '>' || to_char(datpro, 'DD/MM') || '/' || "
                  "vlrpag || '/' || valblopro || '/' || pag, ' ' order by cod) from parrec where codrec not in (10, 20, 30, 40, 50) and numpar in ('1', '2', '12')"),
            "1=10/01>15/01/200/200/0 2=10/02>10/02/200/200/0 12=10/12>10/12/200/200/0");
  EXPECT_EQ(Contar("select count(*) from parrec where codrec not in (10, 20, 30, 40, 50)"), 12);
  EXPECT_EQ(Texto("select string_agg(codplacon || '=' || val, ',' order by codplacon) from movplaco where codmov not in (10, 20, 30, 40, 50) and tipmov = 3"),
            "300=1600.08,301=799.92");
}

TEST_F(UtilitariosMenu, BaseMonthIndexZeroCancels) {
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Mês Base", 1, "1").EsperarValor("Igpm", 1, "0").EsperarMensagem("Cancelando operação", 1);
  Menu("Gerar Contas a Receber pelo Mês Base");
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Ipgm incorreto");
}

// ---- chart of accounts -------------------------------------------------------

TEST_F(UtilitariosMenu, ChartImportLinksParentsAndWipesOnlyWithoutAllocations) {
  QTemporaryDir origem;
  const QString arquivo = origem.filePath("plano.txt");
  {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1. Ativo\r\n1.1. Circulante\r\n1.1.2.\tBancos\r\nsem ponto\r\n. Sem codigo\r\n2.1. \r\n3.9. \xD3rf\xE3o\r\n");
  }
  for (const bool comRateio : {false, true}) {
    Preparar("delete from placon; delete from movplaco; insert into placon (cod, codseq, placon) values (900, '9', 'Antigo')");
    if (comRateio) Preparar("insert into movplaco (codmov, tipmov, codplacon, val) values (1, 2, 900, 10)");
    DialogosRoteiro dialogos;
    dialogos.EsperarArquivo("Importar Plano de Contas", {arquivo}).EsperarMensagem("O plano de contas foi importado.", 1);
    Menu("Importar Plano de Contas");
    EXPECT_EQ(Texto("select string_agg(trim(p.codseq) || ':' || trim(p.placon) || ':' || coalesce(trim(pai.codseq), '-'), ',' "
                    "order by trim(p.codseq)) from placon p left join placon pai on pai.cod = p.codplacon"),
              QString("1:Ativo:-,1.1:Circulante:1,1.1.2:Bancos:1.1,3.9:Órfão:-") + (comRateio ? ",9:Antigo:-" : ""))
        << comRateio;
  }
}

// ---- fiscal coupon -----------------------------------------------------------

class ImpressoraCupomTeste : public ImpressoraFiscal {
public:
  static inline int respostaSerie = 1, respostaCancela = 1;
  static inline QStringList comandos;
  int NumeroSerie(QString& serie) override {
    comandos << "NumeroSerie:" + serie;
    if (respostaSerie == 1) serie = "BE0001          ";
    return respostaSerie;
  }
  int CancelarCupom() override {
    comandos << "CancelarCupom";
    return respostaCancela;
  }
  int AbrirCupom(const QString&) override { return 0; }
  int NumeroCupom(QString&) override { return 0; }
  int VenderItem(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
                 const QString&, const QString&, const QString&) override { return 0; }
  int IniciarFechamento(const QString&, const QString&, const QString&) override { return 0; }
  int EfetuarPagamento(const QString&, const QString&) override { return 0; }
  int TerminarFechamento(const QString&) override { return 0; }
  int DataMovimento(QString&) override { return 0; }
  int DataUltimaReducao(QString&) override { return 0; }
  int DataHoraReducao(QString&, QString&) override { return 0; }
  int ReducaoZ(const QString&, const QString&) override { return 0; }
  int RelatorioGerencial(const QByteArray&) override { return 0; }
  int FecharRelatorioGerencial() override { return 0; }
};

TEST_F(UtilitariosMenu, CancelLastCouponByEachReturnCode) {
  DefinirFabricaImpressoraFiscal([](const QString&) { return std::make_unique<ImpressoraCupomTeste>(); });
  PortaImpressoraFiscal = "COM1";
  struct Caso {
    int serie, cancela;
    const char* mensagem;   // empty: none
    const char* exc;        // the coupons' marks after the run
  };
  const Caso casos[] = {
      {1, 1, "", "7:1=0,8:2=1,9:3=0"},
      {1, 0, "Não foi possível cancelar cupom", "7:1=0,8:2=0,9:3=0"},
      {0, 1, "Erro ao acessar Número de Série da Impressora", "7:1=0,8:2=0,9:3=0"},
      {-27, 1, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2)", "7:1=0,8:2=0,9:3=0"},
      {-8, 1, "Erro ao criar ou gravar no arquivo STATUS.TXT ou RETORNO.TXT", "7:1=0,8:2=0,9:3=0"},
      {-5, 1, "Erro ao abrir a porta de comunicação da impressora", "7:1=0,8:2=0,9:3=0"},
      {-4, 1, "Arquivo de configuração da impressora fiscal não encontrado", "7:1=0,8:2=0,9:3=0"},
  };
  for (const Caso& c : casos) {
    Preparar("delete from cupom; insert into cupom (cod, codimp, numserimp, exc) values "
             "(7, 1, 'BE0001', 0), (8, 2, 'BE0001', 0), (9, 3, 'OUTRA', 0)");
    ImpressoraCupomTeste::respostaSerie = c.serie;
    ImpressoraCupomTeste::respostaCancela = c.cancela;
    ImpressoraCupomTeste::comandos.clear();
    {
      DialogosRoteiro dialogos;
      if (*c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
      Menu("Cancelar Último Cupom Fiscal");
      if (c.serie != 1) {
        EXPECT_EQ(dialogos.Pedidos().front().titulo, "Erro: " + QString::number(c.serie));
      }
    }
    EXPECT_EQ(ImpressoraCupomTeste::comandos, QStringList({"NumeroSerie:" + QString(15, ' '), "CancelarCupom"})) << c.serie;
    EXPECT_EQ(Texto("select string_agg(cod || ':' || codimp || '=' || exc, ',' order by cod) from cupom"), c.exc)
        << c.serie << "/" << c.cancela;
  }
  PortaImpressoraFiscal.clear();
  DefinirFabricaImpressoraFiscal({});
}

// ---- delivery load -----------------------------------------------------------

TEST_F(UtilitariosMenu, DeliveryLoadPrintoutsInCodePage850) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Matricial");
  impressao.DefinirPadrao("Matricial");
  Preparar("insert into vendedor (cod, ven) values (1, 'JOÃO SILVA'), (2, 'MARIA');"
           "insert into cliente (cod, raz) values (12, 'AÇOUGUE BOM PREÇO LTDA'), (7, 'MERCADO CENTRAL');"
           "insert into mercador (cod, codbar, mer) values (1, 'AB01', 'CAMISA AZUL'), (2, 'AB02', 'CAMISA VERDE'), "
           "(3, 'CD01', 'CALÇA'), (4, 'X9', 'OUTRO ROMANEIO');"
           "insert into pedsai (cod, codcli, codven, rom) values (101, 12, 1, 'r1'), (102, 7, 2, 'R1'), (103, 7, 1, 'R2');"
           "insert into itepedsa (codped, codmer, quaven, valven) values (101, 1, 2, 10.5), (102, 1, 1, 10.5), "
           "(101, 2, 3, 20), (102, 3, 1.5, 100), (103, 4, 1, 1)");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Romaneio a Imprimir", 1, "R1").EsperarValor("Romaneio a Imprimir", 1, "r1");
  dialogos.EsperarValor("Romaneio a Imprimir", 2);
  Menu("&Listar Romaneio");
  Menu("Acompanhamento");
  Menu("Acompanhamento");
  ASSERT_EQ(impressao.Enviados().size(), 2u);
  EXPECT_EQ(impressao.Enviados()[0].impressora, "Matricial");
  CompararComDourado(impressao.Enviados()[0].dados, "shell/tests/dados/romaneio_lista.prn");
  CompararComDourado(impressao.Enviados()[1].dados, "shell/tests/dados/romaneio_acompanhamento.prn");
}

// ---- bank movements by kind -------------------------------------------------

// "Sintético por Tipo" sets up where the saved bank-movement report goes
// (kept in its own section of the report file) and then prints it; with
// no report saved yet nothing more is shown.
TEST_F(UtilitariosMenu, SinteticoPorTipoConfiguraOndeImprimir) {
  if (!FormularioRegistrado(QStringLiteral("TAssRel"))) RegistrarFormulariosRelatorios();
  DialogosRoteiro dialogos;
  QString titulo;
  dialogos.EsperarModal("ConfigurarImpressao", [&titulo](QWidget& w) {
    titulo = w.windowTitle();
    return int(mrOk);
  });
  // Then the saved report asks its parameters; the user gives up there.
  dialogos.EsperarModal("ParametrosImpressao", [](QWidget&) { return int(mrCancel); });
  Menu("Sintético por Tipo");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(titulo, "Configurar Impressão");
  EXPECT_TRUE(TPerfil("\\ini\\MovBan.Rel").SectionExists("Sintético Por tipos"));
  dialogos.EsperarModal("ConfigurarImpressao", [](QWidget&) { return int(mrCancel); });
  dialogos.EsperarModal("ParametrosImpressao", [](QWidget&) { return int(mrCancel); });
  Menu("Sintético por Tipo");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// ---- scale file, keyboard ----------------------------------------------------

TEST_F(UtilitariosMenu, ScaleFileLeavesOutWhatDoesNotFit) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, valven, quadiaval, codtar, expbal, ativo) values "
           "(1, '123', 'QUEIJO MINAS', 'KG', 3, 1234.56, 15, 2, 1, 1), "
           "(2, '45', 'PÃO DE QUEIJO', 'UN', 12, 9.9, 3, 0, 1, null), "
           "(3, '46', 'CARO', 'UN', 1, 12345.00, 1, 0, 1, 1), "
           "(4, '1234567', 'CODIGO LONGO', 'UN', 1, 1, 1, 0, 1, 1), "
           "(5, '47', 'FORA DA BALANCA', 'UN', 1, 1, 1, 0, 0, 1), "
           "(6, '48', 'INATIVO', 'UN', 1, 1, 1, 0, 1, 0)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("46 - CARO", 1);
  Menu("Exporta Balança");
  EXPECT_TRUE(dialogos.Pedidos().back().texto.contains("1234567 - CODIGO LONGO"));
  CompararComDourado(Lido("\\itensmgv.txt"), "shell/tests/dados/itensmgv.txt");
}

TEST_F(UtilitariosMenu, ScaleFileThatHoldsEveryProductSaysWhereItIs) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, valven, quadiaval, codtar, expbal, ativo) values "
           "(1, '123', 'QUEIJO MINAS', 'KG', 3, 1234.56, 15, 2, 1, 1)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Arquivo da balança gravado", 1);
  Menu("Exporta Balança");
  EXPECT_TRUE(dialogos.Pedidos().back().texto.endsWith("itensmgv.txt"));
  EXPECT_TRUE(Lido("\\itensmgv.txt").startsWith("03"));
}

// ---- commands that work out of sight end saying what they did -------------

TEST_F(UtilitariosMenu, LayoutSwitchSaysWhichWay) {
  const bool antes = EditandoLayout;
  EditandoLayout = false;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Alteração do layout dos cadastros ligada.", 1);
  dialogos.EsperarMensagem("Alteração do layout dos cadastros desligada.", 1);
  Menu("Alterar Layout");
  EXPECT_TRUE(EditandoLayout);
  Menu("Alterar Layout");
  EXPECT_FALSE(EditandoLayout);
  EditandoLayout = antes;
}

TEST_F(UtilitariosMenu, PrintQueueCleaningSaysWhatHappened) {
  struct Caso {
    QStringList impressoras;
    QString recusa;   // the printer whose queue refuses to be emptied
    const char* mensagem;
  };
  const Caso casos[] = {
      {{}, {}, "Nenhuma impressora instalada."},
      {{"A", "B"}, {}, "Fila de impressão limpa."},
      {{"A", "B"}, "B", "Não foi possível limpar a fila de: B."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    ImpressaoFalsa impressao;
    for (const QString& nome : c.impressoras) impressao.Adicionar(nome).limpavel = nome != c.recusa;
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(c.mensagem, 1);
    Menu("Limpar Fila de Impressão");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

TEST_F(UtilitariosMenu, KeyboardKeysRoundTrip) {
  Arquivo("ini/TecInsPro-sab.ini", "65=AB01\r\n66=CD01;CD02\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Deseja configurar qual dia?", 3);
  dialogos.EsperarValor("Digite a tecla", 1, "b").EsperarValor("Informe as referências", 1, "CD09");
  dialogos.EsperarValor("Digite a tecla", 1, "ção").EsperarValor("Informe as referências", 1, "ÇÃO1");
  dialogos.EsperarValor("Digite a tecla", 2);
  dialogos.EsperarMensagem("Deseja configurar qual dia?", 1);
  dialogos.EsperarValor("Digite a tecla", 1, "z").EsperarValor("Informe as referências", 1, "Z1");
  dialogos.EsperarValor("Digite a tecla", 1, "z").EsperarValor("Informe as referências", 2);
  Menu("Configurar Teclado");
  Menu("Configurar Teclado");
  EXPECT_EQ(Lido("\\ini\\TecInsPro-sab.ini"), "65=AB01\r\n66=CD09\r\n199=\xC7\xC3O1\r\n");
  EXPECT_EQ(Lido("\\ini\\TecInsPro.ini"), "90=Z1\r\n");
  const auto& pedidos = dialogos.Pedidos();
  EXPECT_EQ(pedidos[2].texto, "Referências");
}

// ---- gym dialogs -------------------------------------------------------------

namespace falso {
class tcadAluMod : public TForm {
  Q_OBJECT
public:
  explicit tcadAluMod(QWidget* dono = nullptr) : TForm(dono) {
    auto* geracao = new QWidget(this);
    geracao->setObjectName("pGerMen");
    geracao->resize(220, 90);
    for (const char* nome : {"eDatRecIni", "eDatRecFin"}) (new QLineEdit(geracao))->setObjectName(nome);
    (new QWidget(this))->setObjectName("pVenIns");
  }
};
}  // namespace falso

falso::tcadAluMod* FormularioAcademiaAberto() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<falso::tcadAluMod*>(w)) return f;
  return nullptr;
}

TEST_F(UtilitariosMenu, GymDialogsLendThePanelsOfTheGymForm) {
  RegistrarFormulario<falso::tcadAluMod>();
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fPainelAcademia", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Inserindo Modalidade");
    EXPECT_EQ(w.findChild<QLineEdit*>("eDatRecIni")->text(), "10/06/2026");
    EXPECT_EQ(w.findChild<QLineEdit*>("eDatRecFin")->text(), "10/06/2026");
    EXPECT_EQ(w.findChild<QWidget*>("pGerMen")->pos(), QPoint(8, 8));
    EXPECT_EQ(w.size(), QSize(236, 106));
    return 2;
  });
  dialogos.EsperarModal("fPainelAcademia", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Vendendo Produto");
    EXPECT_TRUE(VenderProdutoAcademia);
    return 2;
  });
  dialogos.EsperarModal("fPainelAcademia", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Estornar Venda de Produto");
    EXPECT_NE(w.findChild<QWidget*>("pVenIns"), nullptr);
    falso::tcadAluMod* academia = FormularioAcademiaAberto();
    EXPECT_TRUE(academia && academia->property("EstornarVenda").toBool());
    return 2;
  });
  Menu("Gerar Mensalidades");
  janela.findChild<QAction*>("VenderProduto1")->trigger();   // the gym's, not the hotel's
  EXPECT_FALSE(VenderProdutoAcademia);
  Menu("Venda de Produto");
  EXPECT_EQ(FormularioAcademiaAberto(), nullptr);
}

// The rows show once the dictionary declares what they need.
TEST_F(UtilitariosMenu, RowsShowWithTheirTables) {
  auto* barra = janela.findChild<QMenuBar*>();
  ASSERT_NE(barra, nullptr);
  FiltrarItensSemFormulario(*barra);
  for (const char* legenda : {"Importar Extrato TXT", "Gerar Contas a Receber pelo Mês Base", "Importar Plano de Contas",
                              "&Listar Romaneio", "Acompanhamento", "Exporta Balança", "Configurar Teclado",
                              "Alíquota de Aproveitamento de ICMS", "Dados NF-e/NFS-e/NFC-e"}) {
    bool visto = false;
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == legenda) visto = a->isVisible();
    EXPECT_TRUE(visto) << legenda;
  }
}

// Weight-indexed prices open only where the installation has them.
TEST_F(UtilitariosMenu, WeightPricesOpenOnlyWithTheirOption) {
  static int abertos = 0;
  abertos = 0;
  RegistrarFormulario(QStringLiteral("TmovAltValVen"), [](QWidget* dono) -> TForm* {
    ++abertos;
    auto* f = new TForm(dono);
    f->setObjectName(QStringLiteral("movAltValVen"));
    return f;
  });
  Despachante despachante(janela);
  auto* barra = janela.findChild<QMenuBar*>();
  ASSERT_NE(barra, nullptr);
  FiltrarItensSemFormulario(*barra);
  const QString legenda = QStringLiteral("Alterar Valor de venda e Custo dos Produtos.");
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Não pode executar!", 1);
    Menu(legenda);
  }
  EXPECT_EQ(abertos, 0);
  TPerfil(QStringLiteral("\\ini\\config.ini")).WriteString("Instalacao.0", "ValoresPorPeso", "1");
  Menu(legenda);
  EXPECT_EQ(abertos, 1);
  for (TForm* f : FormulariosDaAplicacao())
    if (f->objectName() == QLatin1String("movAltValVen")) delete f;
}

}  // namespace

#include "utilitarios_menu_test.moc"
