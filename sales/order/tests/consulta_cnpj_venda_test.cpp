// test-label: gui
// The new sale's customer by CPF or CNPJ, offscreen on a real database,
// with a customer-data program of our own (a script in the program folder
// that writes the answer file for the one CNPJ it knows and marks each
// run) and the clock's sleep counted instead of slept.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "business/gbd.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/cp1252.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/consulta_cnpj_venda.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/programa_falso.h"

namespace {
// Known: 11.222.333/0001-81.  The answer goes to the path given after
// "leitura"; every run appends its arguments to execucoes.txt.
const char* const ProgramaFalsoDados =
    "#!/bin/sh\n"
    "echo \"$1 $2 $3\" >> \"$(dirname \"$0\")/execucoes.txt\"\n"
    "[ \"$1\" = leitura ] || exit 1\n"
    "if [ \"$3\" = 11222333000181 ]; then printf 'razao_social=Fabrica Azul Ltda\\r\\ncnpj=11222333000181\\r\\n' > \"$2\";"
    " fi\n";

class ConsultaCnpjVenda : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Exec("insert into cliente (cod, raz, fan, ativo, blo, cgc) values (1, 'Ana', 'Ana', 1, 0, '529.982.247-25'),"
         " (2, 'Bia', 'Bia', 0, 0, '11.444.777/0001-61')");
    ControlarAcesso = true;
    ASSERT_TRUE(EscreverProgramaFalso(pasta->Arquivo("ConsultaDadosCliente"), ProgramaFalsoDados));
    Relogio::DefinirDormir([this](int ms) {
      esperas.push_back(ms);
      // The main window's timer, as it acts on a register request.
      if (!Pg.gAbrirQuem.isEmpty() && !Pg.gTentouAbrir) {
        pedido = Pg.gAbrirQuem + "|" + Pg.gCampoProcurado + "|" + Pg.gValorProcurado + "|" +
                 (Pg.gAbrirInserir ? "inserir" : "");
        Pg.gTentouAbrir = true;
      }
    });
    f = std::make_unique<tcadPedSai>();
    f->CriarPaineisNovaVenda();
    // As a new sale's start leaves it for a user without ExiVenConIns.
    f->lInsVenCon->hide();
  }
  void TearDown() override {
    f.reset();
    Relogio::DefinirDormir({});
    Pg = tPg{};
    FormVendaTeste::TearDown();
  }
  // Types the document and leaves the edit; waits for the program's
  // answer to be handled when one was asked.
  void Digitar(const QString& documento) {
    f->eCGC_n1->setText(documento);
    f->eCGC_n1Exit();
  }
  bool AguardarResposta() {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      if (f->lInsPro->text() == "Não Achou" || f->lInsPro->text().startsWith("Achou: ")) return true;
    }
    return false;
  }
  QString Execucoes() {
    QFile arquivo(pasta->Arquivo("execucoes.txt"));
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()).trimmed() : QString();
  }

  std::unique_ptr<tcadPedSai> f;
  std::vector<int> esperas;
  QString pedido;
};

TEST_F(ConsultaCnpjVenda, PainelSoComOProgramaInstalado) {
  EXPECT_TRUE(f->pInsCGC->isVisibleTo(f->pInsPed));
  QFile::remove(pasta->Arquivo("ConsultaDadosCliente"));
  tcadPedSai sem;
  sem.CriarPaineisNovaVenda();
  EXPECT_FALSE(sem.pInsCGC->isVisibleTo(sem.pInsPed));
}

TEST_F(ConsultaCnpjVenda, CpfDeClienteAtivoPreencheOCodigoSemOPrograma) {
  Digitar("52998224725");
  EXPECT_EQ(f->eCGC_n1->text(), "529.982.247-25");
  EXPECT_EQ(f->eCodCli_n1->text(), "1");
  EXPECT_FALSE(f->bInsNov->isVisibleTo(f->pInsCGC));
  QCoreApplication::processEvents();
  EXPECT_EQ(Execucoes(), "");
}

TEST_F(ConsultaCnpjVenda, DesconhecidoDeTodosDaNaoAchouENovoAbreInsercao) {
  f->eCodCli_n1->setText("1");
  Digitar("11.444.777/0002-42");
  EXPECT_EQ(f->eCodCli_n1->text(), "");
  ASSERT_TRUE(AguardarResposta());
  EXPECT_EQ(f->lInsPro->text(), "Não Achou");
  EXPECT_EQ(f->bInsNov->text(), "Novo");
  EXPECT_TRUE(Execucoes().startsWith("leitura "));
  EXPECT_TRUE(Execucoes().endsWith(" 11444777000242"));
  // 20 waits of half a second for the file, then one second.
  ASSERT_EQ(esperas.size(), 21u);
  EXPECT_EQ(esperas.front(), 500);
  EXPECT_EQ(esperas.back(), 1000);

  esperas.clear();
  f->bInsNov->click();
  EXPECT_EQ(pedido, "cliente|cgc|11.444.777/0002-42|inserir");
  EXPECT_TRUE(f->tiRetCad->isActive());
  // The register posts the customer and hands it back.
  Exec("insert into cliente (cod, raz, ativo, cgc) values (5, 'Nova', 1, '11.444.777/0002-42')");
  Pg.gFechouCadastro = true;
  f->tiRetCadTimer();
  EXPECT_FALSE(f->tiRetCad->isActive());
  EXPECT_FALSE(Pg.gAbrirInserir);
  EXPECT_EQ(f->eCodCli_n1->text(), "5");
}

TEST_F(ConsultaCnpjVenda, ConhecidoDoProgramaDaAchouEImportar) {
  Digitar("11222333000181");
  ASSERT_TRUE(AguardarResposta());
  EXPECT_EQ(f->lInsPro->text(), "Achou: Fabrica Azul Ltda");
  EXPECT_EQ(f->bInsNov->text(), "Importar");
  EXPECT_TRUE(f->bInsNov->isEnabled());
  EXPECT_EQ(esperas.size(), 1u);
}

TEST_F(ConsultaCnpjVenda, ClienteExcluidoVoltaComSim) {
  dialogos.EsperarMensagem("O Cliente foi Excluído, deseja voltar ao normal", 2);
  Digitar("11444777000161");
  EXPECT_EQ(f->eCodCli_n1->text(), "");
  EXPECT_EQ(Texto("select ativo from cliente where cod = 2"), "0");
  dialogos.EsperarMensagem("O Cliente foi Excluído, deseja voltar ao normal", 1);
  Digitar("11444777000161");
  EXPECT_EQ(Texto("select ativo from cliente where cod = 2"), "1");
  EXPECT_EQ(f->eCodCli_n1->text(), "2");
  QCoreApplication::processEvents();
  EXPECT_EQ(Execucoes(), "");
}

TEST_F(ConsultaCnpjVenda, DocumentoInvalidoRecusado) {
  f->eCodCli_n1->setText("1");
  dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
  Digitar("11.222.333/0001-80");
  EXPECT_EQ(f->eCGC_n1->text(), "11.222.333/0001-80");
  EXPECT_EQ(f->eCodCli_n1->text(), "1");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ConsultaCnpjVenda, DocumentoVazioNaoRodaOPrograma) {
  f->eCodCli_n1->setText("1");
  Digitar("");
  EXPECT_EQ(f->eCodCli_n1->text(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(Execucoes(), "");
  EXPECT_TRUE(f->ConsultaDados()->Liberado);
}

// The companion-program panel: a "tec" program in the working folder, and
// the test playing the companion inside the program's sleep (it takes
// TEC.ENV and answers a customer in TEC.RET).
class ConsultaTecVenda : public ConsultaCnpjVenda {
protected:
  void SetUp() override {
    ConsultaCnpjVenda::SetUp();
    if (HasFatalFailure()) return;
    pastaAnterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(trabalho.path()));
    ASSERT_TRUE(EscreverProgramaFalso(trabalho.filePath("tec"), "#!/bin/sh\nexit 0\n"));
    Exec("insert into cidade (cod, cid, uf) values (1, 'Caxias do Sul', 'RS')");
    Exec("select setval(pg_get_serial_sequence('cliente', 'cod'), 2)");
    Relogio::DefinirDormir([this](int) {
      const QString env = trabalho.filePath("TEC.ENV");
      if (!QFile::exists(env)) return;
      QFile e(env);
      if (e.open(QIODevice::ReadOnly)) pedidos << QString::fromLatin1(e.readAll());
      e.close();
      QFile::remove(env);
      QFile r(trabalho.filePath("TEC.RET"));
      if (!r.open(QIODevice::WriteOnly)) return;
      r.write(Cp1252::CodificarSubstituindo(resposta.join("\r\n") + "\r\n"));
    });
    f = std::make_unique<tcadPedSai>();
    f->CriarPaineisNovaVenda();
    f->lInsVenCon->hide();
  }
  void TearDown() override {
    f.reset();
    Relogio::DefinirDormir({});
    QDir::setCurrent(pastaAnterior);
    ConsultaCnpjVenda::TearDown();
  }
  void DigitarTec(const QString& documento) {
    f->eTecCGC->setText(documento);
    f->eTecCGCExit();
  }

  QTemporaryDir trabalho;
  QString pastaAnterior;
  QStringList pedidos;
  QStringList resposta{"00-00 = OK",         "03-00 = 04252011000110", "03-01 = Turismo Sul Ltda",
                       "03-02 = Sul Tur",    "03-03 = Av. Brasil, 5",  "03-04 = Centro",
                       "03-05 = Caxias do Sul", "03-06 = 95001-000",   "03-07 = RS"};
};

TEST_F(ConsultaTecVenda, PainelSoComOCompanheiro) {
  EXPECT_TRUE(f->pTecCgc->isVisibleTo(f->pInsPed));
  QFile::remove(trabalho.filePath("tec"));
  tcadPedSai sem;
  sem.CriarPaineisNovaVenda();
  EXPECT_FALSE(sem.pTecCgc->isVisibleTo(sem.pInsPed));
}

TEST_F(ConsultaTecVenda, ClienteConhecidoPreencheSemPedirAoCompanheiro) {
  DigitarTec("52998224725");
  EXPECT_EQ(f->eTecCGC->text(), "529.982.247-25");
  EXPECT_EQ(f->eCodCli_n1->text(), "1");
  EXPECT_TRUE(pedidos.isEmpty());
}

TEST_F(ConsultaTecVenda, DesconhecidoPedidoAoCompanheiroEntraComoCliente) {
  f->eCodCli_n1->setText("1");
  DigitarTec("04252011000110");
  EXPECT_EQ(f->eTecCGC->text(), "04.252.011/0001-10");
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_TRUE(pedidos[0].contains("03-00 = 04252011000110")) << pedidos[0].toStdString();
  const QString novo = Texto("select cod from cliente where cgc = '04.252.011/0001-10'");
  ASSERT_FALSE(novo.isEmpty());
  EXPECT_EQ(f->eCodCli_n1->text(), novo);
}

TEST_F(ConsultaTecVenda, RecusadoPeloCompanheiroLimpaOCliente) {
  resposta = {"00-00 = ERRO", "00-01 = 7", "00-02 = Cliente bloqueado"};
  f->eCodCli_n1->setText("1");
  dialogos.EsperarMensagem("NUM.ERRO=", 1);
  DigitarTec("04252011000110");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->eCodCli_n1->text(), "");
  EXPECT_EQ(Texto("select count(*) from cliente where cgc = '04.252.011/0001-10'"), "0");
}

TEST_F(ConsultaTecVenda, DocumentoInvalidoRecusadoSemPedido) {
  f->eCodCli_n1->setText("1");
  dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
  DigitarTec("04252011000111");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->eCodCli_n1->text(), "1");
  EXPECT_TRUE(pedidos.isEmpty());
}

TEST(DocumentoPorPosicao, FormataOnzeECatorze) {
  EXPECT_EQ(FormatarDocumentoPorPosicao("52998224725"), "529.982.247-25");
  EXPECT_EQ(FormatarDocumentoPorPosicao("11222333000181"), "11.222.333/0001-81");
  EXPECT_EQ(FormatarDocumentoPorPosicao("11.222"), "11.222");
  EXPECT_EQ(FormatarDocumentoPorPosicao("123"), "123");
}
}  // namespace
