// test-label: gui
// The print set-up dialog: the printer key per computer or per user, the
// paper list, the ink-jet names, the share-name advice, what "Cancelar"
// keeps, no printer at all, and the loading that asks for a printer that is
// gone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ini/ini.h"
#include "reports/engine/configurar_impressao.h"
#include "reports/engine/tests/relatorio_teste.h"
#include "testsupport/impressao_falsa.h"

namespace {

QString LayoutConfig(const QString& configuracoes) {
  return "[Configuracao]\nVersao=2\n[Configuracoes]\n" + configuracoes + "\n[pNiv1]\nHeight=20\n";
}

class ConfigurarImpressao : public RelatorioTeste {
protected:
  void SetUp() override {
    RelatorioTeste::SetUp();
    pgAnterior = Pg;
    Pg.gNomeComputador = "ESTACAO";
    Pg.gCodUsuario = "7";
  }
  void TearDown() override {
    RelatorioTeste::TearDown();
    Pg = pgAnterior;
  }
  tRelSof1& Abrir(const QString& configuracoes) {
    EscreverLayout("Conf.ini", LayoutConfig(configuracoes));
    return Carregar("Conf.ini");
  }
  // The dialog answered by acao (which returns the modal result when it
  // leaves the window open).
  int Configurar(tRelSof1& r, std::function<int(QWidget&)> acao) {
    dialogos.EsperarModal("ConfigurarImpressora", std::move(acao));
    return r.TelaConfigurarImpressao(nullptr);
  }
  // The layout file as the disk has it, once the engine let it go.
  std::unique_ptr<TIni> Arquivo() {
    rel.reset();
    return std::make_unique<TIni>(pasta.Arquivo("ini/Conf.ini"));
  }
  static QString Chave(const TIni& ini, const QString& chave) { return ini.ReadString("Configuracoes", chave, "#"); }
  template <class T>
  static T* C(QWidget& w, const char* nome) {
    T* c = w.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
  }
  static void Escolher(QWidget& w, const QString& impressora) {
    auto* lista = C<QComboBox>(w, "cbLis");
    lista->setCurrentIndex(lista->findData(impressora));
  }
  static int Ok(QWidget& w) {
    C<QPushButton>(w, "bOk")->click();
    return int(mrOk);
  }
  static int Cancelar(QWidget& w) {
    C<QPushButton>(w, "bCan")->click();
    return int(mrCancel);
  }

  ImpressaoFalsa impressao;
  tPg pgAnterior;
};

TEST_F(ConfigurarImpressao, ImpressoraPorUsuarioOuPorComputador) {
  struct Caso {
    const char* porUsuario;
    const char* chave;
    const char* outra;
  } casos[] = {
      {"PorUsuario=1", "Impressora.7", "Impressora.ESTACAO"},
      {"PorUsuario=0", "Impressora.ESTACAO", "Impressora.7"},
      {"", "Impressora.ESTACAO", "Impressora.7"},
  };
  impressao.Adicionar("Laser");
  impressao.Adicionar("Matriz");
  impressao.DefinirPadrao("Laser");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porUsuario);
    tRelSof1& r = Abrir(QString(c.porUsuario) + "\n" + c.chave + "=Matriz");
    QString lida;
    const int resultado = Configurar(r, [&](QWidget& w) {
      lida = C<QComboBox>(w, "cbLis")->currentData().toString();
      Escolher(w, "Laser");
      return Ok(w);
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(lida, "Matriz");
    EXPECT_EQ(ImpressoraAtual().nome, "Laser");
    const auto ini = Arquivo();
    EXPECT_EQ(Chave(*ini, c.chave), "Laser");
    EXPECT_EQ(Chave(*ini, c.outra), "#");
  }
}

TEST_F(ConfigurarImpressao, CodigoDePapelDesconhecidoNaoSelecionaNada) {
  impressao.Adicionar("Laser");
  tRelSof1& r = Abrir("PageSize=7\nWidth=1234\nHeight=567");
  Configurar(r, [](QWidget& w) {
    EXPECT_EQ(C<QComboBox>(w, "eNomPap")->currentIndex(), -1);
    EXPECT_EQ(C<QLineEdit>(w, "eLar")->text(), "1234");
    EXPECT_EQ(C<QLineEdit>(w, "eAlt")->text(), "567");
    EXPECT_EQ(C<QLineEdit>(w, "ePagSiz")->text(), "7");
    return Cancelar(w);
  });
}

TEST_F(ConfigurarImpressao, BobinaEPersonalizado) {
  impressao.Adicionar("Laser");
  impressao.DefinirPadrao("Laser");
  tRelSof1& r = Abrir("PageSize=9\nWidth=2100\nHeight=2970");
  const int resultado = Configurar(r, [](QWidget& w) {
    auto* papel = C<QComboBox>(w, "eNomPap");
    auto* largura = C<QLineEdit>(w, "eLar");
    auto* altura = C<QLineEdit>(w, "eAlt");
    EXPECT_TRUE(papel->currentText().endsWith(";009"));
    EXPECT_FALSE(largura->isEnabled());
    papel->setCurrentIndex(papel->findText("Personalizado", Qt::MatchStartsWith));
    EXPECT_EQ(C<QLineEdit>(w, "ePagSiz")->text(), "256");
    EXPECT_TRUE(largura->isEnabled() && altura->isEnabled());
    EXPECT_EQ(largura->text() + altura->text(), "");
    papel->setCurrentIndex(papel->findText("Bobina", Qt::MatchStartsWith));
    EXPECT_EQ(papel->currentText(), QString("Bobina").leftJustified(64) + ";255");
    EXPECT_EQ(largura->text(), "800");
    EXPECT_EQ(altura->text(), "3000");
    EXPECT_FALSE(largura->isEnabled());
    return Ok(w);
  });
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(ImpressoraAtual().codigoPapel, 255);
  const auto ini = Arquivo();
  EXPECT_EQ(Chave(*ini, "Width"), "800");
  EXPECT_EQ(Chave(*ini, "Height"), "3000");
  EXPECT_EQ(Chave(*ini, "PageSize"), "255");
  EXPECT_EQ(Chave(*ini, "Paisagem"), "0");
}

TEST_F(ConfigurarImpressao, NomeComFragmentoEmQualquerCaixaEscolheJatoDeTinta) {
  struct Caso {
    const char* impressora;
    bool jato;
  } casos[] = {{"Samsung_ML2165", true}, {"deskjet_hp", true}, {"Pdf_Virtual", true}, {"Epson_LX300", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.impressora);
    ImpressaoFalsa fila;
    fila.Adicionar(c.impressora);
    tRelSof1& r = Abrir(QString("Matricial=1\nImpressora.ESTACAO=") + c.impressora);
    Configurar(r, [&](QWidget& w) {
      EXPECT_EQ(C<QRadioButton>(w, "cbJat")->isChecked(), c.jato);
      EXPECT_EQ(C<QRadioButton>(w, "cbMat")->isChecked(), !c.jato);
      return Cancelar(w);
    });
    // The radio is written at once, so it stays after "Cancelar".
    EXPECT_EQ(Chave(*Arquivo(), "Matricial"), c.jato ? "0" : "1");
  }
}

TEST_F(ConfigurarImpressao, CompartilhamentoRuimNaMatricialPedeRenomear) {
  struct Caso {
    const char* compartilhamento;
    bool aviso;
  } casos[] = {{"EPSON-LX", true}, {"ABCDEFGHIJK", true}, {"ABCDEFGHIJ", false}, {"EPSON LX", true},
               {"\\\\SERVIDOR\\EPSONLX", false}, {"", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.compartilhamento);
    ImpressaoFalsa fila;
    fila.Adicionar("Epson").compartilhamento = c.compartilhamento;
    tRelSof1& r = Abrir("Matricial=1\nImpressora.ESTACAO=Epson");
    // The advice comes while the dialog opens, before it shows.
    if (c.aviso) dialogos.EsperarMensagem("Renomear Nome da Impressora", 1);
    dialogos.EsperarModal("ConfigurarImpressora", [](QWidget& w) { return Cancelar(w); });
    r.TelaConfigurarImpressao(nullptr);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    rel.reset();
  }
}

TEST_F(ConfigurarImpressao, CancelarGuardaEjetarMasNaoPapelOrientacaoNemImpressora) {
  impressao.Adicionar("Laser");
  impressao.Adicionar("Matriz");
  tRelSof1& r = Abrir("Ejetar=0\nWidth=2100\nHeight=2970\nPageSize=9\nImpressora.ESTACAO=Matriz");
  const int resultado = Configurar(r, [](QWidget& w) {
    C<QCheckBox>(w, "cbEje")->setChecked(true);
    auto* papel = C<QComboBox>(w, "eNomPap");
    papel->setCurrentIndex(papel->findText("Legal", Qt::MatchStartsWith));
    C<QCheckBox>(w, "cbPai")->setChecked(true);
    Escolher(w, "Laser");
    return Cancelar(w);
  });
  EXPECT_EQ(resultado, 2);
  const auto ini = Arquivo();
  EXPECT_EQ(Chave(*ini, "Ejetar"), "1");
  EXPECT_EQ(Chave(*ini, "Width"), "2100");
  EXPECT_EQ(Chave(*ini, "Height"), "2970");
  EXPECT_EQ(Chave(*ini, "PageSize"), "9");
  EXPECT_EQ(Chave(*ini, "Paisagem"), "#");
  EXPECT_EQ(Chave(*ini, "Impressora.ESTACAO"), "Matriz");
}

// No default and none stored: nothing is selected in the list.
TEST_F(ConfigurarImpressao, OkSemImpressoraEscolhidaAvisaENaoGravaPapel) {
  impressao.Adicionar("Laser");
  tRelSof1& r = Abrir("PageSize=9\nWidth=2100\nHeight=2970");
  dialogos.EsperarModal("ConfigurarImpressora", [this](QWidget& w) {
    auto* papel = C<QComboBox>(w, "eNomPap");
    papel->setCurrentIndex(papel->findText("Bobina", Qt::MatchStartsWith));
    dialogos.EsperarMensagem("Impressora não informada", 1);
    return Ok(w);
  });
  EXPECT_EQ(r.TelaConfigurarImpressao(nullptr), 2);
  const auto ini = Arquivo();
  EXPECT_EQ(Chave(*ini, "PageSize"), "9");
  EXPECT_EQ(Chave(*ini, "Paisagem"), "#");
}

TEST_F(ConfigurarImpressao, SemImpressoraInstaladaResponde2) {
  tRelSof1& r = Abrir("Width=2100");
  const QByteArray antes = LerArquivo("ini/Conf.ini");
  dialogos.EsperarMensagem("Impressoras não instaladas", 1);
  EXPECT_EQ(r.TelaConfigurarImpressao(nullptr), 2);
  rel.reset();
  EXPECT_EQ(LerArquivo("ini/Conf.ini"), antes);
}

TEST_F(ConfigurarImpressao, ModosDoEmailNaoMostramNemGravamNada) {
  impressao.Adicionar("Laser");
  tRelSof1& r = Abrir("Width=2100\nImpressora.ESTACAO=Laser");
  const QByteArray antes = LerArquivo("ini/Conf.ini");
  r.EnvEma = true;
  EXPECT_EQ(r.TelaConfigurarImpressao(nullptr), 1);
  r.EnvEma = false;
  r.JaEnviou = true;
  EXPECT_EQ(r.TelaConfigurarImpressao(nullptr), 1);
  rel.reset();
  EXPECT_EQ(LerArquivo("ini/Conf.ini"), antes);
}

// Loading a layout whose printer is gone asks for another one.
TEST_F(ConfigurarImpressao, CarregarComImpressoraQueSumiuPedeOutra) {
  impressao.Adicionar("Laser");
  impressao.Adicionar("Jato");
  impressao.DefinirPadrao("Jato");
  EscreverLayout("Conf.ini", LayoutConfig("Impressora.ESTACAO=Velha"));
  QString oferecida;
  dialogos.EsperarModal("ConfigurarImpressora", [&](QWidget& w) {
    oferecida = C<QComboBox>(w, "cbLis")->currentData().toString();
    Escolher(w, "Laser");
    return Ok(w);
  });
  Carregar("Conf.ini");
  EXPECT_EQ(oferecida, "Jato");   // the default stands in for the missing one
  EXPECT_EQ(ImpressoraAtual().nome, "Laser");
  EXPECT_EQ(Chave(*Arquivo(), "Impressora.ESTACAO"), "Laser");
}

TEST_F(ConfigurarImpressao, CarregarSemImpressoraGuardadaUsaAPadraoSemPerguntar) {
  impressao.Adicionar("Laser");
  impressao.DefinirPadrao("Laser");
  EscreverLayout("Conf.ini", LayoutConfig("Width=2100"));
  Carregar("Conf.ini");
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

}  // namespace
