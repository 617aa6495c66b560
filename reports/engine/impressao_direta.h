#pragma once
// Direct text printing: the text reports that print line by line and column
// by column (IniciaImpressaoDireta, ImprimeTexto, ImprimeTexto2, EjectTexto,
// SeCabe), and the text output of band reports in text mode (matrix printer,
// file, PPLA label printer).  One report procedure serves every output: the
// same calls draw on the preview page, a printer page or the text reports'
// own PDF with a fixed-pitch grid, or write to the text output through the
// text-position writer (foundation/impressao/posicao.h).
//
// The engine object owns one ImpressaoDireta and forwards its public text
// operations to it; what this class needs of the run it asks through
// MotorImpressaoDireta, and the per-run field settings (the column set-up of
// text reports) through CamposTextoDireto.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <limits>
#include <memory>

#include "reports/engine/linha_colunas.h"

class PaginasRel;
class QIODevice;
class QPaintDevice;
class QPainter;
class QPointF;
class QRect;
class SaidaTexto;
class TIni;
struct ConfiguracaoRel;
enum class TFieldType;

// The per-run store of the field settings of a direct text report: LerCon
// loads a field's settings, ConForCon applies its conditional formats to the
// text about to be printed; the getters give what was loaded last.
class CamposTextoDireto {
public:
  virtual ~CamposTextoDireto() = default;
  virtual void AbreIni(TIni& layout, int tamanhoFonte, int colunas, bool configurarLayout) = 0;
  virtual void LerCon(const QString& campo) = 0;
  virtual void ConForCon(const QString& campo, const QString& texto, TFieldType tipo) = 0;
  virtual void aplicarTamCamPosCol(const QString& campo, int tamanho, int coluna, int alturaLinha) = 0;
  virtual bool UsaForCon() const = 0;
  virtual QFont Fonte() const = 0;          // name, size and style
  virtual QColor CorFonte() const = 0;
  virtual QColor CorFundo() const = 0;      // white: no background
  virtual int AlturaLinha() const = 0;      // the report's line height (AlturaLinha.Layout)
};

// What direct text printing needs of the report run.
class MotorImpressaoDireta {
public:
  virtual ~MotorImpressaoDireta() = default;
  virtual bool Visualizando() const = 0;     // the run draws the preview
  virtual bool ModoTexto() const = 0;        // text mode (Matricial or Arquivo)
  // The text reports' own PDF (AtivarPDF2, not a preview): Pintor() is its
  // page, in points (72 per inch).
  virtual bool PdfProprio() const = 0;
  virtual bool Paisagem() const = 0;
  virtual float EscalaY() const = 0;         // escalay
  virtual bool ConfigurarLayout() const = 0;
  virtual bool EnvioEmail() const = 0;       // EnvEma
  virtual const ConfiguracaoRel& Config() const = 0;
  virtual TIni& Layout() = 0;                // the open layout file
  // The drawing surface of the run (preview page, printer page, PDF page);
  // nullptr when nothing is drawn (text output).
  virtual QPainter* Pintor() = 0;
  // The preview's pages, which keep a text report's text as text; nullptr
  // when this run draws no preview.
  virtual PaginasRel* PaginasPrevia() { return nullptr; }
  // A new page on a drawn output: the preview keeps the page picture and
  // clears the page white; a printer or PDF job starts a new page.
  virtual void NovaPaginaGrafica() = 0;
  virtual void SomarPagina() = 0;            // PagImp += 1
  // Start of a direct text report: report-start and page-header bands 0
  // high, CopAtu := 1, the preview's "Layout" button shown.
  virtual void PrepararImpressaoDireta() = 0;
  // A new field-settings store for this run (replacing the last one).
  virtual CamposTextoDireto& NovosCamposTexto() = 0;
  // Column set-up mode: an editable label with the field's text on preview
  // page `pagina` at `onde`, in the field's font; the field starts at
  // character column `coluna`.
  virtual void RotuloCampo(const QString& campo, const QString& texto, const QRect& onde, int pagina,
                           const QFont& fonte, int coluna) = 0;
};

class ImpressaoDireta {
public:
  explicit ImpressaoDireta(MotorImpressaoDireta& motor);
  ~ImpressaoDireta();
  ImpressaoDireta(const ImpressaoDireta&) = delete;
  ImpressaoDireta& operator=(const ImpressaoDireta&) = delete;

  // State of the run; report procedures read and set LinhaAtualTexto and
  // PaginaTexto and read ColunaSeguinteTexto and PosicaoYTexto.
  int TamanhoFonteTexto = 0;        // 8 (condensed) or 12; 0 for band reports
  int LinhaAtualTexto = 0;          // row of the last text written
  int ColunaSeguinteTexto = 0;      // column after the last text written
  int PaginaTexto = 0;
  float PosicaoYTexto = 0;          // drawing position of the current row
  float AlturaLinhaTexto = 0;       // 0 until measured
  float LarguraCaractereTexto = 0;  // 0 until measured
  float AlturaUtilPagina = 0;       // usable page length (set by the run's start)
  int numLinhaPorPagina = 0;
  bool EjetarPagina = false;

  // ---- text reports
  void IniciaImpressaoDireta(int size, int NumColunas);
  void ImprimeTexto(int col, int row, const QString& texto);
  void ImprimeTexto2(int col, int row, const QString& Texto, const QString& NomeCampo, TFieldType TipoCampo,
                     int Tamanho, bool visivel);
  void EjectTexto();
  bool SeCabe(int NumeroLinhas) const;
  // The style codes of a font (bold, italic, underline, size), on or off.
  void Estilo(const QFont& font, bool liga);

  // ---- the text output of a text-mode run (not a preview)
  // Start: the current printer's codes, code page 850, the output (the
  // printer's path, or Saida with Arquivo), the start sequence.
  void AbrirSaidaTexto();
  // Page break of a band report: PPLA ends the label, closes, waits 2 s and
  // starts a new one; otherwise a form feed when Ejetar is set.
  void QuebrarPaginaTexto();
  // The text at column and line of the text output (foundation/impressao/
  // posicao.h); a line goes out whole when the next one starts, and before
  // anything else is written (codes, page breaks, the end).
  void EscreverNaPosicaoTexto(int col, int lin, const QString& texto);
  // One PPLA text record: linha = the object's Top + LinImp + 20, esquerda
  // the object's Left.
  void RegistroPPLA(int tamanhoFonte, int linha, int esquerda, const QString& texto);
  // End: label end or final eject, close, receipt printer, "Arquivo Gerado".
  void FecharSaidaTexto();
  bool SaidaTextoAberta() const { return saida_ != nullptr; }
  QIODevice* DispositivoTexto();
  // Where the text output went (the file or queue), once opened.
  const QString& DestinoTexto() const { return destino_; }

private:
  bool SaidaDeTexto() const;        // text mode, not a preview
  void Escrever(const QByteArray& bytes);
  void IniciarSequencia();
  void CriarSaida();
  void DesenharTexto(QPainter& p, int col, const QString& texto, int fator);
  // p.drawText / p.fillRect, kept as text on a preview page.
  void Escrever(QPainter& p, const QPointF& onde, const QString& texto);
  void Preencher(QPainter& p, const QRect& r, const QColor& cor) const;
  bool DesenharCorrida(QPainter& p, int col, const QString& texto, int fator, int y);
  bool PaginaCheia(float util) const;
  int LinhaDoDesenho() const;
  int ColunaSemSobrepor(int row, int col, const QString& texto);
  void Sombrear(QPainter& p, double y1, double y2) const;
  void ImprimeTextoDesenho(QPainter& p, int col, int row, const QString& texto);
  void ImprimeTextoPdf(QPainter& p, int col, int row, const QString& texto);
  void ImprimeTexto2Desenho(int col, int row, QString texto, const QString& NomeCampo, TFieldType TipoCampo,
                            int Tamanho, bool visivel);
  void VestirCampo(QPainter& p, const QString& NomeCampo, const QString& texto, TFieldType tipo);
  void AjustarPeloLayout(const QString& NomeCampo, int& col, int& Tamanho, bool& visivel);
  void MostrarRotuloCampo(QPainter& p, const QString& NomeCampo, const QString& texto, int col, int Tamanho,
                          int fator);
  void AvisarArquivoGerado(const QString& arquivo);

  // A font's measures on a surface, kept while the font stays.
  struct MedidaFonte {
    QFont fonte;
    const QPaintDevice* dispositivo = nullptr;
    QPoint dpi;
    int altura = 0, larguraM = 0, ascent = 0;
  };
  const MedidaFonte& Medir(QPainter& p, int tamanhoMedida = 0);
  // A fixed-pitch font spaced onto the grid of a preview page.
  struct FonteCorrida {
    QFont fonte;
    const QPaintDevice* dispositivo = nullptr;
    QPoint dpi;
    double passo = -1;
    bool fixa = false;
    QFont espacada;
  };

  // The text output's line being gathered (EscreverNaPosicaoTexto).
  struct LinhaTextoPendente {
    bool aberta = false;
    int coluna = 0, linhaPedida = 0;   // of its first text
    int linha = 0;                     // where the output will stand after it
    TextosEmColunas colunas;            // from where it will start
  };
  void DescarregarLinha();

  MotorImpressaoDireta& motor_;
  // The row of the last text drawn on the page; none yet: the page's top
  // stands on the row the procedure starts it at.
  static constexpr int kNadaDesenhado = std::numeric_limits<int>::max();
  int linhaDesenhada_ = kNadaDesenhado;
  int inicioDesenhado_ = 0, fimDesenhado_ = 0;   // the columns of the last text drawn on it
  LinhaTextoPendente pendente_;
  MedidaFonte medida_, medidaFixa_;
  FonteCorrida corrida_;
  CamposTextoDireto* campos_ = nullptr;
  std::unique_ptr<SaidaTexto> saida_;
  QString destino_;
};
