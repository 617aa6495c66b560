// test-label: net
// "Fiscal > Nota Fiscal Paulista" as a user reaches it: the module and the
// right that show and open it; the CAT 52 file made from the simulated
// fiscal printer's memory through a stand-in of the vendor's library (by
// coupon number in both families of printers, by date), every failing step
// reported with nothing left behind; the send, the rectification and the
// query against a local HTTP server; the values kept per user; the portal.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "fiscal/nfp/rnotfispau.h"
#include "fiscal/registro.h"
#include "fiscal/tests/menu_fiscal_teste.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/transferencias.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "platform/curl_transferencias.h"
#include "platform/impressora_fiscal.h"
#include "platform/memoria_fiscal.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/http_falso.h"

namespace {
const char kFalhaCat52[] = "Não foi possível gerar o arquivo CAT52.";

QByteArray LerTudo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The vendor's library: writes the mirror text it is given (an empty line
// after each, as the library spaces it) and a CAT 52 file naming what it got.
class MemoriaFalsaNFP : public MemoriaFiscal {
public:
  QStringList espelho;
  int resultadoTexto = 1;
  int resultadoTipoE = 1;
  QStringList chamadas;
  RegistrosTipoE registros;
  QByteArray memoria;   // the printer's copy as the library read it

  int GerarTextoPorCoo(const QString& mfd, const QString& txt, int usuario, int inicial, int final_) override {
    chamadas << QStringLiteral("texto %1 %2 %3 familia%4").arg(usuario).arg(inicial).arg(final_).arg(SegundaFamilia ? 2 : 1);
    memoria = LerTudo(mfd);
    if (resultadoTexto < 0) return resultadoTexto;
    QFile f(txt);
    if (!f.open(QIODevice::WriteOnly)) return -2;
    for (const QString& l : espelho) f.write((l + "\r\n\r\n").toLatin1());
    return resultadoTexto;
  }
  int GerarRegistrosTipoE(const RegistrosTipoE& r) override {
    chamadas << QStringLiteral("tipoE familia%1").arg(SegundaFamilia ? 2 : 1);
    registros = r;
    memoria = LerTudo(r.MemFileName);
    if (resultadoTipoE < 0) return resultadoTipoE;
    QFile f(r.ReportFileName);
    if (!f.open(QIODevice::WriteOnly)) return -2;
    f.write(("E01|" + r.DataInicial + "|" + r.DataFinal + "|" + r.RazaoSocial + "|" + r.Endereco + "\r\n").toLatin1());
    return resultadoTipoE;
  }
};

// A mirror whose eighth line opens with the first date; the last date
// stands where each family's library writes it.
QStringList EspelhoPadrao() {
  QStringList l;
  for (int i = 0; i < 7; ++i) l << QStringLiteral("CABECALHO %1").arg(i);
  l << "05/03/2026 10:00:00 COO:000002";
  l << "ITENS";
  l << QString(28, u'.') + "06/03/2026 fim da familia 1";
  l << QString(19, u'.') + "07/03/2026 fim da familia 2";
  l << "FIM";
  return l;
}

// Where the portal link ends up instead of a browser.
class PortalAberto : public QObject {
  Q_OBJECT
public:
  QList<QUrl> enderecos;
public slots:
  void abrir(const QUrl& u) { enderecos << u; }
};

class NotaFiscalPaulistaForm : public BancoTeste, public JanelaMenuFiscal {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado("TNotFisPau")) RegistrarFormulariosFiscais();
    MontarMenuFiscal(modulos);
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorM_ = InstalarMemoriaFiscal(&biblioteca);
    porta_ = PortaImpressoraFiscal;
    PortaImpressoraFiscal = "COM1";
    temporarios_ = PastaArquivosTemporarios;
    PastaArquivosTemporarios = trabalho_.path();
    biblioteca.espelho = EspelhoPadrao();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)); });
    TIni ini("\\ini\\config.ini");
    ini.WriteString("NotaFiscalPaulista", "Namespace", "https://nfp.exemplo.gov.br/ws");
    ini.WriteString("NotaFiscalPaulista", "Endereco", servidor.Url("/ws/arquivocf.asmx"));
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Relogio::DefinirAgora({});
    PastaArquivosTemporarios = temporarios_;
    PortaImpressoraFiscal = porta_;
    InstalarMemoriaFiscal(anteriorM_);
    InstalarTransferencias(anteriorT_);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gCodUsuario.clear();
    BancoTeste::TearDown();
  }
  QAction* Linha() { return AcaoDoMenu(janela, {"Fiscal", "Nota Fiscal Paulista"}); }
  // The form opened from its menu row; acao works on it while it is up,
  // then it is closed with "Sair" as a user leaves it.
  void Abrir(std::function<void(TNotFisPau&)> acao) {
    dialogos.EsperarModal("NotFisPau", [acao](QWidget& w) {
      auto& f = dynamic_cast<TNotFisPau&>(w);
      acao(f);
      f.bSair->click();
      return int(mrOk);
    });
    QAction* linha = Linha();
    ASSERT_NE(linha, nullptr);
    ASSERT_TRUE(linha->isVisible());
    linha->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // Coupons 1 to 3 of the day on the desk's printer.
  static void Vender() {
    ImpressoraFiscalSimulada i("COM1");
    for (int n = 0; n < 3; ++n) {
      ASSERT_EQ(i.AbrirCupom(""), 1);
      i.VenderItem("A1", "Caneta", "II", "   10,000", "  1,000", "0", "0", "01", "UN");
      i.IniciarFechamento("D", "$", "0");
      i.EfetuarPagamento("Dinheiro", "10,00");
      ASSERT_EQ(i.TerminarFechamento("Obrigado"), 1);
    }
  }
  QString ArquivoCat52() const { return ResolverCaminho("\\NFP\\CAT5207_05032026.txt"); }
  QStringList SobrasTrabalho() const {
    return QDir(trabalho_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }
  QByteArray Resposta(const char* elemento, const char* resultado) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope><soap:Body><") + elemento +
           "Response><" + elemento + "Result>" + resultado + "</" + elemento + "Result></" + elemento +
           "Response></soap:Body></soap:Envelope>";
  }

  PastaTeste programa;
  ModulosTeste modulos;
  DialogosRoteiro dialogos;
  ServidorHttpFalso servidor;
  MemoriaFalsaNFP biblioteca;

private:
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  TransferenciasInternet* anteriorT_ = nullptr;
  MemoriaFiscal* anteriorM_ = nullptr;
  QTemporaryDir trabalho_;
  QString temporarios_;
  QString porta_;
};

TEST_F(NotaFiscalPaulistaForm, LinhaSoComModuloContabilEDireito) {
  QMainWindow outra;
  modulos->ModContabil = false;
  CriarMenuPrincipal(outra);
  OcultarMenuFiscal(outra);
  QAction* fiscal = AcaoDoMenu(outra, {"Fiscal"});
  EXPECT_TRUE(fiscal == nullptr || !fiscal->isVisible());

  for (const DireitoCatalogo& d : LerCatalogo())
    if (d.cad.compare("NotFisPau", Qt::CaseInsensitive) == 0) GravarConcessao(5, d.cod, false, true, QString());
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  Linha()->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(NotaFiscalPaulistaForm, AbreComAsEscolhasIniciaisETrocaDeModo) {
  Abrir([](TNotFisPau& f) {
    EXPECT_EQ(f.windowTitle(), "Nota Fiscal Paulista");
    EXPECT_EQ(f.PageControl1->tabText(0), "Gerar arquivo CAT52/07 - Cupom Fiscal");
    EXPECT_EQ(f.PageControl1->tabText(1), "Enviar/consultar arquivo");
    EXPECT_EQ(f.cmbModeloECF->currentIndex(), -1);
    EXPECT_EQ(f.cmbModeloECF->count(), 2);
    EXPECT_TRUE(f.rdbCOO->isChecked());
    EXPECT_EQ(f.gbSel->title(), " Por COO ");
    EXPECT_EQ(f.lIni->text(), "COO Inicial:");
    EXPECT_FALSE(f.txtCOOInicial->isHidden());
    EXPECT_TRUE(f.dtpDataInicial->isHidden());
    EXPECT_EQ(f.dtpDataInicial->date(), QDate(2026, 3, 5));
    EXPECT_EQ(f.dtpDataFinal->date(), QDate(2026, 3, 5));
    EXPECT_EQ(f.rgPerUsu->ItemIndex(), 0);
    EXPECT_EQ(f.rgTipEnv->ItemIndex(), 0);
    EXPECT_EQ(f.rgFin->ItemIndex(), 0);
    EXPECT_EQ(f.eSenUsuNotFisPau->echoMode(), QLineEdit::Password);
    f.rdbData->click();
    EXPECT_EQ(f.gbSel->title(), " Por Data ");
    EXPECT_EQ(f.lIni->text(), "Data Inicial:");
    EXPECT_EQ(f.lFin->text(), "Data Final:");
    EXPECT_TRUE(f.txtCOOInicial->isHidden());
    EXPECT_FALSE(f.dtpDataFinal->isHidden());
  });
}

TEST_F(NotaFiscalPaulistaForm, PorCooNasDuasFamilias) {
  Vender();
  struct Caso {
    int familia;
    const char* dataFinal;
    const char* chamada;
  };
  for (const Caso& c : {Caso{1, "07/03/2026", "familia2"}, Caso{0, "06/03/2026", "familia1"}}) {
    SCOPED_TRACE(c.chamada);
    biblioteca.chamadas.clear();
    QFile::remove(ArquivoCat52());
    dialogos.EsperarModal("NotFisPau", [&](QWidget& w) {
      auto& f = dynamic_cast<TNotFisPau&>(w);
      f.cmbModeloECF->setCurrentIndex(c.familia);
      f.txtCOOInicial->setText("2");
      f.txtCOOFinal->setText("3");
      f.txtRazao->setText("Mercado Exemplo Ltda");
      f.txtEndereco->setText("Rua A, 10");
      dialogos.EsperarMensagem(QString("Arquivo ") + ArquivoCat52() + " gerado com sucesso!", 1);
      f.bGerNotFisPau->click();
      EXPECT_EQ(f.ProgressBar1->value(), 0);
      EXPECT_EQ(f.NomArq, "CAT5207_05032026.txt");
      EXPECT_EQ(f.DatArq, "05032026");
      f.bSair->click();
      return int(mrOk);
    });
    Linha()->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(biblioteca.chamadas,
              QStringList({QString("texto 1 2 3 ") + c.chamada, QString("tipoE ") + c.chamada}));
    EXPECT_EQ(LerTudo(ArquivoCat52()),
              QByteArray("E01|05/03/2026|") + c.dataFinal + "|Mercado Exemplo Ltda|Rua A, 10\r\n");
    EXPECT_EQ(biblioteca.registros.Cmd, "2");
    EXPECT_TRUE(biblioteca.registros.Modelo.isEmpty() && biblioteca.registros.GT.isEmpty());
    // The printer's copy holds the coupons asked for, not the first.
    EXPECT_TRUE(biblioteca.memoria.contains("CUPOM FISCAL 000002") && biblioteca.memoria.contains("CUPOM FISCAL 000003"));
    EXPECT_FALSE(biblioteca.memoria.contains("CUPOM FISCAL 000001"));
    EXPECT_EQ(SobrasTrabalho(), QStringList());
  }
  // The family chosen stays with the library after the form closes.
  EXPECT_FALSE(biblioteca.SegundaFamilia);
}

TEST_F(NotaFiscalPaulistaForm, PorDataLevaAsDatasDoSeletor) {
  Vender();
  Abrir([&](TNotFisPau& f) {
    f.rdbData->click();
    f.dtpDataInicial->setDate(QDate(2026, 3, 1));
    dialogos.EsperarMensagem("gerado com sucesso!", 1);
    f.bGerNotFisPau->click();
  });
  EXPECT_EQ(biblioteca.chamadas, QStringList({"tipoE familia1"}));
  EXPECT_EQ(biblioteca.registros.DataInicial, "01/03/2026");
  EXPECT_EQ(biblioteca.registros.DataFinal, "05/03/2026");
  EXPECT_EQ(biblioteca.memoria.count("=== CUPOM FISCAL "), 3);
  EXPECT_TRUE(QFile::exists(ArquivoCat52()));
  EXPECT_EQ(SobrasTrabalho(), QStringList());
}

TEST_F(NotaFiscalPaulistaForm, EtapaQueFalhaEAvisadaSemSobras) {
  Vender();
  struct Caso {
    const char* nome;
    const char* cooInicial;
    int resultadoTexto;
    int resultadoTipoE;
    int linhasEspelho;
    const char* etapa;
  };
  const Caso casos[] = {
      {"biblioteca ausente no espelho", "2", -1, 1, 12, "Espelho dos cupons (resultado -1)."},
      {"biblioteca ausente nos registros", "2", 1, -1, 12, "Registros do arquivo CAT52 (resultado -1)."},
      {"COO que não é número", "2a", 1, 1, 12, "Cópia da memória da impressora fiscal (resultado 0)."},
      {"espelho curto", "2", 1, 1, 7, "o espelho não tem as linhas esperadas"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    biblioteca.resultadoTexto = c.resultadoTexto;
    biblioteca.resultadoTipoE = c.resultadoTipoE;
    biblioteca.espelho = EspelhoPadrao().mid(0, c.linhasEspelho);
    Abrir([&](TNotFisPau& f) {
      f.txtCOOInicial->setText(c.cooInicial);
      f.txtCOOFinal->setText("3");
      dialogos.EsperarMensagem(kFalhaCat52, 1);
      f.bGerNotFisPau->click();
      EXPECT_EQ(f.ProgressBar1->value(), 0);
    });
    ASSERT_FALSE(dialogos.Pedidos().empty());
    EXPECT_EQ(dialogos.Pedidos().back().titulo, kFalhaCat52);
    EXPECT_TRUE(dialogos.Pedidos().back().texto.contains(c.etapa)) << dialogos.Pedidos().back().texto.toStdString();
    EXPECT_FALSE(QFile::exists(ArquivoCat52()));
    EXPECT_EQ(SobrasTrabalho(), QStringList());
  }
}

TEST_F(NotaFiscalPaulistaForm, RetificacaoDeConsumidorEmProcessamentoNormal) {
  QDir().mkpath(ResolverCaminho("\\NFP"));
  QFile arquivo(ArquivoCat52());
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("E01|05/03/2026 & <fim>\r\n");
  arquivo.close();
  servidor.Servir("/ws/arquivocf.asmx", Resposta("Retificar", "654321|Arquivo recebido"), "text/xml");
  Abrir([&](TNotFisPau& f) {
    f.PageControl1->setCurrentIndex(1);
    f.eUsuNotFisPau->setText("loja");
    f.eSenUsuNotFisPau->setText("a'b&c");
    f.eCgcEmiNotFisPau->setText("12.345.678/0001-95");
    f.rgPerUsu->SetItemIndex(2);
    f.rgTipEnv->SetItemIndex(1);
    f.rgFin->SetItemIndex(1);
    f.mObs->setPlainText("Troca do arquivo");
    dialogos.EsperarArquivo("", {ArquivoCat52()});
    f.SpeedButton1->click();
    EXPECT_EQ(f.eCamArqEnv->text(), ArquivoCat52());
    f.Post->click();
    EXPECT_EQ(f.tmRes->toPlainText().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
              QStringList({"654321", "Arquivo recebido"}));
    EXPECT_EQ(f.NomArq, "CAT5207_05032026.txt");
  });
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  const ServidorHttpFalso::Pedido p = servidor.Pedidos()[0];
  EXPECT_EQ(p.Cabecalho("SOAPAction"), "\"Enviar\"");
  const QString corpo = QString::fromUtf8(p.corpo);
  EXPECT_TRUE(corpo.contains("<Retificar xmlns=\"https://nfp.exemplo.gov.br/ws\">"));
  EXPECT_TRUE(corpo.contains("\r\n    <EnvioNormal>true</EnvioNormal>\r\n"));
  EXPECT_TRUE(corpo.contains("CategoriaUsuario='3' "));
  EXPECT_TRUE(corpo.contains("Senha='a&apos;b&amp;c' "));
  EXPECT_TRUE(corpo.contains("<NomeArquivo>CAT5207_05032026.txt</NomeArquivo>"));
  EXPECT_TRUE(corpo.contains("<ConteudoArquivo>E01|05/03/2026 &amp; &lt;fim&gt;\r\n</ConteudoArquivo>"));
  EXPECT_TRUE(corpo.contains("<Observacoes>Troca do arquivo</Observacoes>"));
}

TEST_F(NotaFiscalPaulistaForm, PedidosIncompletosNaoSaem) {
  struct Caso {
    const char* caminho;
    const char* protocolo;
    bool consulta;
    const char* titulo;
    const char* texto;
  };
  const Caso casos[] = {
      {"", "", false, "Não pode enviar.", "Caminho ou nome do arquivo para envio não foi informado."},
      {"/nao/existe/CAT5207_01012026.txt", "", false, "Não pode enviar.",
       "Caminho ou nome do arquivo para envio é inválido."},
      {"", "  ", true, "Não pode consultar.", "Não foi informado o número de protocolo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Abrir([&](TNotFisPau& f) {
      f.eCamArqEnv->setText(c.caminho);
      f.eProCon->setText(c.protocolo);
      f.tmRes->setPlainText("resposta anterior");
      dialogos.EsperarMensagem(c.texto, 1);
      (c.consulta ? f.bConNotFisPau : f.Post)->click();
      EXPECT_EQ(f.tmRes->toPlainText(), "resposta anterior");
    });
    EXPECT_EQ(dialogos.Pedidos().back().titulo, c.titulo);
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(NotaFiscalPaulistaForm, ConsultaAceitaEConsultaQueFalha) {
  servidor.Servir("/ws/arquivocf.asmx", Resposta("Consultar", "777777|Processado"), "text/xml");
  Abrir([&](TNotFisPau& f) {
    f.eProCon->setText(" 777777 ");
    f.bConNotFisPau->click();
    EXPECT_TRUE(f.tmRes->toPlainText().startsWith("777777"));
    TIni("\\ini\\config.ini").WriteString("NotaFiscalPaulista", "Endereco", "http://127.0.0.1:1/ws/arquivocf.asmx");
    dialogos.EsperarMensagem("Erro.: Erro na requisição.: ", 1);
    f.bConNotFisPau->click();
    EXPECT_TRUE(f.tmRes->toPlainText().isEmpty());
  });
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(servidor.Pedidos()[0].Cabecalho("SOAPAction"), "\"Consultar\"");
  EXPECT_TRUE(servidor.Pedidos()[0].corpo.contains("<Protocolo>777777</Protocolo>"));
}

TEST_F(NotaFiscalPaulistaForm, ValoresGuardadosPorUsuario) {
  Abrir([](TNotFisPau& f) {
    f.eNumECF->setText("ECF-7");
    f.txtRazao->setText("Mercado Exemplo Ltda");
    f.eUsuNotFisPau->setText("loja");
    f.eSenUsuNotFisPau->setText("segredo");
    f.rgPerUsu->SetItemIndex(1);
    f.rgFin->SetItemIndex(1);
    f.mObs->setPlainText("linha 1\nlinha 2");
    f.eCamArqEnv->setText("/tmp/CAT5207_05032026.txt");
    f.txtCOOInicial->setText("12");
    f.eProCon->setText("555");
  });
  Abrir([](TNotFisPau& f) {
    EXPECT_EQ(f.eNumECF->text(), "ECF-7");
    EXPECT_EQ(f.txtRazao->text(), "Mercado Exemplo Ltda");
    EXPECT_EQ(f.eUsuNotFisPau->text(), "loja");
    EXPECT_EQ(f.eSenUsuNotFisPau->text(), "segredo");
    EXPECT_EQ(f.rgPerUsu->ItemIndex(), 1);
    EXPECT_EQ(f.rgTipEnv->ItemIndex(), 0);
    EXPECT_EQ(f.rgFin->ItemIndex(), 1);
    EXPECT_EQ(f.mObs->toPlainText(), "linha 1\nlinha 2");
    EXPECT_EQ(f.eCamArqEnv->text(), "/tmp/CAT5207_05032026.txt");
    EXPECT_TRUE(f.txtCOOInicial->text().isEmpty());
    EXPECT_TRUE(f.eProCon->text().isEmpty());
  });
}

TEST_F(NotaFiscalPaulistaForm, LinkAbreOPortalConfigurado) {
  PortalAberto portal;
  QDesktopServices::setUrlHandler("https", &portal, "abrir");
  Abrir([&](TNotFisPau& f) {
    EXPECT_EQ(f.lSite->text().contains("Clique aqui para acessar o site do sistema da nota fiscal paulista."), true);
    dialogos.EsperarMensagem("O endereço do portal não foi configurado", 1);
    emit f.lSite->linkActivated("portal");
    TIni("\\ini\\config.ini").WriteString("NotaFiscalPaulista", "Portal", "https://www.nfp.exemplo.gov.br/");
    emit f.lSite->linkActivated("portal");
  });
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(portal.enderecos, QList<QUrl>({QUrl("https://www.nfp.exemplo.gov.br/login.aspx?ReturnUrl=%2f")}));
}
}  // namespace

#include "rnotfispau_test.moc"
