// test-label: db
// "Faturamento > Configuração > Dados NF-e/NFS-e/NFC-e": the company's
// fiscal-document settings file edited in its panel, from the main menu.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "business/chave_acesso.h"
#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "platform/certificados_usuario.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/usuario_teste.h"

namespace {

template <class T>
T* NoPainelNFe(QWidget& w, const char* nome) {
  T* c = w.findChild<T*>(QString::fromUtf8(nome));
  EXPECT_NE(c, nullptr) << nome;
  return c;
}

// Owner, group and others of the file's mode, as Qt's flags.
int ModoNFe(const QString& arquivo) { return int(QFile::permissions(arquivo)) & 0x7077; }

void DigitarNFe(QWidget& w, const char* nome, const QString& texto) { NoPainelNFe<QLineEdit>(w, nome)->setText(texto); }

class DadosNFeMenu : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pgAnterior = Pg;
    serieAnterior = gSerNotFis;
    Pg.gCodUsuario = "1";
    Pg.ArqNFe = "\\ini\\NFe1.ini";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(14, 37, 12)); });
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    InstalarServicoStatusNFe(nullptr);
    Relogio::DefinirAgora({});
    Pg = pgAnterior;
    gSerNotFis = serieAnterior;
    BancoTeste::TearDown();
  }
  QAction* ItemDadosNFe() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == "Dados NF-e/NFS-e/NFC-e") return a;
    return nullptr;
  }
  // Opens the panel from the menu; acao works on it and returns how it ends.
  // The dialogs it opens meanwhile are answered by what preparar queues.
  void Abrir(const std::function<int(QWidget&)>& acao, DialogosRoteiro& dialogos,
             const std::function<void(DialogosRoteiro&)>& preparar) {
    dialogos.EsperarModal("fCliFor", acao);
    preparar(dialogos);
    ASSERT_NE(ItemDadosNFe(), nullptr);
    ItemDadosNFe()->trigger();
  }
  void Abrir(const std::function<int(QWidget&)>& acao) {
    DialogosRoteiro dialogos;
    Abrir(acao, dialogos, [](DialogosRoteiro&) {});
  }
  QByteArray Arquivo() const {
    QFile f(ResolverCaminho(Pg.ArqNFe));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void GravarArquivo(const QByteArray& bytes) const {
    QFile f(pasta.Arquivo("ini/NFe1.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  PastaTeste pasta;
  tPg pgAnterior;
  QString serieAnterior;
  QMainWindow janela;
};

// Without a file every control shows its default; the dialog opens on
// "Emitente" with only "Normal" and "SCAN" to choose; what is typed is
// written as the file below, secrets in a file only owner and group read,
// and comes back at the next opening (the certificate's password too).
TEST_F(DadosNFeMenu, DefaultsThenTheFileAsWrittenAndReadBack) {
  Abrir([](QWidget& w) {
    EXPECT_EQ(NoPainelNFe<QTabWidget>(w, "pcDadNfe")->tabText(NoPainelNFe<QTabWidget>(w, "pcDadNfe")->currentIndex()),
              "Emitente");
    EXPECT_EQ(w.windowTitle(), "Configurando dados da NFe");
    auto* forma = NoPainelNFe<TRadioGroup>(w, "rgFormaEmissao");
    EXPECT_EQ(forma->ItemIndex(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(forma->Botao(i)->isEnabled(), i == 0 || i == 2) << i;
    EXPECT_EQ(NoPainelNFe<QComboBox>(w, "cbUF")->currentText(), "SP");
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "eSerNotFisSerEle")->text(), "004");
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "eSeqRps")->text(), "1");
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "eSerNotFisConEle")->text(), "002");
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtSenha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtProxySenha")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(NoPainelNFe<QPushButton>(w, "BitBtn1")->isVisibleTo(&w));
    DigitarNFe(w, "edtSenha", "segredo");
    DigitarNFe(w, "edtNumSerie", "1A2B");
    NoPainelNFe<TRadioGroup>(w, "rgTipoDanfe")->SetItemIndex(1);
    NoPainelNFe<TRadioGroup>(w, "rgLayLog")->SetItemIndex(1);
    DigitarNFe(w, "eSerNotFisSerEle", "");
    NoPainelNFe<QComboBox>(w, "cbUF")->setCurrentText("PR");
    NoPainelNFe<TRadioGroup>(w, "rgTipoAmb")->SetItemIndex(1);
    NoPainelNFe<QCheckBox>(w, "ckVisualizar")->setChecked(true);
    DigitarNFe(w, "edtProxyHost", "proxy.local");
    DigitarNFe(w, "edtProxyPorta", "3128");
    DigitarNFe(w, "edtEmitCNPJ", "11222333000181");
    DigitarNFe(w, "edtEmitRazao", "EMPRESA ÁGUA LTDA");
    DigitarNFe(w, "edtEmitCodCidade", "4106902");
    DigitarNFe(w, "edtEmitCidade", "Curitiba");
    NoPainelNFe<QComboBox>(w, "cbCRT")->setCurrentIndex(3);
    NoPainelNFe<TRadioGroup>(w, "rgForEmiNfce")->SetItemIndex(1);
    NoPainelNFe<QPlainTextEdit>(w, "mMotConNfce")->setPlainText("Sem internet");
    DigitarNFe(w, "edtSmtpHost", "smtp.local");
    DigitarNFe(w, "edtSmtpPass", "senha do email");
    NoPainelNFe<QPlainTextEdit>(w, "mmEmailMsg")->setPlainText("Olá\nSegue a nota");
    NoPainelNFe<QPushButton>(w, "bConfirmar")->click();
    return 0;
  });
  CompararComDourado(Arquivo(), "shell/tests/dados/nfe_configuracao.ini");
  EXPECT_EQ(ModoNFe(ResolverCaminho(Pg.ArqNFe)), 0x6040);   // 0640
  EXPECT_TRUE(QDir(pasta.Arquivo("NFe")).exists());
  Abrir([](QWidget& w) {
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtSenha")->text(), "segredo");
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtNumSerie")->text(), "1A2B");
    EXPECT_EQ(NoPainelNFe<QComboBox>(w, "cbUF")->currentText(), "PR");
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtEmitRazao")->text(), "EMPRESA ÁGUA LTDA");
    EXPECT_EQ(NoPainelNFe<QPlainTextEdit>(w, "mmEmailMsg")->toPlainText(), "Olá\nSegue a nota");
    EXPECT_EQ(NoPainelNFe<QComboBox>(w, "cbCRT")->currentIndex(), 3);
    EXPECT_EQ(NoPainelNFe<QLabel>(w, "iLogNotFis")->size(), QSize(210, 70));
    // The help names the file the authority's chain goes in.
    EXPECT_TRUE(NoPainelNFe<QLabel>(w, "lAjudaCertificado")->text().contains(
        ResolverCaminho(QStringLiteral("\\Nfe\\cadeias.pem"))));
    return 2;
  });
}

// What assistive tools read of a control: its name (a list is named by what
// it shows, its caption reaching it through the label relation).
QString NomeAcessivelNFe(QWidget* w) {
  QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  return a ? a->text(QAccessible::Name) : QString();
}
bool RotuladoPor(QWidget* w, const QLabel* rotulo) {
  QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  if (!a) return false;
  for (const auto& [outra, relacao] : a->relations(QAccessible::Label))
    if (outra && outra->object() == rotulo) return true;
  return false;
}

// The password under the caption, typed key by key: kept, never shown nor
// published as text.
void ConferirSenhaNFe(QWidget& w, const QString& legenda, const char* pagina) {
  auto* e = qobject_cast<QLineEdit*>(usuario::ControleDoRotulo(w, legenda));
  ASSERT_NE(e, nullptr) << pagina;
  usuario::Digitar(e, QStringLiteral("segredo"));
  EXPECT_EQ(e->text(), "segredo") << pagina;
  EXPECT_EQ(e->echoMode(), QLineEdit::Password) << pagina;
  EXPECT_FALSE(e->displayText().contains("segredo")) << pagina;
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->state().passwordEdit) << pagina;
  EXPECT_FALSE(a->text(QAccessible::Value).contains("segredo")) << pagina;
  if (QAccessibleTextInterface* t = a->textInterface()) {
    EXPECT_FALSE(t->text(0, t->characterCount()).contains("segredo")) << pagina;
  }
}

// Every caption of the label column names its field: the label's buddy
// (the keyboard and assistive tools follow it) and the field's accessible
// name.  The passwords, found by their captions and typed key by key, are
// published as password fields and never as their text.
TEST_F(DadosNFeMenu, EveryCaptionNamesItsFieldAndPasswordsStayHidden) {
  Abrir([](QWidget& w) {
    usuario::Ativar(w);
    QStringList legendas;
    for (QFormLayout* f : w.findChildren<QFormLayout*>())
      for (int linha = 0; linha < f->rowCount(); ++linha) {
        QLayoutItem* rotulo = f->itemAt(linha, QFormLayout::LabelRole);
        QLayoutItem* campo = f->itemAt(linha, QFormLayout::FieldRole);
        auto* l = rotulo ? qobject_cast<QLabel*>(rotulo->widget()) : nullptr;
        if (!l || !campo || !campo->widget()) continue;
        legendas << l->text();
        EXPECT_EQ(l->buddy(), campo->widget()) << l->text().toStdString();
        EXPECT_TRUE(RotuladoPor(campo->widget(), l)) << l->text().toStdString();
        if (!qobject_cast<QComboBox*>(campo->widget())) {
          EXPECT_EQ(NomeAcessivelNFe(campo->widget()), l->text());
        }
      }
    for (const char* esperada : {"Senha:", "Número de Série:", "CNPJ:", "Host:", "Senha Web:", "Token (CSC):", "Porta"})
      EXPECT_TRUE(legendas.contains(QString::fromUtf8(esperada))) << esperada;

    auto* paginas = NoPainelNFe<QTabWidget>(w, "pcDadNfe");
    const std::pair<const char*, const char*> senhas[] = {
        {"Certificado", "Senha:"}, {"WebService", "Senha:"}, {"NFS-e", "Senha Web:"}, {"Email", "Senha"}};
    for (const auto& [pagina, legenda] : senhas) {
      usuario::EscolherPagina(*paginas, QString::fromUtf8(pagina));
      ConferirSenhaNFe(w, QString::fromUtf8(legenda), pagina);
    }
    return 2;
  });
}

// A state the list lacks leaves none chosen; "Salvar" is written false
// whatever the file held; "Cancelar" writes nothing.
TEST_F(DadosNFeMenu, ConfirmWithoutChangesWritesSalvarFalse) {
  GravarArquivo("[Geral]\r\nSalvar=1\r\nFormaEmissao=0\r\n[WebService]\r\nUF=XX\r\n[Emitente]\r\nCodCidade=4106902\r\n");
  Abrir([](QWidget& w) {
    EXPECT_EQ(NoPainelNFe<QComboBox>(w, "cbUF")->currentIndex(), -1);
    EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "eCodTri")->text(), "4106902");   // its default: the city code
    NoPainelNFe<QPushButton>(w, "bCancelar")->click();
    return 0;
  });
  EXPECT_EQ(Arquivo(), "[Geral]\r\nSalvar=1\r\nFormaEmissao=0\r\n[WebService]\r\nUF=XX\r\n[Emitente]\r\nCodCidade=4106902\r\n");
  Abrir([](QWidget&) { return 1; });
  EXPECT_TRUE(Arquivo().startsWith("[Geral]\r\nSalvar=0\r\nFormaEmissao=0\r\n")) << Arquivo().toStdString();
}

// Every captioned box is named by its caption, as assistive tools and
// the keyboard find it: the issuer's fields, the certificate's, the CSC.
TEST_F(DadosNFeMenu, EachCaptionNamesItsBox) {
  Abrir([](QWidget& w) -> int {
    const std::pair<const char*, const char*> nomeados[] = {
        {"CNPJ:", "QLineEdit"}, {"Razão Social:", "QLineEdit"}, {"Cidade:", "QLineEdit"},
        {"UF:", "QLineEdit"}, {"Regime Tributário:", "QComboBox"}, {"Número de Série:", "QLineEdit"},
        {"Token (CSC):", "QLineEdit"}, {"Selecione UF de Destino:", "QComboBox"}};
    for (const auto& [legenda, classe] : nomeados) {
      QLabel* rotulo = nullptr;
      for (QLabel* l : w.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(legenda)) rotulo = l;
      EXPECT_NE(rotulo, nullptr) << legenda;
      EXPECT_NE(rotulo ? rotulo->buddy() : nullptr, nullptr) << legenda;
      if (!rotulo || !rotulo->buddy()) continue;
      EXPECT_TRUE(rotulo->buddy()->inherits(classe)) << legenda;
      EXPECT_EQ(rotulo->buddy()->parentWidget(), rotulo->parentWidget()) << legenda;
    }
    return 0;
  });
}

// Moving between "Normal" and "SCAN" asks first and moves the invoice series
// of the config table into or out of the SCAN range; "&Não Confirmar" leaves
// the file and the series as they were.
TEST_F(DadosNFeMenu, ScanMovesTheSeriesAfterTheQuestion) {
  struct Caso {
    const char* serie;
    int guardada;
    int escolhida;
    int resposta;
    const char* serieFinal;
  };
  const Caso casos[] = {
      {"001", 0, 2, 1, "900"}, {"900", 2, 0, 1, "001"}, {"010", 0, 2, 1, "909"}, {"001", 0, 2, 2, "001"},
  };
  for (const Caso& c : casos) {
    Executar("delete from config where con = 'SerNotFis'");
    Executar(QStringLiteral("insert into config (con, val) values ('SerNotFis', '%1')").arg(c.serie));
    const QByteArray antes = QStringLiteral("[Geral]\r\nFormaEmissao=%1\r\n").arg(c.guardada).toLatin1();
    GravarArquivo(antes);
    gSerNotFis = "nao lida";
    DialogosRoteiro dialogos;
    Abrir(
        [&](QWidget& w) {
          NoPainelNFe<TRadioGroup>(w, "rgFormaEmissao")->SetItemIndex(c.escolhida);
          DigitarNFe(w, "edtEmitCNPJ", "11222333000181");
          return 1;
        },
        dialogos, [&](DialogosRoteiro& d) { d.EsperarMensagem("Confirma alterar o modo de emissão da nota?", c.resposta); });
    EXPECT_EQ(Texto("select trim(val) from config where con = 'SerNotFis'"), c.serieFinal) << c.serie;
    EXPECT_EQ(gSerNotFis.trimmed(), c.resposta == 2 ? "nao lida" : c.serieFinal) << c.serie;
    if (c.resposta == 2)
      EXPECT_EQ(Arquivo(), antes);
    else
      EXPECT_TRUE(Arquivo().contains(QStringLiteral("FormaEmissao=%1\r\n").arg(c.escolhida).toLatin1())) << c.serie;
    const auto& pedido = dialogos.Pedidos().at(1);
    EXPECT_EQ(pedido.titulo, "Atenção!");
    EXPECT_EQ(pedido.legendas, QStringList({"&Não Confirmar", "&Confirmar Alteração"}));
  }
}

// The city's beginning and the state, in any case, fill the IBGE code of
// the first matching city of that state and choose the state; a code of 6
// characters warns and stays.
TEST_F(DadosNFeMenu, CityAndStateFillTheIbgeCode) {
  Executar("insert into cidade (cod, cid, uf, codibg) values (1, 'SAO JOSE DOS PINHAIS', 'PR', 4125506), "
           "(2, 'SAO JOSE DOS CAMPOS', 'SP', 3549904), (3, 'SAO JOSE', 'SC', 4216602), (4, 'SA_X', 'PR', 4100001)");
  DialogosRoteiro dialogos;
  Abrir(
      [](QWidget& w) {
        DigitarNFe(w, "edtEmitCidade", "sao jose d");
        DigitarNFe(w, "edtEmitUF", "pr");
        emit NoPainelNFe<QLineEdit>(w, "edtEmitUF")->editingFinished();
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtEmitCodCidade")->text(), "4125506");
        EXPECT_EQ(NoPainelNFe<QComboBox>(w, "cbUF")->currentText(), "PR");
        DigitarNFe(w, "edtEmitCidade", "sa_");   // a wildcard is a character here
        emit NoPainelNFe<QLineEdit>(w, "edtEmitCidade")->editingFinished();
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtEmitCodCidade")->text(), "4100001");
        DigitarNFe(w, "edtEmitCodCidade", "412550");
        emit NoPainelNFe<QLineEdit>(w, "edtEmitCodCidade")->editingFinished();
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtEmitCodCidade")->text(), "412550");
        return 2;
      },
      dialogos, [](DialogosRoteiro& d) { d.EsperarMensagem("O código do IBGE é está inválido.", 1); });
}

// A logo that is not a bitmap is refused; a bitmap is copied under \img and
// shown.
TEST_F(DadosNFeMenu, LogoMustBeABitmap) {
  QTemporaryDir origem;
  const QString png = origem.filePath("logo.png"), bmp = origem.filePath("logo.Bmp");
  QImage imagem(4, 3, QImage::Format_RGB32);
  imagem.fill(Qt::red);
  ASSERT_TRUE(imagem.save(png, "PNG"));
  ASSERT_TRUE(imagem.save(bmp, "BMP"));
  DialogosRoteiro dialogos;
  Abrir(
      [](QWidget& w) {
        NoPainelNFe<QPushButton>(w, "sbtnLogoMarca")->click();
        NoPainelNFe<QPushButton>(w, "sbtnLogoMarcaSerPre")->click();
        NoPainelNFe<QPushButton>(w, "sbtnLogoMarcaSerPre")->click();
        EXPECT_FALSE(NoPainelNFe<QLabel>(w, "iLogNotFisSerPre")->pixmap().isNull());
        EXPECT_TRUE(NoPainelNFe<QLabel>(w, "iLogNotFis")->pixmap().isNull());
        return 2;
      },
      dialogos, [&](DialogosRoteiro& d) {
        d.EsperarArquivo("", {png}).EsperarMensagem("Logo Marca tem que ter a extensão BMP", 1);
        d.EsperarArquivo("", {png}).EsperarMensagem("Logo tem que ter a extensão BMP", 1);
        d.EsperarArquivo("", {bmp});
      });
  EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo("img/LOGONFE.BMP")));
  EXPECT_TRUE(QFileInfo::exists(ResolverCaminho("\\img\\LogoPreNFSe.bmp")));
}

class ServicoStatusGravado : public ServicoStatusNFe {
public:
  StatusServicoNFe Consultar(const QString&, const QString& numeroSerie, const QString& formaEmissao, const QString& uf,
                             const QString& ambiente) override {
    chamadas << QStringList{numeroSerie, formaEmissao, uf, ambiente};
    return {107, "Servico em Operacao"};
  }
  QList<QStringList> chamadas;
};

// "Testa Status" shows only with a status service, and hands it the serial,
// the emission form and the environment as codes (index + 1) and the state.
TEST_F(DadosNFeMenu, TestaStatusHandsTheFourValues) {
  ServicoStatusGravado servico;
  InstalarServicoStatusNFe(&servico);
  DialogosRoteiro dialogos;
  Abrir(
      [](QWidget& w) {
        auto* botao = NoPainelNFe<QPushButton>(w, "BitBtn1");
        EXPECT_TRUE(botao->isVisibleTo(&w));
        DigitarNFe(w, "edtNumSerie", "1A2B");
        NoPainelNFe<QComboBox>(w, "cbUF")->setCurrentText("RS");
        botao->click();
        NoPainelNFe<TRadioGroup>(w, "rgFormaEmissao")->SetItemIndex(2);
        NoPainelNFe<TRadioGroup>(w, "rgTipoAmb")->SetItemIndex(1);
        botao->click();
        return 2;
      },
      dialogos, [](DialogosRoteiro& d) { d.EsperarMensagem("Sistema on-line", 1).EsperarMensagem("Sistema on-line", 1); });
  EXPECT_EQ(servico.chamadas,
            (QList<QStringList>{{"1A2B", "1", "RS", "1"}, {"1A2B", "3", "RS", "2"}}));
}

// PKCS#12 files made by openssl: the PFX button copies one into the user's
// store (0640) and takes its serial; the choice lists the store's
// certificates and warns of an expired one; the password is kept.
class CertificadosNFe : public DadosNFeMenu {
protected:
  void SetUp() override {
    DadosNFeMenu::SetUp();
    if (HasFatalFailure()) return;
    dadosAnterior = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", dadosAnterior);
    DadosNFeMenu::TearDown();
  }
  // A certificate valid for dias days from now, with the serial given.
  QString Pfx(const QString& nome, const QString& serie, int dias) {
    const QString chave = fontes.filePath(nome + ".key"), cert = fontes.filePath(nome + ".pem"),
                  pfx = fontes.filePath(nome + ".pfx");
    QProcess p;
    p.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                        chave, "-out", cert, "-days", QString::number(dias), "-subj",
                        "/CN=" + nome + ":11222333000181", "-set_serial", "0x" + serie});
    EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    p.start("openssl", {"pkcs12", "-export", "-inkey", chave, "-in", cert, "-out", pfx, "-passout", "pass:segredo"});
    EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    return pfx;
  }

  QTemporaryDir dados, fontes;
  QByteArray dadosAnterior;
};

TEST_F(CertificadosNFe, ImportListChooseAndKeepThePassword) {
  const QString valido = Pfx("VALIDO", "7A01", 3650), vencido = Pfx("VENCIDO", "7B02", 1);
  Relogio::DefinirAgora([] { return QDateTime(QDate::currentDate().addDays(30), QTime(9, 0)); });
  DialogosRoteiro dialogos;
  Abrir(
      [&](QWidget& w) {
        DigitarNFe(w, "edtSenha", "segredo");
        NoPainelNFe<QPushButton>(w, "sbtnCaminhoCert")->click();
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtNumSerie")->text(), "7B02");
        NoPainelNFe<QPushButton>(w, "sbtnCaminhoCert")->click();
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtNumSerie")->text(), "7A01");
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtCaminho")->text(), valido);
        NoPainelNFe<QPushButton>(w, "sbtnGetCert")->click();
        EXPECT_EQ(NoPainelNFe<QLineEdit>(w, "edtNumSerie")->text(), "7B02");
        return 1;
      },
      dialogos, [&](DialogosRoteiro& d) {
        d.EsperarArquivo("Selecione o Certificado", {vencido});
        d.EsperarArquivo("Selecione o Certificado", {valido});
        d.EsperarModal("fCertificados", [](QWidget& w) {
          auto* grade = NoPainelNFe<QTableWidget>(w, "gCertificados");
          EXPECT_EQ(grade->rowCount(), 2);
          EXPECT_EQ(grade->item(0, 0)->text(), "7A01");
          EXPECT_EQ(grade->item(0, 1)->text(), "VALIDO:11222333000181");
          EXPECT_EQ(grade->item(1, 0)->text(), "7B02");
          grade->selectRow(1);
          return 1;
        });
        d.EsperarMensagem("Você escolheu um certificado vencido, por favor escolha outro", 1);
      });
  const QString guardado = PastaCertificadosUsuario() + "/7A01.pfx";
  ASSERT_TRUE(QFileInfo::exists(guardado));
  EXPECT_EQ(ModoNFe(guardado), 0x6040);   // 0640
  EXPECT_TRUE(Arquivo().contains("[Certificado]\r\nCaminho=" + valido.toUtf8() + "\r\nSenha=segredo\r\nNumSerie=7B02\r\n"))
      << Arquivo().toStdString();
  QFile f(guardado);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  CertificadoUsuario c;
  EXPECT_FALSE(LerCertificadoPkcs12(bytes, "errada", c));
  ASSERT_TRUE(LerCertificadoPkcs12(bytes, "segredo", c));
  EXPECT_EQ(c.numeroSerie, "7A01");
  EXPECT_EQ(c.validade, QDate::currentDate().addDays(3650));
}

}  // namespace
