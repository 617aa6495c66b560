// test-label: db
// Printing a saved wizard report as the record form's menu does: the
// parameters dialog, the worker's text file compared with golden files, the
// end of the print (the file opened, or the message of a failure).
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>

#include "foundation/impressao/erro_impressao.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/arel_historico.h"
#include "reports/engine/tests/assistente_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class AbridorImpressaoAssistente : public QObject {
  Q_OBJECT
public:
  QList<QUrl> urls;
public slots:
  void Abrir(const QUrl& url) { urls << url; }
};

// The output and layout keys every report of these tests shares: a text
// file of 60 columns and 40 lines, no final form feed.
QString SaidaArquivo(int colunas = 60, int linhas = 40) {
  return QStringLiteral("OndeImprimir.ESTACAO1=0\neArq.ESTACAO1=\\saida.txt\nNumColArq.ESTACAO1=%1\n"
                        "NumLinArq.ESTACAO1=%2\nEjectFinal.ESTACAO1=0\n")
      .arg(colunas)
      .arg(linhas);
}

class ImpressaoAssistenteTeste : public BancoAssistente {
protected:
  void SetUp() override {
    BancoAssistente::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 30)); });
    nomeAnterior = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("NORVEL");
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    filialAnterior = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = "Comércio Exemplo Ltda";
    NomeFilial = "Matriz";
    QDesktopServices::setUrlHandler("file", &abridor, "Abrir");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    NomeFilial = filialAnterior;
    QCoreApplication::setApplicationName(nomeAnterior);
    Relogio::DefinirAgora({});
    BancoAssistente::TearDown();
  }

  // Prints report 0 of Pedidos.rel as the menu does; the parameters dialog
  // is answered by acao (OK when none).
  QByteArray Imprimir(const QString& definicao, std::function<void(QWidget&)> acao = {},
                      std::function<bool(int)> aposRegistro = {}, const QString& arquivo = "Pedidos.rel",
                      const QString& tabela = "pedsai") {
    EscreverArquivo("ini/" + arquivo, definicao);
    dialogos.EsperarModal("ParametrosImpressao", [acao](QWidget& w) {
      if (acao) acao(w);
      return static_cast<int>(mrOk);
    });
    TAssRel a;
    a.AposRegistroImpressao = aposRegistro;
    a.Imprimir(pasta.Caminho(), arquivo, 0, tabela, "Pedidos - Vendas");
    return LerArquivo("saida.txt");
  }

  AbridorImpressaoAssistente abridor;
  QString nomeAnterior, razaoAnterior, filialAnterior;
};

const char* const kLista =
    "[Lista]\nSelect=PEDSAI.COD, PEDSAI.NOM, PEDSAI_CODCLI_CADCLI.NOM, PEDSAI.VALLIQ\n"
    "DisplayLabel=Código,Nome,not,Valor\nSize=,12,10,\nDisplayFormat=,,,%10.2n\nOrder=\"PEDSAI\".\"cod\"\n";

TEST_F(ImpressaoAssistenteTeste, ListaComTitulosECampoContinuadoEAbreOArquivo) {
  CompararComDourado(Imprimir(QString(kLista) + SaidaArquivo()), "reports/engine/tests/dados/arel_lista.txt");
  ASSERT_EQ(abridor.urls.size(), 1);
  EXPECT_EQ(abridor.urls[0].toLocalFile(), pasta.Arquivo("saida.txt"));
  EXPECT_FALSE(ErroImpressao.imprimindo);
}

TEST_F(ImpressaoAssistenteTeste, FichaComRodapeECabecalhoPorFicha) {
  CompararComDourado(
      Imprimir("[Ficha]\nSelect=PEDSAI.COD, PEDSAI.NOM\nDisplayLabel=,\nSize=,\nDisplayFormat=,\n"
               "Order=\"PEDSAI\".\"cod\"\nTipoRelatorio=1\nTipoCabecalhoFicha=1\nLinhasFicha=4\nEntreLinhasFicha=0\n"
               "CabecalhoFicha=FICHA DE PEDIDO\nObs0=Assinatura: ________\nObs1=Conferido\n" +
               SaidaArquivo(60, 30)),
      "reports/engine/tests/dados/arel_ficha.txt");
}

TEST_F(ImpressaoAssistenteTeste, GrupoSimplesPulaPaginaMenosDepoisDoUltimo) {
  CompararComDourado(
      Imprimir("[Grupo]\nSelect=PEDSAI.CODCLI, PEDSAI.COD, PEDSAI.VALLIQ\nDisplayLabel=,,\nSize=,,\nDisplayFormat=,,\n"
               "Order=\"PEDSAI\".\"codcli\", \"PEDSAI\".\"cod\"\n" +
               SaidaArquivo() +
               "[Grupo.Grupos]\nNumeroGrupos=1\nts_0.ed1_1=PEDSAI_CodCli\nts_0.ed2_1=\nts_0.rg_1=3\n"
               "ts_0.cbCam0_1=PEDSAI.valliq\nts_0.cbFun0_1=0\nts_0.cbCam1_1=PEDSAI.cod\nts_0.cbFun1_1=4\n"),
      "reports/engine/tests/dados/arel_grupo.txt");
}

TEST_F(ImpressaoAssistenteTeste, GrupoAgregadoImprimeUmaLinhaPorClienteComASoma) {
  CompararComDourado(
      Imprimir("[Agregado]\nSelect=PEDSAI.CODCLI, PEDSAI.VALLIQ\nDisplayLabel=,\nSize=,\nDisplayFormat=,%10.2n\n"
               "Order=\"PEDSAI\".\"codcli\"\n" +
               SaidaArquivo() +
               "[Agregado.Grupos]\nNumeroGrupos=1\nts_0.ed1_1=PEDSAI_CodCli\nts_0.ed2_1=true\nts_0.rg_1=0\n"
               "ts_0.cbCam0_1=PEDSAI.valliq\nts_0.cbFun0_1=0\n"),
      "reports/engine/tests/dados/arel_agregado.txt");
}

// Minimum and maximum order numbers as numbers ("9" before "10"), and the
// average is the sum over the count.
TEST_F(ImpressaoAssistenteTeste, MinimoMaximoEMediaComparamNumeros) {
  conexao->ExecSQL("update pedsai set qtd = 9 where cod = 1");
  conexao->ExecSQL("update pedsai set qtd = 10 where cod = 2");
  conexao->ExecSQL("delete from pedsai where cod = 3");
  CompararComDourado(
      Imprimir("[Resumo]\nSelect=PEDSAI.COD, PEDSAI.QTD\nDisplayLabel=,\nSize=,\nDisplayFormat=,\n"
               "Order=\"PEDSAI\".\"cod\"\n" +
               SaidaArquivo() +
               "[Resumo.Grupos]\nNumeroGrupos=1\nts_0.ed1_1=\nts_0.ed2_1=\nts_0.rg_1=0\n"
               "ts_0.cbCam0_1=PEDSAI.qtd\nts_0.cbFun0_1=2\nts_0.cbCam1_1=PEDSAI.qtd\nts_0.cbFun1_1=3\n"
               "ts_0.cbCam2_1=PEDSAI.qtd\nts_0.cbFun2_1=1\n"),
      "reports/engine/tests/dados/arel_minimo.txt");
}

// No lines: a page break after every record; no columns: every field on a
// line of its own.
TEST_F(ImpressaoAssistenteTeste, ZeroLinhasEZeroColunas) {
  CompararComDourado(Imprimir("[Zero]\nSelect=PEDSAI.COD, PEDSAI.NOM\nDisplayLabel=,\nSize=,\nDisplayFormat=,\n"
                              "Order=\"PEDSAI\".\"cod\"\n" +
                              SaidaArquivo(0, 0)),
                     "reports/engine/tests/dados/arel_zero.txt");
}

TEST_F(ImpressaoAssistenteTeste, EtiquetaNaoTemCabecalhoELinhasVazias) {
  CompararComDourado(Imprimir("[Etiqueta]\nSelect=PEDSAI.COD, PEDSAI.NOM\nDisplayLabel=,\nSize=,\nDisplayFormat=,\n"
                              "TipoRelatorio=2\n" +
                              SaidaArquivo()),
                     "reports/engine/tests/dados/arel_etiqueta.txt");
}

// The value typed in the dialog is the one printed, with the customer's
// name found through the relation of the code, and saved for the next time.
TEST_F(ImpressaoAssistenteTeste, ParametroNoCabecalhoComADescricaoDoCodigo) {
  const QByteArray texto = Imprimir(
      "[Cliente]\nSelect=PEDSAI.COD, PEDSAI.NOM\nDisplayLabel=,\nSize=,\nDisplayFormat=,\nOrder=\"PEDSAI\".\"cod\"\n"
      "Where=PEDSAI.CodCli = 20\n" +
          SaidaArquivo() + "[Cliente.parametros]\nPEDSAI.CodCli==|20|\n[Cliente.condicoes]\nPEDSAI.CodCli==|20|\n",
      [](QWidget& w) {
        QLineEdit* e = nullptr;
        for (QLineEdit* x : w.findChildren<QLineEdit*>())
          if (x->objectName().startsWith("eVlr1")) e = x;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->objectName(), "eVlr12PEDSAIcodcli");
        EXPECT_EQ(e->text(), "20");
        EXPECT_EQ(e->property("Hint").toString(), "@PEDSAI.codcli|");
        e->setText("10");
      });
  CompararComDourado(texto, "reports/engine/tests/dados/arel_parametro.txt");
  EXPECT_EQ(TIni(pasta.Arquivo("ini/Pedidos.rel")).ReadString("Cliente.parametros", "PEDSAI.CodCli"), "=|10|");
}

TEST_F(ImpressaoAssistenteTeste, CancelarDepoisDaPrimeiraPaginaFechaOArquivo) {
  const QByteArray texto = Imprimir(QString(kLista) + SaidaArquivo(60, 9), {}, [](int pagina) { return pagina >= 2; });
  CompararComDourado(texto, "reports/engine/tests/dados/arel_cancelado.txt");
  EXPECT_EQ(texto.count('\f'), 1);
}

TEST_F(ImpressaoAssistenteTeste, ErroDaConsultaMostraNaoPodeImprimir) {
  EscreverArquivo("ini/Pedidos.rel", QString(kLista) + SaidaArquivo());
  dialogos.EsperarModal("ParametrosImpressao", [this](QWidget&) {
    conexao->ExecSQL("drop table cadcli cascade");
    return static_cast<int>(mrOk);
  });
  dialogos.EsperarMensagem("Não pode Imprimir", 1);
  TAssRel a;
  a.Imprimir(pasta.Caminho(), "Pedidos.rel", 0, "pedsai", "Pedidos - Vendas");
  const auto& pedidos = dialogos.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_TRUE(pedidos.back().texto.startsWith("Erro desconhecido||Mensagem:|")) << pedidos.back().texto.toStdString();
  EXPECT_TRUE(abridor.urls.isEmpty());
  EXPECT_FALSE(ErroImpressao.imprimindo);
}

// A customer report with "SomarVenda" on prints each customer's purchase
// history under the record: one column per sale, one line per run of items
// of the same reference; a product that is gone is told and left out.
TEST_F(ImpressaoAssistenteTeste, FichaDeClienteComHistoricoDeCompras) {
  EscreverArquivo("ini/tabelas.ini", QString(kDicionarioAssistente)
                                         .replace("[tabelas]\n", "[tabelas]\nCLIENTE=Clientes|clientes\n") +
                                         "[CLIENTE.campos]\nCod=integer\nNom=char(40)\n[CLIENTE.DisplayLabel]\nNom=Nome\n");
  conexao->ExecSQL("create table cliente (cod integer primary key, nom char(40))");
  conexao->ExecSQL("insert into cliente values (10, 'MARIA'), (20, 'JOSE')");
  conexao->ExecSQL("create table mercador (cod integer primary key, codbar char(23))");
  conexao->ExecSQL("insert into mercador values (1, 'AB123'), (2, 'AB999'), (3, 'CD1')");
  conexao->ExecSQL("create table itepedsa (cod integer primary key, codped integer, codmer integer, quaven numeric)");
  conexao->ExecSQL("insert into itepedsa values (1, 1, 1, 2), (2, 1, 2, 1), (3, 1, 3, 5), (4, 1, 1, 1), "
                   "(5, 3, 3, 1), (6, 3, 99, 4)");
  const QByteArray texto = Imprimir(
      "[Compras]\nSelect=CLIENTE.COD, CLIENTE.NOM\nDisplayLabel=,\nSize=,\nDisplayFormat=,\n"
      "Order=\"CLIENTE\".\"cod\"\nSomarVenda=1\n" +
          SaidaArquivo(),
      [this](QWidget&) { dialogos.EsperarMensagem("Erro ao localizar mercadoria", 1); }, {}, "CadCli.rel",
      "cliente");
  CompararComDourado(texto, "reports/engine/tests/dados/arel_historico.txt");
  const auto& pedidos = dialogos.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back().texto, "99");
}

// The same report under another file name prints no history.
TEST_F(ImpressaoAssistenteTeste, HistoricoSoNasFichasDeClientes) {
  const QByteArray texto = Imprimir(QString(kLista) + "SomarVenda=1\n" + SaidaArquivo());
  CompararComDourado(texto, "reports/engine/tests/dados/arel_lista.txt");
}

TEST(HistoricoCompras, OnzeUltimasVendasLadoALado) {
  std::vector<VendaHistorico> vendas;
  for (int i = 1; i <= 12; ++i)
    vendas.push_back({QDate(2024, 1, i), i, i == 12 ? QStringList{"AB :  3", "REFERENCIA LONGA : 1"} : QStringList{}});
  const QStringList linhas = LinhasHistoricoCompras(vendas);
  ASSERT_EQ(linhas.size(), 4);
  EXPECT_TRUE(linhas[0].startsWith("02/01/24     03/01/24"));
  EXPECT_TRUE(linhas[0].endsWith("12/01/24"));
  EXPECT_TRUE(linhas[1].startsWith("  0002         0003"));
  EXPECT_EQ(linhas[2], QString(130, ' ') + "AB :  3");
  EXPECT_EQ(linhas[3], QString(130, ' ') + "REFERENCIA LO");
  EXPECT_TRUE(LinhasHistoricoCompras({}).isEmpty());
}

}  // namespace

#include "arel_impressao_test.moc"
