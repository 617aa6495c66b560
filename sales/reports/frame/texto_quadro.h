#pragma once
// The plain-text run of a report form: the page size and the output come
// from the output settings kept in "\ini\config.ini" under the section
// named by the form; lines go out by column and line, a line past the page
// length ejects the page and prints the header again, and the run ends with
// a last eject and the output closed.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class TForm;
class tRelSof1;
struct ColunaRelatorio;

// What a printing report writes when its query brought no row.
extern const QString kSemInformacoesQuadro;

class TextoQuadro {
public:
  TextoQuadro(QIODevice& saida, int largura, int comprimento, std::function<void(TextoQuadro&)> cabecalho);
  int Largura() const { return largura_; }
  int Comprimento() const { return comprimento_; }
  QIODevice& Saida() { return saida_; }
  // The line after the last one written; on a full page the page is ejected
  // and the header written first.
  int ProximaLinha();
  // A block of linhas lines that belong together: when it does not fit on
  // the page, the page is ejected and the header written first.
  void Reservar(int linhas);
  void Escrever(int coluna, int linha, const QString& texto);
  // The header at the top of the current page.
  void Cabecalho();
  // The empty-result line after the header.
  void SemInformacoes();

private:
  QIODevice& saida_;
  int largura_, comprimento_;
  std::function<void(TextoQuadro&)> cabecalho_;
  int fimCabecalho_ = 0;
};

// The three lines every page header starts with: the program's title and
// "Data: " at width - 21, company and branch, the caption and "Pág: " at
// width - 6.  Answers the last line written (3).
int LinhasComunsTextoQuadro(TextoQuadro& t, const QString& titulo);

// The common page header (the three lines above), a rule of "=", the filter
// lines, the column titles on one line and a rule of "-".
void CabecalhoTextoQuadro(TextoQuadro& t, const QString& titulo, const QStringList& filtros,
                          const QList<ColunaRelatorio>& colunas);

// The run: reads the form's output settings (width and length start at 132
// columns and 66 lines and keep them when the settings give none), opens the
// output, writes the header, calls corpo, ejects the last page and closes
// the output.  False when the output could not be opened (the user was
// told); a failed write raises EArquivo.
bool ExecutarTextoQuadro(const TForm& form, const std::function<void(TextoQuadro&)>& cabecalho,
                         const std::function<void(TextoQuadro&)>& corpo);

// "Configurar o Relatório": the output settings dialog of the form's section.
void ConfigurarTextoQuadro(const TForm& form);

// The empty-result line through the report engine, after the header.
void ImprimirSemInformacoesQuadro(tRelSof1& r);
