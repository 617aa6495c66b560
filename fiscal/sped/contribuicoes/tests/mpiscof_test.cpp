// test-label: db
// The PIS/COFINS generator opened from "Fiscal > Sped Fiscal - EFD PIS/COFINS"
// as a user reaches it: the module and the right that show and open it, the
// parameter checks, the credit grids, the folder choice, the file written
// whole, two months in one open form and the choices kept per user.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "fiscal/registro.h"
#include "fiscal/tests/menu_fiscal_teste.h"
#include "fiscal/sped/contribuicoes/mpiscof.h"
#include "fiscal/sped/contribuicoes/tests/conferir_piscof.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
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

namespace falso {
// The fiscal e-mail form: what the generator handed it.
class TformEnvEmailNFE : public TForm {
  Q_OBJECT
public:
  explicit TformEnvEmailNFE(QWidget* dono) : TForm(dono) { MontarEmailFiscalFalso(*this, {"tsEnvCon", "tsEnvAne"}); }
};
}  // namespace falso

// The user leaves a control with the Tab key.
void SairCom(QWidget* controle) {
  QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(controle, &saida);
}

const char kTituloPastaPisCof[] = "Salvar o arquivo da Escrituração Fiscal Digital PIS/COFINS";

class GeradorPisCofForm : public BancoTeste, public JanelaMenuFiscal {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2013, 6, 20), QTime(10, 0)); });
    if (!FormularioRegistrado("TMovPisCof")) RegistrarFormulariosFiscais();
    MontarMenuFiscal(modulos);
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("NFe")));
    GravarEmitenteNFe("Comercio Exemplo Ltda");
    for (const char* comando :
         {"insert into config (con, val) values ('AliPis', '1,65'), ('AliCof', '7,6')",
          "insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Curitiba', 'PR', 4106902, 1058)",
          "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf,"
          " codpai, datemi, valbru, valdes) values (1, 300, 'T', '01', '1', 1, 3, 'Fornecedor Maio',"
          " '44.555.666/0001-81', '', 'Rua C', 'Vila', 'Curitiba', 'PR', 1058, '2013-05-12', 10, 0),"
          " (2, 301, 'T', '01', '1', 1, 4, 'Fornecedor Abril', '11.222.333/0001-81', '', 'Rua D', 'Vila',"
          " 'Curitiba', 'PR', 1058, '2013-04-12', 20, 0)",
          "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, cfo, qua, valven, codorimer, codtriicm)"
          " values (5, 1, 300, 10, 'Parafuso', 'UN', '1102', 20, 0.5, 0, 0),"
          " (6, 2, 301, 11, 'Porca', 'UN', '1102', 10, 2, 0, 0)"})
      Executar(comando);
    ASSERT_TRUE(pasta.isValid());
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gCodUsuario.clear();
    Relogio::DefinirAgora({});
    BancoTeste::TearDown();
  }
  QAction* Linha() { return AcaoDoMenu(janela, {"Fiscal", "Sped Fiscal - EFD PIS/COFINS"}); }
  // The form opened from its menu row; acao works on it while it is up.
  void Abrir(std::function<void(TMovPisCof&)> acao) {
    dialogos.EsperarModal("MovPisCof", [acao](QWidget& w) {
      acao(dynamic_cast<TMovPisCof&>(w));
      return int(mrOk);
    });
    QAction* linha = Linha();
    ASSERT_NE(linha, nullptr);
    linha->trigger();
  }
  // What a first run of a real-profit company needs besides the defaults:
  // the contribution, the incidence, the two revenue codes and, on
  // "Contabilidade", the accountant with the office's town.
  static void Preencher(TMovPisCof& f) {
    f.cbConSocApu->setCurrentIndex(0);
    f.cbIndIncTri->setCurrentIndex(0);
    f.cbCodRecPisPas->setCurrentIndex(20);
    f.cbCodRecCof->setCurrentIndex(30);
    f.eNomCon->setText("Maria Contadora");
    f.eCpfCon->setText("52998224725");
    f.eCrcCon->setText("PR-012345/O-1");
    f.eEmaEsc->setText("maria@contabil.com.br");
    f.eCodIbgCidEsc->setText("4106902");
  }
  static void Periodo(TMovPisCof& f, const QString& ini, const QString& fim) {
    f.eDatIni->setText(ini);
    f.eDatFin->setText(fim);
  }
  QByteArray Ler(const QString& nome) const {
    QFile f(QDir(pasta.path()).filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
  void Gerar(TMovPisCof& f) {
    dialogos.EsperarArquivo(kTituloPastaPisCof, {pasta.path()}).EsperarMensagem("Gerado", 2);
    f.bGer->click();
  }

  PastaTeste programa;
  ModulosTeste modulos;
  DialogosRoteiro dialogos;
  QTemporaryDir pasta;
};

TEST_F(GeradorPisCofForm, LinhaSoComModuloContabilEDireito) {
  QMainWindow outra;
  modulos->ModContabil = false;
  CriarMenuPrincipal(outra);
  OcultarMenuFiscal(outra);
  QAction* fiscal = AcaoDoMenu(outra, {"Fiscal"});
  EXPECT_TRUE(fiscal == nullptr || !fiscal->isVisible());
  ASSERT_NE(Linha(), nullptr);
  EXPECT_TRUE(Linha()->isVisible());
  for (const DireitoCatalogo& d : LerCatalogo())
    if (d.cad.compare("MovPisCof", Qt::CaseInsensitive) == 0) GravarConcessao(5, d.cod, false, true, QString());
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  Linha()->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorPisCofForm, GeraOArquivoDoMesNaPastaEscolhida) {
  Abrir([&](TMovPisCof& f) {
    EXPECT_EQ(f.windowTitle(), "Gerador Arquivo Sped Fiscal Pis/Cofins");
    EXPECT_EQ(f.lNomEmp->text(), "Comercio Exemplo Ltda");
    // The month before today's month less thirty days.
    EXPECT_EQ(f.eDatIni->text(), "01/05/2013");
    EXPECT_EQ(f.eDatFin->text(), "31/05/2013");
    EXPECT_FALSE(f.eCodRecAnt->isEnabled());
    EXPECT_TRUE(f.pImo->isHidden());
    EXPECT_TRUE(f.eCodForSocConPar->isHidden());
    // A first opening: the first item, as every list the user never kept.
    EXPECT_EQ(f.cbSitEsp->currentText(), "Abertura");
    Preencher(f);
    f.cbSitEsp->setCurrentIndex(5);
    f.eNomCon->setText("Maria Contadora");
    f.eEndEsc->setText("Rua A, 123");
    Gerar(f);
    EXPECT_FALSE(f.pPro->isVisible());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Arquivos(), QStringList{"EFD_PIS_COFINS_05_2013.txt"});
  const QByteArray texto = Ler("EFD_PIS_COFINS_05_2013.txt");
  EXPECT_TRUE(texto.startsWith("|0000|003|0|||01052013|31052013|Comercio Exemplo Ltda|12345678000195|PR|4106902||00|0|"))
      << texto.left(120).constData();
  EXPECT_TRUE(texto.contains("\r\n|0100|Maria Contadora|52998224725|PR-012345/O-1|||Rua A|123|||||"
                             "maria@contabil.com.br|4106902|\r\n"))
      << texto.constData();
  EXPECT_TRUE(texto.contains("|C100|0|1|3|01|00|1|300|"));
  EXPECT_FALSE(texto.contains("|301|"));
  const QString faltas = FaltasLeiauteEfd(texto);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
}

TEST_F(GeradorPisCofForm, DoisMesesNoMesmoFormulario) {
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    Gerar(f);
    Periodo(f, "01/04/2013", "30/04/2013");
    Gerar(f);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QByteArray maio = Ler("EFD_PIS_COFINS_05_2013.txt"), abril = Ler("EFD_PIS_COFINS_04_2013.txt");
  EXPECT_TRUE(maio.contains("|Fornecedor Maio|") && !maio.contains("|Fornecedor Abril|"));
  EXPECT_TRUE(abril.contains("|Fornecedor Abril|") && !abril.contains("|Fornecedor Maio|"));
  EXPECT_TRUE(abril.contains("|9900|0150|1|") && abril.contains("|9900|C100|1|"));
  EXPECT_TRUE(FaltasLeiauteEfd(abril).isEmpty()) << FaltasLeiauteEfd(abril).toStdString();
}

TEST_F(GeradorPisCofForm, ParametroFaltandoNaoGera) {
  struct Caso {
    const char* controle;
    const char* mensagem;
  } casos[] = {
      {"cbAtiEmp", "Você deve informar o parâmetro Atividade da empresa."},
      {"cbSitEsp", "Você deve informar o parâmetro Situação especial."},
      {"cbRegEmp", "Você deve informar o parâmetro Regime da empresa."},
      {"cbAprCreCom", "Você deve informar o parâmetro Apropriação de créditos comuns."},
      {"cbIndNatPesJur", "Você deve informar o parâmetro Indicador da Natureza da PJ."},
      {"cbConSocApu", "Você deve informar o parâmetro Contribuição Social Apurada."},
      {"cbIndIncTri", "Você deve informar o parâmetro Indicador Incidência tributária."},
      {"cbCodRecPisPas", "Você deve informar o parâmetro Código da Receita do Pis/Pasep."},
      {"cbCodRecCof", "Você deve informar o parâmetro Código da Receita do Cofins."},
  };
  Abrir([&](TMovPisCof& f) {
    for (const Caso& c : casos) {
      Preencher(f);
      f.cbIndIncTri->setCurrentIndex(0);
      auto* lista = f.findChild<QComboBox*>(c.controle);
      ASSERT_NE(lista, nullptr) << c.controle;
      lista->setCurrentIndex(-1);
      if (lista->isEditable()) lista->setEditText(QString());
      f.pSpePisCof->setCurrentWidget(f.tabGer);
      dialogos.EsperarMensagem(c.mensagem, 1);
      f.bGer->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.controle;
      EXPECT_EQ(f.pSpePisCof->currentWidget(), f.indexDe) << c.controle;
      EXPECT_EQ(f.focusWidget(), lista) << c.controle;
      lista->setCurrentIndex(lista == f.cbSitEsp ? 5 : 0);
    }
    // The partner of an SCP must say which.
    Preencher(f);
    f.cbIndIncTri->setCurrentIndex(0);
    f.cbIndNatPesJur->setCurrentIndex(3);
    dialogos.EsperarMensagem("mas não informou de qual SCP(Fornecedor).", 1);
    f.bGer->click();
    EXPECT_EQ(f.focusWidget(), f.cbIndNatPesJur);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

// The accountant's data the layout requires, each left empty in turn: the
// run names the box, shows it on "Contabilidade" and writes nothing.
TEST_F(GeradorPisCofForm, ContadorOuCidadeDoEscritorioFaltandoNadaGravado) {
  Abrir([&](TMovPisCof& f) {
    for (QLineEdit* caixa : {f.eNomCon, f.eCpfCon, f.eCrcCon, f.eCodIbgCidEsc}) {
      Preencher(f);
      Periodo(f, "01/05/2013", "31/05/2013");
      caixa->clear();
      const QString legenda = f.findChild<QLabel*>("l" + caixa->objectName().mid(1))->text();
      f.pSpePisCof->setCurrentWidget(f.tabGer);
      dialogos.EsperarArquivo(kTituloPastaPisCof, {pasta.path()})
          .EsperarMensagem("O campo \"" + legenda + "\" da página Contabilidade deve ser informado", 1);
      f.bGer->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << legenda.toStdString();
      EXPECT_EQ(f.pSpePisCof->currentWidget(), f.tabCon) << legenda.toStdString();
      EXPECT_EQ(f.focusWidget(), caixa) << legenda.toStdString();
    }
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(GeradorPisCofForm, ScpSemFornecedorNadaGravado) {
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    f.cbIndNatPesJur->setCurrentIndex(5);
    EXPECT_FALSE(f.eCodForSocConPar->isHidden());
    dialogos.EsperarArquivo(kTituloPastaPisCof, {pasta.path()})
        .EsperarMensagem("não informou o fornecedor da SCP.", 1);
    f.bGer->click();
    EXPECT_TRUE(f.focusWidget() == f.eCodForSocConPar || f.eCodForSocConPar->isAncestorOf(f.focusWidget()));
    EXPECT_EQ(f.pSpePisCof->currentWidget(), f.indexDe);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(GeradorPisCofForm, CategoriaQueNaoEListaDeCodigos) {
  modulos->Imobiliaria = true;
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    EXPECT_FALSE(f.eCodCat->isHidden());
    f.eCodCat->SetText("1;2");
    dialogos.EsperarMensagem("Categoria inválida.", 1);
    f.bGer->click();
    EXPECT_TRUE(f.focusWidget() == f.eCodCat || f.eCodCat->isAncestorOf(f.focusWidget()));
    EXPECT_EQ(f.pSpePisCof->currentWidget(), f.tabGer);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(GeradorPisCofForm, PastaCanceladaNadaGravado) {
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    dialogos.EsperarArquivo(kTituloPastaPisCof, {})
        .EsperarMensagem("O arquivo da Escrituração Fiscal Digital PIS/COFINS não foi salvo.", 1);
    f.bGer->click();
    // A period whose start is after its end is refused before the folder.
    Periodo(f, "10/05/2013", "09/05/2013");
    dialogos.EsperarMensagem("A data inicial é maior que a data final.", 1);
    f.bGer->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(GeradorPisCofForm, SemAliquotasAvisaESegue) {
  Executar("delete from config");
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    f.cbGerArq->setCurrentIndex(1);
    dialogos.EsperarMensagem("Alíquota de Pis não Cadastrada", 1).EsperarMensagem("Alíquota de Cofins não Cadastrada", 1);
    Gerar(f);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QByteArray texto = Ler("EFD_PIS_COFINS_05_2013.txt");
  // Rates 0: "other" incidence and contribution type 2.
  EXPECT_TRUE(texto.contains("\r\n|0110|3||2||\r\n")) << texto.constData();
  EXPECT_TRUE(texto.contains("\r\n|0990|6|\r\n|A001|1|\r\n")) << texto.constData();
  EXPECT_TRUE(FaltasLeiauteEfd(texto).isEmpty()) << FaltasLeiauteEfd(texto).toStdString();
}

TEST_F(GeradorPisCofForm, CreditoRepetidoSomaNaGrade) {
  auto inserir = [&](TMovPisCof& f, const char* apurado) {
    dialogos.EsperarModal("fInsCreAnt", [apurado](QWidget& w) {
      w.findChild<QLineEdit*>("ePerCreAnt")->setText("05/2013");
      w.findChild<QComboBox*>("cbOriCre")->setCurrentIndex(0);
      w.findChild<QLineEdit*>("eTipCre")->setText("101");
      w.findChild<QLineEdit*>("eValCreApuPerAnt")->setText(apurado);
      w.findChild<QLineEdit*>("eValCreUtiMedDesPerAnt")->setText("125,00");
      return int(mrOk);
    });
    f.bInsCreAntPis->click();
  };
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    inserir(f, "600,00");
    inserir(f, "400,00");
    ASSERT_EQ(f.dbgConCreAntPis->rowCount(), 1);
    EXPECT_EQ(f.dbgConCreAntPis->item(0, 3)->text(), "1.000,00");
    EXPECT_EQ(f.dbgConCreAntPis->item(0, 4)->text(), "250,00");
    EXPECT_EQ(f.dbgConCreAntPis->horizontalHeaderItem(0)->text(), "Período");
    Gerar(f);
    f.dbgConCreAntPis->setCurrentCell(0, 0);
    f.bExcCreAntPis->click();
    EXPECT_EQ(f.dbgConCreAntPis->rowCount(), 0);
    EXPECT_TRUE(f.CreditosPis().isEmpty());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Ler("EFD_PIS_COFINS_05_2013.txt")
                  .contains("\r\n|1100|052013|01||101|1000,00|0,00|1000,00|250,00|0,00|0,00|750,00|0,00|0,00|0,00|"
                            "0,00|0,00|750,00|\r\n"));
}

TEST_F(GeradorPisCofForm, RegimeRefazAsListasEEscolhasVoltam) {
  Abrir([&](TMovPisCof& f) {
    EXPECT_EQ(f.cbConSocApu->count(), 6);
    EXPECT_EQ(f.cbIndIncTri->currentIndex(), -1);
    EXPECT_FALSE(f.cbLucPre->isEnabled());
    dialogos.EsperarMensagem("Preencha o regime do lucro presumido.", 1);
    f.cbRegEmp->setCurrentIndex(1);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(f.cbLucPre->isEnabled());
    EXPECT_EQ(f.cbIndIncTri->currentText(), "1 - Dedução de Natureza Cumulativa");
    f.cbLucPre->setCurrentIndex(1);
    f.cbAtiEmp->setCurrentIndex(4);
    EXPECT_FALSE(f.pImo->isHidden());
    QStringList itens;
    for (int i = 0; i < f.cbConSocApu->count(); ++i) itens << f.cbConSocApu->itemText(i);
    EXPECT_EQ(itens, QStringList({"52", "51", "54", "70", "72"}));
    f.cbConSocApu->setCurrentIndex(2);
    f.eCodSufEmp->setText("SUF9");
    f.eTelEsc->setText("4133334444");
  });
  Abrir([&](TMovPisCof& f) {
    EXPECT_EQ(f.cbRegEmp->currentIndex(), 1);
    EXPECT_EQ(f.cbAtiEmp->currentIndex(), 4);
    EXPECT_EQ(f.cbConSocApu->currentText(), "54");
    EXPECT_EQ(f.cbLucPre->currentIndex(), 1);
    EXPECT_EQ(f.eCodSufEmp->text(), "SUF9");
    EXPECT_EQ(f.eTelEsc->text(), "()-");
    EXPECT_FALSE(f.pImo->isHidden());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorPisCofForm, SaidaDosCamposConfere) {
  Abrir([&](TMovPisCof& f) {
    f.eDatIni->setText("31/02/2013");
    dialogos.EsperarMensagem("Data Inicial Inválida!", 1);
    SairCom(f.eDatIni);
    f.eDatIni->setText("01/05/2013");
    SairCom(f.eDatIni);
    f.eDatFin->setText("  /  /    ");
    dialogos.EsperarMensagem("Data Final Inválida!", 1);
    SairCom(f.eDatFin);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    f.cbTipEsc->setCurrentIndex(1);
    EXPECT_TRUE(f.eCodRecAnt->isEnabled());
    dialogos.EsperarMensagem("Preencha o número do recibo da escrituração que deseja retificar.", 1);
    SairCom(f.cbTipEsc);
    EXPECT_EQ(f.focusWidget(), f.eCodRecAnt);
    f.eCodRecAnt->setText("REC1");
    f.cbTipEsc->setCurrentIndex(0);
    SairCom(f.cbTipEsc);
    EXPECT_FALSE(f.eCodRecAnt->isEnabled());
    EXPECT_TRUE(f.eCodRecAnt->text().isEmpty());
    f.cbRegEmp->blockSignals(true);
    f.cbRegEmp->setCurrentIndex(1);
    f.cbRegEmp->blockSignals(false);
    f.cbLucPre->setEnabled(true);
    dialogos.EsperarMensagem("Preencha o regime do lucro presumido.", 1);
    SairCom(f.cbLucPre);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorPisCofForm, SimEnviaAoContador) {
  RegistrarFormulario<falso::TformEnvEmailNFE>("TformEnvEmailNFE");
  TIni("\\ini\\config.ini", ModoArquivo::Restrito).WriteString("formEnvEmailNFE.5", "eEmaCon", "maria@contabil.com.br");
  QString anexo, destino;
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    dialogos.EsperarArquivo(kTituloPastaPisCof, {pasta.path()})
        .EsperarMensagem("Enviar o arquivo da Escrituração Fiscal Digital PIS/COFINS ao Contador", 1)
        .EsperarModal("TformEnvEmailNFE", [&](QWidget& w) {
          anexo = w.findChild<QLineEdit*>("ediAnexo")->text();
          destino = w.findChild<QLineEdit*>("eMail")->text();
          return int(mrOk);
        });
    f.bGer->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(anexo, QDir(pasta.path()).filePath("EFD_PIS_COFINS_05_2013.txt"));
  EXPECT_EQ(destino, "maria@contabil.com.br");
}

// An NF-e purchase of May that gives PIS and COFINS credits.
const char* const kCompraComCreditoMaio[] = {
    "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi, valbru,"
    " valdes) values (3, 400, 'T', '55', '1', 1, 3, 'Fornecedor Maio', '44.555.666/0001-81', 'Curitiba', 'PR',"
    " 1058, '2013-05-20', 1000, 0)",
    "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven) values"
    " (7, 3, 400, 12, 'Chapa', 'UN', '7208.51.00', '1102', 10, 100)",
    "insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values"
    " (7, 4, 1000, '100', 1.65, 16.5, 50), (7, 5, 1000, '100', 7.6, 76, 50)",
    // and a sale of it on an NF-e
    "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi, valbru,"
    " valdes) values (4, 401, 'P', '55', '1', 0, 6, 'Cliente Maio', '11.222.333/0001-81', 'Curitiba', 'PR',"
    " 1058, '2013-05-25', 2000, 0)",
    "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven) values"
    " (8, 4, 401, 12, 'Chapa', 'UN', '7208.51.00', '5102', 10, 200)",
    "insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values"
    " (8, 4, 2000, '100', 1.65, 33, 1), (8, 5, 2000, '100', 7.6, 152, 1)"};

TEST_F(GeradorPisCofForm, CreditosDoPeriodoNaJanelaDeUso) {
  for (const char* comando : kCompraComCreditoMaio) Executar(comando);
  struct Caso {
    const char* nome;
    const char* usado;   // typed in the row; empty: left as shown
    bool confirma;
    const char* m100;
  } casos[] = {
      {"confirmado sem mudar", "", true, "|M100|101|0|||||16,5|0|0|0|16,5|0|16,5|0|"},
      {"cancelado", "", false, "|M100|101|0|||||16,5|0|0|0|16,5|1|0|16,5|"},
      {"parte usada", "10,00", true, "|M100|101|0|||||16,5|0|0|0|16,5|1|10|6,5|"},
      {"mais que o apurado", "16,51", true, ""},
  };
  for (const Caso& c : casos) {
    QStringList mostradas;
    bool soUsadoEditavel = true;
    Abrir([&](TMovPisCof& f) {
      Preencher(f);
      dialogos.EsperarArquivo(kTituloPastaPisCof, {pasta.path()})
          .EsperarModal("fCliFor",
                        [&](QWidget& janela) {
                          EXPECT_EQ(janela.windowTitle(), "Utilização de créditos apurados no período");
                          auto* grade = janela.findChild<QTableWidget*>("dbgUtiCreApuPerPis");
                          if (!grade || grade->rowCount() != 1) {
                            ADD_FAILURE() << c.nome << ": grade de Pis";
                            return int(mrCancel);
                          }
                          for (int col = 0; col < grade->columnCount(); ++col) {
                            mostradas << grade->item(0, col)->text();
                            soUsadoEditavel = soUsadoEditavel &&
                                              bool(grade->item(0, col)->flags() & Qt::ItemIsEditable) == (col == 6);
                          }
                          if (*c.usado) grade->item(0, 6)->setText(c.usado);
                          janela.findChild<QPushButton*>(c.confirma ? "bUtiCreApuPerOk" : "bUtiCreApuPerCan")->click();
                          return int(c.confirma ? mrOk : mrCancel);
                        });
      // Refused, the dialog comes back; the user cancels it and nothing is used.
      if (!*c.m100)
        dialogos.EsperarMensagem("O crédito utilizado deve estar entre zero e o crédito apurado.", 1)
            .EsperarModal("fCliFor", [](QWidget& janela) {
              janela.findChild<QPushButton*>("bUtiCreApuPerCan")->click();
              return int(mrCancel);
            });
      dialogos.EsperarMensagem("Gerado", 2);
      f.bGer->click();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.nome;
    EXPECT_EQ(mostradas.mid(0, 7), (QStringList{"101", "01", "50", "1,65", "1.000,00", "16,50", "16,50"})) << c.nome;
    EXPECT_TRUE(soUsadoEditavel) << c.nome;
    const QByteArray texto = Ler("EFD_PIS_COFINS_05_2013.txt");
    const QByteArray m100 = *c.m100 ? QByteArray(c.m100) : "|M100|101|0|||||16,5|0|0|0|16,5|1|0|16,5|";
    EXPECT_TRUE(texto.contains("\r\n" + m100 + "\r\n")) << c.nome << "\n" << texto.constData();
    EXPECT_TRUE(FaltasLeiauteEfd(texto).isEmpty()) << c.nome << ": " << FaltasLeiauteEfd(texto).toStdString();
    if (c.confirma && !*c.usado)
      CompararComDourado(texto, "fiscal/sped/contribuicoes/tests/dados/efd_piscof_lucro_real_2013_05.txt");
  }
}

// A development's unit paid in May with interest, a rental and a refund.
const char* const kImobiliariaMaio[] = {
    "insert into loteamen (cod, lot) values (1, 'Jardim Sol')",
    "insert into imovel (cod, codlot, desimo, valcusincfix) values (1, 1, 'Lote 1 Quadra A', 100),"
    " (2, 1, 'Casa 2', null)",
    "insert into distrato (cod, dat) values (1, '2013-05-02')",
    "insert into contrato (cod, codimo, numcon, datinc, coddis) values (1, 1, 77, '2012-01-10', null),"
    " (2, 2, 78, '2012-02-01', null), (3, 1, 60, '2011-01-01', 1)",
    "insert into cliente (cod, cgc, fan) values (1, '529.982.247-25', 'Joao Comprador')",
    "insert into concli (codcon, codcli) values (1, 1), (2, 1)",
    "insert into receber (cod, codcli, tipcodmov, codmov, datemi) values (1, 1, 101, 1, '2012-01-15'),"
    " (2, 1, 102, 2, '2012-02-01')",
    "insert into parrec (cod, codrec, numpar, vlrpag, vlrdif, pag, datpag, numblo) values"
    " (1, 1, '1', 1000, 0, 1, '2013-04-05', null), (2, 1, '2', 1000, 12.34, 1, '2013-05-05', '000123'),"
    " (3, 1, '3', 1000, 0, 0, null, null), (4, 2, '1', 1500, 0, 1, '2013-05-10', null)",
    "insert into pagar (cod, codfor, tipcodmov, codmov) values (1, 3, 107, 1)",
    "insert into parpag (codpag, vlrpag, pag, datpag) values (1, 2000, 1, '2013-05-20')"};

TEST_F(GeradorPisCofForm, ImobiliariaNoLucroPresumido) {
  modulos->Imobiliaria = true;
  // The presumed-profit company's cumulative rates, which its regime (0110)
  // and its contribution code 54 (M210, M610) both declare.
  Executar("update config set val = '0,65' where con = 'AliPis'");
  Executar("update config set val = '3' where con = 'AliCof'");
  for (const char* comando : kImobiliariaMaio) Executar(comando);
  // The accrual basis writes its receipts only with the installation's option.
  for (const char* opcao : {"0", "1"}) {
    TIni(QStringLiteral("\\ini\\config.ini"))
        .WriteString(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), "ReceitaCompetencia", opcao);
    Abrir([&](TMovPisCof& f) {
      Preencher(f);
      // The cumulative contributions' revenue codes.
      f.cbCodRecPisPas->setCurrentIndex(f.cbCodRecPisPas->findText("810902", Qt::MatchStartsWith));
      f.cbCodRecCof->setCurrentIndex(f.cbCodRecCof->findText("217201", Qt::MatchStartsWith));
      f.cbAtiEmp->setCurrentIndex(4);
      f.cbLucPre->setCurrentIndex(1);
      f.cbRegEmp->setCurrentIndex(1);
      f.cbConSocApu->setCurrentIndex(f.cbConSocApu->findText("54"));
      f.cbIndIncTri->setCurrentIndex(0);
      f.cbSomJurFin->setChecked(false);
      EXPECT_FALSE(f.pImo->isHidden());
      Gerar(f);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      const QByteArray caixa = Ler("EFD_PIS_COFINS_05_2013.txt");
      EXPECT_TRUE(FaltasLeiauteEfd(caixa).isEmpty()) << FaltasLeiauteEfd(caixa).toStdString();
      if (QByteArray(opcao) == "0")
        CompararComDourado(caixa, "fiscal/sped/contribuicoes/tests/dados/efd_piscof_imobiliaria_2013_05.txt");
      f.cbLucPre->setCurrentIndex(2);
      Gerar(f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const QByteArray competencia = Ler("EFD_PIS_COFINS_05_2013.txt");
    EXPECT_FALSE(competencia.contains("\n|F500|"));
    EXPECT_EQ(competencia.contains("\r\n|F550|1512,34|08||1512,34|||08||1512,34|||||||\r\n"), QByteArray(opcao) == "1")
        << opcao << "\n" << competencia.constData();
  }
}

// A company as installed, without the production module (its tables are
// not in the database): the month's supplier, whose number was typed apart
// in its register ("Número:"), is declared with it.
class GeradorPisCofSemProducao : public GeradorPisCofForm {
  ModeloSemProducao semProducao;
};

TEST_F(GeradorPisCofSemProducao, GeraOArquivoComONumeroDoFornecedor) {
  ASSERT_EQ(Contar("select count(*) from pg_tables where tablename in ('transfer', 'commer')"), 0);
  // The supplier's "Número:" column, which the start-up's corrections add.
  Executar("alter table forneced add column if not exists num character(8)");
  Executar("insert into forneced (cod, raz, rua, num) values (3, 'Fornecedor Maio', 'Rua C', '45')");
  Executar("update notfis set clifor = 'F' where c = 1");
  Abrir([&](TMovPisCof& f) {
    Preencher(f);
    Gerar(f);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QByteArray texto = Ler("EFD_PIS_COFINS_05_2013.txt");
  EXPECT_TRUE(texto.contains("\r\n|0150|3|Fornecedor Maio|1058|44555666000181|||4106902||Rua C|45||Vila|\r\n"))
      << texto.constData();
  const QString faltas = FaltasLeiauteEfd(texto);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
}

}  // namespace

#include "mpiscof_test.moc"
