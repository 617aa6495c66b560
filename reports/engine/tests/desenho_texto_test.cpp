// Direct text printing drawn on a page (preview or printer) and on the text
// reports' own PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "foundation/db/dataset.h"
#include "reports/engine/paginas.h"
#include "reports/engine/tests/motor_falso.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

int Arred(double v) { return static_cast<int>(std::nearbyint(v)); }

// The fields of a recorded "texto" line.
struct TextoGravado {
  int x = -1, y = -1;
  QString texto, xs;
};
TextoGravado LerTexto(const QString& linha) {
  static const QRegularExpression re(QStringLiteral("^texto (-?\\d+) (-?\\d+) \"(.*)\" .*?(?: x=([\\d,]+))?$"));
  const QRegularExpressionMatch m = re.match(linha);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4)};
}

class DesenhoTexto : public ::testing::Test {
protected:
  void SetUp() override {
    motor.visualizando = true;
    motor.saida = AbrirSaidaGrafica(PedidoSaidaGrafica{});
    motor.saida->Pintor().setFont(QFont(QStringLiteral("Courier New"), 8));
    texto.IniciaImpressaoDireta(8, 0);
    texto.AlturaUtilPagina = 100000;
    texto.LinhaAtualTexto = 1;
    texto.PaginaTexto = 1;
  }
  const QStringList& Pagina(size_t n = 0) const { return gravadas.Trabalhos()[0].paginas[n]; }

  PastaTeste pasta;
  SaidasGravadas gravadas;
  MotorFalso motor;
  ImpressaoDireta texto{motor};
};

TEST_F(DesenhoTexto, CaracteresNaGradeDePassoFixoEFaixasNasLinhasPares) {
  texto.ImprimeTexto(5, 1, QStringLiteral("Ab"));
  const float h = texto.AlturaLinhaTexto;
  const float l = texto.LarguraCaractereTexto;
  ASSERT_GT(h, 0);
  ASSERT_GT(l, 0);
  texto.ImprimeTexto(3, 2, QStringLiteral("Cd"));
  EXPECT_FLOAT_EQ(texto.PosicaoYTexto, h - 2);

  ASSERT_EQ(Pagina().size(), 3) << Pagina().join('\n').toStdString();
  // Preview at 8 points: a pitch of 83 % of the width of "M".
  const TextoGravado a = LerTexto(Pagina()[0]);
  EXPECT_EQ(a.texto, QStringLiteral("Ab"));
  EXPECT_EQ(a.xs, QStringLiteral("%1,%2").arg(Arred(l * 4 * 0.83)).arg(Arred(l * 5 * 0.83)));
  EXPECT_EQ(a.y, 0);
  const int y1 = Arred(h - 2 + h), y2 = Arred(h - 2 + 2 * h - 2);
  EXPECT_EQ(Pagina()[1], QStringLiteral("retangulo 0 %1 10000 %2 #edf3fe").arg(y1).arg(y2 - y1));
  const TextoGravado c = LerTexto(Pagina()[2]);
  EXPECT_EQ(c.texto, QStringLiteral("Cd"));
  EXPECT_EQ(c.y, Arred(h - 2));
  EXPECT_EQ(c.x, Arred(l * 2 * 0.83));
  EXPECT_EQ(texto.ColunaSeguinteTexto, 5);
}

// The preview's pages keep what is drawn on them: a long line is kept at
// once and still puts every character on its column of the grid (within
// the pixel the page rounds to), at 8 and at 12 points.
class MotorPrevia : public MotorFalso {
public:
  QPainter* Pintor() override { return paginas.Aberta() ? &paginas.Pintor() : nullptr; }
  PaginasRel* PaginasPrevia() override { return guardarTexto ? &paginas : nullptr; }
  PaginasRel paginas;
  bool guardarTexto = false;
};

// A short report on preview pages: lines of both kinds, even rows shaded,
// a field in a coloured box, a rectangle drawn through the painter between
// texts and a second page.
std::vector<QStringList> PaginasDeUmRelatorioCurto(bool guardarTexto) {
  MotorPrevia motor;
  motor.visualizando = true;
  motor.guardarTexto = guardarTexto;
  motor.paginas.Iniciar(QSize(1200, 1600), QFont(QStringLiteral("Courier New"), 8));
  ImpressaoDireta texto{motor};
  texto.IniciaImpressaoDireta(8, 0);
  texto.AlturaUtilPagina = 100000;
  texto.LinhaAtualTexto = 1;
  texto.ImprimeTexto(1, 1, QStringLiteral("Relatório de Teste           Pág 1"));
  texto.ImprimeTexto(3, 3, QStringLiteral("Código  Descrição"));
  motor.paginas.Pintor().drawRect(QRect(10, 200, 300, 40));
  motor.campos.fundo = QColor(Qt::yellow);
  texto.ImprimeTexto2(1, 4, QStringLiteral("Destaque"), QStringLiteral("Nome"), TFieldType::ftString, 12, true);
  motor.campos.fundo = QColor(Qt::white);
  texto.ImprimeTexto2(14, 4, QStringLiteral("1.234,50"), QStringLiteral("Valor"), TFieldType::ftFloat, 10, true);
  texto.EjectTexto();
  motor.paginas.Guardar();
  texto.ImprimeTexto(1, 2, QStringLiteral("x"));
  motor.paginas.Concluir();
  // Kept as text only when the page is asked to.
  EXPECT_EQ(motor.paginas.PaginasGuardadas().at(0).SoFigura(), !guardarTexto);
  std::vector<QStringList> paginas;
  for (const QPicture& p : motor.paginas.Paginas()) paginas.push_back(SaidasGravadas::Ler(p));
  return paginas;
}

// The text a preview page keeps as text reads as the same drawing, call by
// call, as the text drawn into the page's picture.
TEST(DesenhoTextoPrevia, TextoGuardadoComoTextoLeComoODesenhado) {
  const std::vector<QStringList> desenhadas = PaginasDeUmRelatorioCurto(false);
  const std::vector<QStringList> guardadas = PaginasDeUmRelatorioCurto(true);
  ASSERT_EQ(desenhadas.size(), 2u);
  ASSERT_GE(desenhadas[0].filter(QStringLiteral("retangulo")).size(), 3);
  ASSERT_EQ(guardadas.size(), desenhadas.size());
  for (size_t i = 0; i < desenhadas.size(); ++i)
    EXPECT_EQ(guardadas[i].join(u'\n').toStdString(), desenhadas[i].join(u'\n').toStdString()) << i;
}

TEST(DesenhoTextoPrevia, LinhaLongaCadaCaractereNaSuaColuna) {
  const QString linha = QStringLiteral("Necessidade de Compras 1.234,5600 ------------------------------- Fim");
  struct Caso { int tamanho; double fator; bool guardarTexto; };
  for (const Caso& c : {Caso{8, 0.83, false}, Caso{12, 0.96, false}, Caso{8, 0.83, true}, Caso{12, 0.96, true}}) {
    SCOPED_TRACE(c.tamanho);
    SCOPED_TRACE(c.guardarTexto);
    MotorPrevia motor;
    motor.visualizando = true;
    motor.guardarTexto = c.guardarTexto;
    motor.paginas.Iniciar(QSize(1200, 1600), QFont(QStringLiteral("Courier New"), c.tamanho));
    ImpressaoDireta texto{motor};
    texto.IniciaImpressaoDireta(c.tamanho, 0);
    texto.AlturaUtilPagina = 100000;
    texto.LinhaAtualTexto = 1;
    texto.ImprimeTexto(7, 1, linha);
    texto.ImprimeTexto(3, 2, QStringLiteral("Total"));
    motor.paginas.Concluir();
    const QStringList pagina = SaidasGravadas::Ler(motor.paginas.Paginas().at(0));
    // The page's white, the line, the band of the even row, the next line.
    ASSERT_EQ(pagina.size(), 4) << pagina.join(u'\n').toStdString();
    const double l = texto.LarguraCaractereTexto;
    const TextoGravado t = LerTexto(pagina[1]);
    EXPECT_EQ(t.texto, linha);
    const QStringList xs = t.xs.split(u',');
    ASSERT_EQ(xs.size(), linha.size());
    for (int i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i].toInt(), l * (6 + i) * c.fator, 1.0) << i;
    EXPECT_EQ(pagina[2].section(u' ', 0, 0), QStringLiteral("retangulo"));
    const TextoGravado total = LerTexto(pagina[3]);
    EXPECT_EQ(total.texto, QStringLiteral("Total"));
    EXPECT_EQ(total.x, Arred(l * 2 * c.fator));
    EXPECT_EQ(total.y, Arred(texto.PosicaoYTexto));
  }
}

TEST_F(DesenhoTexto, PaginaCheiaPelaAlturaUtil) {
  texto.ImprimeTexto(1, 1, QStringLiteral("x"));
  const float passo = texto.AlturaLinhaTexto - 2;
  texto.AlturaUtilPagina = 60 + 3 * passo;
  texto.ImprimeTexto(1, 3, QStringLiteral("x"));
  EXPECT_FALSE(texto.EjetarPagina);
  texto.ImprimeTexto(1, 4, QStringLiteral("x"));
  EXPECT_TRUE(texto.EjetarPagina);
}

// A text whose column falls inside the one drawn before it on its row
// starts right after it, as the text output writes it; one placed left of
// it stays at its column.
TEST_F(DesenhoTexto, TextoQueComecariaDentroDoAnteriorVemDepoisDele) {
  texto.ImprimeTexto(10, 1, QStringLiteral("    APag"));
  texto.ImprimeTexto(15, 1, QStringLiteral(" Vlr"));
  texto.ImprimeTexto(1, 1, QStringLiteral("Mes"));
  ASSERT_EQ(Pagina().size(), 2u) << Pagina().join('\n').toStdString();
  const TextoGravado a = LerTexto(Pagina()[0]);
  EXPECT_EQ(a.texto, QStringLiteral("    APag Vlr"));
  const QStringList xs = a.xs.split(u',');
  ASSERT_EQ(xs.size(), 12);
  EXPECT_GT(xs[8].toInt(), xs[7].toInt());
  EXPECT_EQ(LerTexto(Pagina()[1]).x, 0);
}

TEST_F(DesenhoTexto, ModoTextoMedeEm12Pontos) {
  motor.cfg.Matricial = true;   // a text-mode report shown in the preview
  texto.ImprimeTexto(1, 1, QStringLiteral("x"));
  const QFontMetrics m12(QFont(QStringLiteral("Courier New"), 12), motor.saida->Pintor().device());
  EXPECT_EQ(texto.AlturaLinhaTexto, m12.height());
  EXPECT_EQ(texto.LarguraCaractereTexto, m12.horizontalAdvance(QLatin1Char('M')));
}

// A procedure that counts its rows on before printing them ("++linha",
// "+= 2" for blank lines) gets each text on its own row, as the text output
// places it; one that sets its count back (a new form on the same page)
// goes on below the last row drawn.
TEST_F(DesenhoTexto, LinhasContadasPeloRelatorioCaemCadaUmaEmSuaLinha) {
  texto.ImprimeTexto(1, 1, QStringLiteral("titulo"));
  const float passo = texto.AlturaLinhaTexto - 2;
  ++texto.LinhaAtualTexto;
  texto.ImprimeTexto(1, texto.LinhaAtualTexto, QStringLiteral("filtro"));
  texto.LinhaAtualTexto += 2;
  texto.ImprimeTexto(1, texto.LinhaAtualTexto, QStringLiteral("soma"));
  texto.ImprimeTexto(20, texto.LinhaAtualTexto, QStringLiteral("mesma linha"));
  texto.LinhaAtualTexto = 1;
  texto.ImprimeTexto(1, 2, QStringLiteral("outra ficha"));
  std::vector<TextoGravado> textos;
  for (const QString& linha : Pagina())
    if (const TextoGravado t = LerTexto(linha); !t.texto.isEmpty()) textos.push_back(t);
  ASSERT_EQ(textos.size(), 4u) << Pagina().join('\n').toStdString();
  EXPECT_EQ(textos[0].y, 0);
  EXPECT_EQ(textos[1].y, Arred(passo));
  // Two texts of one row are kept as one line of the page.
  EXPECT_EQ(textos[2].texto, QStringLiteral("somamesma linha"));
  EXPECT_EQ(textos[2].y, Arred(3 * passo));
  EXPECT_EQ(textos[3].texto, QStringLiteral("outra ficha"));
  EXPECT_EQ(textos[3].y, Arred(4 * passo));
}

TEST_F(DesenhoTexto, EjectTextoNaPreviewGuardaAPagina) {
  texto.ImprimeTexto(1, 5, QStringLiteral("x"));
  texto.EjectTexto();
  EXPECT_EQ(motor.novasPaginas, 1);
  EXPECT_EQ(motor.paginasSomadas, 1);
  EXPECT_EQ(texto.PaginaTexto, 2);
  EXPECT_EQ(texto.LinhaAtualTexto, 1);
  EXPECT_EQ(texto.PosicaoYTexto, 0);
  EXPECT_EQ(texto.AlturaLinhaTexto, 0);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 0);
  texto.ImprimeTexto(1, 1, QStringLiteral("y"));
  ASSERT_EQ(gravadas.Trabalhos()[0].paginas.size(), 2u);
  EXPECT_EQ(LerTexto(Pagina(1).last()).texto, QStringLiteral("y"));
}

TEST_F(DesenhoTexto, CampoAlinhadoPeloTipo) {
  texto.ImprimeTexto2(1, 1, QStringLiteral("12/05/24"), QStringLiteral("Data"), TFieldType::ftDate, 10, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 11);
  texto.ImprimeTexto2(12, 1, QStringLiteral("12,50"), QStringLiteral("Valor"), TFieldType::ftFloat, 10, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 22);
  texto.ImprimeTexto2(1, 2, QStringLiteral("abcdefghijkl"), QStringLiteral("Nome"), TFieldType::ftString, 5, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 6);   // cut to the width
  texto.ImprimeTexto2(1, 3, QStringLiteral("123456"), QStringLiteral("Qtd"), TFieldType::ftInteger, 3, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 7);   // numbers are never cut
  EXPECT_EQ(motor.campos.lidos, (std::vector<QString>{"Data", "Valor", "Nome", "Qtd"}));

  QStringList textos;
  for (const QString& l : Pagina())
    if (l.startsWith(QLatin1String("texto"))) textos << LerTexto(l).texto;
  // Date and number share the first row, so they read as one text.
  EXPECT_EQ(textos.join('|').toStdString(), "12/05/24       12,50|abcde|123456");
}

TEST_F(DesenhoTexto, LayoutDoCampoDecideColunaLarguraEVisibilidade) {
  motor.layout.WriteString(QStringLiteral("Preco.Layout"), QStringLiteral("PosicaoColuna"), QStringLiteral("20"));
  motor.layout.WriteString(QStringLiteral("Preco.Layout"), QStringLiteral("TamanhoAtual"), QStringLiteral("6"));
  motor.layout.WriteString(QStringLiteral("Oculto.Layout"), QStringLiteral("Visivel"), QStringLiteral("0"));
  texto.ImprimeTexto2(1, 1, QStringLiteral("9,90"), QStringLiteral("Preco"), TFieldType::ftFloat, 10, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 26);
  texto.ImprimeTexto2(1, 1, QStringLiteral("segredo"), QStringLiteral("Oculto"), TFieldType::ftString, 0, true);
  EXPECT_EQ(texto.ColunaSeguinteTexto, 26);   // hidden: nothing moves
  ASSERT_EQ(Pagina().size(), 1);
  const TextoGravado t = LerTexto(Pagina()[0]);
  EXPECT_EQ(t.texto, QStringLiteral("  9,90"));
  EXPECT_EQ(t.x, Arred(texto.LarguraCaractereTexto * 19 * 8100 / 10000.0));
}

TEST_F(DesenhoTexto, AjusteDeColunasMostraRotulosERegistraOsCampos) {
  motor.configurar = true;
  texto.ImprimeTexto2(7, 2, QStringLiteral("Ana"), QStringLiteral("Cliente"), TFieldType::ftString, 10, true);
  ASSERT_EQ(motor.rotulos.size(), 1u);
  EXPECT_EQ(motor.rotulos[0].campo, QStringLiteral("Cliente"));
  EXPECT_EQ(motor.rotulos[0].texto, QStringLiteral("Ana       "));
  EXPECT_EQ(motor.rotulos[0].pagina, 1);
  EXPECT_EQ(motor.layout.ReadString(QStringLiteral("Campos"), QStringLiteral("Cliente")), QStringLiteral("1"));
  ASSERT_EQ(motor.campos.aplicados.size(), 1u);
  EXPECT_EQ(motor.campos.aplicados[0].tamanho, 10);
  EXPECT_EQ(motor.campos.aplicados[0].coluna, 7);
  EXPECT_EQ(motor.campos.aplicados[0].altura, 15);
  EXPECT_TRUE(Pagina().filter(QStringLiteral("texto")).isEmpty());
}

TEST_F(DesenhoTexto, FormatoCondicionalSoQuandoOCampoUsa) {
  texto.ImprimeTexto2(1, 1, QStringLiteral("1"), QStringLiteral("A"), TFieldType::ftFloat, 0, true);
  motor.campos.usaForCon = true;
  texto.ImprimeTexto2(1, 1, QStringLiteral("2"), QStringLiteral("B"), TFieldType::ftFloat, 0, true);
  EXPECT_EQ(motor.campos.condicionais, std::vector<QString>{"B"});
}

QString Pdfinfo(const QString& arquivo) {
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (programa.isEmpty()) return {};
  QProcess p;
  p.start(programa, {arquivo});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PaginasPdf(const QString& arquivo) {
  static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
  const QRegularExpressionMatch m = re.match(Pdfinfo(arquivo));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(PdfTexto, RelatorioDeTextoNoPdfProprio) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo ausente";
  PastaTeste pasta;
  QTemporaryDir dir;
  MotorFalso motor;
  motor.pdf = true;
  PedidoSaidaGrafica pedido;
  pedido.arquivoPdf = dir.filePath(QStringLiteral("teste2.pdf"));
  pedido.pageSize = 9;
  pedido.resolucao = 72;
  motor.saida = AbrirSaidaGrafica(pedido);
  motor.saida->Pintor().setFont(FontePdfTexto(8, false));
  ImpressaoDireta texto(motor);
  texto.IniciaImpressaoDireta(8, 0);
  texto.LinhaAtualTexto = 1;
  int linha = 0;
  for (int i = 1; i <= 200; ++i) {
    if (texto.EjetarPagina) {
      texto.EjectTexto();
      linha = 0;
    }
    texto.ImprimeTexto(1, ++linha, QStringLiteral("Linha %1").arg(i));
  }
  EXPECT_FALSE(QFile::exists(pedido.arquivoPdf));   // written whole, at the end
  motor.saida->Terminar();
  // A4 is 842 points high; rows 10 points apart: 80 rows a page.
  EXPECT_EQ(motor.novasPaginas, 2);
  EXPECT_EQ(PaginasPdf(pedido.arquivoPdf), 3);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("teste2.pdf")});
}

TEST(PdfGrafico, TresPaginasEmA4) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo ausente";
  QTemporaryDir dir;
  PedidoSaidaGrafica pedido;
  pedido.arquivoPdf = dir.filePath(QStringLiteral("s.pdf"));
  pedido.pageSize = 9;
  {
    QFile antigo(pedido.arquivoPdf);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
  }
  std::unique_ptr<SaidaGrafica> pdf = AbrirSaidaGrafica(pedido);
  EXPECT_EQ(pdf->ResolucaoX(), 1200);
  EXPECT_NEAR(pdf->PapelMm().width(), 210, 0.5);
  EXPECT_NEAR(pdf->PapelMm().height(), 297, 0.5);
  for (int i = 1; i <= 3; ++i) {
    if (i > 1) pdf->NovaPagina();
    pdf->Pintor().drawText(600, 600, QStringLiteral("Página %1").arg(i));
  }
  pdf->Terminar();
  const QString info = Pdfinfo(pedido.arquivoPdf);
  EXPECT_EQ(PaginasPdf(pedido.arquivoPdf), 3) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
}

TEST(PdfGrafico, AbortadoNaoTocaNoArquivo) {
  QTemporaryDir dir;
  PedidoSaidaGrafica pedido;
  pedido.arquivoPdf = dir.filePath(QStringLiteral("Romaneio.pdf"));
  pedido.paisagem = true;
  std::unique_ptr<SaidaGrafica> pdf = AbrirSaidaGrafica(pedido);
  EXPECT_GT(pdf->PapelMm().width(), pdf->PapelMm().height());
  pdf->Pintor().drawText(10, 10, QStringLiteral("x"));
  pdf->Abortar();
  EXPECT_FALSE(QFile::exists(pedido.arquivoPdf));
}

}  // namespace
