// Report runs end to end, each in a process of its own so that its peak
// memory is its own: a direct text report of 10,000 rows written to a text
// file, and a band report of 1,000 rows written to PDF.  Prints the time, the
// peak memory and the size of the output; never fails.  BENCH_MANTER=1
// keeps the outputs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"

namespace {

void Escrever(const QString& caminho, const QByteArray& conteudo) {
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível criar o layout");
  f.write(conteudo);
}

QString Nome(int i) { return QStringLiteral("Produto de número %1 com descrição").arg(i); }
QString Valor(int i) { return QStringLiteral("%1,%2").arg(i * 3).arg(i % 100, 2, 10, QLatin1Char('0')); }

// 10,000 rows, three columns, page ejects as the report asks for them.
QString RelatorioTexto(const QString& pasta) {
  Escrever(pasta + "/ini/BenchTexto.ini",
           "[Configuracoes]\r\nArquivo=1\r\nSaida=\\saida_bench\r\nEjetar=1\r\n");
  tRelSof1 rel;
  RelSof1 = &rel;
  rel.Arquivo = PastaSistema + "\\ini\\BenchTexto.ini";
  rel.Carregar();
  rel.Proc = [&rel] {
    rel.IniciaImpressaoDireta(8, 0);
    rel.ImprimeCabecalho(false, {}, {QString()}, {QString()});
    rel.texto.LinhaAtualTexto = 1;
    rel.texto.PaginaTexto = 1;
    int linha = 0;
    for (int i = 1; i <= 10000; ++i) {
      if (rel.texto.EjetarPagina) {
        rel.EjectTexto();
        linha = 0;
      }
      ++linha;
      rel.ImprimeTexto(1, linha, QString::number(i));
      rel.ImprimeTexto(10, linha, Nome(i));
      rel.ImprimeTexto(60, linha, Valor(i));
    }
    rel.finalizar(true);
  };
  rel.Proc();
  RelSof1 = nullptr;
  return pasta + "/saida_bench";
}

// 1,000 rows of a detail band with three field commands and a rule.
QString RelatorioPdf(const QString& pasta) {
  PastaImpressao = pasta + "/PastaDeImpressao";
  QDir().mkpath(PastaImpressao);
  Escrever(pasta + "/ini/BenchPdf.ini",
           "[Configuracao]\r\nVersao=2\r\n"
           "[Configuracoes]\r\nAtivarPDF=1\r\nPageSize=9\r\nWidth=2100\r\nHeight=2970\r\n"
           "[pCabPag]\r\nHeight=40\r\n[pNiv1]\r\nHeight=20\r\n[pRodPag]\r\nHeight=30\r\n"
           "[Label_001]\r\nParent=pCabPag\r\nCaption=<<Titulo>>\r\nTop=5\r\nLeft=10\r\nFont.Size=12\r\n"
           "Font.Name=Arial\r\nFont.Style=fsBold\r\n"
           "[Label_002]\r\nParent=pNiv1\r\nCaption=<<Codigo|000000>>\r\nTop=2\r\nLeft=10\r\nFont.Size=8\r\n"
           "Font.Name=Arial\r\n"
           "[Label_003]\r\nParent=pNiv1\r\nCaption=<<Nome>>\r\nTop=2\r\nLeft=80\r\nFont.Size=8\r\nFont.Name=Arial\r\n"
           "[Label_004]\r\nParent=pNiv1\r\nCaption=<<Valor|%12.2n>>\r\nTop=2\r\nLeft=500\r\nFont.Size=8\r\n"
           "Font.Name=Arial\r\n"
           "[Shape_001]\r\nParent=pNiv1\r\nTop=18\r\nLeft=10\r\nWidth=700\r\nheight=1\r\ncolor=12632256\r\n"
           "[Label_005]\r\nParent=pRodPag\r\nCaption=<<PAG>>\r\nTop=5\r\nLeft=650\r\nFont.Size=8\r\n"
           "Font.Name=Arial\r\n");
  tRelSof1 rel;
  RelSof1 = &rel;
  rel.Arquivo = PastaSistema + "\\ini\\BenchPdf.ini";
  rel.Carregar();
  rel.Proc = [&rel] {
    rel.ImprimeCabecalho(false, {}, {QStringLiteral("Titulo")}, {QStringLiteral("Relatório de bench")});
    const QStringList quem{QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Valor")};
    for (int i = 1; i <= 1000; ++i) rel.ImpArray(quem, {QString::number(i), Nome(i), Valor(i)}, rel.pNiv1);
    rel.finalizar(true);
  };
  rel.Proc();
  RelSof1 = nullptr;
  return PastaImpressao + "/s.pdf";
}

int Cenario(const QString& nome) {
  QTemporaryDir dir;
  // BENCH_MANTER=1 keeps the folder, to look at the outputs.
  if (qEnvironmentVariable("BENCH_MANTER") == QLatin1String("1")) {
    dir.setAutoRemove(false);
    std::printf("pasta: %s\n", qPrintable(dir.path()));
  }
  PastaSistema = dir.path();
  QDir().mkpath(dir.filePath("ini"));
  DialogosBench dialogos;
  InstalarDialogos(&dialogos);
  try {
    QElapsedTimer relogio;
    relogio.start();
    const QString saida = nome == QLatin1String("texto") ? RelatorioTexto(dir.path()) : RelatorioPdf(dir.path());
    const qint64 ms = relogio.elapsed();
    std::printf("%-44s %8lld ms   pico de memória %7lld KB   saída %9lld bytes\n",
                nome == QLatin1String("texto") ? "relatório de texto, 10.000 linhas, arquivo"
                                               : "relatório de faixas, 1.000 linhas, PDF",
                static_cast<long long>(ms), PicoMemoriaKb(), static_cast<long long>(QFileInfo(saida).size()));
  } catch (const std::exception& e) {
    std::printf("%s: falhou (%s)\n", qPrintable(nome), e.what());
  }
  InstalarDialogos(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc > 1) return Cenario(QString::fromLocal8Bit(argv[1]));
  for (const char* cenario : {"texto", "pdf"}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(cenario)});
    p.waitForFinished(-1);
  }
  return 0;
}
