#pragma once
// One layout of a label layout file: the keys of its section, compared
// without regard to case, with the readings the print routines share.
#include <QHash>
#include <QString>

class LayoutEtiqueta {
public:
  // The section secao of arquivo ("\ini\EtiMer.ini" ...); a missing file or
  // section is an empty layout (every key at its default).
  static LayoutEtiqueta Ler(const QString& arquivo, const QString& secao);
  // For tests and callers that hold the keys already.
  explicit LayoutEtiqueta(const QHash<QString, QString>& chaves = {});

  bool Existe(const QString& chave) const;
  QString Texto(const QString& chave, const QString& padrao = {}) const;
  // A missing key, or a value that is not a whole number, gives padrao.
  int Inteiro(const QString& chave, int padrao = 0) const;
  // "1" is true; a missing key gives padrao.
  bool Booleano(const QString& chave, bool padrao = false) const;
  // The pitches: the value read as a decimal number (thousands separators
  // allowed) times ten, rounded halves to even; empty or invalid gives 0.
  int VezesDez(const QString& chave) const;
  // The highest n of the copies campo_1 ... campo_n named by a "v" key of
  // the section (0 when the field has no copy).
  int MaiorCopia(const QString& campo) const;

private:
  QHash<QString, QString> chaves_;   // key in lower case -> value
};

// The layout file of a kind for a stream: kind 0 products, 1 production
// stages (EPL2 reads the operation-detail file), any other employees.
QString ArquivoLayoutEtiqueta(bool epl2, int tipo);

// Nearest integer, halves to even, as the stream's measures are rounded.
int ArredondarParEtiqueta(double valor);
