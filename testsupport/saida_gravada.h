#pragma once
// The recording output: what a report prints, kept for the test.
//
//   SaidasGravadas gravadas;         // installed until the end of the scope
//   ... run the report ...
//   gravadas.Trabalhos()[0].paginas  // per page, one line per object drawn
//   CompararComDourado(gravadas.Trabalhos()[0].Texto(), "dados/relatorio.txt");
//
// Printer jobs and text outputs are recorded instead of printed; PDF jobs are
// written for real (and listed) unless gravarPdf is set.  Recorded pages are
// 600 dpi unless the request names a resolution.  A drawn page is a list of
// lines, one per painting call, in device coordinates rounded to whole units
// (a text's y is its top: the baseline less the font's ascent; characters
// drawn one by one along a line, or spaced onto a fixed-pitch grid in one
// call, are joined into one text, followed by "x=" and where each character
// began):
//   texto x y "text" fonte tamanho [negrito] [italico] #rrggbb [x=x1,x2,...]
//   retangulo x y largura altura #preenchimento
//   linha x1 y1 x2 y2
//   imagem x y largura altura
//   elipse x y largura altura / caminho x y largura altura / poligono n
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "reports/engine/saidas.h"

class DialogosRoteiro;
class PastaTeste;
class QPicture;

struct TrabalhoGravado {
  enum Tipo { Impressora, Pdf, Texto };
  Tipo tipo = Impressora;
  PedidoSaidaGrafica pedido;        // graphic jobs
  QString destino;                  // text outputs
  std::vector<QStringList> paginas; // graphic jobs: the objects of each page
  QByteArray bytes;                 // text outputs: everything written
  bool terminado = false;           // Terminar / Fechar was called
  bool abortado = false;
  // Text outputs: the bytes split at each form feed (the feed kept at the
  // end of its page).
  QList<QByteArray> PaginasTexto() const;
};

class SaidasGravadas {
public:
  explicit SaidasGravadas(bool gravarPdf = false);
  ~SaidasGravadas();
  SaidasGravadas(const SaidasGravadas&) = delete;
  SaidasGravadas& operator=(const SaidasGravadas&) = delete;

  const std::vector<TrabalhoGravado>& Trabalhos() const { return *trabalhos_; }
  void Limpar() { trabalhos_->clear(); }

  // The objects of a picture (a preview page), as recorded above.
  static QStringList Ler(const QPicture& pagina);

private:
  std::shared_ptr<std::vector<TrabalhoGravado>> trabalhos_;
  FabricaSaidaGrafica graficaAnterior_;
  FabricaSaidaTexto textoAnterior_;
};

// Compares with the expected file (a path relative to the source root, such
// as "reports/engine/tests/dados/x.txt", or absolute).  With the environment variable
// ATUALIZAR_DOURADOS=1 the file is (re)written instead and the test passes.
// On a difference the test fails showing the first differing line.
void CompararComDourado(const QByteArray& obtido, const QString& arquivoEsperado);

// Points a shipped report layout of the program folder at a text file of
// that folder, so that the report's output is recorded as text; false (and a
// failure) when the layout is missing or cannot be written.
bool DesviarLayoutParaArquivo(const PastaTeste& pasta, const QString& layout, const QString& saida);

// The preview of a report whose layout prints to a file: its print button is
// pressed and the engine's message about the file written is answered.
void EsperarRelatorioEmArquivo(DialogosRoteiro& dialogos);
