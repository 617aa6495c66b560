// test-label: db
// The ICMS/IPI generator opened from "Fiscal > Sped Fiscal - ICMS/IPI" as a
// user reaches it: the module and the right that show and open it, the
// folder choice and its cancel, the file written whole, a stopped run that
// leaves the month's earlier file alone, the choices kept per user and the
// hand-off to the accountant.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "fiscal/registro.h"
#include "fiscal/tests/menu_fiscal_teste.h"
#include "fiscal/sped/icmsipi/micmipi.h"
#include "fiscal/sped/icmsipi/tests/conferir_efd.h"
#include "fiscal/sped/icmsipi/tests/mes_efd_icmipi.h"
#include "foundation/relogio.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/email_fiscal_falso.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modelo_sem_producao.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const char kTituloPasta[] = "Salvar o arquivo da Escrituração Fiscal Digital ICMS/IPI";

namespace falso {
// The fiscal e-mail form: what the generator handed it.  Its page handler
// puts the support address in eMail, as the real one does.
class TformEnvEmailNFE : public TForm {
  Q_OBJECT
public:
  explicit TformEnvEmailNFE(QWidget* dono) : TForm(dono) { MontarEmailFiscalFalso(*this, {"tsEnvCon", "tsEnvAne"}); }
public slots:
  void PageControl1Change() { findChild<QLineEdit*>("eMail")->setText("suporte@fornecedor.com.br"); }
};
}  // namespace falso

class GeradorIcmIpiForm : public BancoTeste, public JanelaMenuFiscal {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    // The fiscal books register the generator as the program does at start-up.
    if (!FormularioRegistrado("TMovIcmIpi")) RegistrarFormulariosFiscais();
    ASSERT_TRUE(FormularioRegistrado("TMovIcmIpi"));
    MontarMenuFiscal(modulos);
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("NFe")));
    GravarEmitenteNFe("Comércio Exemplo Ltda");
    PrepararDados();
    ASSERT_TRUE(pasta.isValid());
  }
  // One supplier's note of January.
  virtual void PrepararDados() {
    for (const char* comando : {"insert into cidade (cid, uf, codibg, codpai) values ('Curitiba', 'PR', 4106902, 1058)",
             "insert into unimed (unimed, des) values ('UN', 'Unidade')",
             "insert into cfo (cfo, desnotfis) values ('1102', 'Compra para comercialização')",
             "insert into secmer (cod, secmer, tip) values (1, 'Revenda', 0)",
             "insert into mercador (cod, codsecmer) values (10, 1)",
             "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf,"
             " codpai, datemi, valbru, valdes) values (3, 300, 'T', '55', '1', 1, 3, 'Fornecedor Ltda',"
             " '44.555.666/0001-81', '9012345601', 'Rua C', 'Vila', 'Curitiba', 'PR', 1058, '2017-01-12', 10, 0)",
             "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer)"
             " values (5, 3, 300, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 20, 0.5, 0)",
             "insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri)"
             " values (5, 1, 10, '100', 18, 1.8, 0)"})
      Executar(comando);
  }
  // The clock and the stock location a month's data may have set are put back.
  void TearDown() override {
    Relogio::DefinirAgora({});
    CodEstoqueAtual = 0;
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gCodUsuario.clear();
    BancoTeste::TearDown();
  }
  static void Conceder(const QString& chave, bool liberado) {
    for (const DireitoCatalogo& d : LerCatalogo())
      if (d.cad.compare(chave, Qt::CaseInsensitive) == 0) GravarConcessao(5, d.cod, liberado, true, QString());
    LiberarConsultasPermissao();
  }
  QAction* Linha() { return AcaoDoMenu(janela, {"Fiscal", "Sped Fiscal - ICMS/IPI"}); }
  // The form opened from its menu row; acao works on it while it is up.
  void Abrir(std::function<void(TMovIcmIpi&)> acao) {
    dialogos.EsperarModal("MovIcmIpi", [acao](QWidget& w) {
      acao(dynamic_cast<TMovIcmIpi&>(w));
      return int(mrOk);
    });
    QAction* linha = Linha();
    ASSERT_NE(linha, nullptr);
    linha->trigger();
  }
  static void Periodo(TMovIcmIpi& f, const QString& ini, const QString& fim) {
    f.eDat->DatIni()->setText(ini);
    f.eDat->DatFin()->setText(fim);
  }
  // What the file requires of the form: the revenue code and the accountant.
  static void Declarar(TMovIcmIpi& f) {
    f.eCodRec->setText("046-2");
    f.eNom->setText("Maria Contadora");
    f.eCpf->setText("52998224725");
    f.eCrc->setText("PR-012345/O-1");
    f.eEmaCon->setText("maria@contabil.com.br");
    f.eCodIbgCidEsc->setText("4106902");
  }
  QString Arquivo() const { return QDir(pasta.path()).filePath("EFD_ICMS_IPI_01_2017.txt"); }
  QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
  // January's file made from the form (escolher: the choices besides the
  // period and what the file requires), read back and checked against the
  // receiver's layout.
  QByteArray GerarJaneiro(const std::function<void(TMovIcmIpi&)>& escolher = {}) {
    Abrir([&](TMovIcmIpi& f) {
      Periodo(f, "01/01/2017", "31/01/2017");
      if (escolher) escolher(f);
      Declarar(f);
      dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("Gerado", 2);
      f.bGer->click();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    QFile f(Arquivo());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Arquivos().join(',').toStdString();
    const QByteArray texto = f.readAll();
    const QString faltas = FaltasLeiauteEfd(texto);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
    return texto;
  }

  PastaTeste programa;
  ModulosTeste modulos;
  DialogosRoteiro dialogos;
  QTemporaryDir pasta;
};

TEST_F(GeradorIcmIpiForm, LinhaSoComModuloContabil) {
  QMainWindow outra;
  modulos->ModContabil = false;
  CriarMenuPrincipal(outra);
  OcultarMenuFiscal(outra);
  QAction* fiscal = AcaoDoMenu(outra, {"Fiscal"});
  EXPECT_TRUE(fiscal == nullptr || !fiscal->isVisible());
  ASSERT_NE(Linha(), nullptr);
  EXPECT_TRUE(Linha()->isVisible());
}

TEST_F(GeradorIcmIpiForm, SemDireitoNaoAbre) {
  Conceder("MovIcmIpi", false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  Linha()->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorIcmIpiForm, GeraOArquivoDoMesNaPastaEscolhida) {
  QString lida;
  Abrir([&](TMovIcmIpi& f) {
    EXPECT_EQ(f.windowTitle(), "Gerador Arquivo Sped Fiscal ICMS/IPI");
    EXPECT_EQ(f.lNomEmp->text(), "Comércio Exemplo Ltda");
    EXPECT_FALSE(f.bSai->isVisible());
    Periodo(f, "01/01/2017", "31/01/2017");
    f.rgFin->SetItemIndex(1);
    Declarar(f);
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("Gerado", 2);
    f.bGer->click();
    EXPECT_FALSE(f.pPro->isVisible());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  QFile f(Arquivo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray texto = f.readAll();
  EXPECT_TRUE(texto.startsWith("|0000|011|1|01012017|31012017|")) << texto.left(80).constData();
  EXPECT_TRUE(texto.contains("|0100|Maria Contadora|52998224725|")) << texto.constData();
  // The office's town, from "Código IBG Cidade:", closes the line.
  EXPECT_TRUE(texto.contains("|maria@contabil.com.br|4106902|\r\n")) << texto.constData();
  const QString faltas = FaltasLeiauteEfd(texto);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
  EXPECT_EQ(Arquivos(), QStringList{"EFD_ICMS_IPI_01_2017.txt"});
}

TEST_F(GeradorIcmIpiForm, ParadaDeixaOArquivoAnterior) {
  Executar("update impnf set codsittri = null");
  {
    QFile antigo(Arquivo());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("arquivo bom de antes\r\n");
  }
  Abrir([&](TMovIcmIpi& f) {
    Periodo(f, "01/01/2017", "31/01/2017");
    Declarar(f);
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("nota fiscal 300(Terceiros)", 1);
    f.bGer->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  QFile f(Arquivo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("arquivo bom de antes\r\n"));
  EXPECT_EQ(Arquivos(), QStringList{"EFD_ICMS_IPI_01_2017.txt"});
}

// A sale invoiced whose product had no tax data: its send failed and the
// note kept "Em Digitação", without ICMS rows.  It is no document yet, so
// "Gerar" makes the month's file without it instead of stopping on it.
TEST_F(GeradorIcmIpiForm, NotaEmitidaNaoAutorizadaNaoParaOArquivo) {
  Executar("insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi, valbru, "
           "valdes) values (4, 150, 'P', '55', '1', 0, 5, 'Cliente Um Ltda', '11.222.333/0001-81', 'Curitiba', 'PR', "
           "1058, '2017-01-20', 30, 0)");
  Executar("insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer) values "
           "(7, 4, 150, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 3, 10, 0)");
  const QByteArray texto = GerarJaneiro();
  EXPECT_TRUE(texto.contains("\r\n|9900|C100|1|\r\n")) << texto.constData();
  EXPECT_FALSE(texto.contains("|150|")) << texto.constData();
}

// A company without its address, a CFOP and a unit without description and
// the form left without revenue code and accountant: the run names each
// missing datum and writes no file.
TEST_F(GeradorIcmIpiForm, DadosObrigatoriosFaltandoNadaGravado) {
  {
    TIni nfe("\\NFe\\NFe.ini", ModoArquivo::Restrito);
    for (const char* chave : {"fantasia", "cep", "logradouro", "bairro"}) nfe.WriteString("emitente", chave, "");
  }
  Executar("update cfo set desnotfis = '' where cfo = '1102'");
  Executar("update unimed set des = null");
  Abrir([&](TMovIcmIpi& f) {
    Periodo(f, "01/01/2017", "31/01/2017");
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()})
        .EsperarMensagem("Faltam dados que o arquivo exige. Segue abaixo a lista:||"
                         "- Dados da empresa em Faturamento › Configuração › Dados NF-e/NFS-e/NFC-e: Fantasia, CEP, Logradouro, Bairro.|"
                         "- Dados do contador: Nome, CPF, CRC, E-mail.|"
                         "- Cód. Receita não foi informado.|"
                         "- Código IBG Cidade não foi informado.|"
                         "- Unidade de medida sem descrição no cadastro: UN.|"
                         "- CFOP sem descrição no cadastro: 1102.",
                         1);
    f.bGer->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(GeradorIcmIpiForm, PastaCanceladaNadaGravado) {
  Abrir([&](TMovIcmIpi& f) {
    Periodo(f, "01/01/2017", "31/01/2017");
    dialogos.EsperarArquivo(kTituloPasta, {})
        .EsperarMensagem("O arquivo da Escrituração Fiscal Digital ICMS/IPI não foi salvo.", 1);
    f.bGer->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(GeradorIcmIpiForm, EscolhasVoltamParaOUsuario) {
  Abrir([&](TMovIcmIpi& f) {
    EXPECT_EQ(f.rgAti->ItemIndex(), 1);
    f.rgPer->SetItemIndex(2);
    f.rgAti->SetItemIndex(0);
    f.eSuf->setText("123456789");
    f.eCrc->setText("PR-012345/O-1");
    f.eEmaCon->setText("escritorio@contabil.com.br");
  });
  Abrir([&](TMovIcmIpi& f) {
    EXPECT_EQ(f.rgPer->ItemIndex(), 2);
    EXPECT_EQ(f.rgAti->ItemIndex(), 0);
    EXPECT_EQ(f.eSuf->text(), "123456789");
    EXPECT_EQ(f.eCrc->text(), "PR-012345/O-1");
    EXPECT_EQ(f.eEmaCon->text(), "escritorio@contabil.com.br");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorIcmIpiForm, SimEnviaAoContador) {
  RegistrarFormulario<falso::TformEnvEmailNFE>("TformEnvEmailNFE");
  TIni("\\ini\\config.ini", ModoArquivo::Restrito).WriteString("formEnvEmailNFE.5", "eEmaCon", "maria@contabil.com.br");
  QString anexo, destino, pagina;
  Abrir([&](TMovIcmIpi& f) {
    Periodo(f, "01/01/2017", "31/01/2017");
    Declarar(f);
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()})
        .EsperarMensagem("Enviar o arquivo ao Contador", 1)
        .EsperarModal("TformEnvEmailNFE", [&](QWidget& w) {
          anexo = w.findChild<QLineEdit*>("ediAnexo")->text();
          destino = w.findChild<QLineEdit*>("eMail")->text();
          pagina = w.findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName();
          return int(mrOk);
        });
    f.bGer->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(anexo, Arquivo());
  EXPECT_EQ(destino, "maria@contabil.com.br");
  EXPECT_EQ(pagina, "tsEnvAne");
}

// The month of the file's tests with its CT-e, IPI, stock and transfer,
// written from the menu as an industrial company and as another, both with
// the production module.
class GeradorIcmIpiMes : public GeradorIcmIpiForm {
protected:
  void PrepararDados() override {
    modulos->Producao = true;
    for (const QString& comando : QString::fromUtf8(kMesEfd).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
    Relogio::DefinirAgora([] { return QDateTime(kHojeEfd, QTime(9, 0)); });
    // The company's stock location, as choosing the company sets it.
    CodEstoqueAtual = 1;
  }
  QByteArray GerarPeloMenu(int atividade) {
    return GerarJaneiro([atividade](TMovIcmIpi& f) {
      f.rgPer->SetItemIndex(1);
      f.rgAti->SetItemIndex(atividade);
      f.eInsMun->setText("12345");
    });
  }
};

TEST_F(GeradorIcmIpiMes, ArquivoCompletoDeOutros) {
  CompararComDourado(GerarPeloMenu(1), "fiscal/sped/icmsipi/tests/dados/efd_icmipi_outros_2017_01.txt");
}

TEST_F(GeradorIcmIpiMes, ArquivoCompletoDeIndustrial) {
  const QByteArray texto = GerarPeloMenu(0);
  CompararComDourado(texto, "fiscal/sped/icmsipi/tests/dados/efd_icmipi_industrial_2017_01.txt");
  EXPECT_TRUE(texto.contains("|9900|E500|1|\r\n|9900|E510|2|\r\n|9900|E520|1|\r\n"));
}

// A company as installed, without the production module (its tables are
// not in the database): a purchase from a supplier whose number was typed
// apart in its register ("Número:") and a sale to a customer whose street
// line carries number and complement, as the registers keep them.
class GeradorIcmIpiSemProducao : public GeradorIcmIpiForm {
protected:
  void PrepararDados() override {
    modulos->Financeiro = modulos->Vendas = modulos->NotaFiscal = true;
    // The supplier's "Número:" column, which the start-up's corrections add.
    Executar("alter table forneced add column if not exists num character(8)");
    for (const char* comando : {
             "insert into cidade (cid, uf, codibg, codpai) values ('Curitiba', 'PR', 4106902, 1058)",
             "insert into unimed (unimed, des) values ('UN', 'Unidade')",
             "insert into cfo (cfo, desnotfis) values ('1102', 'Compra para comercialização'),"
             " ('5102', 'Venda de mercadoria')",
             "insert into secmer (cod, secmer, tip) values (1, 'Revenda', 0)",
             "insert into mercador (cod, codbar, mer, uni, codsecmer) values (10, 'PAR', 'Parafuso', 'UN', 1)",
             "insert into iteest (codest, codmer, estest, estatu) values (1, 10, 17, 17)",
             "insert into forneced (cod, raz, rua, num) values (7, 'Fornecedor Ltda', 'Rua das Flores', '45')",
             "insert into cliente (cod, raz, rua, log, num, comlog) values (5, 'Cliente Um Ltda',"
             " 'Av. Brasil, 100 - Sala 2', 'Av. Brasil', '100', 'Sala 2')",
             "insert into notfis (c, cod, proter, mod, ser, ent, clifor, codcli, razsoc, cgc, insest, rua, bai, cid,"
             " uf, codpai, datemi, valbru, valdes) values"
             " (1, 300, 'T', '55', '1', 1, 'F', 7, 'Fornecedor Ltda', '44.555.666/0001-81', '9012345601',"
             " 'Rua das Flores', 'Vila', 'Curitiba', 'PR', 1058, '2017-01-12', 10, 0),"
             " (2, 100, 'P', '55', '1', 0, 'C', 5, 'Cliente Um Ltda', '11.222.333/0001-81', '9012345602',"
             " 'Av. Brasil, 100 - Sala 2', 'Centro', 'Curitiba', 'PR', 1058, '2017-01-20', 30, 0)",
             "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer)"
             " values (5, 1, 300, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 20, 0.5, 0),"
             " (6, 2, 100, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 3, 10, 0)",
             "insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri)"
             " values (5, 1, 10, '100', 18, 1.8, 0), (6, 1, 30, '100', 18, 5.4, 0)",
             "update notfis set sitnfe = 3 where proter = 'P'"})   // the sale went out authorised
      Executar(comando);
    Relogio::DefinirAgora([] { return QDateTime(kHojeEfd, QTime(9, 0)); });
    CodEstoqueAtual = 1;
  }
  ModeloSemProducao semProducao;
};

TEST_F(GeradorIcmIpiSemProducao, CompraEVendaGeramOArquivo) {
  ASSERT_EQ(Contar("select count(*) from pg_tables where tablename in ('transfer', 'itetra')"), 0);
  const QByteArray texto = GerarJaneiro();
  CompararComDourado(texto, "fiscal/sped/icmsipi/tests/dados/efd_icmipi_sem_producao_2017_01.txt");
  // The participants' addresses: the supplier's number from its register,
  // the customer's street line split into street, number and complement.
  EXPECT_TRUE(texto.contains("|0150|44555666000181|Fornecedor Ltda|1058|44555666000181||9012345601|4106902||"
                             "Rua das Flores|45||Vila|\r\n"))
      << texto.constData();
  EXPECT_TRUE(texto.contains("|0150|11222333000181|Cliente Um Ltda|1058|11222333000181||9012345602|4106902||"
                             "Av. Brasil|100|Sala 2|Centro|\r\n"))
      << texto.constData();
  // Block K: the stock, and no production.
  EXPECT_TRUE(texto.contains("|K200|31012017|10|17|0||\r\n")) << texto.constData();
  EXPECT_FALSE(texto.contains("\r\n|K230|"));
}

}  // namespace

#include "micmipi_test.moc"
