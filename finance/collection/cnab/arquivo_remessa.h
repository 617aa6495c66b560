#pragma once
// The remittance file being written: records of a fixed width, each ended by
// CR LF, in Windows-1252 (a character the code page lacks becomes a blank).
// The bytes stay in memory until Gravar, which writes the whole file under a
// temporary name and renames it over the target: a writer that fails leaves
// no file behind.
#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

#include "finance/collection/cnab/campo_remessa.h"

// Who a record is, as an error about it names it: a fixed text, or the
// instalment a detail carries.  The instalment's text is made only when an
// error needs it: a remittance writes thousands of details.
class QuemRegistroRemessa {
public:
  template <class T>
    requires std::convertible_to<T, QString>
  QuemRegistroRemessa(T&& texto) : texto_(std::forward<T>(texto)) {}
  static QuemRegistroRemessa Parcela(std::int64_t codigo) {
    QuemRegistroRemessa q{QString()};
    q.parcela_ = codigo;
    return q;
  }
  QString Texto() const { return parcela_ ? QStringLiteral("Parcela %1").arg(*parcela_) : texto_; }

private:
  QString texto_;
  std::optional<std::int64_t> parcela_;
};

class ArquivoRemessa {
public:
  explicit ArquivoRemessa(int largura) : largura_(largura) {}

  int Largura() const { return largura_; }
  // Room for that many more records at once: the file is then one block,
  // neither copied while it grows nor left with pages it never used.
  void Reservar(qsizetype registros);
  // Appends text to the record being built.
  void Escrever(const QString& texto) { registro_ += texto; }
  // Ends the record being built: it must be exactly Largura() characters
  // (else ErroRegistroRemessa naming quem), then CR LF.
  void EncerrarRegistro(const QuemRegistroRemessa& quem);
  // Appends one whole record (checked as above).
  void EscreverRegistro(const QString& registro, const QuemRegistroRemessa& quem);

  int Registros() const { return registros_; }
  const QByteArray& Bytes() const { return bytes_; }
  // Writes the file whole; raises EArquivo when it cannot.
  void Gravar(const QString& caminho) const;

private:
  int largura_;
  int registros_ = 0;
  QString registro_;
  QByteArray bytes_;
};

// Formats the field and appends it to the record being built.
void EscreverCampoRemessa(ArquivoRemessa& arquivo, const ValorRemessa& valor, std::uint16_t largura, int tipo);

// The text in Windows-1252, one byte per character, a blank for a character
// the code page lacks.
QByteArray CodificarTextoRemessa(const QString& texto);
// The same bytes appended to bytes.
void AcrescentarTextoCodificadoRemessa(QByteArray& bytes, const QString& texto);
