// Direct text printing into the text output: control codes, code page 850,
// page ejects, label framing, the receipt printer and the file notice.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "foundation/db/dataset.h"
#include "foundation/impressao/comandos.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/impressao/posicao.h"
#include "foundation/texto/filtros.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "reports/engine/tests/motor_falso.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

// Stands for the desktop's opener: keeps the files it is asked to open.
class AbridorFalso : public QObject {
  Q_OBJECT
public:
  QList<QUrl> urls;
public slots:
  void Abrir(const QUrl& url) { urls << url; }
};

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

QByteArray LerImpresso(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TextoDireto : public ::testing::Test {
protected:
  void SetUp() override {
    impressao.Adicionar(QStringLiteral("Epson"), QStringLiteral("Epson FX"));
    TPerfil ini(QStringLiteral("\\ini\\ComImp.ini"));
    ini.IniciarLote();
    const QString d = QStringLiteral("Epson FX");
    ini.WriteString(d, QStringLiteral("ComandoExemplo"), QStringLiteral("27,87,49"));
    ini.WriteString(d, QStringLiteral("liga.ReIniImp"), QStringLiteral("27,64"));
    ini.WriteString(d, QStringLiteral("liga.Draft"), QStringLiteral("27,120,48"));
    ini.WriteString(d, QStringLiteral("liga.Negrito"), QStringLiteral("27,69"));
    ini.WriteString(d, QStringLiteral("desl.Negrito"), QStringLiteral("27,70"));
    ini.WriteString(d, QStringLiteral("liga.Italico"), QStringLiteral("27,52"));
    ini.WriteString(d, QStringLiteral("desl.Italico"), QStringLiteral("27,53"));
    ini.WriteString(d, QStringLiteral("liga.tamanhoDuplo"), QStringLiteral("27,87,49"));
    ini.WriteString(d, QStringLiteral("desl.TamanhoDuplo"), QStringLiteral("27,87,48"));
    ini.ConcluirLote();
    DefinirImpressoraAtual(QStringLiteral("Epson"));
    motor.cfg.Matricial = true;
    Relogio::DefinirDormir([this](int ms) { esperas.push_back(ms); });
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    DefinirImpressoraAtual(QString());
  }

  PastaTeste pasta;
  ImpressaoFalsa impressao;
  MotorFalso motor;
  ImpressaoDireta texto{motor};
  std::vector<int> esperas;
};

// A small report: heading in bold, a table with accented names, two pages.
TEST_F(TextoDireto, RelatorioPequenoComoODourado) {
  motor.cfg.Inicializacao = QStringLiteral("27,80");
  texto.IniciaImpressaoDireta(8, 0);
  EXPECT_EQ(motor.preparacoes, 1);
  EXPECT_EQ(motor.campos.abertoCom, (std::vector<int>{8, 0, 0}));
  texto.AbrirSaidaTexto();
  texto.LinhaAtualTexto = 1;
  texto.PaginaTexto = 1;

  QFont negrito(QStringLiteral("Courier New"), 8);
  negrito.setBold(true);
  texto.Estilo(negrito, true);
  texto.ImprimeTexto(1, 1, T("Relatório de Preços — 1ª via"));
  texto.Estilo(negrito, false);
  texto.ImprimeTexto(1, 3, T("Código"));
  texto.ImprimeTexto(10, 3, T("Descrição"));
  texto.ImprimeTexto(40, 3, T("Preço"));
  texto.ImprimeTexto(1, 4, T("001"));
  texto.ImprimeTexto(10, 4, T("Café Pilão"));
  texto.ImprimeTexto(40, 4, T("12,50"));
  texto.ImprimeTexto(1, 5, T("002"));
  texto.ImprimeTexto(10, 5, T("Açúcar Muñoz"));
  texto.ImprimeTexto(40, 5, T("3,20"));
  texto.EjectTexto();
  EXPECT_EQ(texto.PaginaTexto, 2);
  EXPECT_EQ(texto.LinhaAtualTexto, 1);
  EXPECT_EQ(motor.paginasSomadas, 1);
  EXPECT_EQ(motor.novasPaginas, 0);
  texto.ImprimeTexto(30, 2, T("Página 2 – fim"));
  texto.FecharSaidaTexto();

  ASSERT_EQ(impressao.Enviados().size(), 1u);
  const QByteArray& bytes = impressao.Enviados()[0].dados;
  EXPECT_EQ(impressao.Enviados()[0].impressora, QStringLiteral("Epson"));
  // Start: draft, reset, the layout's own codes, condensed.
  EXPECT_TRUE(bytes.startsWith("\x1Bx0\x1B@\x1BP\x0F")) << bytes.left(10).toHex().toStdString();
  EXPECT_TRUE(bytes.endsWith('\f'));
  EXPECT_EQ(bytes.count('\f'), 2);
  CompararComDourado(bytes, QStringLiteral("reports/engine/tests/dados/texto_direto.txt"));
}

TEST_F(TextoDireto, EjetarPaginaDepoisDaLinha61) {
  texto.IniciaImpressaoDireta(12, 0);
  texto.AbrirSaidaTexto();
  texto.LinhaAtualTexto = 1;
  for (int linha = 1; linha <= 61; ++linha) {
    texto.ImprimeTexto(1, linha, QStringLiteral("x"));
    EXPECT_FALSE(texto.EjetarPagina) << linha;
  }
  texto.ImprimeTexto(1, 62, QStringLiteral("x"));
  EXPECT_TRUE(texto.EjetarPagina);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 2);
  texto.FecharSaidaTexto();
  // Font 12: the normal-pitch code once at the start.
  EXPECT_EQ(impressao.Enviados()[0].dados.count('\x12'), 1);
}

TEST_F(TextoDireto, EstiloEnviaOsCodigosDaFonte) {
  texto.AbrirSaidaTexto();
  QFont f(QStringLiteral("Courier New"), 14);
  f.setBold(true);
  f.setItalic(true);
  const qint64 inicio = texto.DispositivoTexto()->pos();
  texto.Estilo(f, true);
  texto.Estilo(f, false);
  QFont pequena(QStringLiteral("Courier New"), 10);
  texto.Estilo(pequena, true);
  texto.FecharSaidaTexto();
  const QByteArray bytes = impressao.Enviados()[0].dados.mid(inicio);
  EXPECT_EQ(bytes, QByteArray("\x1B" "E" "\x1B" "4" "\x12" "\x1BW1"
                              "\x1B" "F" "\x1B" "5" "\x1BW0"
                              "\x0F" "\f"));
}

TEST_F(TextoDireto, EtiquetasPPLAUmTrabalhoPorEtiqueta) {
  impressao.Adicionar(QStringLiteral("Argox"));
  DefinirImpressoraAtual(QStringLiteral("Argox"));
  motor.cfg.PPLA = true;
  SaidasGravadas gravadas;
  texto.AbrirSaidaTexto();
  for (int i = 1; i <= 3; ++i) {
    if (i > 1) texto.QuebrarPaginaTexto();
    texto.RegistroPPLA(12, 0 + 15 + 20, 30, T("Etiqueta nº %1 ação").arg(i));
  }
  texto.FecharSaidaTexto();

  ASSERT_EQ(gravadas.Trabalhos().size(), 3u);
  for (const TrabalhoGravado& t : gravadas.Trabalhos()) {
    EXPECT_EQ(t.destino, QStringLiteral("Argox"));
    EXPECT_TRUE(t.terminado);
    EXPECT_EQ(t.bytes.count("\x02L\r\n"), 1);
    EXPECT_TRUE(t.bytes.endsWith("^01\r\nQ0001\r\nE\r\n"));
  }
  EXPECT_EQ(esperas, (std::vector<int>{2000, 2000, 2000}));
  CompararComDourado(gravadas.Trabalhos()[0].bytes, QStringLiteral("reports/engine/tests/dados/ppla_etiqueta.txt"));
  EXPECT_TRUE(gravadas.Trabalhos()[2].bytes.contains("331100000350391Etiqueta no 3 acao\r\n"));
}

TEST_F(TextoDireto, EtiquetasPPLAEmArquivoFicamTodasNoArquivo) {
  motor.cfg.PPLA = true;
  motor.cfg.Arquivo = true;
  motor.cfg.Saida = QStringLiteral("\\etiquetas.prn");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Arquivo Gerado"), 1);
  texto.AbrirSaidaTexto();
  for (int i = 1; i <= 3; ++i) {
    if (i > 1) texto.QuebrarPaginaTexto();
    texto.RegistroPPLA(8, 100, 0, QString::number(i));
  }
  texto.FecharSaidaTexto();
  const QByteArray bytes = LerImpresso(pasta.Arquivo(QStringLiteral("etiquetas.prn")));
  EXPECT_EQ(bytes.count("\x02" "e\r\n"), 3);
  EXPECT_EQ(bytes.count("Q0001\r\nE\r\n"), 3);
  EXPECT_TRUE(bytes.contains("3211000010004211\r\n"));
  EXPECT_EQ(esperas, (std::vector<int>{2000, 2000, 2000}));
}

TEST_F(TextoDireto, ArquivoGravadoInteiroEAvisoAbreOArquivo) {
  motor.cfg.Arquivo = true;
  motor.cfg.Saida = QStringLiteral("\\relatorio.txt");
  const QString caminho = pasta.Arquivo(QStringLiteral("relatorio.txt"));
  texto.IniciaImpressaoDireta(8, 0);
  texto.AbrirSaidaTexto();
  texto.LinhaAtualTexto = 1;
  texto.ImprimeTexto(3, 2, QStringLiteral("linha"));
  EXPECT_FALSE(QFile::exists(caminho));   // written whole, at the end

  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo:|\\relatorio.txt|Caso não"), 2);
  AbridorFalso abridor;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "Abrir");
  texto.FecharSaidaTexto();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  EXPECT_EQ(LerImpresso(caminho), QByteArray("\x1Bx0\x1B@\x0F\r\n  linha\f"));
  ASSERT_EQ(abridor.urls.size(), 1);
  EXPECT_EQ(abridor.urls[0].toLocalFile(), caminho);
  EXPECT_TRUE(impressao.Enviados().empty());
}

TEST_F(TextoDireto, ArquivoSemNomeVaiParaAImpressora) {
  motor.cfg.Arquivo = true;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Foi escolhido a opção de impressão em arquivo mas não foi informado"), 1);
  texto.AbrirSaidaTexto();
  texto.EscreverNaPosicaoTexto(1, 1, QStringLiteral("x"));
  texto.FecharSaidaTexto();
  ASSERT_EQ(impressao.Enviados().size(), 1u);
  EXPECT_EQ(impressao.Enviados()[0].impressora, QStringLiteral("Epson"));
}

TEST_F(TextoDireto, ImpressoraDeReciboRecebePontoECorte) {
  motor.cfg.Arquivo = true;
  motor.cfg.Ejetar = false;
  motor.cfg.Saida = QStringLiteral("\\Bematech.txt");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Arquivo Gerado"), 1);
  texto.AbrirSaidaTexto();
  texto.EscreverNaPosicaoTexto(1, 1, QStringLiteral("Cupom"));
  texto.FecharSaidaTexto();
  EXPECT_EQ(LerImpresso(pasta.Arquivo(QStringLiteral("Bematech.txt"))),
            QByteArray("\x1Bx0\x1B@Cupom.\x1D\x56\x41\x00", 15));
  EXPECT_EQ(esperas, std::vector<int>{100});
}

TEST_F(TextoDireto, EnvioPorEmailNaoAvisaOArquivo) {
  motor.cfg.Arquivo = true;
  motor.cfg.Saida = QStringLiteral("\\saida.txt");
  motor.email = true;
  texto.AbrirSaidaTexto();
  texto.FecharSaidaTexto();   // no dialog expected
  EXPECT_TRUE(QFile::exists(pasta.Arquivo(QStringLiteral("saida.txt"))));
}

TEST_F(TextoDireto, CaminhoDoModoMatricialVerificado) {
  struct Caso {
    const char* saida;
    bool matricial, arquivo, avisa;
  } casos[] = {
      {"USB001", true, false, true},      {"lpt1", true, false, false},
      {"Com2", true, false, false},       {"\\\\servidor\\epson", true, false, false},
      {"/dev/usb/lp0", true, false, false}, {"/dev/ttyS1", true, false, false},
      {"Epson", true, false, false},      {"/tmp/x.txt", true, false, true},
      {"USB001", true, true, false},      {"USB001", false, false, false},
  };
  for (const Caso& c : casos) {
    DialogosRoteiro dialogos;
    if (c.avisa) dialogos.EsperarMensagem(QStringLiteral("modo MATRICIAL"), 1);
    VerificarConfiguracao(QString::fromLatin1(c.saida), c.matricial, c.arquivo);
    EXPECT_EQ(dialogos.Pedidos().size(), c.avisa ? 1u : 0u) << c.saida;
  }
}

TEST_F(TextoDireto, CampoNaSaidaDeTexto) {
  texto.AbrirSaidaTexto();
  texto.LinhaAtualTexto = 1;
  texto.numLinhaPorPagina = 3;
  const qint64 inicio = texto.DispositivoTexto()->pos();
  texto.ImprimeTexto2(2, 1, T("Ação longa"), QStringLiteral("Nome"), TFieldType::ftString, 4, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 7);
  EXPECT_FALSE(texto.EjetarPagina);
  texto.ImprimeTexto2(1, 2, QStringLiteral("oculto"), QStringLiteral("X"), TFieldType::ftString, 0, false);
  EXPECT_EQ(texto.LinhaAtualTexto, 1);   // hidden: nothing written, nothing moves
  texto.ImprimeTexto2(1, 4, QStringLiteral("12"), QStringLiteral("Qtd"), TFieldType::ftInteger, 0, true);
  EXPECT_TRUE(texto.EjetarPagina);       // row 4 of 3
  texto.FecharSaidaTexto();
  EXPECT_EQ(impressao.Enviados()[0].dados.mid(inicio), QByteArray(" Acao \r\n\r\n\r\n12\f"));
  EXPECT_TRUE(motor.campos.lidos.empty());   // the text output needs no field settings
}

// A line's texts go out as one write, byte for byte what writing them one
// by one at their positions gives: blanks up to each column, a text that
// starts left of where the last ended written where the output stands, a
// line above the current one written on it, a style code between texts.
TEST_F(TextoDireto, LinhaReunidaSaiComoOsTextosUmAUm) {
  struct Texto { int col, lin; const char* texto; };
  const Texto textos[] = {{1, 1, "Código"}, {10, 1, "Descrição"}, {15, 1, "sobreposto"}, {40, 1, "1.234,56"},
                          {5, 3, "terceira"},  {1, 2, "acima"},      {30, 3, "fim"},      {2, 70000, "longe"}};
  texto.IniciaImpressaoDireta(8, 0);
  texto.AbrirSaidaTexto();
  const QByteArray negrito = ComandosImpressora.liga.Negrito + ComandosImpressora.liga.Normal;
  ASSERT_FALSE(ComandosImpressora.liga.Negrito.isEmpty());
  QBuffer esperado;
  esperado.open(QIODevice::WriteOnly);
  ReiniciarPosicaoImpressao();
  for (const Texto& t : textos) {
    EscreverNaPosicao(t.col, t.lin, RemoverAcentos(T(t.texto)), esperado);
    if (t.col == 40) esperado.write(negrito);
  }
  SaltarPagina(esperado);

  ReiniciarPosicaoImpressao();
  const qint64 inicio = texto.DispositivoTexto()->pos();
  for (const Texto& t : textos) {
    texto.ImprimeTexto(t.col, t.lin, T(t.texto));
    if (t.col == 40) texto.Estilo(QFont(QStringLiteral("Courier New"), 12, QFont::Bold), true);
  }
  texto.FecharSaidaTexto();
  const QByteArray escrito = impressao.Enviados()[0].dados.mid(inicio);
  EXPECT_EQ(escrito, esperado.data());
}

TEST_F(TextoDireto, SeCabe) {
  texto.AlturaLinhaTexto = 20;
  texto.AlturaUtilPagina = 1000;
  texto.PosicaoYTexto = 900;
  EXPECT_TRUE(texto.SeCabe(3));
  texto.PosicaoYTexto = 950;
  EXPECT_FALSE(texto.SeCabe(3));
  texto.PosicaoYTexto = 939;
  EXPECT_TRUE(texto.SeCabe(3));
  texto.PosicaoYTexto = 940;
  EXPECT_FALSE(texto.SeCabe(3));   // 1000 is not below 1000
  motor.cfg.Paisagem = true;
  texto.PosicaoYTexto = 600;
  EXPECT_TRUE(texto.SeCabe(3));    // 600 + 300 + 60 = 960
  texto.PosicaoYTexto = 650;
  EXPECT_FALSE(texto.SeCabe(3));   // 1010
}

}  // namespace

#include "impressao_direta_test.moc"
