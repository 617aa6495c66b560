#pragma once
// Where a report run ends up.
//
// Graphic runs draw their pages on a SaidaGrafica: a job on a printer (Qt
// printing on the print system's queue, high resolution), or a PDF file
// written by Qt.  Text-mode runs write bytes to a SaidaTexto: a file, a
// printer device (/dev/lp0, /dev/usb/lp0, /dev/ttyS0) or a print queue taking
// raw jobs.  Both are opened through a replaceable factory, so that a test can
// record what a report prints (testsupport/saida_gravada.h).
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFont;
class QIODevice;
class QPainter;

// ---------------------------------------------------------------- graphic

// An open job: one painter on the current page, in device units.
class SaidaGrafica {
public:
  virtual ~SaidaGrafica();
  virtual QPainter& Pintor() = 0;
  virtual void NovaPagina() = 0;
  // Ends the job: the printer gets it, the PDF file is written (whole, over
  // any file of that name).  Raises EArquivo when the file cannot be written.
  virtual void Terminar() = 0;
  // Drops the job; nothing is printed or written.
  virtual void Abortar() = 0;
  virtual int ResolucaoX() const = 0;     // dots per inch
  virtual int ResolucaoY() const = 0;
  virtual QSizeF PapelMm() const = 0;     // paper as the job has it (width, height), mm
};

// What a run asks for.  Sizes in tenths of a millimetre.
struct PedidoSaidaGrafica {
  QString impressora;              // printer (queue) name; empty: the default one
  QString arquivoPdf;              // not empty: a PDF file there instead of a printer
  int pageSize = 1;                // 1 letter, 2 half letter, 5 legal, 9 A4, 256 custom
  int larguraDecimos = 2159;
  int alturaDecimos = 2794;
  bool aplicarPapel = true;        // false: keep the printer's own paper
  bool paisagem = false;
  int resolucao = 0;               // PDF only: dots per inch (0: 1200; 72 for point units)
  QString titulo = QStringLiteral("Zel.Kor Sistemas");
};

// Opens the job through the installed factory.  Raises tMeuErro when the
// printer or the file cannot be opened.
std::unique_ptr<SaidaGrafica> AbrirSaidaGrafica(const PedidoSaidaGrafica& pedido);
// The real job, whatever factory is installed (for factories that pass some
// requests on).
std::unique_ptr<SaidaGrafica> AbrirSaidaGraficaPadrao(const PedidoSaidaGrafica& pedido);
using FabricaSaidaGrafica = std::function<std::unique_ptr<SaidaGrafica>(const PedidoSaidaGrafica&)>;
// Replaces the factory (an empty function restores the real one); returns
// the previous one.
FabricaSaidaGrafica InstalarFabricaSaidaGrafica(FabricaSaidaGrafica fabrica);

// ---------------------------------------------------------------- text

// An open text output.
class SaidaTexto {
public:
  virtual ~SaidaTexto();
  // Where the text-position writer writes.
  virtual QIODevice& Dispositivo() = 0;
  // Ends the output: the file takes its contents (written whole), the queue
  // gets the job.  Raises EArquivo when that fails.  Closing twice does
  // nothing more.
  virtual void Fechar() = 0;
  virtual QString Destino() const = 0;
};

// destino: an installed print queue (raw job), a printer device ("/dev/...";
// "LPT1".."LPT9" and "COM1".."COM9" stand for /dev/lp0.. and /dev/ttyS0..),
// or a file path (as ResolverCaminho takes it).  Raises EArquivo when the
// output cannot be created.
std::unique_ptr<SaidaTexto> AbrirSaidaTexto(const QString& destino);
std::unique_ptr<SaidaTexto> AbrirSaidaTextoPadrao(const QString& destino);
using FabricaSaidaTexto = std::function<std::unique_ptr<SaidaTexto>(const QString&)>;
FabricaSaidaTexto InstalarFabricaSaidaTexto(FabricaSaidaTexto fabrica);

// ---------------------------------------------------------------- PDF files

// The PDF that stands for the PDF printer: PastaImpressao + "/s.pdf"; empty
// when the print folder does not exist (then no PDF is made).
QString CaminhoPdfImpressao();
// The e-mail attachment: PastaArquivosTemporarios + "/Romaneio.pdf".
QString CaminhoPdfEmail();
// The text reports' own PDF writer: PastaImpressao + "/teste2.pdf".
QString CaminhoPdfTexto();
// The fixed-width font of the text reports' own PDF: 12 when the text size
// is 12, else bold 10 in landscape and 8 in portrait.
QFont FontePdfTexto(int tamanhoFonteTexto, bool paisagem);

// ---------------------------------------------------------------- printers

QStringList ImpressorasInstaladas();
QString ImpressoraPadrao();
// Jobs in the printer's queue, or -1 when it cannot be read; on success
// DescricaoStatus gets the status text ("Pronta", "Sem Papel", ... "Com
// Algum Erro").
int NumeroDocumentosFilaImpressao(const QString& impressora, QString& DescricaoStatus);
// The text of a printer status value (exact values only).
QString DescricaoStatusImpressora(int status);
// A matrix run (matricial and not arquivo) to a path that is not a port
// (a share "\\...", LPT*, COM*, /dev/lp*, /dev/usb/lp*, /dev/ttyS*) nor an
// installed queue gets the warning "Erro na configuração da impressora";
// printing goes on.
void VerificarConfiguracao(const QString& saida, bool matricial, bool arquivo);
