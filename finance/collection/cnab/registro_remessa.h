#pragma once
// The record engine of the remittance writers.  A record is a table of
// fields (from, to, kind, value) read from the writer's own data; the engine
// formats each field, checks that the fields follow one another from
// position 1 and that each text fills exactly its positions, and refuses the
// record otherwise (a money value wider than its field, a literal or a
// stored text of the wrong length), naming the title and the positions.
#include <QString>
#include <span>
#include <stdexcept>
#include <string>

#include "finance/collection/cnab/arquivo_remessa.h"
#include "finance/collection/cnab/campo_remessa.h"

// A record that cannot be written as its layout demands.  A writer that
// refuses a title by a rule of its bank gives the message box's caption too
// (empty: the remittance form's own).
class ErroRegistroRemessa : public std::exception {
public:
  explicit ErroRegistroRemessa(QString mensagem, QString titulo = {})
      : mensagem_(std::move(mensagem)), titulo_(std::move(titulo)), utf8_(mensagem_.toStdString()) {}
  const QString& Mensagem() const { return mensagem_; }
  const QString& Titulo() const { return titulo_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  QString mensagem_;
  QString titulo_;
  std::string utf8_;
};

// Kind of a field written exactly as given (a fixed text of the layout).
inline constexpr int CampoLiteral = -1;

template <class Dados>
struct CampoRegistroRemessa {
  int de;
  int ate;
  int tipo;
  const char* literal;                        // CampoLiteral: the fixed text
  ValorRemessa (*valor)(const Dados& dados);  // other kinds: the value
};

// Shorthands for the tables.
template <class Dados>
constexpr CampoRegistroRemessa<Dados> Literal(int de, int ate, const char* texto) {
  return {de, ate, CampoLiteral, texto, nullptr};
}
template <class Dados>
constexpr CampoRegistroRemessa<Dados> Campo(int de, int ate, int tipo, ValorRemessa (*valor)(const Dados&)) {
  return {de, ate, tipo, nullptr, valor};
}
template <class Dados>
constexpr CampoRegistroRemessa<Dados> Brancos(int de, int ate) {
  return {de, ate, CampoText, "", nullptr};
}
template <class Dados>
constexpr CampoRegistroRemessa<Dados> Zeros(int de, int ate) {
  return {de, ate, CampoNumber, "", nullptr};
}

// One field already valued, as the engine checks it.
struct CampoMontadoRemessa {
  int de;
  int ate;
  int tipo;
  ValorRemessa valor;
};

class MontadorRegistroRemessa {
public:
  MontadorRegistroRemessa(int largura, QuemRegistroRemessa quem) : largura_(largura), quem_(std::move(quem)) {
    texto_.reserve(largura);
  }
  void Adicionar(const CampoMontadoRemessa& campo);
  // The record text (exactly the width), or ErroRegistroRemessa.
  QString Concluir() const;

private:
  int largura_;
  QuemRegistroRemessa quem_;
  QString texto_;
};

template <class Dados>
QString MontarRegistroRemessa(std::span<const CampoRegistroRemessa<Dados>> tabela, const Dados& dados, int largura,
                              const QuemRegistroRemessa& quem) {
  MontadorRegistroRemessa m(largura, quem);
  for (const auto& c : tabela) {
    // An empty literal (blanks, zeros) is no value: the same text, no allocation.
    ValorRemessa v = c.valor                                         ? c.valor(dados)
                     : (c.tipo != CampoLiteral && !*c.literal) ? ValorRemessa()
                                                                     : ValorRemessa(QString::fromUtf8(c.literal));
    m.Adicionar({c.de, c.ate, c.tipo, std::move(v)});
  }
  return m.Concluir();
}

// Assembles the record from its table and appends it to the file.
template <class Dados, std::size_t N>
void EscreverRegistroRemessa(ArquivoRemessa& arquivo, const CampoRegistroRemessa<Dados> (&tabela)[N],
                             const Dados& dados, const QuemRegistroRemessa& quem) {
  arquivo.EscreverRegistro(
      MontarRegistroRemessa(std::span<const CampoRegistroRemessa<Dados>>(tabela, N), dados, arquivo.Largura(), quem),
      quem);
}
